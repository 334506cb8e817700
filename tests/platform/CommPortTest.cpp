/*
 * Tests CommPort on a raw pseudo-terminal that is mapped to a port number through the settings.
 * The tests cover bytes in both directions, the receive threshold that raises OnComm, clearing the
 * input and its 4096-byte capacity, and line settings applied at open and while open. They also
 * cover refused line controls, exclusive opening, loss of the device and the checking of property
 * values. The fixture tests open the port and write to or read from the terminal's other end.
 * Input arrives asynchronously, so they wait on InBufferCount or on the notification count.
 */
#include "platform/CommPort.h"
#include "HeldDevice.h"
#include "RawPty.h"
#include "platform/SettingsStore.h"
#include "platform/YieldWait.h"
#include "tests/support/TemporarySettings.h"

#include <gtest/gtest.h>
#include <memory>

namespace
{

constexpr int PtyPort = 3;
constexpr int WaitMs = 5000;

// Saves the device under Com<port> in the Ports group of Varbex, the mapping by which a port
// number finds its device.
void MapPort(int port, const QString &device)
{
    SettingsStore::SaveSetting("Varbex", "Ports", QStringLiteral("Com%1").arg(port), device);
}

// A port opened by number on a pseudo-terminal, with its notifications counted.
class CommPortOnPty : public ::testing::Test
{
protected:
    CommPortOnPty()
    {
        // The port stays closed here, so each test can set properties before opening.
        MapPort(PtyPort, pty.Device());
        port.setPortNumber(PtyPort);
        QObject::connect(&port, &CommPort::OnComm, [this] {
            ++notifications;
            lastEvent = port.CommEvent();
        });
    }

    bool WaitForInBufferCount(int count)
    {
        // The wait ends once at least count bytes are buffered.
        return YieldWhile([&] { return port.InBufferCount() < count; }, WaitMs);
    }

    TemporarySettings settings;
    RawPty pty;
    CommPort port;
    int notifications = 0;
    int lastEvent = 0;
};

// Returns the exception's text, or "no error" if the open succeeded, so tests can match on the
// message.
std::string ErrorOfOpening(CommPort &port)
{
    try {
        port.setPortOpen(true);
    } catch (const CommPortError &error) {
        return error.what();
    }
    return "no error";
}

} // namespace

// Every byte value must pass untouched: no echo, no CR/LF mapping, no XON/XOFF taken out.
TEST_F(CommPortOnPty, CarriesEveryByteBothWays)
{
    port.setPortOpen(true);
    ASSERT_TRUE(port.PortOpen());
    QByteArray everyByte;
    // All 256 values, including CR, LF, XON and XOFF, which a terminal in its default mode would
    // change or take out.
    for (int value = 0; value < 256; ++value)
        everyByte.append(static_cast<char>(value));

    EXPECT_TRUE(port.Output(everyByte));
    EXPECT_EQ(pty.Read(everyByte.size()), everyByte);

    // With the threshold equal to the full size, the one notification comes only when all 256
    // bytes are in.
    port.setRThreshold(everyByte.size());
    pty.Write(everyByte);
    ASSERT_TRUE(YieldWhile([&] { return notifications == 0; }, WaitMs));
    EXPECT_EQ(lastEvent, CommPort::EventReceive);
    EXPECT_EQ(port.InBufferCount(), everyByte.size());
    EXPECT_EQ(port.Input(), everyByte);
    // Input drains the buffer as it returns it.
    EXPECT_EQ(port.InBufferCount(), 0);
}

TEST_F(CommPortOnPty, NotifiesOnlyOnceTheThresholdIsReached)
{
    port.setPortOpen(true);
    port.setRThreshold(5);
    pty.Write("abc");
    // Three of five bytes stay below the threshold, so nothing is told yet; the next two reach
    // exactly 5.
    ASSERT_TRUE(WaitForInBufferCount(3));
    EXPECT_EQ(notifications, 0);
    pty.Write("de");
    ASSERT_TRUE(YieldWhile([&] { return notifications == 0; }, WaitMs));
    EXPECT_EQ(port.CommEvent(), CommPort::EventReceive);
    EXPECT_EQ(port.Input(), "abcde");
}

TEST_F(CommPortOnPty, ZeroThresholdNeverNotifies)
{
    // With the threshold left at 0, bytes are still buffered and can be read; only the
    // notification is missing.
    port.setPortOpen(true);
    pty.Write("wxyz");
    ASSERT_TRUE(WaitForInBufferCount(4));
    EXPECT_EQ(notifications, 0);
    EXPECT_EQ(port.Input(), "wxyz");
}

TEST_F(CommPortOnPty, SettingInBufferCountToZeroDropsTheInput)
{
    port.setPortOpen(true);
    pty.Write("stale");
    ASSERT_TRUE(WaitForInBufferCount(5));
    // A count of 0 throws away what is buffered, so only the bytes written later are read.
    port.setInBufferCount(0);
    EXPECT_EQ(port.InBufferCount(), 0);
    EXPECT_TRUE(port.Input().isEmpty());

    pty.Write("new");
    ASSERT_TRUE(WaitForInBufferCount(3));
    EXPECT_EQ(port.Input(), "new");
}

