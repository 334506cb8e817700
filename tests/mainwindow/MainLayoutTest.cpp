// The main window's layout: a change of size goes to the bottom frame alone in height and to every
// part in width; the splitter bar, dragged with the left button, moves the border between the
// frames and stops 1000 twips short of the top and of the status bar.
#include "tests/support/Printers.h"

#include "mainwindow/MainLayout.h"
#include "runtime/Twips.h"

#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace
{

// The client area as designed: 6840 x 6285 twips above the status bar.
constexpr int DesignWidth = 456;
constexpr int DesignHeight = 419;

class Layout : public ::testing::Test
{
protected:
    // Shown, as a window's client area is: a hidden widget learns of its size only when shown.
    void SetUp() override
    {
        client.resize(DesignWidth, DesignHeight);
        client.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&client));
    }

    void Press(double y) { Mouse(QEvent::MouseButtonPress, y, Qt::LeftButton, Qt::LeftButton); }
    void Drag(double y, Qt::MouseButtons buttons = Qt::LeftButton)
    {
        Mouse(QEvent::MouseMove, y, Qt::NoButton, buttons);
    }
    void Release(double y) { Mouse(QEvent::MouseButtonRelease, y, Qt::LeftButton, Qt::NoButton); }

    void Mouse(QEvent::Type type, double y, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        const QPointF local(10, y);
        QMouseEvent event(type, local, bar->mapToGlobal(local), button, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(bar, &event);
    }

    QWidget client;
    QWidget *line = new QWidget(&client);
    QWidget *top = new QWidget(&client);
    QWidget *bar = new QWidget(&client);
    QWidget *bottom = new QWidget(&client);
    MainLayout layout{client, *line, *top, *bar, *bottom};
};

TEST_F(Layout, AsDesigned)
{
    EXPECT_EQ(top->geometry(), QRect(4, 4, 447, 127));
    EXPECT_EQ(bar->geometry(), QRect(4, 130, 447, 7));
    // The bottom frame reaches 80 twips short of the status bar.
    EXPECT_EQ(bottom->geometry(), QRect(4, 134, 447, 280));
    EXPECT_EQ(line->width(), DesignWidth);
    EXPECT_EQ(layout.LastBarTop, 130);
    EXPECT_EQ(bar->toolTip(), "Resize grids N/S");
}

TEST_F(Layout, TheTopFrameKeepsItsHeightAndTheBottomFrameTakesTheChange)
{
    client.resize(DesignWidth + 20, DesignHeight + 100);
    EXPECT_EQ(top->geometry(), QRect(4, 4, 467, 127));
    EXPECT_EQ(bar->geometry(), QRect(4, 130, 467, 7));
    EXPECT_EQ(bottom->geometry(), QRect(4, 134, 467, 380));
    EXPECT_EQ(line->width(), DesignWidth + 20);

    // Too small for the bottom frame: it shrinks to nothing, and comes back as it was.
    client.resize(DesignWidth, 100);
    EXPECT_EQ(top->height(), 127);
    EXPECT_EQ(bottom->height(), 0);
    client.resize(DesignWidth, DesignHeight);
    EXPECT_EQ(bottom->geometry(), QRect(4, 134, 447, 280));
}

TEST_F(Layout, TheLayoutTellsThatItRuns)
{
    bool seen = false;
    struct Watcher : QObject {
        const MainLayout &layout;
        bool &seen;
        Watcher(const MainLayout &l, bool &s) : layout(l), seen(s) {}
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Resize)
                seen = layout.Resizing();
            return false;
        }
    } watcher(layout, seen);
    bottom->installEventFilter(&watcher);
    client.resize(DesignWidth, DesignHeight + 50);
    EXPECT_TRUE(seen);
    EXPECT_FALSE(layout.Resizing());
}

TEST_F(Layout, DraggingTheBarMovesTheBorderBetweenTheFrames)
{
    // The bar's top goes where the pointer is.
    Press(3);
    Drag(50);
    EXPECT_EQ(bar->y(), 180);
    EXPECT_EQ(top->height(), 127); // the frames follow when the button is released
    Release(3);
    EXPECT_EQ(top->geometry(), QRect(4, 4, 447, 177));
    EXPECT_EQ(bottom->geometry(), QRect(4, 184, 447, 230));
    EXPECT_EQ(bar->y(), 180);
    EXPECT_EQ(layout.LastBarTop, 180);

    // A resize afterwards keeps the new border.
    client.resize(DesignWidth, DesignHeight + 10);
    EXPECT_EQ(top->height(), 177);
    EXPECT_EQ(bottom->geometry(), QRect(4, 184, 447, 240));
}

TEST_F(Layout, TheBarStops1000TwipsShortOfTheTopAndOfTheStatusBar)
{
    const double stop = 1000.0 / TwipsPerPixel;
    Press(3);
    Drag(-500);
    EXPECT_EQ(bar->y(), qRound(stop));
    Drag(1000);
    EXPECT_EQ(bar->y(), qRound(DesignHeight - stop));
    Release(0);
    EXPECT_EQ(top->height(), 127 + qRound(DesignHeight - stop) - 130);
    EXPECT_DOUBLE_EQ(layout.LastBarTop, DesignHeight - stop);
}

TEST_F(Layout, OnlyTheLeftButtonAloneDragsTheBar)
{
    Press(3);
    Drag(53, Qt::RightButton);
    Drag(53, Qt::LeftButton | Qt::RightButton);
    Drag(53, Qt::NoButton);
    Release(3);
    EXPECT_EQ(bar->y(), 130);
    EXPECT_EQ(top->height(), 127);
}

} // namespace
