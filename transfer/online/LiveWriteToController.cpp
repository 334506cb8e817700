/*
 * Routes the commits' live writes to the two writers, which share the same model, control, grid,
 * status line and flags.
 */
#include "transfer/online/LiveWriteToController.h"

// Each writer gets its own copy of the parts, whose references all point to the same objects.
LiveWriteToController::LiveWriteToController(Declara_Quorvex &Declara, _Varbex &Varbex,
                                             const RegisterSource &store, SettingsGridView &grid,
                                             StatusLine &status, bool &Forcing, bool &waiting)
    : cell_({Declara, Varbex, store, grid, status, Forcing, waiting}),
      textBlock_({Declara, Varbex, store, grid, status, Forcing, waiting})
{
}

LiveWriteOutcome LiveWriteToController::WriteCellValue(const CellWrite &write)
{
    return cell_.PRO_Write_Cell_Value(write);
}

LiveWriteOutcome LiveWriteToController::WriteTextBlock(const QString &text, std::int16_t Field,
                                                       std::int32_t Row, std::int32_t Col)
{
    return textBlock_.FUN_Write_Ascii_Block(text, Field, Row, Col);
}
