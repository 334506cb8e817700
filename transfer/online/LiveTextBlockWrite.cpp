/*
 * Writes a committed text cell to the controller as one multiple-register write. The cell's model
 * range and the polled "ALWAYS" registers go to AsciiBlockWrite, which returns either the values
 * to send or a refusal; a refusal is reported and coloured without any traffic. Otherwise the
 * values are sent, the write is awaited, and the status line reports the register range actually
 * written. The grid is held for the whole call and released when it returns.
 */
#include "transfer/online/LiveTextBlockWrite.h"

#include "modbusmaster/VarbexInterface.h"
#include "model/records/Declara_Quorvex.h"
#include "transfer/download/AsciiBlockWrite.h"
#include "transfer/download/K7290Hardware.h"
#include "transfer/online/ForcedWriteWait.h"
#include "transfer/online/LiveWriteHold.h"
#include "transfer/online/WriteCell.h"
#include "values/editing/EditedCell.h"
#include "values/grid/StatusLine.h"
#include "values/registers/PolledRegisters.h"

LiveTextBlockWrite::LiveTextBlockWrite(const LiveWriteParts &parts) : parts_(parts) {}

LiveWriteOutcome LiveTextBlockWrite::FUN_Write_Ascii_Block(const QString &text, std::int16_t Field,
                                                           std::int32_t Row, std::int32_t Col)
{
    if (!HasDataCell(parts_.Declara.Model, Field, Row, Col))
        return {};
    const ConstCellRec cell = parts_.Declara.Model.Fields(Field).Cells(Row, Col);
    // Model columns count from 1, grid columns from 0.
    const WriteCell shown{parts_.grid, Field, Row, Col - 1};
    const LiveWriteHold hold(parts_.grid, parts_.waiting);
    parts_.Varbex.PRO_online();
    // A write still pending from elsewhere goes first: the range may keep registers it wrote.
    AwaitForcedWrite(parts_.Varbex, parts_.Forcing);
    // Online mode keeps the "ALWAYS" polling blocks fresh.
    const ReadRegisters polled = PolledRegisters(parts_.Declara, QStringLiteral("ALWAYS"));
    const RegisterWrite write =
        AsciiBlockWrite(text, cell, IsK7290(parts_.Declara.Model.Controller), parts_.Declara.DownloadBlocks,
                        FreshRegisters{parts_.store, polled, parts_.Declara.SlaveNumber});
    if (write.Refused()) {
        parts_.status.Show(
            QStringLiteral("Writing ascii block: %1-%2 ...Not written").arg(cell.Address, cell.EndAddress));
        shown.Colour(CellColour::WriteFailed);
        return {LiveWriteOutcome::Result::Refused, write.refusal};
    }
    // The control does not send arrdat[0].
    QVector<std::int32_t> arrdat{0};
    arrdat.append(write.values);
    // The slave number sent here is the control's RTU text, not the model's SlaveNumber used for
    // the merge.
    parts_.Varbex.Forza_Multiple_Analoga_1(parts_.Varbex.FUN_RTU().toInt(), write.first, arrdat);
    const bool written = AwaitLiveWrite(parts_.Varbex, parts_.Forcing);
    // Example: first = 100 with 8 values reports 100-107.
    parts_.status.Show(QStringLiteral("Writing ascii block: %1-%2 @%1 ...%3")
                           .arg(write.first)
                           .arg(write.first + std::int32_t(write.values.size()) - 1)
                           .arg(written ? QStringLiteral("Completed") : QStringLiteral("Failed")));
    shown.Colour(written ? CellColour::Modifiable : CellColour::WriteFailed);
    return {written ? LiveWriteOutcome::Result::Written : LiveWriteOutcome::Result::Failed};
}
