// The tool's message box: what each style shows, which button Enter presses, the close box, a box
// asked for while another waits, and room for every text at the user's font.
#include "tests/support/Printers.h"

#include "mainwindow/Msgb.h"
#include "mainwindow/MsgbOnScreen.h"
#include "platform/MsgbStyle.h"
#include "platform/YieldWait.h"
#include "tests/support/ShownFont.h"

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace
{

constexpr int WaitMs = 10000;

struct StyleCase {
    std::int16_t style;
    const char *icons; // C critical, E exclamation, Q question, I information
    std::array<const char *, 3> captions;
    std::array<std::int16_t, 3> answers;
};

void PrintTo(const StyleCase &row, std::ostream *out)
{
    *out << "style " << row.style;
}

class StyleDecoding : public ::testing::TestWithParam<StyleCase>
{
};

QString IconsOf(const MsgbLook &look)
{
    QString icons;
    icons += look.critical ? "C" : "";
    icons += look.exclamation ? "E" : "";
    icons += look.question ? "Q" : "";
    icons += look.information ? "I" : "";
    return icons;
}

TEST_P(StyleDecoding, ShowsTheIconsAndButtonsOfItsParts)
{
    const StyleCase &row = GetParam();
    const MsgbLook look = DecodeMsgbStyle(row.style);
    EXPECT_EQ(IconsOf(look), row.icons);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(look.buttons[i].caption, row.captions[i]) << "BOT_" << i + 1;
        EXPECT_EQ(look.buttons[i].answer, row.answers[i]) << "BOT_" << i + 1;
    }

    // The box shows what the decoding says.
    const Msgb box(row.style, "Text", "Quorvex");
    const std::pair<const char *, bool> icons[] = {{"IMG_Critical", look.critical},
                                                   {"IMG_Exclamation", look.exclamation},
                                                   {"IMG_Question", look.question},
                                                   {"IMG_information", look.information}};
    for (const auto &[name, shown] : icons)
        EXPECT_EQ(box.findChild<QLabel *>(name)->isVisibleTo(&box), shown) << name;
    for (int i = 0; i < 3; ++i) {
        const QPushButton *button = box.findChild<QPushButton *>(QStringLiteral("BOT_%1").arg(i + 1));
        EXPECT_EQ(button->text(), row.captions[i]);
        EXPECT_EQ(button->isVisibleTo(&box), row.answers[i] != 0);
    }
    EXPECT_EQ(box.Answer(), MsgbCode::Cancel);
}

INSTANTIATE_TEST_SUITE_P(Styles, StyleDecoding,
                         ::testing::Values(StyleCase{0, "", {"", "Ok", ""}, {0, 1, 0}},
                                           StyleCase{16, "C", {"", "Ok", ""}, {0, 1, 0}},
                                           StyleCase{35, "Q", {"Yes", "No", "Cancel"}, {6, 7, 2}},
                                           StyleCase{36, "Q", {"Yes", "No", ""}, {6, 7, 0}},
                                           StyleCase{64, "I", {"", "Ok", ""}, {0, 1, 0}},
                                           StyleCase{48, "E", {"", "Ok", ""}, {0, 1, 0}},
                                           StyleCase{1, "", {"", "Ok", "Cancel"}, {0, 1, 2}},
                                           StyleCase{2, "", {"Abort", "Retry", "Ignore"}, {3, 4, 5}},
                                           StyleCase{5 + 48, "E", {"", "Retry", "Cancel"}, {0, 4, 2}},
                                           // The default-button values are taken off and change nothing.
                                           StyleCase{256 + 35, "Q", {"Yes", "No", "Cancel"}, {6, 7, 2}},
                                           StyleCase{512 + 4, "", {"Yes", "No", ""}, {6, 7, 0}},
                                           StyleCase{768 + 16, "C", {"", "Ok", ""}, {0, 1, 0}},
                                           // Thresholds one after the other: two icons.
                                           StyleCase{64 + 16 + 4, "CI", {"Yes", "No", ""}, {6, 7, 0}},
                                           // A remainder that is no button group: the single Ok.
                                           StyleCase{6, "", {"", "Ok", ""}, {0, 1, 0}},
                                           StyleCase{15, "", {"", "Ok", ""}, {0, 1, 0}},
                                           StyleCase{32 + 9, "Q", {"", "Ok", ""}, {0, 1, 0}},
                                           StyleCase{-1, "", {"", "Ok", ""}, {0, 1, 0}}));

// Runs `act` on the modal box once it is shown and active, from inside its wait.
void WhenTheBoxShows(const std::function<void(QWidget &box)> &act)
{
    QTimer::singleShot(0, [act] {
        QWidget *box = nullptr;
        EXPECT_TRUE(YieldWhile(
            [&box] {
                box = QApplication::activeModalWidget();
                return !box || !box->isActiveWindow();
            },
            WaitMs));
        if (box)
            act(*box);
    });
}

TEST(MsgbOnScreen, EnterAtOnceAnswersWithTheSecondButton)
{
    MsgbOnScreen msgb;
    QString focused;
    WhenTheBoxShows([&focused](QWidget &box) {
        QWidget *focus = QApplication::focusWidget();
        focused = focus ? focus->objectName() : QString();
        QTest::keyClick(focus ? focus : &box, Qt::Key_Return);
    });
    EXPECT_EQ(msgb.FUN_Show_Msgb("Do you want to save this file?", 35, "Quorvex"), MsgbCode::No);
    EXPECT_EQ(focused, "BOT_2");
    EXPECT_EQ(msgb.MsgbAnswer, MsgbCode::No);
}

