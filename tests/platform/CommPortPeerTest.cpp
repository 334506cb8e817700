/*
 * Runs a CommPort against a ModbusPeer on the peer's line, the way the control uses it. The
 * fixture saves a setting that maps the port number to the peer's master device, opens the port
 * and counts its OnComm notifications. Each test builds read requests with a trailing CRC and sets
 * the receive threshold to the length of the expected reply. It then waits for the notification
 * before it reads the input and compares it byte for byte.
 */
#include "HeldDevice.h"
#include "ModbusPeer.h"
#include "platform/CommPort.h"
#include "platform/SettingsStore.h"
#include "platform/YieldWait.h"
#include "tests/support/TemporarySettings.h"

#include <gtest/gtest.h>

namespace
{

constexpr int PeerPort = 7;
constexpr int WaitMs = 5000;

// The CRC goes on low byte first, as Modbus RTU frames carry it; expected replies are framed by
// the same helper, so both sides agree on it.
QByteArray WithCrc(QByteArray frame)
{
    const std::uint16_t crc =
        ModbusPeer::Crc16(reinterpret_cast<const std::uint8_t *>(frame.constData()), frame.size());
    frame.append(static_cast<char>(crc & 0xFF));
    frame.append(static_cast<char>(crc >> 8));
    return frame;
}

// Unit 1, function 3, then the start address and count as big-endian 16-bit values; with the CRC
// the request is 8 bytes, which the flush test checks on the peer's side.
QByteArray ReadRequest(int first, int count)
{
    const char request[] = {1,
                            3,
                            static_cast<char>(first >> 8),
                            static_cast<char>(first & 0xFF),
                            static_cast<char>(count >> 8),
                            static_cast<char>(count & 0xFF)};
    return WithCrc(QByteArray(request, sizeof request));
}

// The port as the control drives it: opened by number through the Ports setting that points at the
// peer's line, with the receive notification counted.
class CommPortWithPeer : public ::testing::Test
{
protected:
    CommPortWithPeer()
    {
        // The members are built before this body runs, so the temporary settings exist when the
        // mapping is saved; the mapping must come before opening, because the port finds its
        // device by number.
        SettingsStore::SaveSetting("Varbex", "Ports", QStringLiteral("Com%1").arg(PeerPort),
                                   QString::fromStdString(peer.MasterDevice()));
        port.setPortNumber(PeerPort);
        port.setPortOpen(true);
        QObject::connect(&port, &CommPort::OnComm, [this] {
            ++notifications;
            lastEvent = port.CommEvent();
        });
    }

    bool WaitForNotification()
    {
        // The count is taken first, so the wait ends only on a notification that comes after the
        // call, not on one already counted.
        const int seen = notifications;
        return YieldWhile([&] { return notifications == seen; }, WaitMs);
    }

    TemporarySettings settings;
    ModbusPeer peer;
    // Declared after the peer, so it is destroyed first and closes while the peer's line still
    // exists.
    CommPort port;
    int notifications = 0;
    int lastEvent = 0;
};

} // namespace

// A complete reply is announced once the receive threshold, the reply's length, is reached.
TEST_F(CommPortWithPeer, ReadsHoldingRegistersAtTheReplyLength)
{
    for (const int count : {1, 10, 125}) {
        QByteArray expected;
        // Reply header: unit, function and a byte count of two per register; for 125 registers
        // that is 250, which still fits one byte.
        expected.append(char(1)).append(char(3)).append(static_cast<char>(2 * count));
        for (int address = 0; address < count; ++address) {
            // Each address gets a distinct value, and only address 0 (0x8000) has a zero low byte;
            // for address 124 it is 0x7C7C + 0x8000 = 0xFC7C, so no value overflows 16 bits.
            const std::uint16_t value = static_cast<std::uint16_t>(0x0101 * address + 0x8000);
            peer.SetRegister(address, value);
            expected.append(static_cast<char>(value >> 8)).append(static_cast<char>(value & 0xFF));
        }
        expected = WithCrc(expected);

        // 3 header bytes, 2 per register and 2 CRC bytes make 7, 25 and 255 for the three counts.
        port.setRThreshold(2 * count + 5);
        port.Output(ReadRequest(0, count));
        ASSERT_TRUE(WaitForNotification()) << count << " registers";
        EXPECT_EQ(lastEvent, CommPort::EventReceive);
        // At least, not exactly, since the notification comes once the count reaches the
        // threshold.
        EXPECT_GE(port.InBufferCount(), 2 * count + 5);
        EXPECT_EQ(port.Input(), expected) << count << " registers";
        // Clearing the input keeps one round's reply from leading the next round's comparison.
        port.setInBufferCount(0);
    }
    port.setPortOpen(false);
    EXPECT_FALSE(port.PortOpen());
}

// Flushing before a request drops a stray late reply, so only the answer to the request is read.
TEST_F(CommPortWithPeer, FlushDropsAStrayReplyBeforeTheRequest)
{
    peer.SetRegister(4, 0x1234);
    // Three stray bytes arrive unasked; waiting until all three are in before clearing keeps any
    // of them from leading the reply that is read next.
    peer.SendToMaster({0xAA, 0xBB, 0xCC});
    ASSERT_TRUE(YieldWhile([&] { return port.InBufferCount() < 3; }, WaitMs));
    port.setInBufferCount(0);

    // 2 * 1 + 5 = 7 bytes for a one-register reply.
    port.setRThreshold(7);
    port.Output(ReadRequest(4, 1));
    ASSERT_TRUE(WaitForNotification());
    EXPECT_EQ(port.Input(), WithCrc(QByteArray("\x01\x03\x02\x12\x34", 5)));
    ASSERT_TRUE(peer.WaitForRequests(1, std::chrono::milliseconds(WaitMs)));
    EXPECT_EQ(peer.Requests()[0].bytes.size(), 8u);
}

TEST_F(CommPortWithPeer, CutLineClosesThePortWithoutHanging)
{
    port.setPortOpen(false);
    // The port is closed while the device is taken, and reopened only once the hold is confirmed.
    const HeldDevice held(QString::fromStdString(peer.MasterDevice()));
    ASSERT_TRUE(held.IsHeld());
    port.setPortOpen(true);
    port.setRThreshold(7);
    peer.CutLine();
    // The cut is seen only asynchronously, so the test waits for the port to close itself and then
    // checks the error event it reported.
    ASSERT_TRUE(YieldWhile([&] { return port.PortOpen(); }, WaitMs));
    EXPECT_EQ(lastEvent, CommPort::EventError);
    // Output on the port closed by the cut must return without blocking; reopening afterwards
    // throws.
    port.Output(ReadRequest(0, 1));
    EXPECT_THROW(port.setPortOpen(true), CommPortError);
}