// The input holds 4096 bytes; what comes beyond waits in the driver and is neither lost nor left
// unread once the input is taken.
TEST_F(CommPortOnPty, InputBeyondItsSizeFollowsOnceTheInputIsRead)
{
    port.setPortOpen(true);
    // The pattern repeats every 251 bytes, out of step with 4096: byte 4096 holds 4096 - 16 * 251
    // = 80, so a lost, repeated or shifted block shows up in the comparison.
    QByteArray flood(5000, '\0');
    for (int i = 0; i < flood.size(); ++i)
        flood[i] = static_cast<char>(i % 251);
    pty.Write(flood);
    ASSERT_TRUE(WaitForInBufferCount(4096));
    // Gives the port time to take more than 4096 if it would, so the equality below shows the cap
    // holds.
    YieldFor(50);
    EXPECT_EQ(port.InBufferCount(), 4096);
    QByteArray read = port.Input();
    EXPECT_EQ(read.size(), 4096);
    // The other 5000 - 4096 = 904 bytes come in only once the first block has been taken.
    ASSERT_TRUE(WaitForInBufferCount(flood.size() - 4096));
    read += port.Input();
    EXPECT_EQ(read, flood);
}

// A pseudo-terminal keeps baud rate and stop bits but always runs 8 data bits without parity.
TEST_F(CommPortOnPty, LineSettingsApplyAtOpenAndWhileOpen)
{
    // Two stop bits show as CSTOPB; 8 data bits and no parity are what the terminal keeps anyway.
    port.setSettings("38400,n,8,2");
    port.setPortOpen(true);
    termios line = pty.LineSettings();
    EXPECT_EQ(cfgetospeed(&line), B38400);
    EXPECT_TRUE(line.c_cflag & CSTOPB);

    // Changed on the open port, the new text takes effect at once and reads back as given.
    port.setSettings("19200,N,8,1");
    EXPECT_EQ(port.Settings(), "19200,N,8,1");
    line = pty.LineSettings();
    EXPECT_EQ(cfgetospeed(&line), B19200);
    EXPECT_FALSE(line.c_cflag & CSTOPB);
}

// Settings the device cannot take are reported on an open port, and the old ones stay in force.
TEST_F(CommPortOnPty, RefusedSettingsOnAnOpenPortThrowAndKeepTheOldOnes)
{
    port.setSettings("4800,n,8,1");
    port.setPortOpen(true);
    // The terminal refuses even parity with 7 data bits, so the whole change is dropped: neither
    // the new speed nor the new stop bits take effect.
    EXPECT_THROW(port.setSettings("19200,e,7,2"), CommPortError);
    EXPECT_EQ(port.Settings(), "4800,n,8,1");
    const termios line = pty.LineSettings();
    EXPECT_EQ(cfgetospeed(&line), B4800);
    EXPECT_FALSE(line.c_cflag & CSTOPB);
    // The port still writes after the refusal.
    port.Output("still");
    EXPECT_EQ(pty.Read(5), "still");
}

// The device silently keeps 8 data bits at open, so any settings text opens a pseudo-terminal.
TEST_F(CommPortOnPty, OpensWithSettingsThePseudoTerminalCannotCarry)
{
    // Unlike a change while open, the mismatch at open is not reported.
    port.setSettings("19200,o,7,2");
    port.setPortOpen(true);
    EXPECT_TRUE(port.PortOpen());
    port.Output("seven");
    EXPECT_EQ(pty.Read(5), "seven");
}

// A pseudo-terminal refuses RTS, DTR and flow control; the port must stay open and usable.
TEST_F(CommPortOnPty, RefusedLineControlsAreIgnored)
{
    // Set before the open and changed after it; every refusal must be swallowed, and RTSEnable and
    // Handshaking read back the last values set, not what the device took.
    port.setRTSEnable(true);
    port.setDTREnable(true);
    port.setHandshaking(CommPort::HandshakeRTS);
    port.setPortOpen(true);
    port.setHandshaking(CommPort::HandshakeRTSXOnXOff);
    port.setRTSEnable(false);
    port.setDTREnable(false);
    port.setHandshaking(CommPort::HandshakeNone);
    port.setRTSEnable(true);
    EXPECT_TRUE(port.PortOpen());
    EXPECT_TRUE(port.RTSEnable());
    EXPECT_EQ(port.Handshaking(), CommPort::HandshakeNone);

    port.Output("ping");
    EXPECT_EQ(pty.Read(4), "ping");
    pty.Write("pong");
    ASSERT_TRUE(WaitForInBufferCount(4));
    EXPECT_EQ(port.Input(), "pong");
}

TEST_F(CommPortOnPty, PortNumberOfAnOpenPortCannotChange)
{
    port.setPortOpen(true);
    // While open, the number cannot change and keeps its value; opening or closing twice is
    // harmless, and once closed the number can change.
    EXPECT_THROW(port.setPortNumber(4), CommPortError);
    EXPECT_EQ(port.PortNumber(), PtyPort);
    port.setPortOpen(true);
    port.setPortOpen(false);
    port.setPortOpen(false);
    port.setPortNumber(4);
    EXPECT_EQ(port.PortNumber(), 4);
}

