#pragma once
#include "RecordingDocumentView.h"
#include "RecordingStandardBox.h"
#include "ScriptedFileDialogs.h"
#include "tests/support/AnsweringMsgb.h"
#include "tests/support/Printers.h"

#include "mainwindow/MainStatusBar.h"
#include "mainwindow/documents/DocumentClose.h"
#include "mainwindow/documents/DocumentOpen.h"
#include "mainwindow/documents/DocumentSaveAs.h"
#include "mainwindow/documents/DocumentState.h"
#include "mainwindow/grids/GridPointer.h"
#include "model/reading/CfxReader.h"
#include "tests/support/ModelHarness.h"
#include "tests/support/TemporarySettings.h"
#include "transfer/online/ConnectionState.h"

#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The document commands over the real model, reader and writer and real files: a temporary
// program folder holds the sample templates and documents. The rest of the window is recorded,
// and the test answers the dialogs and message boxes.
class DocumentCommandsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(settings.IsValid());
        ASSERT_TRUE(programFolder.isValid());
        const QDir samples(SamplePath(QString()));
        for (const QString &name : samples.entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(samples.filePath(name), Program(name)));
        // The font-size step ends with the message line empty, as the window's does.
        view.whenCalled = [this](const QString &call) {
            if (call == QLatin1String("ApplyFontSize"))
                statusBar.PanelStatus().clear();
        };
    }

    QString Program(const QString &name) const { return programFolder.filePath(name); }

    // A sample document read over its template, as Open leaves it, with block 1 shown.
    void ReadSample(const QString &templateName, const QString &documentName)
    {
        Declara.PrepareForTemplate();
        CfxReader reader(Declara, control);
        ASSERT_TRUE(reader.PRO_Leer_INIFIle(Program(templateName)).Fits());
        ASSERT_TRUE(reader.PRO_Leer_DefaultFIle(Program(documentName)).Fits());
        document.Names = NamesOfOpenedFile(Program(documentName)).names;
        document.PRO_Title_Saved();
        Declara.CurrentField = 1;
    }

    // File, Open with the dialog answered: this file, the read-only box as given, the filter shown.
    void Open(const QString &FileName, bool ReadOnly = false)
    {
        dialogs.answers.push_back(ScriptedFileDialogs::Choice{FileName, 0, ReadOnly});
        open.MNU_Open_Click();
    }

    QString Panel(int number) const { return statusBar.Panel(number).text(); }

    TemporarySettings settings;
    QTemporaryDir programFolder;
    ConnectionState link;
    GridPointer pointer;
    Declara_Quorvex Declara;
    RecordingDocumentView view;
    MainStatusBar statusBar;
    AnsweringMsgb msgb;
    RecordingStandardBox standardBox;
    ScriptedFileDialogs dialogs;
    RecordingControl control;
    DocumentState document{Declara, view, statusBar};
    DocumentSaveAs saveAs{Declara, document, view, statusBar, dialogs, msgb, standardBox};
    DocumentClose close{pointer, document, view, msgb, saveAs};
    DocumentOpen open{link,
                      pointer,
                      Declara,
                      document,
                      close,
                      view,
                      statusBar,
                      dialogs,
                      msgb,
                      control,
                      programFolder.path()};
};
