// The poll cycle against the pty peer: replies, time-outs, retries, bad replies, pause, a vanished
// port and its return.
#include "ControlOnPeer.h"
#include "PseudoTerminal.h"
#include "tests/support/SocatPair.h"

#include <QRegularExpression>
#include <chrono>
#include <thread>
#include <unistd.h>

namespace
{

using Action = ModbusPeer::Action;
using Step = ModbusPeer::Step;

class PollCycle : public ControlOnPeer
{
protected:
    // Runs `snapshot` inside the control's event for request number `count` (from 1), when the
    // state is exactly what the handling of the earlier requests left.
    void OnRequest(int count, std::function<void()> snapshot)
    {
        QObject::connect(varbex_.get(), &_Varbex::CadenasTXRX, varbex_.get(),
                         [count, snapshot, seen = 0](const QString &TX, const QString &) mutable {
                             if (!TX.isEmpty() && ++seen == count)
                                 snapshot();
                         });
    }

    std::vector<std::int32_t> Registers(int first, int last) const
    {
        std::vector<std::int32_t> values;
        for (int r = first; r <= last; ++r)
            values.push_back(varbex_->Valor_analoga(0, r));
        return values;
    }

    // One block whose first request gets no reply; returns once the peer has seen it.
    void PollWithFirstRequestUnanswered()
    {
        CreateControl();
        AddBlock(40001, 40010);
        peer_.Script({Step{.action = Action::Drop}});
        StartPolling();
        ASSERT_TRUE(WaitForRequests(1));
    }

    // The adapter pulled out for good: the line cut and its path naming nothing from now on (the
    // number of a pseudo-terminal goes to the next one made anywhere, which the control, trying
    // the path again, would open).
    void PullAdapterOut()
    {
        peer_.CutLine();
        SaveVarbexSetting("Ports", "Com1", settingsRoot_.FilePath("unplugged"));
    }

    // Polling one block through `adapter` until the slave's first answer, then the adapter pulled
    // out: returns once the control has lost communication.
    void PollThroughAdapterPulledOut(SocatPair &adapter)
    {
        ASSERT_TRUE(adapter.IsRunning());
        SaveVarbexSetting("Ports", "Com1", adapter.FirstLink());
        CreateControl();
        AddBlock(40001, 40010);
        StartPolling();
        ASSERT_TRUE(WaitUntil([&] { return varbex_->Valor_analoga(0, 40001) == 1000; }));
        adapter.TearDown();
        ASSERT_TRUE(WaitUntil([&] { return varbex_->FUN_Lost_communication(); }));
    }

    // The adapter made again at its path with a new value at the slave: the control opens the port
    // by itself, polling goes on, and the slave's first answer ends the lost communication.
    void ExpectPollingResumesOnceTheAdapterIsBack(SocatPair &adapter)
    {
        peer_.SetRegister(0, 4321);
        ASSERT_TRUE(adapter.MakeAgain());
        ASSERT_TRUE(WaitUntil([&] { return varbex_->Valor_analoga(0, 40001) == 4321; }));
        ASSERT_TRUE(WaitUntil([&] { return !varbex_->FUN_Lost_communication(); }));
        EXPECT_TRUE(varbex_->Engine().comm2().PortOpen());
        EXPECT_TRUE(declara().Comunicacion_Activa);
    }

    // New pseudo-terminals until one gets `path` (the kernel hands out the lowest free number),
    // that one last; it is missing when another program took the number first.
    static std::vector<std::unique_ptr<PseudoTerminal>> TerminalsUpTo(const std::string &path)
    {
        std::vector<std::unique_ptr<PseudoTerminal>> terminals;
        while (terminals.size() < 32 && (terminals.empty() || terminals.back()->FarPath() != path))
            terminals.push_back(std::make_unique<PseudoTerminal>());
        return terminals;
    }

