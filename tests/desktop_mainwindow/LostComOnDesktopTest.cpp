// The lost-communication notice under a real window manager: its title bar shows the caption whole
// at each of the fonts a user may have.
#include "tests/support/ShownFont.h"
#include "tests/support/WindowManagerSync.h"

#include "transfer/online/LostCom.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLayout>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <utility>

namespace
{

constexpr int WaitMs = 5000;

// The title bar of the shown window as the screen shows it, once the window manager has framed it
// and made it the active window and the bar stays as drawn. The frame's extents are the ones the
// window manager gives the window (_NET_FRAME_EXTENTS).
QImage TitleBar(QWidget &window)
{
    window.show();
    window.activateWindow();
    const QWindow *handle = window.windowHandle();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return handle && handle->isExposed() && handle->frameMargins().top() > 0 &&
                   window.isActiveWindow();
        },
        WaitMs));
    LetTheWindowManagerCatchUp(2, WaitMs);
    const auto grab = [handle] {
        const QRect frame = handle->frameGeometry();
        return QGuiApplication::primaryScreen()
            ->grabWindow(0, frame.x(), frame.y(), frame.width(), handle->frameMargins().top())
            .toImage();
    };
    QImage bar = grab();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const QImage again = grab();
            return std::exchange(bar, again) == again;
        },
        WaitMs));
    return bar;
}

// The caption as a bar wider than it draws it: the columns between `from` and `to` where any row
// shows other than that row's background, which it has at `from` (the caption stands between the
// window's icon and its buttons).
QImage Caption(const QImage &bar, int from, int to)
{
    const auto drawn = [&](int x) {
        for (int y = 0; y < bar.height(); ++y) {
            if (bar.pixel(x, y) != bar.pixel(from, y))
                return true;
        }
        return false;
    };
    int first = from;
    while (first < to && !drawn(first))
        ++first;
    int last = to;
    while (last > first && !drawn(last))
        --last;
    return bar.copy(first, 0, last - first + 1, bar.height());
}

// The picture appears somewhere along the bar, wherever the window manager put the caption.
bool Shows(const QImage &bar, const QImage &caption)
{
    for (int x = 0; x + caption.width() <= bar.width(); ++x) {
        if (bar.height() == caption.height() && bar.copy(x, 0, caption.width(), caption.height()) == caption)
            return true;
    }
    return false;
}

// Where a failed comparison leaves its pictures, named in the failure.
QString KeepPictures(const QString &font, const QImage &notice, const QImage &wide)
{
    QTemporaryDir kept(QDir::tempPath() + QStringLiteral("/LostComCaption-XXXXXX"));
    kept.setAutoRemove(false);
    notice.save(kept.filePath(font + QStringLiteral("-notice.png")));
    wide.save(kept.filePath(font + QStringLiteral("-wide.png")));
    return kept.path();
}

class LostComOnDesktop : public ::testing::TestWithParam<ShownFont>
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run through tests/desktop/on_desktop.sh";
        ASSERT_TRUE(UseFont(GetParam()));
    }

    void TearDown() override { QApplication::setFont(applicationFont_); }

    const QFont applicationFont_ = QApplication::font();
};

// The notice's title bar shows the caption as a bar three times as wide shows it: the window manager
// neither cuts it short nor shortens it in the middle.
TEST_P(LostComOnDesktop, TheTitleBarShowsTheCaptionWhole)
{
    QWidget owner;
    LostCom notice(owner);
    const QImage noticeBar = TitleBar(notice);
    notice.close();

    LostCom wide(owner);
    wide.layout()->setSizeConstraint(QLayout::SetNoConstraint);
    wide.setFixedSize(notice.width() * 3, notice.height());
    const QImage wideBar = TitleBar(wide);

    const QImage caption = Caption(wideBar, wideBar.width() / 4, wideBar.width() * 3 / 4);
    ASSERT_GT(caption.width(), 1);
    EXPECT_TRUE(Shows(noticeBar, caption))
        << "the notice is " << notice.width() << " px wide, its caption " << caption.width()
        << "; pictures in "
        << KeepPictures(QString::fromLatin1(GetParam().name), noticeBar, wideBar).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Fonts, LostComOnDesktop,
                         ::testing::Values(ShownFont{"Cantarell11", "Cantarell", 11},
                                           ShownFont{"DejaVu9", "DejaVu Sans", 9}),
                         [](const ::testing::TestParamInfo<ShownFont> &row) {
                             return std::string(row.param.name);
                         });

} // namespace
