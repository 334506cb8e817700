// Which device paths the control opens again by itself after they vanished.
#include "modbusmaster/link/ReopenableDevice.h"

#include <gtest/gtest.h>

// A numbered path under /dev/pts is never reopenable, even spelled with a doubled slash or a ..
// segment. Other device paths, including by-id links and paths outside /dev, are reopenable.
TEST(ReopenableDevice, AllButAPseudoTerminalNamedByItsNumber)
{
    const struct {
        const char *device;
        bool reopenable;
    } cases[] = {
        {"/dev/pts/3", false},
        {"/dev/pts/12", false},
        {"/dev//pts/7", false},
        {"/dev/pts/../pts/4", false},
        {"/dev/ttyUSB0", true},
        {"/dev/ttyS1", true},
        {"/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0", true},
        {"/tmp/line/ttyV0", true},
    };
    for (const auto &[device, reopenable] : cases)
        EXPECT_EQ(IsReopenableDevice(QString::fromLatin1(device)), reopenable) << device;
}
