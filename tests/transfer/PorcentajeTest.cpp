// The progress dialog: reset at each start, Esc on either button, the Cancel question with the
// control paused for exactly as long as it is open, and a dialog that goes while the question is
// still open.
#include "transfer/progress/Porcentaje.h"
#include "mainwindow/StatusLineOnLabel.h"
#include "runtime/Twips.h"
#include "tests/support/AnsweringMsgb.h"
#include "tests/transfer/ScriptedVarbex.h"
#include "transfer/online/ConnectionState.h"
#include "transfer/progress/TransferCancel.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace
{

// A message box whose answer comes from a function run while the box is "open".
class AnsweringWith : public MsgbSeam
{
public:
    // Called each time the box is shown and must be set before then; whatever it does runs inside
    // the question, and its return value is the button code the caller receives.
    std::function<std::int16_t()> answer;
    std::int16_t FUN_Show_Msgb(const QString &, std::int16_t, const QString &) override { return answer(); }
};

// The dialog is declared last so that the window, control and message box it holds references to
// are built before it and destroyed after it.
class PorcentajeTest : public ::testing::Test
{
protected:
    QWidget window;
    ScriptedVarbex control;
    AnsweringMsgb msgb;
    Porcentaje dialog{window, control, msgb};
};

// The first run ends in the Ok state that Deshabilita_Cancelar leaves; the second Start must bring
// Cancel back, set the new text and range, and reset the bar.
TEST_F(PorcentajeTest, EachStartOffersCancelAgainWithTheBarAtZero)
{
    dialog.Start(QStringLiteral("Uploading data from the controller..."), 3);
    dialog.Step();
    dialog.Deshabilita_Cancelar();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(dialog.BOT_Cancel->isVisible());
    EXPECT_TRUE(dialog.Bot_Ok->isVisible());
    EXPECT_EQ(dialog.Progress_Bar->value(), 0);
    dialog.Bot_Ok_Click();
    EXPECT_FALSE(dialog.isVisible());

    dialog.Start(QStringLiteral("Downloading"), 5);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(dialog.BOT_Cancel->isVisible());
    EXPECT_FALSE(dialog.Bot_Ok->isVisible());
    EXPECT_EQ(dialog.Label1->text(), QStringLiteral("Downloading"));
    EXPECT_EQ(dialog.Progress_Bar->minimum(), 0);
    EXPECT_EQ(dialog.Progress_Bar->maximum(), 5);
    EXPECT_EQ(dialog.Progress_Bar->value(), 0);
    // Seven steps against a maximum of 5: the bar is expected to stop at 5 rather than run past
    // its range.
    for (int step = 0; step < 7; ++step)
        dialog.Step();
    EXPECT_EQ(dialog.Progress_Bar->value(), 5);
}

// Counts the paints a widget gets.
struct PaintCount : QObject {
    int paints = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        // A bool adds 0 or 1, so only paint events are counted; returning false lets every event
        // reach the bar as usual.
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

// A transfer steps once per value; its next request must not wait for the bar's paint.
TEST_F(PorcentajeTest, AStepIsPaintedByTheEventLoopNotAtOnce)
{
    dialog.Start(QStringLiteral("Downloading"), 4);
    // Flushes the paints caused by Start, so the counter only sees what the Step causes.
    QCoreApplication::processEvents();
    PaintCount count;
    dialog.Progress_Bar->installEventFilter(&count);
    dialog.Step();
    EXPECT_EQ(dialog.Progress_Bar->value(), 1);
    // Step sets the value but paints nothing by itself; the repaint waits for the next pass of the
    // event loop.
    EXPECT_EQ(count.paints, 0);
    QCoreApplication::processEvents();
    EXPECT_GE(count.paints, 1);
}

TEST_F(PorcentajeTest, FramelessAndCentredOnTheWindowWithRoomForItsWholeText)
{
    window.setGeometry(100, 100, 800, 600);
    const QString longText =
        QStringLiteral("Error. The controller does not respond, not even after every retry.");
    dialog.Start(longText, 1);
    EXPECT_TRUE(dialog.windowFlags() & Qt::FramelessWindowHint);
    // The minimum size is given in twips and divided by TwipsPerPixel into pixels.
    EXPECT_GE(dialog.width(), 4695 / TwipsPerPixel);
    EXPECT_GE(dialog.height(), 1245 / TwipsPerPixel);
    EXPECT_GE(dialog.Label1->width(), dialog.Label1->sizeHint().width());
    EXPECT_LE(dialog.Label1->geometry().right(), dialog.width());
    // The centres may differ by up to 2 pixels in Manhattan distance, which allows for rounding
    // when sizes are halved.
    EXPECT_LE((dialog.geometry().center() - window.geometry().center()).manhattanLength(), 2);
    // The transfers disable the window, not the dialog.
    window.setEnabled(false);
    EXPECT_TRUE(dialog.BOT_Cancel->isEnabled());
}

TEST_F(PorcentajeTest, EscOnCancelAsksTheQuestionAndEscOnOkCloses)
{
    dialog.Start(QStringLiteral("Uploading"), 3);
    // While Cancel is shown, Esc asks the Cancel question once and leaves the dialog open.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    ASSERT_EQ(msgb.shown.size(), 1u);
    EXPECT_EQ(msgb.shown[0].text,
              QStringLiteral("The transfer is not complete. Do you want to abort anyway?"));
    EXPECT_EQ(msgb.shown[0].style, 36);
    EXPECT_EQ(msgb.shown[0].caption, QStringLiteral("Quorvex"));
    EXPECT_TRUE(dialog.isVisible());

    // Once only Ok is shown, Esc acts as Ok: no second question, and the dialog hides.
    dialog.Deshabilita_Cancelar();
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_EQ(msgb.shown.size(), 1u);
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(PorcentajeTest, TheControlPausesWhileTheQuestionIsOpenAndOnlyYesCancels)
{
    ConnectionState link;
    QLabel PanelStatus;
    StatusLineOnLabel status{PanelStatus};
    // Each answer is tried in turn, and only Yes may set CancelTransfer.
    for (std::int16_t answer : {MsgbCode::No, MsgbCode::Cancel, MsgbCode::Yes}) {
        SCOPED_TRACE(answer);
        // The control belongs to the fixture and keeps its calls across rounds, so they are
        // cleared before each answer is tried.
        control.calls.clear();
        AnsweringWith box;
        QStringList callsWhileOpen;
        // A snapshot taken while the box is open: the pause has been noted and the continue has
        // not.
        box.answer = [&] {
            callsWhileOpen = control.calls;
            return answer;
        };
        Porcentaje asking(window, control, box);
        // cancelAsked watches this dialog, so its CancelTransfer flag shows whether the answer
        // became a confirmation.
        TransferCancel cancelAsked(link, window, asking, status, [] {});
        asking.Start(QStringLiteral("Uploading"), 3);
        asking.BOT_Cancel->click();
        EXPECT_EQ(callsWhileOpen, QStringList{"PRO_Pausa_Comunicacion"});
        EXPECT_EQ(control.calls, (QStringList{"PRO_Pausa_Comunicacion", "PRO_Continua_Comunicacion"}));
        EXPECT_EQ(cancelAsked.CancelTransfer, answer == MsgbCode::Yes);
        // Even after Yes the dialog stays up; it is hidden later, when the transfer checks the
        // cancel (see FUN_Transfer_Cancelled below).
        EXPECT_TRUE(asking.isVisible());
    }
}

TEST_F(PorcentajeTest, ADialogClosedOrGoneUnderTheQuestionStillEndsThePause)
{
    AnsweringWith box;
    auto *asking = new Porcentaje(window, control, box);
    // Counts CancelConfirmed emissions, to show that a Yes still counts after the dialog has
    // closed under the question.
    QSignalSpy confirmed(asking, &Porcentaje::CancelConfirmed);
    // The upload completes while the box is open: the dialog closes under it.
    box.answer = [&] {
        asking->Unload();
        return MsgbCode::Yes;
    };
    asking->Start(QStringLiteral("Uploading"), 3);
    asking->BOT_Cancel_Click();
    EXPECT_FALSE(asking->isVisible());
    EXPECT_EQ(confirmed.size(), 1);

    // The window goes altogether.
    delete asking;
    control.calls.clear();
    box.answer = [&] {
        // The lambda captures `asking` by reference, so it deletes the dialog made just below
        // while BOT_Cancel_Click is still running on it; the check is only that the pause is
        // matched by a continue.
        delete asking;
        return MsgbCode::Yes;
    };
    asking = new Porcentaje(window, control, box);
    asking->Start(QStringLiteral("Uploading"), 3);
    asking->BOT_Cancel_Click();
    EXPECT_EQ(control.calls, (QStringList{"PRO_Pausa_Comunicacion", "PRO_Continua_Comunicacion"}));
}

TEST_F(PorcentajeTest, TransferCancelledOnlyOnceCancelIsConfirmed)
{
    for (bool IsUpload : {true, false}) {
        SCOPED_TRACE(IsUpload);
        ConnectionState link;
        QLabel PanelStatus;
        StatusLineOnLabel status{PanelStatus};
        QStringList steps;
        // The disconnect callback checks that the running transfer was already reset to None
        // before it is called.
        TransferCancel cancel(link, window, dialog, status, [&] {
            steps << QStringLiteral("MNU_Disconnect_Click");
            EXPECT_EQ(link.Running, ConnectionState::Transfer::None);
        });
        link.Running = ConnectionState::Transfer::Upload;
        window.setEnabled(false);
        dialog.Start(QStringLiteral("Uploading"), 3);

        // Starts as true so the call is seen to write false when nothing has been confirmed.
        bool Cancelled = true;
        cancel.FUN_Transfer_Cancelled(IsUpload, Cancelled);
        EXPECT_FALSE(Cancelled);
        EXPECT_TRUE(steps.isEmpty());
        EXPECT_EQ(link.Running, ConnectionState::Transfer::Upload);

        // Emitting the signal directly marks the cancel as confirmed without going through the
        // message box.
        emit dialog.CancelConfirmed();
        cancel.FUN_Transfer_Cancelled(IsUpload, Cancelled);
        EXPECT_TRUE(Cancelled);
        EXPECT_EQ(steps, QStringList{"MNU_Disconnect_Click"});
        EXPECT_EQ(link.Running, ConnectionState::Transfer::None);
        EXPECT_FALSE(dialog.isVisible());
        // The status text follows IsUpload, not link.Running, which is Upload in both rounds.
        EXPECT_EQ(PanelStatus.text(), IsUpload ? "Upload cancelled..." : "Download cancelled...");
        EXPECT_TRUE(window.isEnabled());
        // The flag stays until the next transfer clears it.
        EXPECT_TRUE(cancel.CancelTransfer);
    }
}

} // namespace
