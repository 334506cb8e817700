#pragma once
#include "RecordingShell.h"
#include "RecordingStandardBox.h"
#include "ScriptedFileDialogs.h"
#include "tests/support/AnsweringMsgb.h"
#include "tests/support/FakeTray.h"
#include "tests/support/HostedControlFixture.h"

#include "mainwindow/QELT_Principal.h"
#include "mainwindow/documents/DocumentOpen.h"
#include "tests/support/ModelHarness.h"

#include <QApplication>
#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>

// The main window over the real control, with the message box, the shell, the tray, the file
// dialogs and the standard box answered by the test, and a program folder of its own.
class PrincipalWindowTest : public HostedControlTest
{
protected:
    void SetUp() override
    {
        HostedControlTest::SetUp();
        ASSERT_TRUE(programFolder.isValid());
        window = std::make_unique<QELT_Principal>(*control, msgb, shell, tray, dialogs, standardBox,
                                                  programFolder.path());
        ends = std::make_unique<QSignalSpy>(window.get(), &QELT_Principal::ProgramEnds);
    }

    // The sample templates and documents in the program folder.
    void CopySamples()
    {
        const QDir samples(SamplePath(QString()));
        for (const QString &name : samples.entryList(QDir::Files)) {
            if (!QFile::exists(programFolder.filePath(name))) {
                ASSERT_TRUE(QFile::copy(samples.filePath(name), programFolder.filePath(name)));
            }
        }
    }

    // The samples in the program folder, and one of them opened through File, Open.
    void OpenSample(const QString &document)
    {
        CopySamples();
        dialogs.answers.push_back(ScriptedFileDialogs::Choice{programFolder.filePath(document)});
        window->Menus->MNU_Open->trigger();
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
    ScriptedFileDialogs dialogs;
    RecordingStandardBox standardBox;
    std::unique_ptr<QELT_Principal> window;
    std::unique_ptr<QSignalSpy> ends;
};
