/*
 * Tests the peer from the master's side. libmodbus' master is used for plain reads and writes,
 * scripts, delays, reopening and a cut line; a raw line is used for framing, damaged requests and
 * unasked bytes. Expected requests are built here byte for byte with WithCrc. The peer's records
 * and register contents are then read back to see what reached the slave.
 */
#include "LibmodbusMaster.h"
#include "ModbusPeer.h"
#include "RawLine.h"

#include <cerrno>
#include <gtest/gtest.h>
#include <stdexcept>

namespace
{

using Action = ModbusPeer::Action;
using Bytes = std::vector<std::uint8_t>;
using Clock = std::chrono::steady_clock;
// Upper bound on waits for requests and replies; each wait ends as soon as what it waits for
// arrives.
constexpr auto Patience = std::chrono::seconds(5);

Bytes WithCrc(Bytes frame)
{
    const std::uint16_t crc = ModbusPeer::Crc16(frame.data(), frame.size());
    // The CRC goes on the wire low byte first, so 0xCDC5 is appended as C5 and then CD.
    frame.push_back(static_cast<std::uint8_t>(crc & 0xFF));
    frame.push_back(static_cast<std::uint8_t>(crc >> 8));
    return frame;
}

Bytes Concatenated(Bytes first, const Bytes &second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

TEST(PeerTraffic, Crc16MatchesTheModbusReference)
{
    const Bytes readTen = {0x01, 0x03, 0x00, 0x00, 0x00, 0x0A};
    // Checks Crc16 on a fixed frame, since the other tests build their expected frames with it.
    EXPECT_EQ(ModbusPeer::Crc16(readTen.data(), readTen.size()), 0xCDC5);
}

TEST(PeerTraffic, ReadsAndWritesTheSlaveRegisters)
{
    constexpr int RegisterCount = 200;
    ModbusPeer peer(1, RegisterCount);
    peer.SetRegister(0, 0x1234);
    peer.SetRegister(1, 0xFFFF);
    // The top register shows that the mapping covers the whole count.
    peer.SetRegister(RegisterCount - 1, 77);
    LibmodbusMaster master(peer.MasterDevice());
    modbus_t *context = master.Context();

    std::uint16_t values[2] = {};
    ASSERT_EQ(modbus_read_registers(context, 0, 2, values), 2) << modbus_strerror(errno);
    EXPECT_EQ(values[0], 0x1234);
    EXPECT_EQ(values[1], 0xFFFF);
    ASSERT_EQ(modbus_read_registers(context, RegisterCount - 1, 1, values), 1) << modbus_strerror(errno);
    EXPECT_EQ(values[0], 77);

    // Function 6 writes one register and function 16 writes a block; each must land in the slave's
    // mapping, which is read back through the peer.
    ASSERT_EQ(modbus_write_register(context, 5, 0xBEEF), 1) << modbus_strerror(errno);
    EXPECT_EQ(peer.Register(5), 0xBEEF);
    const std::uint16_t block[] = {1, 2, 3};
    ASSERT_EQ(modbus_write_registers(context, 100, 3, block), 3) << modbus_strerror(errno);
    EXPECT_EQ(peer.Register(100), 1);
    EXPECT_EQ(peer.Register(101), 2);
    EXPECT_EQ(peer.Register(102), 3);

    // The slave itself refuses registers it does not have.
    EXPECT_EQ(modbus_read_registers(context, RegisterCount - 1, 2, values), -1);
    // The read asks for registers 199 and 200, and 200 does not exist: the slave answers with
    // exception 2, which libmodbus reports as EMBXILADD.
    EXPECT_EQ(errno, EMBXILADD);
}

TEST(PeerTraffic, RefusesRegistersAndAddressesItDoesNotHave)
{
    ModbusPeer peer(1, 10);
    EXPECT_THROW(peer.SetRegister(-1, 0), std::out_of_range);
    EXPECT_THROW(peer.SetRegister(10, 0), std::out_of_range);
    EXPECT_THROW(peer.Register(10), std::out_of_range);
    // libmodbus refuses slave address 300 in modbus_set_slave, and the constructor turns that into
    // runtime_error.
    EXPECT_THROW(ModbusPeer(300), std::runtime_error);
    // Zero registers fails the slave's own range check.
    EXPECT_THROW(ModbusPeer(1, 0), std::invalid_argument);
}

TEST(PeerTraffic, RecordsEachRequestWithItsBytesAndTime)
{
    ModbusPeer peer;
    LibmodbusMaster master(peer.MasterDevice());
    modbus_t *context = master.Context();
    const Clock::time_point before = Clock::now();
    std::uint16_t values[2] = {};
    ASSERT_EQ(modbus_read_registers(context, 0x10, 2, values), 2);
    ASSERT_EQ(modbus_write_register(context, 3, 0xBEEF), 1);
    const std::uint16_t block[] = {1, 2};
    ASSERT_EQ(modbus_write_registers(context, 20, 2, block), 2);
    const Clock::time_point after = Clock::now();

    const std::vector<ModbusPeer::Request> requests = peer.Requests();
    ASSERT_EQ(requests.size(), 3u);
    // Function 3 reading 2 registers from 0x10, function 6 writing 0xBEEF to register 3, and
    // function 16 writing 2 registers (4 bytes) from 20, which is 0x14.
    EXPECT_EQ(requests[0].bytes, WithCrc({0x01, 0x03, 0x00, 0x10, 0x00, 0x02}));
    EXPECT_EQ(requests[1].bytes, WithCrc({0x01, 0x06, 0x00, 0x03, 0xBE, 0xEF}));
    EXPECT_EQ(requests[2].bytes, WithCrc({0x01, 0x10, 0x00, 0x14, 0x00, 0x02, 0x04, 0x00, 0x01, 0x00, 0x02}));
    EXPECT_LE(before, requests[0].at);
    // Each request follows the reply to the one before it, so the time stamps strictly increase.
    EXPECT_LT(requests[0].at, requests[1].at);
    EXPECT_LT(requests[1].at, requests[2].at);
    EXPECT_LE(requests[2].at, after);
}

// A dropped or refused request never reaches the slave; past the script, requests pass.
TEST(PeerTraffic, RunsTheScriptInOrderThenPasses)
{
    ModbusPeer peer;
    peer.Script({{.action = Action::Drop}, {.action = Action::Exception, .code = 6}});
    LibmodbusMaster master(peer.MasterDevice());
    modbus_t *context = master.Context();

    // First step: the request is dropped, so the master waits out its 500 ms time-out.
    EXPECT_EQ(modbus_write_register(context, 5, 7), -1);
    EXPECT_EQ(errno, ETIMEDOUT);
    // Second step: the relay answers with exception 6 and the slave never sees the write, so
    // register 5 is still 0.
    EXPECT_EQ(modbus_write_register(context, 5, 7), -1);
    EXPECT_EQ(errno, EMBXSBUSY);
    EXPECT_EQ(peer.Register(5), 0);
    // The third request is past the script, so it passes and the write lands.
    EXPECT_EQ(modbus_write_register(context, 5, 7), 1) << modbus_strerror(errno);
    EXPECT_EQ(peer.Register(5), 7);
    // Dropped and refused requests are recorded too.
    EXPECT_EQ(peer.RequestCount(), 3u);
}

// A master that gave up on a late reply and asked again gets the new reply at once; the late one
// still comes, later.
TEST(PeerTraffic, DelaysOnlyTheScriptedReply)
{
    ModbusPeer peer;
    peer.SetRegister(0, 5);
    peer.Script({{.action = Action::Delay, .delayMs = 1500}});
    LibmodbusMaster master(peer.MasterDevice());
    std::uint16_t value = 0;

    // The 1500 ms delay outlasts the master's 500 ms time-out.
    EXPECT_EQ(modbus_read_registers(master.Context(), 0, 1, &value), -1);
    EXPECT_EQ(errno, ETIMEDOUT);
    // The second reply is not queued behind the delayed one, so this read succeeds.
    ASSERT_EQ(modbus_read_registers(master.Context(), 0, 1, &value), 1) << modbus_strerror(errno);
    EXPECT_EQ(value, 5);
}

TEST(PeerTraffic, FramesRequestsByLengthOrBySilence)
{
    ModbusPeer peer;
    RawLine line(peer.MasterDevice());
    const Bytes readOne = WithCrc({0x01, 0x03, 0x00, 0x00, 0x00, 0x01});
    const Bytes readTwo = WithCrc({0x01, 0x03, 0x00, 0x05, 0x00, 0x02});
    const Bytes reportSlaveId = WithCrc({0x01, 0x11});

    // Both requests go out in one write with no silence between them, so only the length rule can
    // split them.
    line.Write(Concatenated(readOne, readTwo));
    ASSERT_TRUE(peer.WaitForRequests(2, Patience));
    // Both replies, one after the other: 5 + 2 and 5 + 4 bytes.
    EXPECT_EQ(line.Read(16, Patience).size(), 16u);
    // Sent alone after the replies have been read, so it is framed on its own.
    line.Write(reportSlaveId);
    ASSERT_TRUE(peer.WaitForRequests(3, Patience));

    const std::vector<ModbusPeer::Request> requests = peer.Requests();
    // Each recorded frame equals what was written, so nothing was cut off or merged.
    EXPECT_EQ(requests[0].bytes, readOne);
    EXPECT_EQ(requests[1].bytes, readTwo);
    EXPECT_EQ(requests[2].bytes, reportSlaveId);
}

// The slave on a real line ignores a damaged request; the scripted step waits for the next one.
TEST(PeerTraffic, RecordsADamagedRequestWithoutAnsweringIt)
{
    ModbusPeer peer;
    peer.Script({{.action = Action::Exception, .code = 2}});
    RawLine line(peer.MasterDevice());
    Bytes damaged = WithCrc({0x01, 0x03, 0x00, 0x00, 0x00, 0x01});
    // Flips a bit in the CRC's high byte, so the frame no longer checks.
    damaged.back() ^= 0x40;
    const Bytes intact = WithCrc({0x01, 0x03, 0x00, 0x00, 0x00, 0x01});

    line.Write(damaged);
    // The damaged frame is recorded as a request even though the slave does not answer it.
    ASSERT_TRUE(peer.WaitForRequests(1, Patience));
    line.Write(intact);
    ASSERT_TRUE(peer.WaitForRequests(2, Patience));

    // Had the damaged request been answered, its reply would come first.
    EXPECT_EQ(line.Read(5, Patience), WithCrc({0x01, 0x83, 0x02}));
    const std::vector<ModbusPeer::Request> requests = peer.Requests();
    // Both requests are recorded, the damaged one first.
    EXPECT_EQ(requests[0].bytes, damaged);
    EXPECT_EQ(requests[1].bytes, intact);
}

TEST(PeerTraffic, SendsUnaskedBytesToTheMaster)
{
    ModbusPeer peer;
    RawLine line(peer.MasterDevice());
    const Bytes stray = {0x01, 0x03, 0x02, 0x00};
    // Sent with no request before it; the raw line reads the bytes exactly as sent.
    peer.SendToMaster(stray);
    EXPECT_EQ(line.Read(stray.size(), Patience), stray);
}

TEST(PeerTraffic, ServesAMasterThatClosedAndReopenedTheLine)
{
    ModbusPeer peer;
    peer.SetRegister(0, 9);
    for (int opening = 0; opening < 2; ++opening) {
        // Each pass builds and then destroys a master, which closes the device; the second opening
        // must still be served.
        LibmodbusMaster master(peer.MasterDevice());
        std::uint16_t value = 0;
        ASSERT_EQ(modbus_read_registers(master.Context(), 0, 1, &value), 1) << modbus_strerror(errno);
        EXPECT_EQ(value, 9);
    }
}

TEST(PeerTraffic, CutLineMakesTheNextRequestFailAtOnce)
{
    ModbusPeer peer;
    LibmodbusMaster master(peer.MasterDevice());
    std::uint16_t value = 0;
    ASSERT_EQ(modbus_read_registers(master.Context(), 0, 1, &value), 1);

    peer.CutLine();
    // The write itself fails: the master does not wait out its time-out.
    EXPECT_EQ(modbus_read_registers(master.Context(), 0, 1, &value), -1);
    // The write fails with EIO, so the relay records no second request.
    EXPECT_EQ(errno, EIO);
    EXPECT_EQ(peer.RequestCount(), 1u);
}

TEST(PeerTraffic, WaitForRequestsGivesUpWhenNoneCome)
{
    ModbusPeer peer;
    // No request is ever sent, so the wait gives up after 20 ms and returns false.
    EXPECT_FALSE(peer.WaitForRequests(1, std::chrono::milliseconds(20)));
}

} // namespace