TEST(MsgbOnScreen, TheCloseBoxAnswersCancel)
{
    MsgbOnScreen msgb;
    QString caption;
    QString text;
    WhenTheBoxShows([&](QWidget &box) {
        caption = box.windowTitle();
        text = box.findChild<QLabel *>("TXT_Mensaje")->text();
        box.close();
    });
    EXPECT_EQ(msgb.FUN_Show_Msgb("Do you want to save this file?", 36, "Quorvex"), MsgbCode::Cancel);
    EXPECT_EQ(caption, "Quorvex");
    EXPECT_EQ(text, "Do you want to save this file?");
    EXPECT_EQ(msgb.MsgbAnswer, MsgbCode::Cancel);
}

// A timer asks a question while a box waits: the second box is a box of its own, and its answer
// is not the first box's.
TEST(MsgbOnScreen, ABoxOpenedWhileAnotherWaitsAnswersForItselfOnly)
{
    MsgbOnScreen msgb;
    std::int16_t inner = 0;
    WhenTheBoxShows([&](QWidget &outer) {
        WhenTheBoxShows([&outer](QWidget &box) {
            EXPECT_NE(&box, &outer);
            QTest::mouseClick(box.findChild<QPushButton *>("BOT_1"), Qt::LeftButton);
        });
        inner = msgb.FUN_Show_Msgb("Inner", 36, "Quorvex");
        outer.close();
    });
    EXPECT_EQ(msgb.FUN_Show_Msgb("Outer", 35, "Quorvex"), MsgbCode::Cancel);
    EXPECT_EQ(inner, MsgbCode::Yes);
    EXPECT_EQ(msgb.MsgbAnswer, MsgbCode::Cancel);
}

TEST(Msgb, TabGoesFromTheSecondButtonToTheFirstAndThenTheThird)
{
    Msgb box(35, "Text", "Quorvex");
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
    QStringList order;
    for (int i = 0; i < 4; ++i) {
        order << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(order, QStringList({"BOT_2", "BOT_1", "BOT_3", "BOT_2"}));
}

// Room for the texts, at the fonts of ShownFont.h.
class WholeTexts : public ::testing::TestWithParam<ShownFont>
{
protected:
    void SetUp() override { ASSERT_TRUE(UseFont(GetParam())); }

    void TearDown() override { QApplication::setFont(applicationFont_); }

    const QFont applicationFont_ = QApplication::font();
};

// What of the box's texts is cut: a label or button too small for its text, or reaching out of
// the box, or two controls over each other.
QStringList CutTexts(const Msgb &box)
{
    QStringList cut;
    const QLabel &label = *box.findChild<QLabel *>("TXT_Mensaje");
    const QRect needed =
        label.fontMetrics().boundingRect(label.contentsRect(), Qt::TextWordWrap, label.text());
    if (!label.contentsRect().contains(needed))
        cut << QStringLiteral("TXT_Mensaje needs %1x%2").arg(needed.width()).arg(needed.height());
    std::vector<const QWidget *> controls{&label};
    for (int i = 1; i <= 3; ++i) {
        const QPushButton &button = *box.findChild<QPushButton *>(QStringLiteral("BOT_%1").arg(i));
        const QSize hint = button.sizeHint();
        if (button.width() < hint.width() || button.height() < hint.height())
            cut << QStringLiteral("%1 needs %2x%3")
                       .arg(button.objectName())
                       .arg(hint.width())
                       .arg(hint.height());
        controls.push_back(&button);
    }
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (!box.rect().contains(controls[i]->geometry()))
            cut << controls[i]->objectName() + QStringLiteral(" reaches out of the box");
        for (std::size_t j = i + 1; j < controls.size(); ++j)
            if (controls[i]->geometry().intersects(controls[j]->geometry()))
                cut << controls[i]->objectName() + QStringLiteral(" lies over ") + controls[j]->objectName();
    }
    return cut;
}

TEST_P(WholeTexts, ShortLongAndUnbreakableTexts)
{
    const QString texts[] = {
        "Do you want to save this file?",
        QString("The Quorvex can't write the file, please verify the read only properties... ").repeated(8),
        "The file /home/someone/Documents/Controllers/Plant north/line 4/" + QString(60, 'W') +
            ".QELT200 is missing",
    };
    for (const QString &text : texts) {
        Msgb box(2 + 48, text, "Quorvex"); // the widest captions
        EXPECT_EQ(CutTexts(box), QStringList()) << text.toStdString();
        // The design is the least the box has.
        EXPECT_GE(box.width(), 440);
        EXPECT_GE(box.height(), 130);
    }
}

// The application's own font, the tool's sizes in the usual sans-serif font, GNOME's Cantarell 11
// and a large one.
INSTANTIATE_TEST_SUITE_P(
    Fonts, WholeTexts,
    ::testing::Values(ShownFont{"Application", nullptr, 0}, ShownFont{"Sans8", "Sans Serif", 8},
                      ShownFont{"Sans11", "Sans Serif", 11}, ShownFont{"Cantarell11", "Cantarell", 11},
                      ShownFont{"Sans20", "Sans Serif", 20}),
    [](const ::testing::TestParamInfo<ShownFont> &row) { return std::string(row.param.name); });

} // namespace
