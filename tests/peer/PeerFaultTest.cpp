/*
 * Reads four registers with libmodbus' master once for each scripted fault step. Each case checks
 * that the read returns the stored values, or fails with the errno libmodbus gives for that fault.
 * Every case also checks that the peer recorded exactly one request.
 */
#include "LibmodbusMaster.h"
#include "ModbusPeer.h"

#include <cerrno>
#include <gtest/gtest.h>

namespace
{

using Action = ModbusPeer::Action;

struct FaultCase {
    const char *name;
    ModbusPeer::Step step;
    int expectedErrno; // 0: the read succeeds
};

// libmodbus' master waits 500 ms for the first byte and between bytes.
const FaultCase FaultCases[] = {
    {"Pass", {.action = Action::Pass}, 0},
    {"Drop", {.action = Action::Drop}, ETIMEDOUT},
    {"CutShort", {.action = Action::CutShort, .bytes = 5}, ETIMEDOUT},
    {"FlipCrcBit", {.action = Action::FlipCrcBit}, EMBBADCRC},
    {"OtherSlave", {.action = Action::OtherSlave, .slave = 7}, EMBBADSLAVE},
    {"IllegalFunction", {.action = Action::Exception, .code = 1}, EMBXILFUN},
    {"IllegalAddress", {.action = Action::Exception, .code = 2}, EMBXILADD},
    {"IllegalValue", {.action = Action::Exception, .code = 3}, EMBXILVAL},
    {"SlaveBusy", {.action = Action::Exception, .code = 6}, EMBXSBUSY},
    {"SplitWithinByteTimeout", {.action = Action::Split, .bytes = 3, .gapMs = 50}, 0},
    {"DelayWithinTimeout", {.action = Action::Delay, .delayMs = 100}, 0},
    {"DelayPastTimeout", {.action = Action::Delay, .delayMs = 1000}, ETIMEDOUT},
    {"ShortGarbage", {.action = Action::Garbage, .bytes = 20}, EMBBADSLAVE},
    {"LongGarbage", {.action = Action::Garbage, .bytes = 600}, EMBBADSLAVE},
};

class PeerFault : public ::testing::TestWithParam<FaultCase>
{
};

TEST_P(PeerFault, ShowsToTheMasterAsScripted)
{
    const FaultCase &fault = GetParam();
    ModbusPeer peer;
    // Distinct values, so a reply carrying the wrong registers or the wrong order shows up in the
    // comparison.
    const std::uint16_t stored[] = {11, 22, 33, 44};
    for (int address = 0; address < 4; ++address)
        peer.SetRegister(address, stored[address]);
    // Scripted before the master connects, so the very first request meets the step.
    peer.Script({fault.step});
    LibmodbusMaster master(peer.MasterDevice());

    std::uint16_t values[4] = {};
    const int result = modbus_read_registers(master.Context(), 0, 4, values);
    // Saved at once, because the assertion code that follows may change errno.
    const int error = errno;

    if (fault.expectedErrno == 0) {
        ASSERT_EQ(result, 4) << modbus_strerror(error);
        EXPECT_EQ(std::vector<std::uint16_t>(values, values + 4),
                  std::vector<std::uint16_t>(stored, stored + 4));
    } else {
        EXPECT_EQ(result, -1);
        EXPECT_EQ(error, fault.expectedErrno) << modbus_strerror(error);
    }
    // Whether the read fails or succeeds, exactly one request is on the line, so the master made
    // no second attempt.
    EXPECT_EQ(peer.RequestCount(), 1u);
}

// Names each instance after its case, for example Steps/PeerFault.ShowsToTheMasterAsScripted/Drop.
INSTANTIATE_TEST_SUITE_P(Steps, PeerFault, ::testing::ValuesIn(FaultCases),
                         [](const ::testing::TestParamInfo<FaultCase> &row) { return row.param.name; });

} // namespace
