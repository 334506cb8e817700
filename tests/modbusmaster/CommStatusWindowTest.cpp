// The status window: its panels, the counter reset and the pause button.
#include "tests/support/WindowTestSupport.h"

#include "modbusmaster/windows/CommStatusWindow.h"
#include "platform/YieldWait.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace
{

// Panel text can lag the shared state it shows, so tests poll for it for up to this many
// milliseconds.
constexpr int WaitMs = 10000;

class StatusWindow : public ControlWindowsTest
{
protected:
    // Opens the status window through ControlWindows and returns the instance that ExistingStatus
    // reports.
    CommStatusWindow &Show()
    {
        ControlWindows::Muestra();
        CommStatusWindow *status = ControlWindows::ExistingStatus();
        EXPECT_NE(status, nullptr);
        return *status;
    }

    // Reads the text of the label whose object name is Panel plus the number, so 2 finds "Panel2";
    // the window must be open.
    static QString Panel(int number)
    {
        return ControlWindows::ExistingStatus()
            ->findChild<QLabel *>(QStringLiteral("Panel%1").arg(number))
            ->text();
    }

    static bool WaitForPanel(int number, const QString &text)
    {
        // YieldWhile keeps yielding while the panel differs and gives true once it matches within
        // WaitMs.
        return YieldWhile([number, &text] { return Panel(number) != text; }, WaitMs);
    }

    static void Press(const char *button)
    {
        QTest::mouseClick(ControlWindows::ExistingStatus()->findChild<QPushButton *>(button), Qt::LeftButton);
    }
};

TEST_F(StatusWindow, ShowsTheStateAndTwoCounters)
{
    // The four counters are transmitted, received, lost and CRC errors, as the reset test's checks
    // show.
    declara().counters = TrafficCounters{9, 5, 3, 2};
    CommStatusWindow &status = Show();
    EXPECT_EQ(status.windowTitle(), "Status Communication");
    EXPECT_TRUE(declara().Muestra_Abierta);
    EXPECT_TRUE(WaitForPanel(1, "Communication: Offline"));
    EXPECT_EQ(Panel(2), "Received:  5");
    EXPECT_EQ(Panel(3), "Lost:  3");
    EXPECT_EQ(Panel(4), "");

    // Only the shared flag changes, and panel 1 must still follow it.
    declara().Comunicacion_Activa = true;
    EXPECT_TRUE(WaitForPanel(1, "Communication: Online"));
}

TEST_F(StatusWindow, ResetsOnlyTheReceivedAndLostCounters)
{
    declara().counters = TrafficCounters{9, 5, 3, 2};
    Show();
    Press("BOT_Reset_Counters");
    EXPECT_EQ(declara().counters.Recibidos_puerto, 0);
    EXPECT_EQ(declara().counters.Perdidos_puerto, 0);
    EXPECT_EQ(declara().counters.Transmitidos_puerto, 9);
    EXPECT_EQ(declara().counters.Errores_CRC, 2);
    EXPECT_TRUE(WaitForPanel(2, "Received:  0"));
    EXPECT_EQ(Panel(3), "Lost:  0");
}

// The pause state outlives the window; the caption starts as "Pause" at every opening.
TEST_F(StatusWindow, PauseOnlyChangesItsCaption)
{
    Show();
    auto *pause = ControlWindows::ExistingStatus()->findChild<QPushButton *>("BOT_Pause");
    EXPECT_EQ(pause->text(), "Pause");
    Press("BOT_Pause");
    EXPECT_EQ(pause->text(), "Start");
    EXPECT_TRUE(declara().Muestra_Pausa);

    // Command1 closes the window, and the deferred delete must run before ExistingStatus reads
    // null.
    Press("Command1");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ControlWindows::ExistingStatus(), nullptr);
    Show();
    pause = ControlWindows::ExistingStatus()->findChild<QPushButton *>("BOT_Pause");
    EXPECT_EQ(pause->text(), "Pause");
    EXPECT_TRUE(declara().Muestra_Pausa);
    // A press flips Muestra_Pausa and sets the caption from the new state: true becomes false with
    // "Pause", then true again with "Start".
    Press("BOT_Pause");
    Press("BOT_Pause");
    EXPECT_EQ(pause->text(), "Start");
    EXPECT_TRUE(declara().Muestra_Pausa);
    Press("BOT_Pause");
    EXPECT_EQ(pause->text(), "Pause");
    EXPECT_FALSE(declara().Muestra_Pausa);
}

TEST_F(StatusWindow, ShowingItAgainKeepsTheOneWindow)
{
    CommStatusWindow &first = Show();
    // A second Show returns the same object rather than a new window.
    EXPECT_EQ(&Show(), &first);
    first.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ControlWindows::ExistingStatus(), nullptr);
}

} // namespace