    static std::vector<std::int32_t> PeerValues(int first, int last)
    {
        std::vector<std::int32_t> values;
        for (int r = first; r <= last; ++r)
            values.push_back(1000 + r - 40001);
        return values;
    }
};

TEST_F(PollCycle, CleanCycleFillsTheStoreAndStartsOver)
{
    CreateControl();
    AddBlock(40001, 40010);
    AddBlock(40011, 40020);
    AddBlock(40021, 40025);
    QStringList tx, rx;
    QObject::connect(varbex_.get(), &_Varbex::CadenasTXRX, varbex_.get(),
                     [&](const QString &TX, const QString &RX) {
                         if (!TX.isEmpty())
                             tx << TX;
                         if (!RX.isEmpty())
                             rx << RX;
                         EXPECT_TRUE(TX.isEmpty() != RX.isEmpty());
                     });
    StartPolling();

    ASSERT_TRUE(WaitUntil([&] { return varbex_->FUN_Recibidos_puerto() >= 4; }));
    EXPECT_EQ(Registers(40001, 40025), PeerValues(40001, 40025));
    const std::vector<Frame> requests = Requests();
    ASSERT_GE(requests.size(), 4u);
    EXPECT_EQ(requests[0], (Frame{0x01, 0x03, 0x00, 0x00, 0x00, 0x0A, 0xC5, 0xCD}));
    EXPECT_EQ(requests[1], ReadFrame(40011, 40020));
    EXPECT_EQ(requests[2], ReadFrame(40021, 40025));
    EXPECT_EQ(requests[3], ReadFrame(40001, 40010));
    EXPECT_FALSE(varbex_->FUN_Bloque_Perdido());
    EXPECT_FALSE(varbex_->FUN_Lost_communication());
    EXPECT_EQ(declara().counters.Errores_CRC, 0);
    EXPECT_EQ(declara().counters.Perdidos_puerto, 0);

    ASSERT_GE(rx.size(), 1);
    EXPECT_TRUE(
        QRegularExpression("^\\d\\d:\\d\\d:\\d\\d G TX 01 03 00 00 00 0A C5 CD $").match(tx[0]).hasMatch())
        << tx[0].toStdString();
    EXPECT_TRUE(QRegularExpression("^\\d\\d:\\d\\d:\\d\\d G RX01 03 14 03 E8 03 E9 ").match(rx[0]).hasMatch())
        << rx[0].toStdString();
    EXPECT_TRUE(QRegularExpression("^\\d\\d:\\d\\d:\\d\\d G RX 01 03 ")
                    .match(varbex_->FUN_Obtiene_Cadena_Rx())
                    .hasMatch());
}

// The Delay is the line's pause between a reply and the next request, counted from when the reply
// came in: a host that takes its time over a reply does not lengthen the pause, and no request
// follows its reply sooner. How little the handling adds is a bound from above, which only a quiet
// machine shows: bench/poll_cycle measures the master's part of the pause.
TEST_F(PollCycle, TheDelayCountsFromTheReplyNotFromItsHandling)
{
    static constexpr int DelayMs = 300;
    static constexpr int HandlingMs = 100;
    CreateControl({.delayMs = DelayMs});
    AddBlock(40001, 40010);
    QObject::connect(varbex_.get(), &_Varbex::CadenasTXRX, varbex_.get(),
                     [](const QString &, const QString &RX) {
                         if (!RX.isEmpty())
                             std::this_thread::sleep_for(std::chrono::milliseconds(HandlingMs));
                     });
    StartPolling();

    ASSERT_TRUE(WaitForRequests(4));
    for (std::size_t request = 1; request < 4; ++request) {
        SCOPED_TRACE(request);
        EXPECT_GE(PauseBeforeRequestMs(request), DelayMs);
    }
}

// Limit 3: each block goes out three times, each time-out counts as lost, the give-up costs one
// more consecutive error, and the ninth time-out in a row marks the link lost.
TEST_F(PollCycle, SilentSlaveIsAskedThreeTimesPerBlock)
{
    CreateControl({50, 200, 3});
    AddBlock(40001, 40010);
    AddBlock(40011, 40020);
    AddBlock(40021, 40025);
    peer_.Script(std::vector<Step>(9, Step{.action = Action::Drop}));
    int replyEvents = 0;
    QObject::connect(varbex_.get(), &_Varbex::CadenasTXRX, varbex_.get(),
                     [&](const QString &, const QString &RX) { replyEvents += RX.isEmpty() ? 0 : 1; });
    struct {
        std::int32_t lost = -1;
        int errors = -1;
        int block = -1;
        int events = -1;
    } afterFirstBlock;
    OnRequest(4, [&] {
        afterFirstBlock = {declara().counters.Perdidos_puerto, declara().Errores_Consecutivos,
                           varbex_->FUN_Bloque_activo(), replyEvents};
    });
    bool lostBeforeNinth = true, lostAfterNinth = false;
    OnRequest(9, [&] { lostBeforeNinth = varbex_->FUN_Lost_communication(); });
    OnRequest(10, [&] { lostAfterNinth = varbex_->FUN_Lost_communication(); });
    StartPolling();

    ASSERT_TRUE(WaitForRequests(10));
    const std::vector<Frame> requests = Requests();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(requests[i], ReadFrame(40001, 40010));
        EXPECT_EQ(requests[3 + i], ReadFrame(40011, 40020));
        EXPECT_EQ(requests[6 + i], ReadFrame(40021, 40025));
    }
    EXPECT_EQ(requests[9], ReadFrame(40001, 40010));
    EXPECT_EQ(afterFirstBlock.lost, 3);
    EXPECT_EQ(afterFirstBlock.errors, 4);
    EXPECT_EQ(afterFirstBlock.block, 2);
    EXPECT_EQ(afterFirstBlock.events, 0); // a silent time-out raises no event
    EXPECT_FALSE(lostBeforeNinth);
    EXPECT_TRUE(lostAfterNinth);
    ASSERT_TRUE(WaitUntil([&] { return !varbex_->FUN_Lost_communication(); })); // the next good reply
}

