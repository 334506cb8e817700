/*
 * Checks the message a port gives when it fails to open. PortOpenFailureText joins the device path
 * and the system's reason. When permission was refused, it adds a second line after CRLF that
 * names the group owning the device and the usermod command to join it. It falls back to dialout
 * when the group is unknown. The table cases fix the exact text, and the last test provokes a real
 * refusal on a pseudo-terminal and compares CommPort's thrown error with the same text.
 */
#include "platform/PortOpenFailure.h"
#include "RawPty.h"
#include "platform/CommPort.h"
#include "tests/support/TemporarySettings.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <unistd.h>

namespace
{

// One row of the table: name becomes the instance's suffix, reason, permissionRefused and
// owningGroup go to PortOpenFailureText, and expected is the whole UTF-8 message.
struct FailureCase {
    const char *name;
    const char *reason;
    bool permissionRefused;
    const char *owningGroup;
    const char *expected;
};

class PortOpenFailureTexts : public ::testing::TestWithParam<FailureCase>
{
};

} // namespace

TEST_P(PortOpenFailureTexts, NameTheDeviceTheReasonAndForAPermissionTheRemedy)
{
    const FailureCase &row = GetParam();
    EXPECT_EQ(PortOpenFailureText("/dev/ttyUSB0", row.reason, row.permissionRefused, row.owningGroup),
              QString::fromUtf8(row.expected));
}

// The Busy row shows that the word Permission in the reason does not bring the remedy; only the
// permissionRefused flag does. The last row shows that an empty group name becomes dialout.
INSTANTIATE_TEST_SUITE_P(
    PortOpenFailure, PortOpenFailureTexts,
    ::testing::Values(
        FailureCase{"Missing", "No such file or directory", false, "",
                    "/dev/ttyUSB0: No such file or directory"},
        FailureCase{"Busy", "Permission error while locking the device", false, "dialout",
                    "/dev/ttyUSB0: Permission error while locking the device"},
        FailureCase{
            "Refused", "Permission denied", true, "dialout",
            "/dev/ttyUSB0: Permission denied\r\nMembers of the group dialout, which owns the device, may "
            "open it: add your user to it (sudo usermod -aG dialout $USER), then log out and in again."},
        FailureCase{
            "RefusedByAnotherGroup", "Permission denied", true, "uucp",
            "/dev/ttyUSB0: Permission denied\r\nMembers of the group uucp, which owns the device, may "
            "open it: add your user to it (sudo usermod -aG uucp $USER), then log out and in again."},
        FailureCase{
            "RefusedByAnUnknownGroup", "Permission denied", true, "",
            "/dev/ttyUSB0: Permission denied\r\nMembers of the group dialout, which owns the device, may "
            "open it: add your user to it (sudo usermod -aG dialout $USER), then log out and in again."}),
    [](const ::testing::TestParamInfo<FailureCase> &row) { return std::string(row.param.name); });

// A device this user may not open, as an adapter of a group the user is not in.
TEST(PortOpenFailure, ADeviceWithoutPermissionIsToldWithTheRemedy)
{
    // Root passes file permission checks, so the open would succeed and the test would prove
    // nothing.
    if (geteuid() == 0)
        GTEST_SKIP() << "running as root, which no device refuses; the texts above cover what a user reads";
    TemporarySettings settings;
    RawPty pty;
    // Clearing every permission bit on the pseudo-terminal's device makes an ordinary user's open
    // fail with Permission denied.
    ASSERT_TRUE(QFile::setPermissions(pty.Device(), QFileDevice::Permissions()));
    // Routes port 4 to the pseudo-terminal; without a mapping, port 4 would name /dev/ttyS3.
    TemporarySettings::MapPort(4, pty.Device());
    CommPort port;
    port.setPortNumber(4);

    try {
        // The failure must come as a thrown CommPortError, so reaching the next line means the
        // device opened.
        port.setPortOpen(true);
        ADD_FAILURE() << "a device without permission opened";
    } catch (const CommPortError &failure) {
        // The expected group is read from the device itself, so the check holds whatever group the
        // system gives pseudo-terminals.
        EXPECT_EQ(
            QString::fromUtf8(failure.what()),
            PortOpenFailureText(pty.Device(), "Permission denied", true, QFileInfo(pty.Device()).group()));
    }
    // After the failed open, the port must still report itself closed.
    EXPECT_FALSE(port.PortOpen());
}
