// SIGTERM arrives as a request on the event loop, not as the end of the process.
#include "platform/TerminationRequests.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <csignal>

namespace
{

TEST(TerminationRequests, SigtermBecomesOneRequestOnTheEventLoop)
{
    TerminationRequests termination;
    QSignalSpy requests(&termination, &TerminationRequests::Requested);
    ASSERT_EQ(::raise(SIGTERM), 0);
    ASSERT_EQ(::raise(SIGTERM), 0);
    EXPECT_TRUE(requests.empty()); // nothing runs inside the signal handler
    ASSERT_TRUE(requests.wait(2000));
    EXPECT_EQ(requests.size(), 1);
}

} // namespace
