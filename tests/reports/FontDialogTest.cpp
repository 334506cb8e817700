// "Font Size": the seven sizes on the stored index, the sample at the real size, OK and Cancel, and
// every text whole at the desktop's usual fonts.
#include "reports/fontsize/FontDialog.h"

#include "tests/support/ShownFont.h"
#include "tests/support/TemporarySettings.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace
{

// The application, section and key under which the dialog keeps its size index; the tests write
// raw strings here to see how the dialog reads them.
const QString Application = QStringLiteral("Quorvex");
const QString Section = QStringLiteral("Settings");
const QString Key = QStringLiteral("FontSize");

// Each test gets a fresh temporary store and one FontDialog. Settings is declared before the
// dialog, so the store exists when the dialog is built, and the spy connects only once the dialog
// exists.
class FontDialogTest : public ::testing::Test
{
protected:
    // The test stops here when the temporary store cannot be used, before any value is read or
    // written.
    void SetUp() override { ASSERT_TRUE(settings.IsValid()); }

    // The index is written as text, so malformed values such as "abc" or "-3" can be stored as
    // well as numbers.
    void Store(const char *index)
    {
        SettingsStore::SaveSetting(Application, Section, Key, QLatin1String(index));
    }
    // The default "none" tells a missing key apart from any stored index.
    QString Stored() const
    {
        return SettingsStore::GetSetting(Application, Section, Key, QStringLiteral("none"));
    }

    // Looks a child up by object name and dereferences it, so every name passed must exist in the
    // dialog.
    template <typename T> T &Child(const char *name) { return *dialog.findChild<T *>(QLatin1String(name)); }
    QListWidget &List1() { return Child<QListWidget>("List1"); }
    // Row of the first selected item, or -1 when the list has no selection.
    int Selected()
    {
        return List1().selectedItems().isEmpty() ? -1 : List1().row(List1().selectedItems().first());
    }
    // Label2 is the sample, and its point size is the real size, not the nominal one shown in the
    // list.
    double SampleSize() { return Child<QLabel>("Label2").font().pointSizeF(); }
    // Clicks the centre of the row's rectangle inside the viewport, so the list's own mouse
    // handling changes the selection.
    void Click(int row)
    {
        QListWidget &list = List1();
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(row)).center());
    }
    void Press(const char *button) { QTest::mouseClick(&Child<QPushButton>(button), Qt::LeftButton); }

    TemporarySettings settings;
    FontDialog dialog;
    // Records the arguments of each ChangeFont emission; changeFont[0][0] is the first argument of
    // the first emission.
    QSignalSpy changeFont{&dialog, &FontDialog::ChangeFont};
};

TEST_F(FontDialogTest, OpensOnTheStoredIndexWithTheSampleAtItsRealSize)
{
    // Null means nothing is written, and the first case runs on the fresh store. Traced: "9" lies
    // past the last row, so it gives row 6, " 11" and 12 points. "-3" and "abc" both fall to row
    // 0, " 8" and 7.5 points. With nothing stored the dialog takes row 1.
    const struct {
        const char *stored; // none when null
        int row;
        const char *text;
        double sample;
    } cases[] = {
        {nullptr, 1, " 8.5", 8.25}, {"9", 6, " 11", 12},   {"3", 3, " 9.5", 9.75},
        {"-3", 0, " 8", 7.5},       {"abc", 0, " 8", 7.5},
    };
    // The cases share one dialog, so each show has to load the stored index again rather than keep
    // the previous case's selection.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "nothing stored");
        if (c.stored)
            Store(c.stored);
        dialog.show();
        QStringList items;
        for (int row = 0; row < List1().count(); ++row)
            items << List1().item(row)->text();
        EXPECT_EQ(items, (QStringList{" 8", " 8.5", " 9", " 9.5", " 10", " 10.5", " 11"}));
        EXPECT_EQ(Selected(), c.row);
        EXPECT_EQ(Child<QLineEdit>("Text1").text(), c.text);
        EXPECT_EQ(SampleSize(), c.sample);
        EXPECT_EQ(Child<QLabel>("Label2").text(), "aAbBcCdD");
        // Closing here lets the next case's show load the index anew.
        dialog.close();
    }
    EXPECT_EQ(dialog.windowTitle(), "Font Size");
}

