/*
 * Writes one committed cell to the controller as a single-register write. PRO_Write_Cell_Value
 * looks up the cell's address, holds the grid, lets any pending forced write finish, asks the edit
 * for its typed target, sends it through Send, then colours the cell and reports the result
 * through ShowOutcome. The hold is scoped so the grid takes input again before the column is
 * reselected. Every cell reference goes through CellOf, which addresses the grid by block, row and
 * column.
 */
#include "transfer/online/LiveCellWrite.h"

#include "modbusmaster/VarbexInterface.h"
#include "model/records/Declara_Quorvex.h"
#include "transfer/online/ForcedWriteWait.h"
#include "transfer/online/LiveWriteHold.h"
#include "transfer/online/WriteCell.h"
#include "values/editing/EditedCell.h"
#include "values/grid/StatusLine.h"

namespace
{

QString WriteStatus(const QString &value, const QString &Address, const char *state)
{
    return QStringLiteral("Write: %1 @%2 ...%3").arg(value, Address, QLatin1String(state));
}

} // namespace

LiveCellWrite::LiveCellWrite(const LiveWriteParts &parts) : parts_(parts) {}

LiveWriteOutcome LiveCellWrite::PRO_Write_Cell_Value(const CellWrite &write)
{
    // Grid columns count from 0 and the model's from 1, hence Col + 1; a cell without data returns
    // a default-built outcome with nothing coloured or sent.
    if (!HasDataCell(parts_.Declara.Model, write.Field, write.Row, write.Col + 1))
        return {};
    const QString Address = parts_.Declara.Model.Fields(write.Field).Cells(write.Row, write.Col + 1).Address;
    LiveWriteOutcome outcome;
    {
        const LiveWriteHold hold(parts_.grid, parts_.waiting);
        parts_.Forcing = parts_.Varbex.FUN_Forzando_analoga();
        parts_.Varbex.PRO_online();
        CellOf(write).Colour(CellColour::Writing);
        // A write still pending from elsewhere goes first: the target may merge with what it wrote.
        AwaitForcedWrite(parts_.Varbex, parts_.Forcing);
        const TypedTarget target = write.Target(parts_.store);
        // The refusal and the model text go into the outcome whatever Send returns.
        outcome = {Send(write, target.write, Address), target.write.refusal, target.ModelText};
        ShowOutcome(write, target.write, outcome.result, Address);
    }
    // Reselection waits until the hold is released, and happens only while the cell's block is
    // shown.
    if (write.Reselect && CellOf(write).Shown())
        parts_.grid.Reselect(write.Col);
    return outcome;
}

LiveCellWrite::Result LiveCellWrite::Send(const CellWrite &write, const WriteTarget &target,
                                          const QString &Address)
{
    // A target without a register is refused without contacting the control.
    if (!target.target)
        return Result::Refused;
    if (write.ShowPending)
        parts_.status.Show(WriteStatus(target.MessageValue, Address, "Pending"));
    parts_.Varbex.Forza_Single_Analoga_1(parts_.Declara.SlaveNumber, target.target->Register,
                                         target.target->Value);
    return AwaitLiveWrite(parts_.Varbex, parts_.Forcing) ? Result::Written : Result::Failed;
}

void LiveCellWrite::ShowOutcome(const CellWrite &write, const WriteTarget &target, Result result,
                                const QString &Address)
{
    if (result == Result::Written) {
        CellOf(write).Colour(CellColour::Modifiable);
        // CompletedValue, when set, replaces MessageValue in the Completed message only.
        if (write.ShowCompleted) {
            const QString value =
                target.CompletedValue.isEmpty() ? target.MessageValue : target.CompletedValue;
            parts_.status.Show(WriteStatus(value, Address, "Completed"));
        }
        return;
    }
    CellOf(write).Colour(CellColour::WriteFailed);
    parts_.status.Show(
        WriteStatus(target.MessageValue, Address, result == Result::Failed ? "Failed" : "Not written"));
}

WriteCell LiveCellWrite::CellOf(const CellWrite &write) const
{
    return {parts_.grid, write.Field, write.Row, write.Col};
}