// The port probe must see a port that another port object holds as unavailable.
TEST_F(CommPortOnPty, DeviceHeldByAnotherPortDoesNotOpen)
{
    // On the heap, so reset closes it and frees the device before the second attempt.
    auto holder = std::make_unique<CommPort>();
    holder->setPortNumber(PtyPort);
    holder->setPortOpen(true);

    EXPECT_THROW(port.setPortOpen(true), CommPortError);
    EXPECT_FALSE(port.PortOpen());

    holder.reset();
    port.setPortOpen(true);
    EXPECT_TRUE(port.PortOpen());
}

// A write to the vanished device fails at once, before the port has noticed and closed.
TEST_F(CommPortOnPty, LostDeviceClosesThePortAndNotifiesAnError)
{
    // The device must be held outside the port before the port opens.
    const HeldDevice held(pty.Device());
    ASSERT_TRUE(held.IsHeld());
    port.setPortOpen(true);
    port.setRThreshold(1);
    pty.Close();
    EXPECT_TRUE(port.PortOpen());
    EXPECT_FALSE(port.Output("gone"));
    ASSERT_TRUE(YieldWhile([&] { return port.PortOpen(); }, WaitMs));
    // Exactly one notification, the error.
    EXPECT_EQ(notifications, 1);
    EXPECT_EQ(lastEvent, CommPort::EventError);
    EXPECT_EQ(port.CommEvent(), CommPort::EventError);

    // After a pause no further notification follows the close, and the closed port neither writes
    // nor keeps input.
    YieldFor(50);
    EXPECT_EQ(notifications, 1);
    EXPECT_FALSE(port.Output("after"));
    EXPECT_EQ(port.InBufferCount(), 0);
    // The open error names the device path.
    const std::string error = ErrorOfOpening(port);
    EXPECT_NE(error.find(pty.Device().toStdString()), std::string::npos) << error;
    EXPECT_FALSE(port.PortOpen());
}

TEST(CommPort, OpenFailuresNameThePortAndDevice)
{
    TemporarySettings settings;
    // Port 5 maps to a path that does not exist; 0 and 17 have no mapping saved here, so their
    // errors name the port number instead.
    MapPort(5, "/nonexistent/ttyQuorvex");
    CommPort port;

    port.setPortNumber(0);
    EXPECT_NE(ErrorOfOpening(port).find("Port 0"), std::string::npos);
    port.setPortNumber(17);
    EXPECT_NE(ErrorOfOpening(port).find("Port 17"), std::string::npos);
    port.setPortNumber(5);
    // For a mapped port the message is the device path followed by the system's error text.
    EXPECT_EQ(ErrorOfOpening(port), "/nonexistent/ttyQuorvex: No such file or directory");
    EXPECT_FALSE(port.PortOpen());
}

TEST(CommPort, ClosedPortIsInert)
{
    CommPort port;
    // On a closed port, Output fails, the input is empty, and clearing the input or closing again
    // is accepted.
    EXPECT_FALSE(port.Output("nowhere"));
    EXPECT_EQ(port.InBufferCount(), 0);
    EXPECT_TRUE(port.Input().isEmpty());
    port.setInBufferCount(0);
    port.setPortOpen(false);
    EXPECT_FALSE(port.PortOpen());
}

TEST(CommPort, SettingsTextIsCheckedWhenSet)
{
    CommPort port;
    EXPECT_EQ(port.Settings(), "9600,n,8,1");
    for (const char *valid :
         {"9600,n,8,1", "115200,E,7,2", "1200,o,5,1.5", "19200,m,6,1", " 4800 , S , 8 , 2 "}) {
        EXPECT_NO_THROW(port.setSettings(valid)) << valid;
        EXPECT_EQ(port.Settings(), valid);
    }
    port.setSettings("9600,n,8,1");
    for (const char *malformed :
         {"", "9600", "9600,n,8", "9600,n,8,1,1", "abc,n,8,1", "0,n,8,1", "-9600,n,8,1", "9600,x,8,1",
          "9600,none,8,1", "9600,n,4,1", "9600,n,9,1", "9600,n,8,3", "9600,n,8,1.0", "9600;n;8;1"}) {
        EXPECT_THROW(port.setSettings(malformed), CommPortError) << malformed;
        EXPECT_EQ(port.Settings(), "9600,n,8,1");
    }
}

TEST(CommPort, InvalidPropertyValuesThrow)
{
    CommPort port;
    // Handshaking values of -1 and 4 are refused and leave HandshakeNone; a negative threshold
    // leaves 0; a non-zero InBufferCount such as 3 is refused.
    EXPECT_THROW(port.setHandshaking(4), CommPortError);
    EXPECT_THROW(port.setHandshaking(-1), CommPortError);
    EXPECT_EQ(port.Handshaking(), CommPort::HandshakeNone);
    EXPECT_THROW(port.setRThreshold(-1), CommPortError);
    EXPECT_EQ(port.RThreshold(), 0);
    EXPECT_THROW(port.setInBufferCount(3), CommPortError);
}