TEST_F(FontDialogTest, OkRaisesTheRealSizeAndStoresTheIndexOnlyWithGuardar)
{
    // The same steps run with Guardar off and then on, so only the store differs between the two
    // passes.
    for (bool Guardar : {false, true}) {
        SCOPED_TRACE(Guardar);
        Store("1");
        changeFont.clear();
        dialog.Guardar = Guardar;
        dialog.show();
        // Row 4 is " 10", whose real size is 10.5.
        Click(4);
        EXPECT_EQ(Child<QLineEdit>("Text1").text(), " 10");
        EXPECT_EQ(SampleSize(), 10.5);
        Press("OKButton");
        ASSERT_EQ(changeFont.size(), 1);
        EXPECT_EQ(changeFont[0][0].toDouble(), 10.5);
        // "1" was stored before the click, so only with Guardar does the store change, to the
        // clicked row "4".
        EXPECT_EQ(Stored(), Guardar ? "4" : "1");
        EXPECT_FALSE(dialog.isVisible());
    }
}

TEST_F(FontDialogTest, CancelRaisesAndStoresNothingAndTheNextShowLoadsAnew)
{
    Store("2");
    dialog.Guardar = true;
    dialog.show();
    // Row 5 is picked but then cancelled, so neither the signal nor the store sees it.
    Click(5);
    Press("CancelButton");
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(changeFont.isEmpty());
    EXPECT_EQ(Stored(), "2");

    // Showing again reads "2" from the store: row 2 at 9 points, not the cancelled row 5.
    dialog.show();
    EXPECT_EQ(Selected(), 2);
    EXPECT_EQ(SampleSize(), 9);
}

// The list can lose its selection (a control-click); OK then takes the size the sample shows,
// never a size of 0.
TEST_F(FontDialogTest, OkWithNothingSelectedKeepsTheShownSize)
{
    dialog.Guardar = true;
    dialog.show();
    Click(4);
    // A control-click on the selected row deselects it, which leaves the list with no selection.
    QTest::mouseClick(List1().viewport(), Qt::LeftButton, Qt::ControlModifier,
                      List1().visualItemRect(List1().item(4)).center());
    ASSERT_EQ(Selected(), -1);
    EXPECT_EQ(SampleSize(), 10.5);
    Press("OKButton");
    ASSERT_EQ(changeFont.size(), 1);
    EXPECT_EQ(changeFont[0][0].toDouble(), 10.5);
    // The store gets the index of the size the sample shows, 4, even with no row selected.
    EXPECT_EQ(Stored(), "4");
}

class FontDialogTexts : public ::testing::TestWithParam<ShownFont>
{
protected:
    // Resets the application font after each parameter, so the next one starts from the default.
    void TearDown() override { QApplication::setFont(QFont()); }
};

// Every text whole, the largest sample inside its frame and all seven sizes in sight.
TEST_P(FontDialogTexts, NoTextIsCut)
{
    // When UseFont returns false, the test ends without any checks.
    if (!UseFont(GetParam()))
        return;
    TemporarySettings settings;
    // Index 6 gives the largest sample, 12 points.
    SettingsStore::SaveSetting(Application, Section, Key, QStringLiteral("6"));
    FontDialog dialog;
    dialog.show();
    for (QWidget *control : dialog.findChildren<QWidget *>()) {
        if (!qobject_cast<QLabel *>(control) && !qobject_cast<QPushButton *>(control) &&
            !qobject_cast<QLineEdit *>(control))
            continue;
        const QSize hint = control->sizeHint();
        EXPECT_GE(control->width(), hint.width()) << control->objectName().toStdString();
        // Line edits need their full size-hint height; labels and buttons need at least their
        // minimum size-hint height.
        EXPECT_GE(control->height(),
                  qobject_cast<QLineEdit *>(control) ? hint.height() : control->minimumSizeHint().height())
            << control->objectName().toStdString();
    }
    const auto &frame = *dialog.findChild<QGroupBox *>(QStringLiteral("Frame1"));
    const auto &sample = *dialog.findChild<QLabel *>(QStringLiteral("Label2"));
    EXPECT_EQ(sample.font().pointSizeF(), 12);
    EXPECT_TRUE(frame.contentsRect().contains(sample.geometry()));
    const auto &list = *dialog.findChild<QListWidget *>(QStringLiteral("List1"));
    // No vertical scroll bar means all seven rows fit in the list.
    EXPECT_FALSE(list.verticalScrollBar()->isVisible());
}

// The first value has a null family and size 0. The lambda takes each value's name as the test's
// name.
INSTANTIATE_TEST_SUITE_P(
    Fonts, FontDialogTexts,
    ::testing::Values(ShownFont{"Application", nullptr, 0}, ShownFont{"Sans8", "Sans Serif", 8},
                      ShownFont{"Sans11", "Sans Serif", 11}, ShownFont{"Cantarell11", "Cantarell", 11},
                      ShownFont{"Sans20", "Sans Serif", 20}),
    [](const ::testing::TestParamInfo<ShownFont> &row) { return std::string(row.param.name); });

} // namespace
