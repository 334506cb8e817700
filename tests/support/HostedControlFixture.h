#pragma once
#include "tests/support/PortOfItsOwn.h"

#include "mainwindow/hosting/HostedControl.h"
#include "modbusmaster/VarbexInterface.h"
#include "tests/support/TemporarySettings.h"

#include <QFile>
#include <gtest/gtest.h>

#include <memory>

// The real control, created as the program creates it, from the program folder of the build, with
// the tool's settings and the control library's own copy of the settings store (which follows
// XDG_CONFIG_HOME) in a temporary folder, and a port of the test's own.
class HostedControlTest : public ::testing::Test
{
protected:
    // Mapped before a derived SetUp, which may name the peer as port 1 instead.
    HostedControlTest()
    {
        if (settings.IsValid())
            ownPort_.MapAsTheOnlyPort(settings);
    }

    void SetUp() override
    {
        ASSERT_TRUE(settings.IsValid());
        previousConfigHome_ = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings.Path()));
        control = CreateHostedControl(QStringLiteral(QUORVEX_PROGRAM_DIR));
    }

    void TearDown() override
    {
        control.reset();
        qputenv("XDG_CONFIG_HOME", previousConfigHome_);
    }

    TemporarySettings settings;
    std::unique_ptr<_Varbex> control;

private:
    PortOfItsOwn ownPort_;
    QByteArray previousConfigHome_;
};
