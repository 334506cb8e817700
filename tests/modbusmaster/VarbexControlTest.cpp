// The control as a whole: creation with stored settings, shared state between instances,
// persisted properties and the members that shape the store and the blocks.
#include "ControlOnPeer.h"
#include "tests/support/SocatPair.h"

#include <QMap>
#include <QSignalSpy>
#include <utility>

namespace
{

using Control = ControlOnPeer;

// One row of the creation test: the SerLink keys to store and the six fields that ReadSettingsComm
// must then report, in order slave number, settings text, port state, retries, time out and delay.
struct StoredLinkCase {
    const char *name;
    std::vector<std::pair<QString, QString>> settings; // SerLink keys written before creation
    QStringList readSettingsComm;
};

// Parameterised form of the ControlOnPeer fixture, so each row starts from the same peer and the
// same settings folder.
class StoredLink : public ControlOnPeer, public ::testing::WithParamInterface<StoredLinkCase>
{
};

// What a new instance makes of the stored serial-link settings; values the dialog could not have
// stored are brought into its range.
TEST_P(StoredLink, IsAppliedAtCreation)
{
    // Written before the Varbex is constructed, because a later write would not reach this
    // instance's creation.
    for (const auto &[key, value] : GetParam().settings)
        SaveVarbexSetting("SerLink", key, value);
    varbex_ = std::make_unique<Varbex>();

    EXPECT_EQ(varbex_->ReadSettingsComm(), GetParam().readSettingsComm);
    EXPECT_EQ(varbex_->FUN_RTU(), GetParam().readSettingsComm[0]);
    EXPECT_EQ(varbex_->FUN_Obtiene_MaxRetries(), GetParam().readSettingsComm[3].toInt());
    // No row raises a notice, the out-of-range ones included.
    EXPECT_TRUE(notices_.notices.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Settings, StoredLink,
    ::testing::Values(
        StoredLinkCase{"Defaults", {}, {"1", "9600,n,8,1", "1", "3", "500", "300"}},
        StoredLinkCase{
            "Slave12",
            {{"Slave Number", "12"}, {"Baud Rate", "19200"}, {"Parity", "Odd"}, {"Format", "7 bits, 2 stop"}},
            {"12", "19200,o,7,2", "1", "3", "500", "300"}},
        StoredLinkCase{"OutOfRange",
                       {{"Slave Number", "300"},
                        {"Delay", "0"},
                        {"Time Out", "99999"},
                        {"Retries", "500"},
                        {"Port", "Com 9"}},
                       {"255", "9600,n,8,1", "1", "99", "65535", "50"}},
        StoredLinkCase{"TimeOutBelowDelay",
                       {{"Delay", "1000"}, {"Time Out", "10"}, {"Slave Number", "abc"}},
                       {"1", "9600,n,8,1", "1", "3", "1020", "1000"}}),
    [](const ::testing::TestParamInfo<StoredLinkCase> &row) { return std::string(row.param.name); });

TEST_F(Control, NoPortFoundMeansOneNoticeAndAStartOnTheNamedPort)
{
    // Points Com1 at a path in the temporary folder that is never created, so the start-up probe
    // finds no port.
    SaveVarbexSetting("Ports", "Com1", settingsRoot_.FilePath("absent"));
    varbex_ = std::make_unique<Varbex>();
    EXPECT_EQ(notices_.notices, QStringList{"No ports available were found!"});
    // The port field reads 0 while no port has been found.
    EXPECT_EQ(varbex_->ReadSettingsComm()[2], "0");

    // Set before the start, to show that a failed start leaves this flag as it was.
    declara().Lost_Communication = true;
    // The port the settings name is tried all the same, and tells why it did not open.
    try {
        // The start throws std::runtime_error, whose text is the device path followed by the
        // system error.
        varbex_->Activa_comunicacion();
        ADD_FAILURE() << "the start did not fail";
    } catch (const std::runtime_error &failure) {
        EXPECT_EQ(QString::fromUtf8(failure.what()),
                  settingsRoot_.FilePath("absent") + ": No such file or directory");
    }
    EXPECT_FALSE(declara().Comunicacion_Activa);
    EXPECT_TRUE(varbex_->FUN_Lost_communication()); // not reset by a start that failed

    // The adapter plugged in afterwards: the next start opens it and polls through it.
    SaveVarbexSetting("Ports", "Com1", QString::fromStdString(peer_.MasterDevice()));
    varbex_->Activa_comunicacion();
    EXPECT_TRUE(declara().Comunicacion_Activa);
    EXPECT_EQ(varbex_->ReadSettingsComm()[2], "1");
    // Polling is stopped before the port is closed, in the same order the component test uses.
    varbex_->Desactiva_comunicacion();
    varbex_->FUN_Cierra_Puerto();
}

// A virtual null-modem (socat) named by its link: the start-up probe finds it, polling starts, and a
// request and its reply cross it.
TEST_F(Control, PollsThroughAVirtualNullModem)
{
    // Ends the test early if the socat pair could not be started.
    const SocatPair nullModem;
    ASSERT_TRUE(nullModem.IsRunning());
    SaveVarbexSetting("Ports", "Com1", nullModem.FirstLink());
    // A 5000 ms time out keeps the request waiting while the test answers it by hand.
    CreateControl({.timeOutMs = 5000});
    EXPECT_TRUE(notices_.notices.isEmpty());
    EXPECT_EQ(varbex_->ReadSettingsComm()[2], "1");
    AddBlock(40001, 40001);
    // Port number 2 is mapped to the second link, so that CommPort can open it by number as the
    // answering slave.
    settingsRoot_.MapPort(2, nullModem.SecondLink());
    CommPort slave;
    slave.setPortNumber(2);
    slave.setPortOpen(true);

    ASSERT_NO_THROW(StartPolling());
    const Frame request = ReadFrame(40001, 40001);
    // Waits for the whole request before reading it, so the comparison never sees a partial frame.
    ASSERT_TRUE(WaitUntil([&] { return slave.InBufferCount() >= int(request.size()); }));
    EXPECT_EQ(Bytes(slave.Input()), request);
    // The reply is sent only once the request has arrived, and the test expects 0x1234 to be
    // stored at 40001.
    slave.Output(QByteArray::fromHex("0103021234B533"));
    ASSERT_TRUE(WaitUntil([&] { return varbex_->Valor_analoga(0, 40001) == 0x1234; }));
}

// A second instance resets the flags all instances share; counters, the online flag and the store
// stay.
TEST_F(Control, SecondInstanceResetsTheSharedFlags)
{
    CreateControl();
    // Each piece of shared state gets a value other than its default, so the second instance's
    // effect on it shows.
    varbex_->Activa_comunicacion();
    varbex_->PRO_online();
    // Retries set to 7; after the second instance, the first reports 3.
    varbex_->PRO_Define_retries(7);
    Declara &state = declara();
    state.Forzando_Analoga = true;
    state.counters.Errores_CRC = 5;
    state.counters.Transmitidos_puerto = 8;
    state.Errores_Consecutivos = 4;
    state.Analogas.StoreAt(1, 321);

    // Constructing another Varbex is enough, while the first one stays alive.
    Varbex second;
    EXPECT_FALSE(state.Comunicacion_Activa);
    EXPECT_FALSE(varbex_->FUN_Forzando_analoga());
    EXPECT_EQ(state.counters.Errores_CRC, 0);
    EXPECT_EQ(state.Errores_Consecutivos, 0);
    EXPECT_EQ(varbex_->FUN_Obtiene_MaxRetries(), 3); // read again from the settings
    EXPECT_EQ(second.FUN_Transmitidos_puerto(), 8);
    // The store is shared: a value put at index 1 through the first instance's state is read at
    // 40001 through the second.
    EXPECT_EQ(second.Valor_analoga(0, 40001), 321);
    EXPECT_TRUE(state.Modo_Online);
}

// In-memory bag: a missing name returns the default passed in, and each write appends its name to
// order, so the test can check the sequence.
class MapBag : public PropertyBag
{
public:
    QVariant ReadProperty(const QString &name, const QVariant &defaultValue) const override
    {
        return values.value(name, defaultValue);
    }
    void WriteProperty(const QString &name, const QVariant &value, const QVariant &) override
    {
        order << name;
        values[name] = value;
    }
    QMap<QString, QVariant> values;
    QStringList order;
};

TEST_F(Control, PropertiesAreReadAndWrittenThroughTheBag)
{
    CreateControl();
    MapBag empty;
    // An empty bag leaves every property at the default that ReadProperties supplies.
    varbex_->ReadProperties(empty);
    EXPECT_EQ(varbex_->NumPort(), 1);
    EXPECT_EQ(varbex_->SettingsComm(), "9600,n,8,1");
    EXPECT_EQ(varbex_->RTU(), 1);

    MapBag stored;
    stored.values = {{"NumPort", 4}, {"SettingsComm", "19200,e,8,1"}, {"RTU", 9}};
    varbex_->ReadProperties(stored);
    EXPECT_EQ(varbex_->NumPort(), 4);
    EXPECT_EQ(varbex_->SettingsComm(), "19200,e,8,1");
    EXPECT_EQ(varbex_->RTU(), 9);

    MapBag saved;
    varbex_->WriteProperties(saved);
    // WriteProperties writes four names in this fixed order, Credits included, though setting
    // Credits does not change it.
    EXPECT_EQ(saved.order, (QStringList{"NumPort", "SettingsComm", "Credits", "RTU"}));
    EXPECT_EQ(saved.values["NumPort"].toInt(), 4);
    EXPECT_EQ(saved.values["SettingsComm"].toString(), "19200,e,8,1");
    EXPECT_EQ(saved.values["RTU"].toInt(), 9);
    EXPECT_TRUE(saved.values["Credits"].toString().contains("Varbex"));
    EXPECT_TRUE(saved.values["Credits"].toString().contains("Halvane"));
}

TEST_F(Control, PuttingAPropertyMarksItChanged)
{
    CreateControl();
    QSignalSpy changed(varbex_.get(), &_Varbex::PropertyChanged);
    const QString credits = varbex_->Credits();
    // setCredits is accepted and signalled, but the text stays as it was.
    varbex_->setCredits("anything");
    varbex_->setNumPort(3);
    varbex_->setRTU(12);
    varbex_->setSettingsComm("38400,n,8,2");
    // A settings text that cannot be parsed still signals, and the previous value stays.
    varbex_->setSettingsComm("not settings");

    EXPECT_EQ(varbex_->Credits(), credits);
    EXPECT_EQ(varbex_->NumPort(), 3);
    EXPECT_EQ(varbex_->RTU(), 12);
    EXPECT_EQ(varbex_->SettingsComm(), "38400,n,8,2");
    QStringList names;
    for (const QList<QVariant> &signal : changed)
        names << signal[0].toString();
    // One signal for each setter call, in call order, whether or not the value changed.
    EXPECT_EQ(names, (QStringList{"Credits", "NumPort", "RTU", "SettingsComm", "SettingsComm"}));
}

TEST_F(Control, BlockMembersShapeTheTable)
{
    CreateControl();
    // 25 addresses from 40001 with 10 as the third argument give three blocks, the last one ending
    // at 40025.
    varbex_->Define_Analogas(40001, 25, 10, true, 1);
    EXPECT_EQ(varbex_->FUN_Bloques_maximo(), 3);
    varbex_->Define_Analogas(1, 25, 0, true, 1); // no endless split, nothing changes
    EXPECT_EQ(varbex_->FUN_Bloques_maximo(), 3);
    // The last block still ends at 40025, so the earlier table is intact.
    EXPECT_EQ(declara().Bloques.Block(3)->final, 40025);

    varbex_->Limpia_Bloques();
    // Group names are trimmed when a block is added, so " ALWAYS " is stored as "ALWAYS".
    AddBlock(40001, 40002, " ALWAYS ");
    AddBlock(40003, 40004);
    EXPECT_EQ(varbex_->FUN_Bloques_maximo(), 2);
    EXPECT_EQ(declara().Bloques.Block(1)->grupo, "ALWAYS");
    varbex_->PRO_Grupo_Modbus_Activo("ALWAYS");
    EXPECT_EQ(varbex_->FUN_Grupo_Modbus_activo(), "ALWAYS");
    // Choosing the group makes block 1 the active block.
    EXPECT_EQ(varbex_->FUN_Bloque_activo(), 1);
}

// Starting again while block 2 is current restarts the cycle at block 1.
TEST_F(Control, StartingPollingRestartsAtBlockOne)
{
    CreateControl();
    AddBlock(40001, 40002);
    AddBlock(40003, 40004);
    varbex_->PRO_Grupo_Modbus_Activo("NONE");
    // Block 2 is made current by hand, so that the restart at block 1 can be seen.
    declara().Bloques.SetBloqueActivo(2);
    varbex_->Activa_comunicacion();
    EXPECT_EQ(varbex_->FUN_Bloque_activo(), 1);
    ASSERT_TRUE(WaitForRequests(1));
    // The first request after the start reads block 1's range, 40001 to 40002.
    EXPECT_EQ(Requests()[0], ReadFrame(40001, 40002));
}

} // namespace