struct BadReplyCase {
    const char *name;
    Step step;
    std::int32_t lost;      // Perdidos_puerto after it
    std::int32_t crcErrors; // Errores_CRC after it (at least, for a burst that may come in pieces)
};

class BadReplyToRead : public PollCycle, public ::testing::WithParamInterface<BadReplyCase>
{
};

// With limit 1 a bad reply gives the block up at once: nothing of it reaches the store, it is
// counted, and the cycle reads the next block; a later cycle fills the first.
TEST_P(BadReplyToRead, IsCountedNotStoredAndTheCycleMovesOn)
{
    const BadReplyCase &badReply = GetParam();
    CreateControl({50, 200, 1});
    AddBlock(40001, 40010);
    AddBlock(40011, 40020);
    peer_.Script({badReply.step});
    std::vector<std::int32_t> firstBlockAtSecondRequest;
    std::int32_t lost = -1, crcErrors = -1;
    OnRequest(2, [&] {
        firstBlockAtSecondRequest = Registers(40001, 40010);
        lost = declara().counters.Perdidos_puerto;
        crcErrors = declara().counters.Errores_CRC;
    });
    StartPolling();

    ASSERT_TRUE(WaitForRequests(2));
    EXPECT_EQ(Requests()[1], ReadFrame(40011, 40020));
    EXPECT_EQ(firstBlockAtSecondRequest, std::vector<std::int32_t>(10, 0));
    EXPECT_EQ(lost, badReply.lost);
    if (badReply.step.action == Action::Garbage && badReply.step.bytes > 512)
        EXPECT_GE(crcErrors, badReply.crcErrors);
    else
        EXPECT_EQ(crcErrors, badReply.crcErrors);
    ASSERT_TRUE(WaitUntil([&] { return Registers(40001, 40020) == PeerValues(40001, 40020); }));
    EXPECT_EQ(Registers(40021, 40030), std::vector<std::int32_t>(10, 0));
}

INSTANTIATE_TEST_SUITE_P(
    Replies, BadReplyToRead,
    ::testing::Values(BadReplyCase{"Exception", Step{.action = Action::Exception, .code = 2}, 1, 0},
                      BadReplyCase{"CutShort", Step{.action = Action::CutShort, .bytes = 10}, 1, 0},
                      BadReplyCase{"BadCrc", Step{.action = Action::FlipCrcBit}, 0, 1},
                      BadReplyCase{"OtherSlave", Step{.action = Action::OtherSlave, .slave = 7}, 0, 1},
                      BadReplyCase{"Garbage", Step{.action = Action::Garbage, .bytes = 30}, 0, 1},
                      BadReplyCase{"Burst", Step{.action = Action::Garbage, .bytes = 600}, 0, 1}),
    [](const ::testing::TestParamInfo<BadReplyCase> &row) { return std::string(row.param.name); });

