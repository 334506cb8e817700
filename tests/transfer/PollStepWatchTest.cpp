// How the poll steps of the control end, told from its traffic and counters: whether the tool looks
// between every two moves of the control or only now and then, each failed request and each end
// of a step is told once, in order, with Retries 0 and 1 too.
#include "transfer/progress/PollStepWatch.h"
#include "tests/transfer/ScriptedPolling.h"

#include <gtest/gtest.h>

namespace
{

using Kind = PollStepEvent::Kind;

// These build the expected events. A failure carries its attempt number, which counts from 1 for
// each block.
PollStepEvent Read(std::int32_t block)
{
    return {Kind::BlockRead, block};
}
PollStepEvent Failed(std::int32_t block, int failure)
{
    return {Kind::RequestFailed, block, failure};
}
PollStepEvent GivenUp(std::int32_t block)
{
    return {Kind::BlockGivenUp, block};
}

// One scripted run: the block count, Retries, the moves to play and the events expected in order.
struct Case {
    const char *name;
    int blocks;
    int retries;
    std::function<void(ScriptedPolling &)> play;
    QList<PollStepEvent> told;
};

// Parameterised on whether the watch is drained after every move or only once at the end; both
// ways must give the same event list.
class PollStepWatchTest : public ::testing::TestWithParam<bool>
{
protected:
    // Plays the case, the tool looking after every move or only at the end.
    QList<PollStepEvent> Told(const Case &c)
    {
        ScriptedVarbex control;
        control.blockCount = c.blocks;
        PollStepWatch watch(control);
        QList<PollStepEvent> told;
        const bool lookAfterEveryMove = GetParam();
        // Draining here as well as at the end checks that no event is lost or told twice across
        // takes.
        ScriptedPolling polling(control, c.retries, [&] {
            if (lookAfterEveryMove)
                told += watch.Take();
        });
        // Started before play, so the whole case is watched.
        watch.Start();
        c.play(polling);
        told += watch.Take();
        return told;
    }
};

TEST_P(PollStepWatchTest, TellsEveryFailedRequestAndEveryEndOfAStep)
{
    const auto readAll = [](ScriptedPolling &p) {
        p.ReadBlock();
        p.ReadBlock();
        p.ReadBlock();
    };
    const auto secondSilent = [](bool bytesCame) {
        return [bytesCame](ScriptedPolling &p) {
            p.ReadBlock();
            p.SilentBlock(bytesCame);
            p.ReadBlock();
        };
    };
    // With Retries 3, a silent block fails 3 times before it is given up; with 2 it fails twice,
    // and with 1 or 0 it fails once. Bad replies count as failures just like silence, and a
    // request still unanswered at the end tells nothing.
    const Case cases[] = {
        {"every block read", 3, 3, readAll, {Read(1), Read(2), Read(3)}},
        {"a silent block, 3 retries",
         3,
         3,
         secondSilent(false),
         {Read(1), Failed(2, 1), Failed(2, 2), Failed(2, 3), GivenUp(2), Read(3)}},
        {"a silent block, 2 retries",
         3,
         2,
         secondSilent(false),
         {Read(1), Failed(2, 1), Failed(2, 2), GivenUp(2), Read(3)}},
        {"a silent block, 1 retry", 3, 1, secondSilent(false), {Read(1), Failed(2, 1), GivenUp(2), Read(3)}},
        {"a silent block, no retry", 3, 0, secondSilent(false), {Read(1), Failed(2, 1), GivenUp(2), Read(3)}},
        {"bad replies, no retry", 3, 0, secondSilent(true), {Read(1), Failed(2, 1), GivenUp(2), Read(3)}},
        {"bad replies, 3 retries",
         3,
         3,
         secondSilent(true),
         {Read(1), Failed(2, 1), Failed(2, 2), Failed(2, 3), GivenUp(2), Read(3)}},
        {"a bad reply, then a good one",
         3,
         3,
         [](ScriptedPolling &p) {
             // A failed reply followed by an accepted one on the same block gives one failure and
             // a read, with no give-up.
             p.Send();
             p.Fail(true);
             p.Send();
             p.Accept();
         },
         {Failed(1, 1), Read(1)}},
        {"one block read twice",
         1,
         3,
         [](ScriptedPolling &p) {
             p.ReadBlock();
             p.ReadBlock();
         },
         {Read(1), Read(1)}},
        {"one silent block twice, no retry",
         1,
         0,
         [](ScriptedPolling &p) {
             p.SilentBlock();
             p.SilentBlock();
         },
         {Failed(1, 1), GivenUp(1), Failed(1, 1), GivenUp(1)}},
        {"a request still on the wire", 3, 3, [](ScriptedPolling &p) { p.Send(); }, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Told(c), c.told);
    }
}

INSTANTIATE_TEST_SUITE_P(LookingAfterEveryMoveOrAtTheEnd, PollStepWatchTest, ::testing::Bool());

TEST(PollStepWatch, SeesNothingBeforeStartOrAfterStop)
{
    ScriptedVarbex control;
    control.blockCount = 2;
    PollStepWatch watch(control);
    ScriptedPolling polling(control, 0);
    // Moves made before Start are not seen at all.
    polling.ReadBlock();
    polling.SilentBlock();
    EXPECT_TRUE(watch.Take().isEmpty());

    watch.Start();
    polling.ReadBlock();
    // Stop drops even the read seen since Start, so the Take after it is empty; after a new Start
    // only the read that follows is told.
    watch.Stop();
    polling.ReadBlock();
    EXPECT_TRUE(watch.Take().isEmpty());
    watch.Start();
    polling.ReadBlock();
    EXPECT_EQ(watch.Take(), QList<PollStepEvent>{Read(1)});
}

} // namespace
