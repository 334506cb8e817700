// Forced writes against the pty peer: single and multiple writes, exception replies, the order
// against polling, pauses and a failed reopen.
#include "ControlOnPeer.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace
{

using Action = ModbusPeer::Action;
using Step = ModbusPeer::Step;

class ForcedWrite : public ControlOnPeer
{
protected:
    // The port open and online, with no block to poll: only writes go out.
    void StartWithoutBlocks(const LinkTimings &timings = {})
    {
        CreateControl(timings);
        StartPolling();
    }

    static Frame SingleFrame(int registerNumber, int value)
    {
        return Bytes(*SingleWriteFrame(1, registerNumber, value));
    }
};

TEST_F(ForcedWrite, SingleWriteGoesToTheConfiguredSlaveAndIsStored)
{
    StartWithoutBlocks();
    varbex_->Forza_Single_Analoga_1(0, 40005, 1234);
    EXPECT_TRUE(varbex_->FUN_Forzando_analoga());
    ASSERT_TRUE(WaitUntilWriteEnds());

    EXPECT_FALSE(varbex_->FUN_Error_Forzado());
    ASSERT_EQ(Requests().size(), 1u);
    EXPECT_EQ(Requests()[0], SingleFrame(40005, 1234));
    EXPECT_EQ(peer_.Register(4), 1234);
    EXPECT_EQ(varbex_->Valor_analoga(0, 40005), 1234);
    EXPECT_EQ(varbex_->FUN_Transmitidos_puerto(), 1);
    EXPECT_EQ(varbex_->FUN_Recibidos_puerto(), 1);
}

// The values go to the store as the host passed them (index 10 for 40010 with offset 1), and the
// next poll starts at block 1.
TEST_F(ForcedWrite, MultipleWriteStoresTheValuesAndPollingRestartsAtBlockOne)
{
    CreateControl();
    AddBlock(40001, 40010);
    AddBlock(40011, 40020);
    StartPolling();
    ASSERT_TRUE(WaitUntil([&] { return varbex_->FUN_Recibidos_puerto() >= 1; }));

    varbex_->Forza_Multiple_Analoga_1(1, 40010, {99, 7, 8, -5});
    ASSERT_TRUE(WaitUntilWriteEnds());
    EXPECT_FALSE(varbex_->FUN_Error_Forzado());
    EXPECT_EQ(varbex_->Valor_analoga(0, 40010), 7);
    EXPECT_EQ(varbex_->Valor_analoga(0, 40011), 8);
    EXPECT_EQ(varbex_->Valor_analoga(0, 40012), -5);
    EXPECT_EQ(varbex_->FUN_Bloque_activo(), 1);
    EXPECT_EQ(peer_.Register(9), 7);
    EXPECT_EQ(peer_.Register(10), 8);
    EXPECT_EQ(peer_.Register(11), 65531);

    const std::vector<Frame> sent = Requests();
    const auto write = std::find(sent.begin(), sent.end(),
                                 Bytes(*MultipleWriteFrame(1, 40010, std::vector<std::int32_t>{7, 8, -5})));
    ASSERT_NE(write, sent.end());
    const std::size_t afterWrite = static_cast<std::size_t>(write - sent.begin()) + 1;
    ASSERT_TRUE(WaitForRequests(afterWrite + 1));
    EXPECT_EQ(Requests()[afterWrite], ReadFrame(40001, 40010));
}

struct ExceptionCase {
    const char *name;
    int code;
    std::size_t attempts;
    const char *text;
};

class ExceptionToWrite : public ForcedWrite, public ::testing::WithParamInterface<ExceptionCase>
{
};

// "Busy" is retried up to the limit; any other exception fails the write after one attempt.
TEST_P(ExceptionToWrite, FailsTheWriteWithItsText)
{
    const ExceptionCase &exception = GetParam();
    StartWithoutBlocks({50, 200, 3});
    peer_.Script(std::vector<Step>(3, Step{.action = Action::Exception, .code = exception.code}));
    varbex_->Forza_Single_Analoga_1(1, 40003, 42);
    ASSERT_TRUE(WaitUntilWriteEnds());

    EXPECT_TRUE(varbex_->FUN_Error_Forzado());
    EXPECT_EQ(varbex_->FUN_Obtiene_Exception_Response(), QString::fromLatin1(exception.text));
    EXPECT_EQ(varbex_->FUN_Obtiene_Retry(), 0);
    EXPECT_EQ(Requests(), std::vector<Frame>(exception.attempts, SingleFrame(40003, 42)));
    EXPECT_EQ(varbex_->Valor_analoga(0, 40003), 0);
    EXPECT_TRUE(varbex_->FUN_Obtiene_Cadena_Rx().contains(QStringLiteral("G RX 01 86 ")));
}

INSTANTIATE_TEST_SUITE_P(Codes, ExceptionToWrite,
                         ::testing::Values(ExceptionCase{"Busy", 6, 3, "Busy"},
                                           ExceptionCase{"IllegalDataAddress", 2, 1, "Illegal Data Address"},
                                           ExceptionCase{"IllegalDataValue", 3, 1, "Illegal Data Value"}),
                         [](const ::testing::TestParamInfo<ExceptionCase> &row) {
                             return std::string(row.param.name);
                         });

// The Delay before a write counts from the reply before it: the host's own time between two writes
// (a download's work on the next value) falls within the Delay rather than adding to it, and no
// write follows its reply sooner. How little it adds is a bound from above, which only a quiet
// machine shows: bench/poll_cycle measures the master's part of the pause.
TEST_F(ForcedWrite, TheDelayBeforeAWriteCountsFromTheReplyBeforeIt)
{
    static constexpr int DelayMs = 300;
    static constexpr int HostMs = 150;
    StartWithoutBlocks({.delayMs = DelayMs, .timeOutMs = 500, .retries = 1});
    varbex_->Forza_Single_Analoga_1(1, 40003, 1);
    ASSERT_TRUE(WaitUntilWriteEnds());
    std::this_thread::sleep_for(std::chrono::milliseconds(HostMs));
    varbex_->Forza_Single_Analoga_1(1, 40004, 2);
    ASSERT_TRUE(WaitUntilWriteEnds());

    ASSERT_EQ(peer_.RequestCount(), 2u);
    EXPECT_GE(PauseBeforeRequestMs(1), DelayMs);
}

// A slave that refuses every write still answers: a refusal ends a run of silent requests, and no
// number of refusals in a row makes the link lost.
TEST_F(ForcedWrite, RefusedWritesAreAnswersNotLostCommunication)
{
    StartWithoutBlocks({50, 200, 1});
    const auto writeAndFail = [this](int value) {
        varbex_->Forza_Single_Analoga_1(1, 40003, value);
        ASSERT_TRUE(WaitUntilWriteEnds());
        EXPECT_TRUE(varbex_->FUN_Error_Forzado());
        varbex_->PRO_Limpia_Error_Forzado();
    };
    // One silent request short of a lost link.
    peer_.Script(std::vector<Step>(9, Step{.action = Action::Drop}));
    for (int value = 1; value <= 9; ++value)
        ASSERT_NO_FATAL_FAILURE(writeAndFail(value));
    ASSERT_EQ(int(declara().Errores_Consecutivos), 9);
    ASSERT_FALSE(varbex_->FUN_Lost_communication());

    peer_.Script(std::vector<Step>(12, Step{.action = Action::Exception, .code = 2}));
    for (int value = 10; value < 22; ++value) {
        SCOPED_TRACE(value);
        ASSERT_NO_FATAL_FAILURE(writeAndFail(value));
        EXPECT_EQ(varbex_->FUN_Obtiene_Exception_Response(), "Illegal Data Address");
        EXPECT_EQ(int(declara().Errores_Consecutivos), 0);
        EXPECT_FALSE(varbex_->FUN_Lost_communication());
    }
    EXPECT_EQ(peer_.RequestCount(), 21u);
    EXPECT_EQ(peer_.Register(2), 1002);
}

TEST_F(ForcedWrite, BadCrcIsRetriedThenFails)
{
    StartWithoutBlocks({50, 200, 2});
    peer_.Script(std::vector<Step>(2, Step{.action = Action::FlipCrcBit}));
    varbex_->Forza_Multiple_Analoga_1(1, 40001, {0, 1, 2});
    ASSERT_TRUE(WaitUntilWriteEnds());

    EXPECT_TRUE(varbex_->FUN_Error_Forzado());
    EXPECT_EQ(Requests().size(), 2u);
    EXPECT_EQ(declara().counters.Errores_CRC, 2);
    EXPECT_EQ(varbex_->Valor_analoga(0, 40001), 0);
}

// The write waits while a read is on the wire and goes out after its reply.
TEST_F(ForcedWrite, WriteQueuedDuringAReadGoesAfterIt)
{
    CreateControl();
    AddBlock(40001, 40010);
    peer_.Script({Step{.action = Action::Delay, .delayMs = 120}});
    StartPolling();
    ASSERT_TRUE(WaitForRequests(1));
    ASSERT_TRUE(varbex_->Engine().Transaccion_Ocupada());

    varbex_->Forza_Single_Analoga_1(1, 40050, 77);
    EXPECT_EQ(varbex_->Valor_analoga(0, 40001), 1000); // the read was answered first
    EXPECT_EQ(peer_.RequestCount(), 1u);
    ASSERT_TRUE(WaitUntilWriteEnds());
    EXPECT_EQ(Requests()[1], SingleFrame(40050, 77));
    EXPECT_EQ(peer_.Register(49), 77);
}

// A read that times out while a write waits is retried and given up as a read; the write then
// goes out once.
TEST_F(ForcedWrite, WriteQueuedDuringASilentReadGoesOnceAfterItsRetries)
{
    CreateControl({50, 200, 2});
    AddBlock(40001, 40010);
    peer_.Script(std::vector<Step>(2, Step{.action = Action::Drop}));
    StartPolling();
    ASSERT_TRUE(WaitForRequests(1));

    varbex_->Forza_Single_Analoga_1(1, 40050, 77);
    ASSERT_TRUE(WaitUntilWriteEnds());
    EXPECT_FALSE(varbex_->FUN_Error_Forzado());
    ASSERT_TRUE(WaitForRequests(5));
    const std::vector<Frame> sent = Requests();
    EXPECT_EQ(sent[0], ReadFrame(40001, 40010));
    EXPECT_EQ(sent[1], ReadFrame(40001, 40010));
    EXPECT_EQ(sent[2], SingleFrame(40050, 77));
    EXPECT_EQ(std::count(sent.begin(), sent.end(), SingleFrame(40050, 77)), 1);
}

// The retries the read used before the write went out are not taken from the write.
TEST_F(ForcedWrite, QueuedWriteHasAllItsRetriesAfterARetriedRead)
{
    CreateControl({50, 200, 2});
    AddBlock(40001, 40010);
    peer_.Script({Step{.action = Action::Drop}, Step{.action = Action::Pass},
                  Step{.action = Action::FlipCrcBit}, Step{.action = Action::FlipCrcBit}});
    StartPolling();
    ASSERT_TRUE(WaitForRequests(1));

    varbex_->Forza_Single_Analoga_1(1, 40050, 77);
    ASSERT_TRUE(WaitUntilWriteEnds());
    EXPECT_TRUE(varbex_->FUN_Error_Forzado());
    const std::vector<Frame> sent = Requests();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), ReadFrame(40001, 40010)), 2);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), SingleFrame(40050, 77)), 2);
}

