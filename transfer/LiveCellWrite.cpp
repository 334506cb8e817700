/*
 * Writes one edited settings cell to the controller while online. PRO_Write_Cell_Value keeps the
 * grid disabled and the waiting flag set for the whole write. It colours the cell as writing and
 * waits for any forced write already pending. It then takes the target from the register store and
 * hands it to Send, which forces one register and waits. ShowOutcome colours the cell and reports
 * in the status panel. The Forcing flag is shared by reference with the caller and is refreshed
 * and waited on here.
 */
#include "transfer/LiveCellWrite.h"

#include "modbusmaster/VarbexInterface.h"
#include "model/records/Declara_Quorvex.h"
#include "platform/FlexGrid.h"
#include "platform/MsgbSeam.h"
#include "platform/MsgbStyle.h"
#include "platform/ProductName.h"
#include "platform/YieldWait.h"
#include "transfer/ForcedWriteWait.h"
#include "transfer/LiveWriteHold.h"
#include "transfer/WriteCell.h"
#include "values/EditedCell.h"

#include <QLabel>

namespace
{

// Pause taken after each forced write's wait, before the error flag is read.
constexpr int PauseMs = 500;

QString WriteStatus(const QString &value, const QString &Address, const char *state)
{
    return QStringLiteral("Write: %1 @%2 ...%3").arg(value, Address, QLatin1String(state));
}

} // namespace

LiveCellWrite::LiveCellWrite(Declara_Quorvex &Declara, _Varbex &Varbex, const RegisterSource &store,
                             FlexGrid &FLX_Settings, const FlexGrid &FLX_Configuration, QLabel &PanelStatus,
                             MsgbSeam &msgb, bool &Forcing, bool &waiting)
    : Declara_(Declara), Varbex_(Varbex), store_(store), FLX_Settings_(FLX_Settings),
      FLX_Configuration_(FLX_Configuration), PanelStatus_(PanelStatus), msgb_(msgb), Forcing_(Forcing),
      waiting_(waiting)
{
}

void LiveCellWrite::PRO_Write_Cell_Value(const CellWrite &write)
{
    // The model cell sits at grid column Col + 1; a write to a position with no data cell does
    // nothing.
    if (!HasDataCell(Declara_.Model, write.Field, write.Row, write.Col + 1))
        return;
    const QString Address = Declara_.Model.Fields(write.Field).Cells(write.Row, write.Col + 1).Address;
    {
        // Scoped, so the hold's destructor re-enables the grid before the refocus below; a
        // disabled widget takes no focus.
        const LiveWriteHold hold(FLX_Settings_, waiting_);
        Forcing_ = Varbex_.FUN_Forzando_analoga();
        Varbex_.PRO_online();
        CellOf(write).Colour(Declara_.BCKGRND_WRITTINGCOMM, Declara_.TXT_WRITTINGCOMM);
        // A write still pending from elsewhere goes first: the target may merge with what it wrote.
        AwaitForcedWrite(Varbex_, Forcing_);
        const WriteTarget target = write.Target(store_);
        ShowOutcome(write, target, Send(write, target, Address), Address);
    }
    // Only on request and only while the grid still shows the block; the written column becomes
    // current again.
    if (write.Reselect && CellOf(write).Shown()) {
        FLX_Settings_.setCol(write.Col);
        FLX_Settings_.setFocus();
    }
}

LiveCellWrite::Outcome LiveCellWrite::Send(const CellWrite &write, const WriteTarget &target,
                                           const QString &Address)
{
    // With no register to write, a refusal text is shown as information and an empty one stays
    // silent; both end as NotWritten.
    if (!target.target) {
        if (!target.refusal.isEmpty())
            msgb_.FUN_Show_Msgb(target.refusal, MsgbStyle::Information, ProductName);
        return Outcome::NotWritten;
    }
    if (write.ShowPending)
        PanelStatus_.setText(WriteStatus(target.MessageValue, Address, "Pending"));
    Varbex_.Forza_Single_Analoga_1(Declara_.SlaveNumber, target.target->Register, target.target->Value);
    const bool ended = AwaitForcedWrite(Varbex_, Forcing_);
    YieldFor(PauseMs);
    // Written only when the wait ended and the interface reports no forcing error; any other end
    // counts as Failed.
    return ended && !Varbex_.FUN_Error_Forzado() ? Outcome::Written : Outcome::Failed;
}

void LiveCellWrite::ShowOutcome(const CellWrite &write, const WriteTarget &target, Outcome outcome,
                                const QString &Address)
{
    if (outcome == Outcome::Written) {
        CellOf(write).Colour(Declara_.BCKGRND_MODIFIABLEVALUES, Declara_.TXT_MODIFIABLEVALUES);
        if (write.Success)
            write.Success();
        if (write.ShowCompleted) {
            // A CompletedValue, when set, replaces the value shown while pending.
            const QString value =
                target.CompletedValue.isEmpty() ? target.MessageValue : target.CompletedValue;
            PanelStatus_.setText(WriteStatus(value, Address, "Completed"));
        }
        return;
    }
    // The failure callback runs for both Failed and NotWritten, before the error colour is set.
    if (write.Failure)
        write.Failure();
    CellOf(write).Colour(Declara_.BCKGRND_ERRORWRITTINGCOMM, Declara_.TXT_ERRORWRITTINGCOMM);
    PanelStatus_.setText(
        WriteStatus(target.MessageValue, Address, outcome == Outcome::Failed ? "Failed" : "Not written"));
}

// A fresh WriteCell each call, so Shown() judges the grids as they stand at that moment.
WriteCell LiveCellWrite::CellOf(const CellWrite &write) const
{
    return {FLX_Settings_, FLX_Configuration_, write.Field, write.Row, write.Col};
}
