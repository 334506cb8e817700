// Documents as a user handles them, through the real main window over the real control and real files
// in a temporary program folder: Open through the menu, both grids as built, another block picked and
// a column widened with the mouse, Save As, Close and Open again; then each way a command backs out or
// fails, as the window shows it.
#include "FontSizeChoice.h"
#include "GridTexts.h"
#include "PrincipalWindow.h"
#include "PumpThatDoesNotFit.h"
#include "WritesRefused.h"
#include "tests/support/Printers.h"

#include "mainwindow/FontSizeCommand.h"
#include "mainwindow/MainStatusBar.h"
#include "mainwindow/documents/DocumentState.h"
#include "mainwindow/grids/ColumnWidthTip.h"
#include "model/valuetexts/ColorFromName.h"
#include "model/writing/DocumentWriter.h"
#include "platform/FlexGrid.h"
#include "platform/MsgbStyle.h"
#include "platform/WindowTwips.h"

#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QTest>

#include <deque>
#include <optional>

namespace
{

const quint32 Yellow = FUN_Color_From_Name(QStringLiteral("YELLOW"));
const quint32 White = FUN_Color_From_Name(QStringLiteral("WHITE"));
const quint32 Black = FUN_Color_From_Name(QStringLiteral("BLACK"));

// The widths and heights the user sees, in pixels: both grids have no fixed column.
// The template's widths, read back as set and shown at least as wide: wider where a text needs it.
void ExpectTemplateWidths(const FlexGrid &grid, const QList<int> &twips)
{
    ASSERT_EQ(grid.columnCount(), twips.size());
    for (int c = 0; c < twips.size(); ++c) {
        EXPECT_EQ(grid.ColWidth(c), twips[c]) << c;
        EXPECT_GE(grid.columnWidth(c), TwipsToPixels(twips[c])) << c;
    }
}

QList<int> PixelHeights(const FlexGrid &grid)
{
    QList<int> heights{grid.horizontalHeader()->height()};
    for (int r = 0; r < grid.rowCount(); ++r)
        heights << grid.rowHeight(r);
    return heights;
}

quint32 Word(const QBrush &brush)
{
    const QColor colour = brush.color();
    return colour.red() + 256u * colour.green() + 65536u * colour.blue();
}

class DocumentsThroughTheWindow : public PrincipalWindowTest
{
protected:
    void SetUp() override
    {
        PrincipalWindowTest::SetUp();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    QString Program(const QString &name) const { return programFolder.filePath(name); }
    QString Panel(int number) const { return window->StatusBar1->Panel(number).text(); }

    // What the window shows of its document: the title, the frames, the rows of both grids, the
    // document commands, and status panels 1 and 4.
    QString Shown() const
    {
        const bool commands = window->Menus->MNU_Saveas->isEnabled() &&
                              window->Menus->MNU_Close->isEnabled() &&
                              window->Menus->MNU_Download->isEnabled();
        return QStringList{window->windowTitle(),
                           window->Frame2->isVisible() && window->Frame3->isVisible() ? "frames shown"
                                                                                      : "frames hidden",
                           QStringLiteral("%1 configuration rows").arg(window->FLX_Configuration->Rows()),
                           QStringLiteral("%1 settings rows").arg(window->FLX_Settings->Rows()),
                           commands ? "commands on" : "commands off",
                           window->isEnabled() ? "enabled" : "disabled",
                           "panel 1: " + Panel(1),
                           "panel 4: " + Panel(4)}
            .join(" | ");
    }

    // The settings grid's data cells: those of the modifiable columns in the modifiable colours,
    // the others in the normal ones.
    void ExpectColours(const QList<int> &modifiableColumns) const
    {
        const FlexGrid &grid = *window->FLX_Settings;
        for (int r = 0; r < grid.rowCount(); ++r) {
            for (int c = 0; c < grid.columnCount(); ++c) {
                const QTableWidgetItem &cell = *grid.item(r, c);
                const bool modifiable = modifiableColumns.contains(c);
                EXPECT_EQ(Word(cell.background()), modifiable ? Yellow : White) << r + 1 << ", " << c;
                EXPECT_EQ(Word(cell.foreground()), Black) << r + 1 << ", " << c;
            }
        }
    }

    void SaveAs(const QString &FileName)
    {
        dialogs.answers.push_back(ScriptedFileDialogs::Choice{FileName});
        window->Menus->MNU_Saveas->trigger();
    }

    // The texts of the tool's message boxes, one per line.
    QString Told() const
    {
        QStringList told;
        for (const AnsweringMsgb::Shown &shown : msgb.shown)
            told << shown.text;
        return told.join('\n');
    }

    QByteArray ModelText() const { return DocumentText(window->Declara.Model); }
};

TEST_F(DocumentsThroughTheWindow, OpenShowPickWidenSaveAsCloseAndOpenAgain)
{
    OpenSample("pump1.qelt103");

    FlexGrid &configuration = *window->FLX_Configuration;
    EXPECT_EQ(
        Texts(configuration),
        (QStringList{"#|Block|Download|Notes", " 1|Output Setup|Yes|Descriptions are stored offline only",
                     " 2|Channel Setup|Yes|Descriptions are stored offline only", " 3|Timers|Yes|",
                     " 4|Communication|No|Slave address and baud rate are set on the keypad"}));
    ExpectTemplateWidths(configuration, {400, 2400, 1000, 4200});
    EXPECT_EQ(PixelHeights(configuration), QList<int>(5, 19));
    EXPECT_EQ(configuration.ColAlignment(0), 3);
    EXPECT_EQ(configuration.ColAlignment(1), 0);

    // The font-size step, last of Open, leaves block 3 shown.
    FlexGrid &settingsGrid = *window->FLX_Settings;
    EXPECT_EQ(window->Declara.CurrentField, 3);
    EXPECT_EQ(configuration.Row(), 3);
    // The selected block shows from its number and title, not scrolled to its last column.
    EXPECT_EQ(configuration.horizontalScrollBar()->value(), 0);
    EXPECT_EQ(Texts(settingsGrid),
              (QStringList{"Timer|Value|Description", "Start delay|0:30|Delay after power-up",
                           "Run time|12|Minutes of the run time", "Run time|45|Seconds of the run time",
                           "Cycle count|40000|Cycles before service", "Stop delay|1:30|Delay after stop"}));
    ExpectTemplateWidths(settingsGrid, {1100, 800, 4415});
    EXPECT_EQ(PixelHeights(settingsGrid), QList<int>(6, 19));
    EXPECT_EQ(settingsGrid.ColAlignment(1), 6);
    ExpectColours({1});

    EXPECT_EQ(Shown(), "pump1.qelt103 - Quorvex | frames shown | 5 configuration rows | 6 settings rows | "
                       "commands on | enabled | panel 1:  | panel 4: ");
    EXPECT_EQ(Panel(2), "Offline");
    EXPECT_TRUE(msgb.shown.empty());

    // Block 2 picked with the mouse.
    QTest::mouseClick(configuration.viewport(), Qt::LeftButton, {},
                      configuration.visualItemRect(configuration.item(1, 1)).center());
    EXPECT_EQ(window->Declara.CurrentField, 2);
    EXPECT_EQ(configuration.Row(), 2);
    EXPECT_EQ(Texts(settingsGrid),
              (QStringList{"Ch|Input|Dec|Low|High|Alarm|Tag|Description",
                           "1|4-20 mA|x0.1|0|1000|-5|LT101|Level tank 1 (%)",
                           "2|PT100|x0.1|-500|1500|10|TT102|Temperature \u00b0C",
                           "3|0-10 V|x1|0|250|0|PT103|Pressure bar", "4|Not used|x1|0|0|0||Spare"}));
    ExpectTemplateWidths(settingsGrid, {345, 555, 495, 495, 495, 555, 1115, 2625});
    ExpectColours({1, 2, 3, 4, 5, 6});

    // The Tag column widened by 30 pixels, from 1 pixel inside its right border.
    QHeaderView &header = *settingsGrid.horizontalHeader();
    QWidget &onHeader = *header.viewport();
    const int tag = 6;
    ASSERT_EQ(header.sectionSize(tag), 74);
    const QPoint down(header.sectionViewportPosition(tag) + header.sectionSize(tag) - 1, header.height() / 2);
    QTest::mousePress(&onHeader, Qt::LeftButton, {}, down);
    QTest::mouseMove(&onHeader, down + QPoint(30, 0));
    const ColumnWidthTip &tip = *window->WidthTip;
    EXPECT_TRUE(tip.picTip->isVisible());
    EXPECT_EQ(tip.Label1->text(), "Width :");
    EXPECT_EQ(tip.lblTip->text(), "1.07 inch") << "103 pixels from the column's left edge to the pointer";
    QTest::mouseRelease(&onHeader, Qt::LeftButton, {}, down + QPoint(30, 0));
    EXPECT_FALSE(tip.picTip->isVisible());
    EXPECT_EQ(header.sectionSize(tag), 104);
    EXPECT_EQ(window->Declara.Model.Fields(2).Cells(0, tag + 1).Width, 104 * 15);
    EXPECT_EQ(window->Declara.Model.Fields(3).Cells(0, 1).Width, 1100) << "another block keeps its widths";

    // Saved under a new name: the widths as read, but the one dragged.
    SaveAs(Program("Pump2.qelt103"));
    EXPECT_EQ(FileBytes(Program("Pump2.qelt103")),
              FileBytes(QStringLiteral(QUORVEX_FIXTURES "/mainwindow/PUMP2_widened.QELT103")));
    EXPECT_EQ(Shown(), "pump2.qelt103 - Quorvex | frames shown | 5 configuration rows | 5 settings rows | "
                       "commands on | enabled | panel 1:  | panel 4: ");
    EXPECT_TRUE(standardBox.notices.isEmpty());
    const QByteArray saved = ModelText();

    window->Menus->MNU_Close->trigger();
    EXPECT_EQ(Shown(), "Quorvex | frames hidden | 0 configuration rows | 0 settings rows | commands off | "
                       "enabled | panel 1:  | panel 4: ");
    EXPECT_EQ(window->Declara.Model.FieldCount, 0);

    OpenSample("Pump2.qelt103");
    EXPECT_EQ(window->windowTitle(), "pump2.qelt103 - Quorvex");
    EXPECT_EQ(ModelText(), saved);
    EXPECT_TRUE(msgb.shown.empty());
}

// At the window's default size and a large font the settings grid is narrower than the blocks: each
// build shows it from its first column, whatever cell the build wrote last.
TEST_F(DocumentsThroughTheWindow, TheSettingsGridShowsItsFirstColumnAfterOpenABlockChangeAndAFontSize)
{
    FlexGrid &configuration = *window->FLX_Configuration;
    FlexGrid &settingsGrid = *window->FLX_Settings;
    const auto chooseFontSize = [&](int row) {
        window->Menus->MNU_FontSize->trigger();
        FontDialog *dialog = window->FontSizeChoice->FontSizeDialog;
        ASSERT_TRUE(dialog && dialog->isVisible());
        ChooseSize(*dialog, row);
    };
    const auto expectFirstColumnShown = [&](const char *after) {
        EXPECT_GT(settingsGrid.horizontalScrollBar()->maximum(), 0)
            << after << ": the block is wider than the grid";
        EXPECT_EQ(settingsGrid.horizontalScrollBar()->value(), 0) << after;
        EXPECT_EQ(settingsGrid.columnViewportPosition(0), 0) << after;
    };

    chooseFontSize(6);
    OpenSample("pump1.qelt103");
    ASSERT_EQ(configuration.Row(), 3);
    expectFirstColumnShown("Open");

    QTest::mouseClick(configuration.viewport(), Qt::LeftButton, {},
                      configuration.visualItemRect(configuration.item(1, 1)).center());
    ASSERT_EQ(configuration.Row(), 2);
    expectFirstColumnShown("block 2 picked");

    chooseFontSize(4);
    expectFirstColumnShown("a smaller font");
}

// Each way out before the document is replaced: the open document keeps its grids, its model and its
// title with the modified mark.
TEST_F(DocumentsThroughTheWindow, BackingOutOfOpenKeepsTheDocumentAsShown)
{
    using Choice = ScriptedFileDialogs::Choice;
    const struct {
        const char *name;
        std::deque<std::int16_t> prompt;
        std::deque<std::optional<Choice>> dialogs; // Open's, then Save As's
    } cases[] = {
        {"cancelled Open", {}, {std::nullopt}},
        {"cancelled prompt", {MsgbCode::Cancel}, {Choice{Program("LINE2.QELT200")}}},
        {"yes, then Save As cancelled", {MsgbCode::Yes}, {Choice{Program("LINE2.QELT200")}, std::nullopt}},
    };
    OpenSample("PUMP1.QELT103");
    window->Document->PRO_Title_Modified();
    const QString shown = Shown();
    ASSERT_EQ(shown, "* pump1.qelt103 - Quorvex | frames shown | 5 configuration rows | 6 settings rows | "
                     "commands on | enabled | panel 1:  | panel 4: ");
    const QStringList configurationTexts = Texts(*window->FLX_Configuration);
    const QStringList settingsTexts = Texts(*window->FLX_Settings);
    const QByteArray model = ModelText();

    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        msgb.shown.clear();
        msgb.answers = c.prompt;
        dialogs.answers = c.dialogs;
        window->Menus->MNU_Open->trigger();

        EXPECT_EQ(Shown(), shown);
        EXPECT_EQ(Texts(*window->FLX_Configuration), configurationTexts);
        EXPECT_EQ(Texts(*window->FLX_Settings), settingsTexts);
        EXPECT_EQ(ModelText(), model);
        EXPECT_TRUE(dialogs.answers.empty()) << "every dialog was shown";
        EXPECT_EQ(msgb.shown.size(), c.prompt.size()) << "the save prompt alone";
        EXPECT_TRUE(standardBox.notices.isEmpty());
    }
}

// A Save As that writes nothing leaves the old file, the title and the grids; the window is usable.
TEST_F(DocumentsThroughTheWindow, ASaveAsThatFailsKeepsTheOldFileAndTheDocument)
{
    OpenSample("PUMP1.QELT103");
    window->Document->PRO_Title_Modified();
    const QStringList settingsTexts = Texts(*window->FLX_Settings);
    ASSERT_TRUE(QFile::copy(Program("PUMP1.QELT103"), Program("DEFAULT.QELT103")));
    ASSERT_TRUE(QFile::copy(Program("LINE2.QELT200"), Program("PUMP2.QELT103")));
    const struct {
        const char *name;
        const char *file;
        bool writesRefused;
        const char *panels;
        const char *told;   // by the tool's message box
        const char *notice; // by the platform's standard box: its start
    } cases[] = {
        {"unwritable", "PUMP2.QELT103", true, "panel 1:  | panel 4: Saving file PUMP2.QELT103 ...", "",
         "Can't Save file : path/file error or directory is read only.\n\rExtra info: "},
        {"DEFAULT", "default.qelt103", false,
         "panel 1: READ ONLY | panel 4: ", "Default file can't be overwritted!", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        msgb.shown.clear();
        standardBox.notices.clear();
        const QByteArray old = FileBytes(Program(c.file));
        if (c.writesRefused) {
            WritesRefused refused;
            SaveAs(Program(c.file));
        } else {
            SaveAs(Program(c.file));
        }

        EXPECT_EQ(FileBytes(Program(c.file)), old);
        EXPECT_EQ(Shown(),
                  QStringLiteral("* pump1.qelt103 - Quorvex | frames shown | 5 configuration rows | 6 "
                                 "settings rows | commands on | enabled | ") +
                      c.panels);
        EXPECT_EQ(Texts(*window->FLX_Settings), settingsTexts);
        EXPECT_TRUE(window->Document->SaveFailed);
        EXPECT_EQ(Told(), c.told);
        EXPECT_EQ(standardBox.notices.size(), *c.notice ? 1 : 0);
        EXPECT_EQ(standardBox.notices.join('\n').left(qstrlen(c.notice)), c.notice);
    }
    EXPECT_EQ(QDir(programFolder.path()).entryList({"default.*"}, QDir::Files),
              QStringList{"DEFAULT.QELT103"});
}

// Opens that end otherwise than in a document that fits, each over an open one: what the window shows.
TEST_F(DocumentsThroughTheWindow, OpensThatDoNotEndInADocumentThatFits)
{
    OpenSample("PUMP1.QELT103");
    // A template of another model, and a document for it whose third line does not fit block 1.
    ASSERT_TRUE(QFile::copy(Program("QELT103.CFX"), Program("PANEL.CFX")));
    QFile board(Program("BOARD.PANEL"));
    ASSERT_TRUE(board.open(QIODevice::WriteOnly));
    board.write("[Field_1_Default]\r\nROW_1=Output 1,On,Read before the fault\r\n"
                "ROW_2=1,2,3,4,5,6,7,8,9,10,11,12\r\n");
    board.close();
    // QELT documents that do not fit, and that no conversion mends.
    ASSERT_TRUE(WithAnExtraColumn.Write(Program("EXTRA_COLUMN.QELT103")));
    ASSERT_TRUE(WithAnExtraRow.Write(Program("EXTRA_ROW.QELT103")));
    const QString shownDocument =
        " | frames shown | 5 configuration rows | 6 settings rows | commands on | enabled";
    const QString noDocument =
        "Quorvex | frames hidden | 0 configuration rows | 0 settings rows | commands off | "
        "enabled | panel 1:  | panel 4: ";
    const QString notUpdated = "This file does not fit its template and can't be updated: \r\n";
    const struct {
        const char *name;
        const char *file;
        bool readOnly;
        QString shown;
        const char *firstCell; // of block 1's first row, "" without blocks
        QString told;          // the start of the tool's one message, if any
    } cases[] = {
        {"read-only", "PUMP1.QELT103", true,
         "pump1.qelt103 - Quorvex" + shownDocument + " | panel 1: READ ONLY | panel 4: ", "Main pump", ""},
        // The converted document is a new file: never read-only.
        {"older layout", "OLDPLANT.QELT103", true,
         "oldplant_updated.qelt103 - Quorvex" + shownDocument +
             " | panel 1:  | panel 4: The file was updated.",
         "Main pump", ""},
        {"does not fit", "BOARD.PANEL", false,
         "Quorvex" + shownDocument + " | panel 1:  | panel 4: This file does not fit its template: " +
             Program("BOARD.PANEL") + ", line 3: A row of block 1 has more values than the block has columns",
         "Read before the fault", ""},
        {"extra column", "EXTRA_COLUMN.QELT103", false, noDocument, "",
         notUpdated + WithAnExtraColumn.Problem(Program("EXTRA_COLUMN.QELT103"))},
        {"extra row", "EXTRA_ROW.QELT103", true, noDocument, "",
         notUpdated + WithAnExtraRow.Problem(Program("EXTRA_ROW.QELT103"))},
        {"missing template", "LOST.QELT999", false, noDocument, "", "The CFX file ("},
    };
    ASSERT_TRUE(QFile::copy(Program("PUMP1.QELT103"), Program("LOST.QELT999")));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        OpenSample("PUMP1.QELT103");
        msgb.shown.clear();
        dialogs.answers.push_back(ScriptedFileDialogs::Choice{Program(c.file), 0, c.readOnly});
        window->Menus->MNU_Open->trigger();

        EXPECT_EQ(Shown(), c.shown);
        const ModelRec &model = window->Declara.Model;
        EXPECT_EQ(model.FieldCount > 0 ? model.Fields(1).Cells(1, 3).Text : QString(), c.firstCell);
        EXPECT_EQ(msgb.shown.size(), c.told.isEmpty() ? 0u : 1u);
        EXPECT_EQ(Told().left(c.told.size()), c.told);
    }
    EXPECT_TRUE(QFile::exists(Program("OLDPLANT_Updated.QELT103")));
    EXPECT_EQ(QDir(programFolder.path()).entryList({"*_Updated.*"}, QDir::Files),
              QStringList{"OLDPLANT_Updated.QELT103"});
}

// A converted document that cannot be written beside the chosen one opens unsaved and in no folder:
// Close asks whether to save it, and Save As where to keep it.
TEST_F(DocumentsThroughTheWindow, AConvertedDocumentThatCannotBeWrittenOpensWithNoFileOfItsOwn)
{
    OpenSample("PUMP1.QELT103");
    msgb.shown.clear();
    {
        WritesRefused refused;
        dialogs.answers.push_back(ScriptedFileDialogs::Choice{Program("OLDPLANT.QELT103")});
        window->Menus->MNU_Open->trigger();
    }
    EXPECT_TRUE(QDir(programFolder.path()).entryList({"*_Updated.*"}, QDir::Files).isEmpty());
    const QString start =
        "The updated file can't be written: \r\n" + Program("OLDPLANT_Updated.QELT103") + ": ";
    EXPECT_TRUE(Told().startsWith(start)) << Told().toStdString();
    EXPECT_TRUE(Told().endsWith("\r\nUse Save As to keep it.")) << Told().toStdString();
    EXPECT_EQ(Shown(),
              "* oldplant_updated.qelt103 - Quorvex | frames shown | 5 configuration rows | 6 settings "
              "rows | commands on | enabled | panel 1:  | panel 4: The file was updated.");
    EXPECT_EQ(window->Declara.Model.Fields(1).Cells(1, 3).Text, "Main pump") << "converted";

    msgb.shown.clear();
    msgb.answers = {MsgbCode::Yes};
    dialogs.shown.clear();
    dialogs.answers.push_back(ScriptedFileDialogs::Choice{Program("KEPT.QELT103")});
    window->Menus->MNU_Close->trigger();
    EXPECT_EQ(Told(), "Do you want to save this file?");
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].DialogTitle, "Save as");
    ModelHarness kept;
    ASSERT_TRUE(kept.reader.PRO_Leer_INIFIle(Program("QELT103.CFX")).Fits());
    EXPECT_TRUE(kept.reader.PRO_Leer_DefaultFIle(Program("KEPT.QELT103")).Fits());
    EXPECT_EQ(kept.Cell(1, 1, 3).Text, "Main pump");
    EXPECT_EQ(window->windowTitle(), "Quorvex") << "closed once kept";
}

} // namespace
