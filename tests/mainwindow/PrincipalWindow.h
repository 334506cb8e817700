#pragma once
#include "AnsweringMsgb.h"
#include "FakeTray.h"
#include "HostedControlFixture.h"
#include "RecordingShell.h"
#include "ScriptedSaveAs.h"

#include "mainwindow/QELT_Principal.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTemporaryDir>

// The main window over the real control, with the message box, the shell, the tray and Save As
// answered by the test, and a program folder of its own.
class PrincipalWindowTest : public HostedControlTest
{
protected:
    void SetUp() override
    {
        HostedControlTest::SetUp();
        ASSERT_TRUE(programFolder.isValid());
        window = std::make_unique<QELT_Principal>(*control, msgb, shell, tray, &saveAs, programFolder.path());
        ends = std::make_unique<QSignalSpy>(window.get(), &QELT_Principal::ProgramEnds);
    }

    void TearDown() override
    {
        ends.reset();
        window.reset();
        for (QWidget *other : QApplication::topLevelWidgets())
            other->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        HostedControlTest::TearDown();
    }

    QTemporaryDir programFolder;
    AnsweringMsgb msgb;
    RecordingShell shell;
    FakeTray tray;
    ScriptedSaveAs saveAs;
    std::unique_ptr<QELT_Principal> window;
    std::unique_ptr<QSignalSpy> ends;
};