// An exception to a read is shown with its bytes and the read is asked again.
TEST_F(PollCycle, ExceptionToReadIsShownAndRetried)
{
    CreateControl({50, 200, 3});
    AddBlock(40001, 40010);
    peer_.Script({Step{.action = Action::Exception, .code = 2}});
    QStringList rx;
    QObject::connect(varbex_.get(), &_Varbex::CadenasTXRX, varbex_.get(),
                     [&](const QString &, const QString &RX) {
                         if (!RX.isEmpty())
                             rx << RX;
                     });
    StartPolling();

    ASSERT_TRUE(WaitUntil([&] { return varbex_->FUN_Recibidos_puerto() >= 1; }));
    EXPECT_EQ(Requests()[0], Requests()[1]);
    EXPECT_EQ(declara().counters.Perdidos_puerto, 1);
    ASSERT_GE(rx.size(), 2);
    EXPECT_TRUE(QRegularExpression("^\\d\\d:\\d\\d:\\d\\d G RX 01 83 02 [0-9A-F]{2} [0-9A-F]{2} $")
                    .match(rx[0])
                    .hasMatch())
        << rx[0].toStdString();
    EXPECT_EQ(Registers(40001, 40010), PeerValues(40001, 40010));
}

// The first block's reply comes after its time-out, while the control waits to send the next
// request: it is dropped, and the second block holds its own values.
TEST_F(PollCycle, LateReplyIsNotStoredAsTheNextBlock)
{
    CreateControl({400, 420, 1});
    AddBlock(40001, 40010);
    AddBlock(40011, 40020);
    peer_.Script({Step{.action = Action::Delay, .delayMs = 610}});
    std::vector<std::int32_t> firstBlock, secondBlock;
    OnRequest(3, [&] {
        firstBlock = Registers(40001, 40010);
        secondBlock = Registers(40011, 40020);
    });
    StartPolling();

    ASSERT_TRUE(WaitForRequests(3));
    EXPECT_EQ(Requests()[1], ReadFrame(40011, 40020));
    EXPECT_EQ(firstBlock, std::vector<std::int32_t>(10, 0));
    EXPECT_EQ(secondBlock, PeerValues(40011, 40020));
    EXPECT_EQ(declara().counters.Errores_CRC, 0);
}

// Bytes that come after a reply, while the control waits to send the next request, are dropped
// when that request goes out: its reply is read whole and alone.
TEST_F(PollCycle, StrayBytesBetweenRequestsAreDropped)
{
    CreateControl();
    AddBlock(40001, 40010);
    AddBlock(40011, 40020);
    bool straySent = false;
    QObject::connect(varbex_.get(), &_Varbex::CadenasTXRX, varbex_.get(),
                     [&](const QString &, const QString &RX) {
                         if (!RX.isEmpty() && !std::exchange(straySent, true))
                             peer_.SendToMaster({0x01, 0x03, 0x14});
                     });
    StartPolling();

    ASSERT_TRUE(WaitUntil([&] { return varbex_->FUN_Recibidos_puerto() >= 2; }));
    EXPECT_EQ(declara().counters.Errores_CRC, 0);
    EXPECT_EQ(declara().counters.Perdidos_puerto, 0);
    EXPECT_EQ(Registers(40011, 40020), PeerValues(40011, 40020));
}

// Offline, a reply ends the cycle, but a request given up after its time-outs still re-arms it.
TEST_F(PollCycle, OfflineCycleStopsAfterAReplyNotAfterAGiveUp)
{
    CreateControl({50, 200, 1});
    AddBlock(40001, 40010);
    AddBlock(40011, 40020);
    peer_.Script({Step{.action = Action::Drop}});
    varbex_->PRO_Grupo_Modbus_Activo("NONE");
    varbex_->Activa_comunicacion();

    ASSERT_TRUE(WaitUntil([&] { return varbex_->FUN_Recibidos_puerto() >= 1; }));
    YieldFor(300);
    EXPECT_EQ(Requests(), (std::vector<Frame>{ReadFrame(40001, 40010), ReadFrame(40011, 40020)}));
}