TEST_F(ForcedWrite, PollingResumesAfterAFailedWriteWhileOnline)
{
    CreateControl();
    AddBlock(40001, 40010);
    StartPolling();
    ASSERT_TRUE(WaitUntil([&] { return varbex_->FUN_Recibidos_puerto() >= 1; }));

    varbex_->Forza_Single_Analoga_1(1, 40003, 9);
    peer_.Script({Step{.action = Action::Exception, .code = 2}});
    ASSERT_TRUE(WaitUntilWriteEnds());
    EXPECT_TRUE(varbex_->FUN_Error_Forzado());
    const std::size_t sent = peer_.RequestCount();
    EXPECT_EQ(Requests().back(), SingleFrame(40003, 9));

    ASSERT_TRUE(WaitForRequests(sent + 2));
    EXPECT_EQ(Requests()[sent], ReadFrame(40001, 40010));
}

// A write retry that falls into a pause goes out when the pause ends.
TEST_F(ForcedWrite, RetrySwallowedByAPauseRunsOnContinue)
{
    StartWithoutBlocks({50, 200, 3});
    peer_.Script({Step{.action = Action::Exception, .code = 6}});
    varbex_->Forza_Single_Analoga_1(1, 40002, 5);
    varbex_->PRO_Pausa_Comunicacion();
    ASSERT_TRUE(WaitForRequests(1));
    YieldFor(400);
    EXPECT_EQ(peer_.RequestCount(), 1u);
    EXPECT_TRUE(varbex_->FUN_Forzando_analoga());

    varbex_->PRO_Continua_Comunicacion();
    ASSERT_TRUE(WaitUntilWriteEnds());
    EXPECT_FALSE(varbex_->FUN_Error_Forzado());
    EXPECT_EQ(Requests(), std::vector<Frame>(2, SingleFrame(40002, 5)));
}

