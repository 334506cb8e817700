// Values edited as a user edits them, offline, through the real main window with a sample document:
// typed into the settings grid's line edit or chosen from its drop-down list, then what the model,
// the grid, the message box, the title and File, Close make of it; and a read-only document.
#include "SettingsGridEditing.h"

#include "mainwindow/MainStatusBar.h"
#include "mainwindow/documents/DocumentState.h"

#include <QLabel>

namespace
{

using EditingThroughTheWindow = SettingsGridEditingTest;

TEST_F(EditingThroughTheWindow, EveryKindOfCellIsEditedOfflineAndTheDocumentIsMarkedModified)
{
    OpenSample("PUMP1.QELT103");
    ASSERT_EQ(window->Declara.CurrentField, 3);
    ASSERT_EQ(window->windowTitle(), "pump1.qelt103 - Quorvex");

    // Timers: times, minutes of a register of seconds, an unsigned number.
    Type(1, 1, "1:5");
    Type(2, 1, "7");
    Type(4, 1, "007");
    EXPECT_EQ(QStringList({ModelText(3, 1, 1), ModelText(3, 2, 1), ModelText(3, 4, 1)}),
              QStringList({"1:05", "7", "7"}));
    EXPECT_EQ(QStringList({Grid().TextMatrix(1, 1), Grid().TextMatrix(2, 1), Grid().TextMatrix(4, 1)}),
              QStringList({"1:05", "7", "007"}));
    EXPECT_EQ(window->windowTitle(), "* pump1.qelt103 - Quorvex");

    Type(5, 1, "100:00");
    EXPECT_EQ(Told(), "The value is out of range.");
    EXPECT_EQ(ModelText(3, 5, 1), "1:30");
    EXPECT_EQ(Grid().TextMatrix(5, 1), "1:30") << "a refused value leaves the old one shown";

    ClickCell(1, 0);
    QTest::keyClick(&Grid(), Qt::Key_F2);
    EXPECT_EQ(Editor(), nullptr) << "a column that is not modifiable";

    // Output Setup: a list over a whole register.
    ShowBlock(1);
    Choose(1, 1, Qt::Key_Up, "On");
    EXPECT_EQ(ModelText(1, 1, 1), "1");
    EXPECT_EQ(Grid().TextMatrix(1, 1), "On");

    // Channel Setup: a list over a byte, numbers in negative formats, a text range.
    ShowBlock(2);
    Choose(1, 1, Qt::Key_Down, "0-10 V");
    EXPECT_EQ(ModelText(2, 1, 1), "1");
    EXPECT_EQ(Grid().TextMatrix(1, 1), "0-10 V");

    msgb.shown.clear();
    Type(1, 5, "150");
    EXPECT_EQ(Told(), "The value is out of range (value range -99 to 99)");
    EXPECT_EQ(ModelText(2, 1, 5), "-5");
    EXPECT_EQ(Grid().TextMatrix(1, 5), "-5") << "not the upper limit";

    // No group separators: no number, refused like one out of range rather than taken as a 0.
    const QString low = ModelText(2, 1, 3);
    msgb.shown.clear();
    Type(1, 3, "1,000");
    EXPECT_EQ(Told(), "The value is out of range (value range -1999 to 9999)");
    EXPECT_EQ(ModelText(2, 1, 3), low);
    EXPECT_EQ(Grid().TextMatrix(1, 3), low);
    msgb.shown.clear();

    Type(1, 6, "AB,CD;EFGH");
    EXPECT_EQ(ModelText(2, 1, 6), "AB CD EF") << "four registers hold eight characters";
    EXPECT_EQ(Grid().TextMatrix(1, 6), "AB CD EF");

    ShowBlock(3);
    EXPECT_EQ(Grid().TextMatrix(1, 1), "1:05") << "the block shows what its model holds";
    EXPECT_TRUE(msgb.shown.empty());

    // Closing asks to save the changes.
    msgb.shown.clear();
    msgb.answers.push_back(MsgbCode::No);
    window->Menus->MNU_Close->trigger();
    EXPECT_EQ(Told(), "Do you want to save this file?");
    EXPECT_EQ(window->windowTitle(), "Quorvex");
}

TEST_F(EditingThroughTheWindow, AReadOnlyDocumentRefusesEveryEditAndSaysSo)
{
    OpenSample("PUMP1.QELT103");
    msgb.answers.clear();
    dialogs.answers.push_back(ScriptedFileDialogs::Choice{programFolder.filePath("PUMP1.QELT103"), 0, true});
    window->Menus->MNU_Open->trigger();
    ASSERT_TRUE(window->Document->ReadOnlyDoc);

    ClickCell(1, 1);
    QTest::keyClick(&Grid(), Qt::Key_F2);
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_EQ(window->StatusBar1->PanelStatus().text(), "READ ONLY FILE. Can't modify the value.");
    window->StatusBar1->PanelStatus().clear();
    QTest::keyClick(&Grid(), Qt::Key_5);
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_EQ(window->StatusBar1->PanelStatus().text(), "READ ONLY FILE. Can't modify the value.")
        << "told again at each attempt";
    EXPECT_EQ(ModelText(3, 1, 1), "0:30");
    EXPECT_EQ(window->windowTitle(), "pump1.qelt103 - Quorvex");
    EXPECT_TRUE(msgb.shown.empty());
}

} // namespace