TEST_F(PollCycle, GroupWithoutBlocksSendsNothing)
{
    CreateControl();
    AddBlock(40001, 40010);
    StartPolling("ALWAYS");
    YieldFor(300);
    EXPECT_EQ(peer_.RequestCount(), 0u);
}

// A block longer than Modbus allows is never sent; it counts as failed and the cycle goes on.
TEST_F(PollCycle, ForbiddenBlockIsNotSent)
{
    CreateControl();
    AddBlock(40001, 40126);
    AddBlock(40001, 40005);
    StartPolling();

    ASSERT_TRUE(WaitUntil([&] { return varbex_->FUN_Recibidos_puerto() >= 2; }));
    for (const Frame &request : Requests())
        EXPECT_EQ(request, ReadFrame(40001, 40005));
    EXPECT_EQ(varbex_->Valor_analoga(0, 40006), 0);
}

// The poll tick that falls into a pause runs when the pause ends, at the block where the cycle stood.
TEST_F(PollCycle, PauseStopsTheCycleAndContinueResumesIt)
{
    CreateControl();
    AddBlock(40001, 40010);
    AddBlock(40011, 40020);
    AddBlock(40021, 40025);
    StartPolling();
    ASSERT_TRUE(WaitUntil([&] { return varbex_->FUN_Recibidos_puerto() >= 2; }));

    varbex_->PRO_Pausa_Comunicacion();
    ASSERT_TRUE(WaitUntil([&] { return !varbex_->Engine().Transaccion_Ocupada(); }));
    YieldFor(200);
    const std::size_t sent = peer_.RequestCount();
    const int block = varbex_->FUN_Bloque_activo();
    YieldFor(300);
    EXPECT_EQ(peer_.RequestCount(), sent);

    varbex_->PRO_Continua_Comunicacion();
    ASSERT_TRUE(WaitForRequests(sent + 2));
    const Frame expected = block == 1   ? ReadFrame(40001, 40010)
                           : block == 2 ? ReadFrame(40011, 40020)
                                        : ReadFrame(40021, 40025);
    EXPECT_EQ(Requests()[sent], expected);
}

// Pulling the adapter mid-request: retries go to a dead line and time out, a write queued then
// still returns and fails, and nothing hangs.
TEST_F(PollCycle, VanishedPortNeitherHangsNorCrashes)
{
    ASSERT_NO_FATAL_FAILURE(PollWithFirstRequestUnanswered());
    PullAdapterOut();

    ASSERT_TRUE(WaitUntil([&] { return declara().counters.Perdidos_puerto >= 3; }));
    varbex_->Forza_Single_Analoga_1(1, 40001, 5);
    ASSERT_TRUE(WaitUntilWriteEnds());
    EXPECT_TRUE(varbex_->FUN_Error_Forzado());
    ASSERT_TRUE(WaitUntil([&] { return varbex_->FUN_Lost_communication(); }));
}

// Pulling the adapter mid-poll: the port's error tells the host before any request times out, and
// the frames that can no longer go out (a write queued then, the polls after it) are neither counted
// nor traced as sent; the write fails.
TEST_F(PollCycle, VanishedPortIsLostCommunicationAtOnce)
{
    CreateControl({.timeOutMs = 1000, .retries = 1});
    AddBlock(40001, 40010);
    peer_.Script({Step{.action = Action::Drop}});
    int tracedRequests = 0;
    QObject::connect(
        varbex_.get(), &_Varbex::CadenasTXRX, varbex_.get(),
        [&tracedRequests](const QString &TX, const QString &) { tracedRequests += !TX.isEmpty(); });
    StartPolling();
    ASSERT_TRUE(WaitForRequests(1));
    const QString cadenaTx = varbex_->FUN_Obtiene_Cadena_Tx();
    const std::int32_t transmitted = varbex_->FUN_Transmitidos_puerto();
    PullAdapterOut();

    ASSERT_TRUE(WaitUntil([&] { return varbex_->FUN_Lost_communication(); }));
    EXPECT_LE(declara().counters.Perdidos_puerto, 1);
    varbex_->Forza_Single_Analoga_1(1, 40001, 5);
    ASSERT_TRUE(WaitUntilWriteEnds());
    EXPECT_TRUE(varbex_->FUN_Error_Forzado());
    ASSERT_TRUE(WaitUntil([&] { return declara().counters.Perdidos_puerto >= 3; }));
    EXPECT_TRUE(varbex_->FUN_Lost_communication());
    EXPECT_EQ(varbex_->FUN_Transmitidos_puerto(), transmitted);
    EXPECT_EQ(tracedRequests, 1);
    EXPECT_EQ(varbex_->FUN_Obtiene_Cadena_Tx(), cadenaTx);
    EXPECT_EQ(peer_.RequestCount(), 1u);
}

