// The open document's names and marks: the title with and without the modified mark, the
// read-only mark in status panel 1, and the reset to no document.
#include "RecordingDocumentView.h"
#include "tests/support/Printers.h"

#include "mainwindow/MainStatusBar.h"
#include "mainwindow/documents/DocumentState.h"
#include "model/records/Declara_Quorvex.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace
{

// state is declared last, so the model, view and status bar it is given are already built.
class DocumentMarks : public ::testing::Test
{
protected:
    Declara_Quorvex Declara;
    RecordingDocumentView view;
    MainStatusBar statusBar;
    DocumentState state{Declara, view, statusBar};
};

TEST_F(DocumentMarks, TheTitleShowsTheNamesAndTheModifiedMark)
{
    // Modified puts "* " before the lower-cased file name and Saved takes it away; both also set
    // the flag.
    state.Names = {QStringLiteral("/docs/"), QStringLiteral("PUMP1"), QStringLiteral("QELT103")};
    state.PRO_Title_Modified();
    EXPECT_TRUE(state.Modified);
    EXPECT_EQ(view.title, "* pump1.qelt103 - Quorvex");
    state.PRO_Title_Saved();
    EXPECT_FALSE(state.Modified);
    EXPECT_EQ(view.title, "pump1.qelt103 - Quorvex");
}

TEST_F(DocumentMarks, ReadOnlyShowsInPanelOne)
{
    // The flag and the panel text move together in both directions.
    state.PRO_Set_Read_Only();
    EXPECT_TRUE(state.ReadOnlyDoc);
    EXPECT_EQ(statusBar.PanelFileType().text(), "READ ONLY");
    state.PRO_Clear_Read_Only();
    EXPECT_FALSE(state.ReadOnlyDoc);
    EXPECT_EQ(statusBar.PanelFileType().text(), "");
}

TEST_F(DocumentMarks, ResetLeavesNoDocumentButTheReadOnlyMark)
{
    // Sets up three blocks and one holding block, a read-only modified document, a filter, and
    // text in the other panels, so the reset can be seen to clear some and keep others.
    Declara.PrepareForTemplate();
    Declara.Model.FieldCount = 3;
    Declara.HoldingBlockCount = 1;
    Declara.HoldingBlocks.Redim(1);
    state.Names = {QStringLiteral("/docs/"), QStringLiteral("PUMP1"), QStringLiteral("QELT103")};
    state.PRO_Set_Read_Only();
    state.PRO_Title_Modified();
    state.OpenFilter = QStringLiteral("QELT103 Configuration (*.QELT103)|*.QELT103|");
    for (int panel = 2; panel <= 4; ++panel)
        statusBar.Panel(panel).setText(QStringLiteral("text"));

    state.PRO_Reset_Document();

    EXPECT_EQ(Declara.Model.FieldCount, 0);
    // The block array shrinks back to upper bound 0 as well as the count.
    EXPECT_EQ(Declara.Model.Fields.UBound(), 0);
    EXPECT_EQ(Declara.HoldingBlockCount, 1) << "the template's polling blocks stay until the next one";
    EXPECT_TRUE(view.calls.contains("ClearGrids"));
    EXPECT_EQ(view.title, "Quorvex");
    EXPECT_EQ(state.Names.DocDir + state.Names.DocName + state.Names.DocExt, "");
    EXPECT_FALSE(state.Modified);
    EXPECT_EQ(state.OpenFilter, "");
    EXPECT_EQ(statusBar.PanelFileType().text(), "");
    // Reset clears the file-type and communication panels but leaves the RTU and status panels'
    // text.
    EXPECT_EQ(statusBar.PanelCommunication().text(), "");
    EXPECT_EQ(statusBar.PanelRTU().text(), "text");
    EXPECT_EQ(statusBar.PanelStatus().text(), "text");
    // ReadOnlyDoc stays set even though the file-type panel was cleared.
    EXPECT_TRUE(state.ReadOnlyDoc);
}

} // namespace
