/*
 * Guards and completes in-place editing of the settings grid. Its StartEdit, BeforeEdit and
 * AfterEdit signals come here, and each handler finds the edited cell through EditedCell in the
 * block the configuration grid shows. The first two cancel edits that the cell or the document
 * forbids and prepare the editor; AfterEdit hands the new value to CellCommit.
 */
#include "values/SettingsEditEvents.h"
#include "platform/FlexGrid.h"
#include "values/CellCommit.h"
#include "values/CellEditorSetup.h"
#include "values/EditedCell.h"
#include <QLabel>

SettingsEditEvents::SettingsEditEvents(FlexGrid &FLX_Settings, const FlexGrid &FLX_Configuration,
                                       const Declara_Quorvex &Declara, const bool &ReadOnlyDoc,
                                       QLabel &PanelStatus, CellCommit &commit, QObject *parent)
    : QObject(parent), FLX_Settings_(FLX_Settings), FLX_Configuration_(FLX_Configuration), Declara_(Declara),
      ReadOnlyDoc_(ReadOnlyDoc), PanelStatus_(PanelStatus), commit_(commit)
{
    // Editing is turned on for the whole grid; the handlers below refuse it cell by cell.
    FLX_Settings.setEditable(true);
    connect(&FLX_Settings, &FlexGrid::StartEdit, this, &SettingsEditEvents::FLX_Settings_StartEdit);
    connect(&FLX_Settings, &FlexGrid::BeforeEdit, this, &SettingsEditEvents::FLX_Settings_BeforeEdit);
    connect(&FLX_Settings, &FlexGrid::AfterEdit, this, &SettingsEditEvents::FLX_Settings_AfterEdit);
}

void SettingsEditEvents::FLX_Settings_StartEdit(int Row, int Col, bool &Cancel)
{
    const std::optional<ConstCellRec> cell = EditedCell(Row, Col);
    // Cells outside the model or the grid, and cells that are not Modifiable, cannot be edited.
    if (!cell || !cell->Modifiable)
        Cancel = true;
}

void SettingsEditEvents::FLX_Settings_BeforeEdit(int Row, int Col, bool &Cancel)
{
    if (ReadOnlyDoc_) {
        PanelStatus_.setText(QStringLiteral("READ ONLY FILE. Can't modify the value."));
        Cancel = true;
        return;
    }
    const std::optional<ConstCellRec> cell = EditedCell(Row, Col);
    if (!cell) {
        Cancel = true;
        return;
    }
    if (cell->IsList) {
        // A list cell edits through a combo list built from its items.
        FLX_Settings_.setComboList(ListEditString(cell->Items));
        return;
    }
    // The list is cleared for any other cell, so a list set for an earlier cell does not carry
    // over.
    FLX_Settings_.setComboList(QString());
    if (cell->IsAscii)
        FLX_Settings_.setEditMaxLength(TextEditLength(cell->Address, cell->EndAddress));
}

void SettingsEditEvents::FLX_Settings_AfterEdit(int Row, int Col)
{
    const std::optional<ConstCellRec> cell = EditedCell(Row, Col);
    if (!cell)
        return;
    if (cell->IsList) {
        const QString Index = FLX_Settings_.ComboData();
        // No entry chosen (a value that no item has shows none) commits nothing: the cell keeps it.
        commit_.PRO_Commit_List_Value(Row, Col, Index);
    } else {
        commit_.PRO_Commit_Typed_Value(Row, Col, FLX_Settings_.TextMatrix(Row, Col));
    }
}

std::optional<ConstCellRec> SettingsEditEvents::EditedCell(int Row, int Col) const
{
    const int Field = FLX_Configuration_.Row();
    // The model column is the grid column plus one, and the grid's bounds are checked too.
    if (!HasDataCell(Declara_.Model, Field, Row, Col + 1) || Row >= FLX_Settings_.Rows() ||
        Col >= FLX_Settings_.Cols())
        return std::nullopt;
    return Declara_.Model.Fields(Field).Cells(Row, Col + 1);
}