// The adapter pulled out and plugged in again at the same path: the control opens the port again
// by itself, polling goes on, and the slave's first answer ends the lost communication.
TEST_F(PollCycle, PortBackAtItsPathIsOpenedAgainAndPollingResumes)
{
    SocatPair adapter(QString::fromStdString(peer_.MasterDevice()));
    ASSERT_NO_FATAL_FAILURE(PollThroughAdapterPulledOut(adapter));
    EXPECT_FALSE(varbex_->Engine().comm2().PortOpen());
    ExpectPollingResumesOnceTheAdapterIsBack(adapter);
}

// A pseudo-terminal named by its number is not opened again once it vanished: its number goes to
// the next terminal made anywhere, which is no line to the controller.
TEST_F(PollCycle, APseudoTerminalNamedByItsNumberIsNotOpenedAgain)
{
    CreateControl();
    AddBlock(40001, 40010);
    StartPolling();
    ASSERT_TRUE(WaitForRequests(1));
    peer_.CutLine();
    ASSERT_TRUE(WaitUntil(
        [&] { return varbex_->FUN_Lost_communication() && !varbex_->Engine().comm2().PortOpen(); }));

    const auto terminals = TerminalsUpTo(peer_.MasterDevice());
    if (terminals.back()->FarPath() != peer_.MasterDevice())
        GTEST_SKIP() << "another program took " << peer_.MasterDevice();
    // Longer than a reopen attempt and a poll step.
    YieldFor(2000);
    EXPECT_FALSE(varbex_->Engine().comm2().PortOpen());
    char byte = 0;
    EXPECT_EQ(read(terminals.back()->NearFd(), &byte, 1), -1) << "a frame went into another terminal";
    EXPECT_TRUE(declara().Comunicacion_Activa);
}

// Disconnected while the port is gone, the control no longer opens it.
TEST_F(PollCycle, PortBackAfterTheEndOfPollingStaysClosed)
{
    SocatPair adapter(QString::fromStdString(peer_.MasterDevice()));
    ASSERT_NO_FATAL_FAILURE(PollThroughAdapterPulledOut(adapter));

    varbex_->Desactiva_comunicacion();
    varbex_->FUN_Cierra_Puerto();
    const std::size_t requests = peer_.RequestCount();
    ASSERT_TRUE(adapter.MakeAgain());
    // Longer than a reopen attempt and a poll step.
    YieldFor(1500);
    EXPECT_FALSE(varbex_->Engine().comm2().PortOpen());
    EXPECT_EQ(peer_.RequestCount(), requests);
}

// The settings dialog asked for a reopen and the port is gone by the retry: the link is lost, but
// polling goes on, and the port back at its path is opened again by itself.
TEST_F(PollCycle, FailedReopenInRetryKeepsTryingThePort)
{
    SocatPair adapter(QString::fromStdString(peer_.MasterDevice()));
    ASSERT_NO_FATAL_FAILURE(PollThroughAdapterPulledOut(adapter));
    declara().Reabrir_Puerto = true;
    ASSERT_TRUE(WaitUntil([&] { return !declara().Reabrir_Puerto; }));
    EXPECT_TRUE(varbex_->FUN_Lost_communication());

    ExpectPollingResumesOnceTheAdapterIsBack(adapter);
}

} // namespace
