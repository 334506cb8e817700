// A sample template read through the reader into the real control, created through the component
// loader as the program creates it and seen only through its interface, as the tool sees it. The
// interface tells the timers (the live intervals it reads back) and how many poll blocks it holds;
// each block's range shows in the requests the poll sends to the serial test peer, and the store's
// size in what a write across the store's end leaves in it.
#include "mainwindow/hosting/VarbexForModel.h"
#include "ModbusPeer.h"
#include "mainwindow/hosting/HostedControl.h"
#include "modbusmaster/VarbexInterface.h"
#include "model/reading/CfxReader.h"
#include "model/valuetexts/RegistersToAscii.h"
#include "platform/YieldWait.h"
#include "tests/support/TemporarySettings.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace
{

constexpr int WaitMs = 15000;

// What a read request asks for: function, first wire address, register count.
struct ReadRequest {
    int function = 0;
    int first = 0;
    int count = 0;
    bool operator==(const ReadRequest &) const = default;
};

ReadRequest Decoded(const std::vector<std::uint8_t> &frame)
{
    if (frame.size() < 6)
        return {};
    return {frame[1], frame[2] * 256 + frame[3], frame[4] * 256 + frame[5]};
}

void PrintTo(const ReadRequest &request, std::ostream *out)
{
    *out << "function " << request.function << " from " << request.first << " count " << request.count;
}

bool WaitUntil(const std::function<bool()> &condition)
{
    return YieldWhile([&condition] { return !condition(); }, WaitMs);
}

class VarbexForModelTest : public ::testing::Test
{
protected:
    // Port 1 is the peer; the control library's own copy of the settings store follows
    // XDG_CONFIG_HOME.
    void SetUp() override
    {
        ASSERT_TRUE(settings_.IsValid());
        previousConfigHome_ = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings_.Path()));
        TemporarySettings::MapPort(1, QString::fromStdString(peer_.MasterDevice()));
        settings_.UnmapPorts(2);
        const QString varbex = QStringLiteral("Varbex");
        SettingsStore::SaveSetting(varbex, "SerLink", "Delay", "50");
        SettingsStore::SaveSetting(varbex, "SerLink", "Time Out", "200");
        for (int address = 0; address < 200; ++address)
            peer_.SetRegister(address, static_cast<std::uint16_t>(1000 + address));
        control_ = CreateHostedControl(QStringLiteral(QUORVEX_PROGRAM_DIR));
    }

    void TearDown() override
    {
        control_.reset();
        qputenv("XDG_CONFIG_HOME", previousConfigHome_);
    }

    // As File Open registers them once the template is read.
    void RegisterPollingBlocks()
    {
        for (long long i = 1; i <= quorvex_.HoldingBlocks.UBound(); ++i) {
            const HoldingBlockRec &block = quorvex_.HoldingBlocks(i);
            control_->Agrega_Bloque_Analogas(block.StartReg, block.EndReg, false, block.Mode,
                                             quorvex_.SlaveNumber);
        }
    }

    std::vector<ReadRequest> ReadRequests() const
    {
        std::vector<ReadRequest> requests;
        for (const ModbusPeer::Request &request : peer_.Requests())
            requests.push_back(Decoded(request.bytes));
        return requests;
    }

    TemporarySettings settings_;
    QByteArray previousConfigHome_;
    ModbusPeer peer_{1, 200};
    std::unique_ptr<_Varbex> control_;
    Declara_Quorvex quorvex_;
};

// QELT103.CFX: COMMUNICATIONS_1_REQUEST=100, COMMUNICATIONS_1_OUT=500, HOLDINGREGISTERS=160 and
// the polling blocks 40011-40040, 40041-40060 and 40101-40116.
TEST_F(VarbexForModelTest, ASampleTemplateSetsUpTheRealControl)
{
    ASSERT_TRUE(control_);
    VarbexForModel adapter(*control_);
    quorvex_.PrepareForTemplate();
    control_->Limpia_Bloques();
    CfxReader reader(quorvex_, adapter);
    ASSERT_TRUE(
        reader.PRO_Leer_INIFIle(QDir(QStringLiteral(QUORVEX_PROGRAM_DIR)).filePath("QELT103.CFX")).Fits());

    // Reply time-out, then poll interval.
    EXPECT_EQ(control_->ReadSettingsComm().mid(4), (QStringList{"500", "100"}));

    RegisterPollingBlocks();
    ASSERT_EQ(control_->FUN_Bloques_maximo(), 3);
    control_->PRO_Grupo_Modbus_Activo(QStringLiteral("NONE"));
    control_->Activa_comunicacion();
    control_->PRO_online();
    ASSERT_TRUE(WaitUntil([this] { return peer_.RequestCount() >= 3; }));
    std::vector<ReadRequest> requests = ReadRequests();
    requests.resize(3);
    EXPECT_EQ(requests, (std::vector<ReadRequest>{{3, 10, 30}, {3, 40, 20}, {3, 100, 16}}));

    // The store holds registers 40001 to 40162 (160 and two more): the write's last register falls
    // outside it.
    ASSERT_TRUE(WaitUntil([this] { return control_->Valor_analoga(0, 40116) == 1115; }));
    control_->Forza_Multiple_Analoga_1(1, 40161, {0, 7, 8, 9});
    ASSERT_TRUE(WaitUntil([this] { return !control_->FUN_Forzando_analoga(); }));
    EXPECT_FALSE(control_->FUN_Error_Forzado());
    EXPECT_EQ(peer_.Register(162), 9);
    EXPECT_EQ(control_->Valor_analoga(0, 40162), 8);
    EXPECT_EQ(control_->Valor_analoga(0, 40163), 0);

    // The text registers read the store through the same adapter.
    peer_.SetRegister(10, 0x4142);
    ASSERT_TRUE(WaitUntil([this] { return control_->Valor_analoga(0, 40011) == 0x4142; }));
    EXPECT_EQ(FUN_Registers_To_Ascii(adapter, quorvex_.SlaveNumber, 40011, 40011), "AB");

    control_->Desactiva_comunicacion();
    control_->FUN_Cierra_Puerto();
    control_->PRO_offline();
}

} // namespace
