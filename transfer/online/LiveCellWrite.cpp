#include "transfer/online/LiveCellWrite.h"

#include "modbusmaster/VarbexInterface.h"
#include "model/records/Declara_Quorvex.h"
#include "platform/YieldWait.h"
#include "transfer/online/ForcedWriteWait.h"
#include "transfer/online/LiveWriteHold.h"
#include "transfer/online/WriteCell.h"
#include "values/editing/EditedCell.h"
#include "values/grid/StatusLine.h"

namespace
{

constexpr int PauseMs = 500;

QString WriteStatus(const QString &value, const QString &Address, const char *state)
{
    return QStringLiteral("Write: %1 @%2 ...%3").arg(value, Address, QLatin1String(state));
}

} // namespace

LiveCellWrite::LiveCellWrite(Declara_Quorvex &Declara, _Varbex &Varbex, const RegisterSource &store,
                             SettingsGridView &grid, StatusLine &status, bool &Forcing, bool &waiting)
    : Declara_(Declara), Varbex_(Varbex), store_(store), grid_(grid), status_(status), Forcing_(Forcing),
      waiting_(waiting)
{
}

LiveWriteOutcome LiveCellWrite::PRO_Write_Cell_Value(const CellWrite &write)
{
    if (!HasDataCell(Declara_.Model, write.Field, write.Row, write.Col + 1))
        return {};
    const QString Address = Declara_.Model.Fields(write.Field).Cells(write.Row, write.Col + 1).Address;
    LiveWriteOutcome outcome;
    {
        const LiveWriteHold hold(grid_, waiting_);
        Forcing_ = Varbex_.FUN_Forzando_analoga();
        Varbex_.PRO_online();
        CellOf(write).Colour(CellColour::Writing);
        // A write still pending from elsewhere goes first: the target may merge with what it wrote.
        AwaitForcedWrite(Varbex_, Forcing_);
        const TypedTarget target = write.Target(store_);
        outcome = {Send(write, target.write, Address), target.write.refusal, target.ModelText};
        ShowOutcome(write, target.write, outcome.result, Address);
    }
    if (write.Reselect && CellOf(write).Shown())
        grid_.Reselect(write.Col);
    return outcome;
}

LiveCellWrite::Result LiveCellWrite::Send(const CellWrite &write, const WriteTarget &target,
                                          const QString &Address)
{
    if (!target.target)
        return Result::Refused;
    if (write.ShowPending)
        status_.Show(WriteStatus(target.MessageValue, Address, "Pending"));
    Varbex_.Forza_Single_Analoga_1(Declara_.SlaveNumber, target.target->Register, target.target->Value);
    const bool ended = AwaitForcedWrite(Varbex_, Forcing_);
    YieldFor(PauseMs);
    return ended && !Varbex_.FUN_Error_Forzado() ? Result::Written : Result::Failed;
}

void LiveCellWrite::ShowOutcome(const CellWrite &write, const WriteTarget &target, Result result,
                                const QString &Address)
{
    if (result == Result::Written) {
        CellOf(write).Colour(CellColour::Modifiable);
        if (write.ShowCompleted) {
            const QString value =
                target.CompletedValue.isEmpty() ? target.MessageValue : target.CompletedValue;
            status_.Show(WriteStatus(value, Address, "Completed"));
        }
        return;
    }
    CellOf(write).Colour(CellColour::WriteFailed);
    status_.Show(
        WriteStatus(target.MessageValue, Address, result == Result::Failed ? "Failed" : "Not written"));
}

WriteCell LiveCellWrite::CellOf(const CellWrite &write) const
{
    return {grid_, write.Field, write.Row, write.Col};
}
