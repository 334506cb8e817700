#include "LibmodbusMaster.h"
#include "ModbusPeer.h"

#include <cerrno>
#include <gtest/gtest.h>

namespace
{

// At 9600 baud and 10 bits a byte, the 255-byte reply to 125 registers takes 265 ms on the line.
TEST(PeerPacing, PacesTheRepliesAtTheBaudRate)
{
    constexpr int Count = 125;
    ModbusPeer peer;
    for (int address = 0; address < Count; ++address)
        peer.SetRegister(address, static_cast<std::uint16_t>(address * 3));
    peer.SetBaudRate(9600);
    LibmodbusMaster master(peer.MasterDevice());

    std::uint16_t values[Count] = {};
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(modbus_read_registers(master.Context(), 0, Count, values), Count) << modbus_strerror(errno);
    const auto took = std::chrono::steady_clock::now() - start;

    EXPECT_GE(took, std::chrono::milliseconds(250));
    for (int address = 0; address < Count; ++address)
        EXPECT_EQ(values[address], address * 3);
}

} // namespace
