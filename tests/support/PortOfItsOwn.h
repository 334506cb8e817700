#pragma once
#include "PseudoTerminal.h"

#include "tests/support/TemporarySettings.h"

// A pseudo-terminal that only this test knows. The machine's serial devices may be held or probed
// by another test program at any moment, which would leave a control created over the default
// ports with none available; this one its probe always finds free.
class PortOfItsOwn
{
public:
    // Port 1 names it and no other port names a device.
    void MapAsTheOnlyPort(const TemporarySettings &settings) const
    {
        TemporarySettings::MapPort(1, QString::fromStdString(terminal_.FarPath()));
        settings.UnmapPorts(2);
    }

private:
    PseudoTerminal terminal_;
};
