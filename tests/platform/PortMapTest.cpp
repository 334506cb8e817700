/*
 * Checks how DeviceForPort turns a port number into a device path. With no settings, ports 1–4
 * give ttyS0–3, 5–12 give ttyUSB0–7 and 13–16 give ttyACM0–3, and any number outside 1–16 gives an
 * empty string. A ComN entry in the Ports section of the Varbex settings replaces the table's
 * device for that port. Each test opens a TemporarySettings first, so the lookup reads a fresh,
 * empty folder.
 */
#include "platform/PortMap.h"
#include "platform/SettingsStore.h"
#include "tests/support/TemporarySettings.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

TEST(PortMap, FixedTableWithoutSettings)
{
    TemporarySettings settings;
    // The rows take the first and last number of each device family, plus the edges 0, -1 and 17.
    // For example, port 12 is the eighth USB port, so it gives ttyUSB7.
    const std::pair<int, const char *> table[] = {
        {1, "/dev/ttyS0"},
        {4, "/dev/ttyS3"},
        {5, "/dev/ttyUSB0"},
        {12, "/dev/ttyUSB7"},
        {13, "/dev/ttyACM0"},
        {16, "/dev/ttyACM3"},
        {0, ""},
        {-1, ""},
        {17, ""},
    };
    for (const auto &[port, device] : table)
        EXPECT_EQ(DeviceForPort(port), device) << "port " << port;
}

TEST(PortMap, SettingOverridesTheTable)
{
    TemporarySettings settings;
    SettingsStore::SaveSetting("Varbex", "Ports", "Com3", "/dev/serial/by-id/usb-adapter");
    // A value of only blanks does not count as a setting, so port 4 keeps its table device,
    // /dev/ttyS3.
    SettingsStore::SaveSetting("Varbex", "Ports", "Com4", "  ");
    // Settings for numbers outside 1–16 are ignored: Com0 and Com17 still give empty strings.
    SettingsStore::SaveSetting("Varbex", "Ports", "Com0", "/dev/pts/9");
    SettingsStore::SaveSetting("Varbex", "Ports", "Com17", "/dev/pts/9");
    EXPECT_EQ(DeviceForPort(3), "/dev/serial/by-id/usb-adapter");
    EXPECT_EQ(DeviceForPort(4), "/dev/ttyS3");
    // Port 2 has no setting, so it falls back to the table even while other ports are overridden.
    EXPECT_EQ(DeviceForPort(2), "/dev/ttyS1");
    EXPECT_EQ(DeviceForPort(0), "");
    EXPECT_EQ(DeviceForPort(17), "");
}

// The README's example, written by hand into the settings file as it stands.
TEST(PortMap, AHandWrittenPortsSectionNamesTheDevices)
{
    TemporarySettings settings;
    ASSERT_TRUE(QDir(settings.Path()).mkpath("Varbex"));
    QFile file(settings.FilePath("Varbex/Varbex.ini"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The raw INI text is written by hand rather than through SaveSetting, so the values stay
    // unquoted, with their colons and long names as typed.
    file.write("[Ports]\n"
               "Com1=/dev/ttyUSB0\n"
               "Com2=/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0\n"
               "Com3=/dev/serial/by-path/pci-0000:00:14.0-usb-0:2:1.0-port0\n");
    file.close();
    EXPECT_EQ(DeviceForPort(1), "/dev/ttyUSB0");
    EXPECT_EQ(DeviceForPort(2), "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0");
    EXPECT_EQ(DeviceForPort(3), "/dev/serial/by-path/pci-0000:00:14.0-usb-0:2:1.0-port0");
    // Port 4 is absent from the hand-written section, so it still comes from the fixed table.
    EXPECT_EQ(DeviceForPort(4), "/dev/ttyS3");
}
