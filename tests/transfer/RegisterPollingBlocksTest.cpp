// The template's polling blocks handed to the real control, as File, Open does: each becomes a
// poll block in its order with its mode as poll group, seen in what the control asks of the serial
// test peer.
#include "ModbusPeer.h"

#include "model/records/Declara_Quorvex.h"
#include "model/records/SubscriptOutOfRange.h"
#include "platform/YieldWait.h"
#include "tests/support/HostedControlFixture.h"
#include "transfer/upload/RegisterPollingBlocks.h"

#include <QStringList>

namespace
{

class RegisterPollingBlocks : public HostedControlTest
{
protected:
    // The first and last register of each of the next `count` read requests, from now on.
    QStringList PolledRanges(const QString &group, std::size_t count)
    {
        const std::size_t before = peer.RequestCount();
        control->PRO_Grupo_Modbus_Activo(group);
        control->Activa_comunicacion();
        control->PRO_online();
        EXPECT_TRUE(YieldWhile([&] { return peer.RequestCount() < before + count; }, 15000));
        control->Desactiva_comunicacion();
        control->FUN_Cierra_Puerto();
        control->PRO_offline();
        QStringList ranges;
        const std::vector<ModbusPeer::Request> requests = peer.Requests();
        for (std::size_t r = before; r < before + count && r < requests.size(); ++r) {
            const std::vector<std::uint8_t> &frame = requests[r].bytes;
            const int first = 40001 + frame[2] * 256 + frame[3];
            ranges << QStringLiteral("%1-%2").arg(first).arg(first + frame[4] * 256 + frame[5] - 1);
        }
        return ranges;
    }

    ModbusPeer peer{1, 100};
    Declara_Quorvex Declara;
};

TEST_F(RegisterPollingBlocks, EachBlockPollsInItsOrderWithItsModeAsGroup)
{
    TemporarySettings::MapPort(1, QString::fromStdString(peer.MasterDevice()));
    control->FUN_Define_Timers(50, 200);
    control->Define_DB_Analogas(1, 60, true, 1);
    Declara.HoldingBlocks.Redim(3);
    Declara.HoldingBlocks(1) = {40021, 40023, QStringLiteral("NONE")};
    Declara.HoldingBlocks(2) = {40001, 40004, QStringLiteral("ALWAYS")};
    Declara.HoldingBlocks(3) = {40011, 40012, QStringLiteral("NONE")};

    PRO_Register_Polling_Blocks(Declara, *control);

    ASSERT_EQ(control->FUN_Bloques_maximo(), 3);
    // A transfer polls every block; online mode only those marked "ALWAYS".
    EXPECT_EQ(PolledRanges(QStringLiteral("NONE"), 3),
              (QStringList{"40021-40023", "40001-40004", "40011-40012"}));
    EXPECT_EQ(PolledRanges(QStringLiteral("ALWAYS"), 2), (QStringList{"40001-40004", "40001-40004"}));
}

TEST_F(RegisterPollingBlocks, AListNeverSizedRegistersNoneAndSaysSo)
{
    EXPECT_THROW(PRO_Register_Polling_Blocks(Declara, *control), SubscriptOutOfRange);
    EXPECT_EQ(control->FUN_Bloques_maximo(), 0);
}

} // namespace