// Modbus carries at most 123 values in one write: a longer one fails at once, unsent.
TEST_F(ForcedWrite, ForbiddenWriteFailsAtOnce)
{
    StartWithoutBlocks();
    varbex_->Forza_Multiple_Analoga_1(1, 40001, QVector<std::int32_t>(125, 1));
    EXPECT_FALSE(varbex_->FUN_Forzando_analoga());
    EXPECT_TRUE(varbex_->FUN_Error_Forzado());
    YieldFor(200);
    EXPECT_EQ(peer_.RequestCount(), 0u);
}

TEST_F(ForcedWrite, FailedReopenInRetryFailsTheWrite)
{
    StartWithoutBlocks();
    peer_.Script({Step{.action = Action::Drop}});
    varbex_->Forza_Single_Analoga_1(1, 40002, 5);
    ASSERT_TRUE(WaitForRequests(1));
    declara().Reabrir_Puerto = true;
    SaveVarbexSetting("Ports", "Com1", settingsRoot_.FilePath("unplugged"));

    ASSERT_TRUE(WaitUntilWriteEnds());
    EXPECT_TRUE(varbex_->FUN_Error_Forzado());
    EXPECT_TRUE(varbex_->FUN_Lost_communication());
    // Polling goes on, trying the port again each second.
    EXPECT_TRUE(declara().Comunicacion_Activa);
    EXPECT_EQ(peer_.RequestCount(), 1u);
}

} // namespace
