// The debug window: the traffic newest first within its limit, closing that only hides, the chord
// that shows it, and how the text box follows the window's size.
#include "tests/support/Printers.h"

#include "mainwindow/hosting/FrmDebug.h"

#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace
{

QRect TextBox(const FrmDebug &window)
{
    return window.findChild<QPlainTextEdit *>("EDT_Prueba")->geometry();
}

TEST(FrmDebug, PutsEachTextInFrontWithALineEnd)
{
    FrmDebug window;
    EXPECT_EQ(window.windowTitle(), "Test Debug Form...");
    window.AddNewest("01 03 00 00 00 0A C5 CD");
    window.AddNewest("01 03 14 00 01");
    EXPECT_EQ(window.Text(), "01 03 14 00 01\n01 03 00 00 00 0A C5 CD\n");
}

TEST(FrmDebug, KeepsTheNewestMebibyte)
{
    FrmDebug window;
    const QString older = QString(999, 'o');
    const QString newer = QString(999, 'n');
    for (int i = 0; i < FrmDebug::TextLimit / 1000; ++i)
        window.AddNewest(older);
    window.AddNewest(newer);
    EXPECT_EQ(window.Text().size(), FrmDebug::TextLimit);

    // Enough newer lines to push every older one out: what is left is newer text only.
    for (int i = 0; i < FrmDebug::TextLimit / 1000 + 1; ++i)
        window.AddNewest(newer);
    const QString text = window.Text();
    EXPECT_EQ(text.size(), FrmDebug::TextLimit);
    EXPECT_TRUE(text.startsWith(newer + "\n" + newer));
    EXPECT_FALSE(text.contains('o'));
}

TEST(FrmDebug, ClosingHidesItAndShowingItAgainKeepsTheText)
{
    FrmDebug window;
    window.AddNewest("TX");
    window.show();
    window.close();
    EXPECT_FALSE(window.isVisible());
    window.AddNewest("RX");
    window.show();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.Text(), "RX\nTX\n");
}

TEST(FrmDebug, IsShownByHomeWithShiftCtrlAndAltOnly)
{
    const Qt::KeyboardModifiers all = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    EXPECT_TRUE(FrmDebug::IsShowChord(Qt::Key_Home, all));
    EXPECT_TRUE(FrmDebug::IsShowChord(Qt::Key_Home, all | Qt::KeypadModifier));
    EXPECT_FALSE(FrmDebug::IsShowChord(Qt::Key_End, all));
    EXPECT_FALSE(FrmDebug::IsShowChord(Qt::Key_Home, Qt::ShiftModifier | Qt::ControlModifier));
    EXPECT_FALSE(FrmDebug::IsShowChord(Qt::Key_Home, all | Qt::MetaModifier));
    EXPECT_FALSE(FrmDebug::IsShowChord(Qt::Key_Home, Qt::NoModifier));
}

// In twips, by the window's outer size: the box at 100, 100, as wide as the window less 200 and as
// high as it less 500; a window too small for that keeps the box's last size.
TEST(FrmDebug, TheTextBoxFollowsTheWindowUnlessTheWindowIsTooSmall)
{
    FrmDebug window;
    window.show();
    const QSize frame = window.frameGeometry().size() - window.size();
    // Sizes the window by its outer size in pixels.
    const auto resizeOuter = [&window, frame](int width, int height) {
        window.resize(QSize(width, height) - frame);
        ASSERT_EQ(window.frameGeometry().size(), QSize(width, height));
    };
    resizeOuter(600, 400);
    const QRect large(7, 7, 600 - 13, 400 - 33);
    EXPECT_EQ(TextBox(window), large);

    resizeOuter(13, 300); // 195 twips wide
    EXPECT_EQ(TextBox(window), large);
    resizeOuter(300, 33); // 495 twips high
    EXPECT_EQ(TextBox(window), large);
    resizeOuter(14, 34);
    EXPECT_EQ(TextBox(window), QRect(7, 7, 1, 1));
}

} // namespace
