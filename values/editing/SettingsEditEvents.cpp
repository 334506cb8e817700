/*
 * Checks and sets up the grid's editor for each cell, and passes what the editor gives back to the
 * commit. Each event looks up the model cell again through EditedCell, so a grid whose block or
 * size changed between events cancels or skips instead of touching another cell. StartEdit tests
 * whether the cell may be modified, BeforeEdit tests the read-only mark and prepares the editor,
 * and AfterEdit hands the chosen entry or the typed text to CellCommit.
 */
#include "values/editing/SettingsEditEvents.h"
#include "values/editing/CellCommit.h"
#include "values/editing/CellEditorSetup.h"
#include "values/editing/EditedCell.h"
#include "values/grid/SettingsGridView.h"
#include "values/grid/StatusLine.h"

SettingsEditEvents::SettingsEditEvents(SettingsGridView &grid, const Declara_Quorvex &Declara,
                                       const bool &ReadOnlyDoc, StatusLine &status, CellCommit &commit,
                                       QObject *parent)
    : QObject(parent), grid_(grid), Declara_(Declara), ReadOnlyDoc_(ReadOnlyDoc), status_(status),
      commit_(commit)
{
}

void SettingsEditEvents::FLX_Settings_StartEdit(int Row, int Col, bool &Cancel)
{
    const std::optional<ConstCellRec> cell = EditedCell(Row, Col);
    if (!cell || !cell->Modifiable)
        Cancel = true;
}

void SettingsEditEvents::FLX_Settings_BeforeEdit(int Row, int Col, bool &Cancel)
{
    // The mark is read through a reference at each edit, so a document that becomes read-only
    // after construction is refused too.
    if (ReadOnlyDoc_) {
        status_.Show(QStringLiteral("READ ONLY FILE. Can't modify the value."));
        Cancel = true;
        return;
    }
    const std::optional<ConstCellRec> cell = EditedCell(Row, Col);
    if (!cell) {
        Cancel = true;
        return;
    }
    if (cell->IsList) {
        grid_.SetComboList(ListEditString(cell->Items));
        return;
    }
    // Every cell that is not a list cell gets an empty combo list, which replaces any list that an
    // earlier list cell set.
    grid_.SetComboList(QString());
    if (cell->IsAscii)
        grid_.SetEditMaxLength(TextEditLength(cell->Address, cell->EndAddress));
}

void SettingsEditEvents::FLX_Settings_AfterEdit(int Row, int Col)
{
    const std::optional<ConstCellRec> cell = EditedCell(Row, Col);
    if (!cell)
        return;
    if (cell->IsList) {
        const QString Index = grid_.ComboData();
        // No entry chosen (a value that no item has shows none) commits nothing: the cell keeps it.
        commit_.PRO_Commit_List_Value(Row, Col, Index);
    } else {
        commit_.PRO_Commit_Typed_Value(Row, Col, grid_.Text(Row, Col));
    }
}

std::optional<ConstCellRec> SettingsEditEvents::EditedCell(int Row, int Col) const
{
    const int Field = grid_.BlockShown();
    // Grid column Col is model column Col + 1; the grid bounds are tested as well, so a model
    // larger than the grid shown gives none.
    if (!HasDataCell(Declara_.Model, Field, Row, Col + 1) || Row >= grid_.Rows() || Col >= grid_.Cols())
        return std::nullopt;
    return Declara_.Model.Fields(Field).Cells(Row, Col + 1);
}
