/*
 * Checks the message shown when the communication port cannot be opened: a fixed heading, then the
 * exception's own text on the lines after it, joined by CRLF.
 */
#include "transfer/progress/PortOpenErrorText.h"

#include <gtest/gtest.h>
#include <stdexcept>

TEST(PortOpenErrorText, TheControlsReasonFollowsOnItsOwnLines)
{
    EXPECT_EQ(PortOpenErrorText(std::runtime_error("/dev/ttyUSB0: No such file or directory")),
              "Error opening communication port\r\n/dev/ttyUSB0: No such file or directory");
    // A reason that already runs over several lines keeps its own CRLF breaks unchanged after the
    // heading.
    EXPECT_EQ(PortOpenErrorText(std::runtime_error("/dev/ttyUSB0: Permission denied\r\nMembers of the group "
                                                   "dialout ...")),
              "Error opening communication port\r\n/dev/ttyUSB0: Permission denied\r\nMembers of the group "
              "dialout ...");
    // An empty reason gives the heading alone, with no trailing line break.
    EXPECT_EQ(PortOpenErrorText(std::runtime_error("")), "Error opening communication port");
}
