#include "platform/PortMap.h"
#include "platform/SettingsStore.h"
#include "tests/TemporarySettings.h"

#include <gtest/gtest.h>

TEST(PortMap, FixedTableWithoutSettings)
{
    TemporarySettings settings;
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
    SettingsStore::SaveSetting("Varbex", "Ports", "Com4", "  ");
    SettingsStore::SaveSetting("Varbex", "Ports", "Com0", "/dev/pts/9");
    SettingsStore::SaveSetting("Varbex", "Ports", "Com17", "/dev/pts/9");
    EXPECT_EQ(DeviceForPort(3), "/dev/serial/by-id/usb-adapter");
    EXPECT_EQ(DeviceForPort(4), "/dev/ttyS3");
    EXPECT_EQ(DeviceForPort(2), "/dev/ttyS1");
    EXPECT_EQ(DeviceForPort(0), "");
    EXPECT_EQ(DeviceForPort(17), "");
}
