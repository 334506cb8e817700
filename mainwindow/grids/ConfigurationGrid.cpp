/*
 * Fills FLX_Configuration from the template model in Declara and keeps the settings grid following
 * the selected block. PRO_Fill_Configuration_Grid sets the rows and columns that
 * PRO_Apply_Column_Alignment and PRO_Select_First_Configuration_Row then work on. Afterwards, the
 * grid's signals pass the chosen row to fillSettings, except while resizing reports a layout pass.
 * Held clicks, moves and releases share state through pointer.
 */
#include "mainwindow/grids/ConfigurationGrid.h"

#include "mainwindow/grids/ConfigurationRowPick.h"
#include "mainwindow/grids/GridAlignment.h"
#include "mainwindow/grids/PointerPosition.h"
#include "mainwindow/grids/SettingsGrid.h"
#include "platform/FlexGrid.h"
#include "runtime/NumberText.h"

#include <QLabel>

#include <exception>

namespace
{

constexpr int CentredCode = 4;

// Documents written by the tool carry one value per configuration column; others may not.
bool HasValue(const FieldRec &block, int c)
{
    // An array never allocated has no values, and neither does any c past UBound: with UBound 3,
    // columns 1 to 3 have values.
    return block.ConfigValues.IsAllocated() && c <= block.ConfigValues.UBound();
}

} // namespace

ConfigurationGrid::ConfigurationGrid(FlexGrid &FLX_Configuration, FlexGrid &FLX_Settings,
                                     Declara_Quorvex &Declara, GridPointer &pointer,
                                     std::function<bool()> resizing, QLabel &panelCommunication,
                                     FillSettingsGrid fillSettings, QObject *parent)
    : QObject(parent), FLX_Configuration_(FLX_Configuration), FLX_Settings_(FLX_Settings), Declara_(Declara),
      pointer_(pointer), resizing_(std::move(resizing)), panelCommunication_(panelCommunication),
      fillSettings_(std::move(fillSettings))
{
    FlexGrid &grid = FLX_Configuration_;
    connect(&grid, &FlexGrid::RowChange, this, &ConfigurationGrid::FLX_Configuration_RowChange);
    connect(&grid, &FlexGrid::SelChange, this, &ConfigurationGrid::FLX_Configuration_SelChange);
    connect(&grid, &FlexGrid::ReleaseRowClick, this, &ConfigurationGrid::FLX_Configuration_ReleaseRowClick);
    connect(&grid, &FlexGrid::HoldRowClick, this, &ConfigurationGrid::FLX_Configuration_HoldRowClick);
    connect(&grid, &FlexGrid::MouseMove, this, &ConfigurationGrid::FLX_Configuration_MouseMove);
    connect(&grid, &FlexGrid::MouseUp, this, &ConfigurationGrid::FLX_Configuration_MouseUp);
}

void ConfigurationGrid::PRO_Fill_Configuration_Grid()
{
    const ModelRec &model = Declara_.Model;
    FlexGrid &grid = FLX_Configuration_;
    // Model columns and fields are used from 1, while grid columns start at 0 and row 0 is the
    // header. So field r sits on grid row r, and config column c+1 on grid column c.
    grid.setCols(model.ConfigColumnCount);
    grid.setRows(model.FieldCount + 1);
    grid.setFixedRows(1);
    grid.setRow(0);
    for (int c = 0; c < grid.Cols(); ++c) {
        grid.setCol(c);
        grid.setText(model.ConfigColumns(c + 1).Desc);
        grid.setColWidth(c, model.ConfigColumns(c + 1).Width);
    }
    // The header was written through the current cell; back on the first column, the block selected
    // next is shown from its number and title, not scrolled to its last column.
    if (grid.Cols() > 0)
        grid.setCol(0);
    for (int r = 0; r < grid.Rows(); ++r) {
        grid.setRowHeight(r, RowHeightTwips);
        // With NumericRows, column 0 shows the block number, so row 1 shows "1"; otherwise this
        // loop does not write column 0.
        if (model.NumericRows && r > 0)
            grid.setTextMatrix(r, 0, NumberText(r));
    }
    for (int r = 1; r < grid.Rows(); ++r)
        grid.setTextMatrix(r, 1, model.Fields(r).Desc);
    // The settings grid's rows get their height here too, for however many rows it has at this
    // moment.
    for (int r = 0; r < FLX_Settings_.Rows(); ++r)
        FLX_Settings_.setRowHeight(r, SettingsGrid::RowHeightTwips);
    grid.WidenColumnsToTexts();
    panelCommunication_.setText(QStringLiteral("Offline"));
    panelCommunication_.setEnabled(true);
}

void ConfigurationGrid::PRO_Apply_Column_Alignment()
{
    if (FillConfigurationValues())
        ApplyAlignments();
    FLX_Configuration_.WidenColumnsToTexts();
}

bool ConfigurationGrid::FillConfigurationValues()
{
    const ModelRec &model = Declara_.Model;
    FlexGrid &grid = FLX_Configuration_;
    for (int r = 1; r < grid.Rows(); ++r) {
        const FieldRec &block = model.Fields(r);
        // Value c goes to grid column c-1, so a 5-column grid reads values 1 to 5. An empty value
        // leaves the cell's text, such as the number or title, as it was.
        for (int c = 1; c <= grid.Cols(); ++c) {
            if (!HasValue(block, c))
                return false;
            if (!block.ConfigValues(c).isEmpty())
                grid.setTextMatrix(r, c - 1, block.ConfigValues(c));
        }
    }
    return true;
}

void ConfigurationGrid::ApplyAlignments()
{
    const ModelRec &model = Declara_.Model;
    FlexGrid &grid = FLX_Configuration_;
    for (int c = 0; c < grid.Cols(); ++c) {
        grid.setColAlignment(c, GridAlignmentCode(model.ConfigColumns(c + 1).Alignment));
        if (grid.FixedRows() >= 1)
            grid.setFixedAlignment(c, CentredCode);
    }
}

void ConfigurationGrid::PRO_Select_First_Configuration_Row()
{
    FlexGrid &grid = FLX_Configuration_;
    grid.setRow(1);
    grid.setCol(1);
    grid.setColSel(grid.Cols() - 1);
    grid.setHighLightAlways();
    // AfterOpen is true here, unlike the false passed when the user changes the selection.
    fillSettings_(1, true);
}

void ConfigurationGrid::FLX_Configuration_RowChange()
{
    // While the layout resizes the grid, the row change is not the user's, so neither CurrentField
    // nor the settings grid changes.
    if (resizing_())
        return;
    Declara_.CurrentField = FLX_Configuration_.Row();
    fillSettings_(static_cast<std::int16_t>(FLX_Configuration_.Row()), false);
}

void ConfigurationGrid::FLX_Configuration_SelChange()
{
    if (!resizing_())
        fillSettings_(static_cast<std::int16_t>(FLX_Configuration_.Row()), false);
}

void ConfigurationGrid::FLX_Configuration_ReleaseRowClick()
{
    pointer_.RowClickHeld = false;
}

void ConfigurationGrid::FLX_Configuration_HoldRowClick()
{
    // A held click records the block in CurrentField and marks the hold; MouseUp then ignores the
    // release until ReleaseRowClick clears the mark.
    Declara_.CurrentField = FLX_Configuration_.Row();
    pointer_.RowClickHeld = true;
}

void ConfigurationGrid::FLX_Configuration_MouseMove(int, int, double X, double Y)
{
    if (!pointer_.MouseTrackOff)
        RecordPointerPosition(pointer_, X, Y);
}

// The row is the one under the release point itself: a position recorded by an earlier move may
// lie over another row, or over the other grid.
void ConfigurationGrid::FLX_Configuration_MouseUp(int Button, int, double, double Y)
{
    if (Button != 1 || pointer_.RowClickHeld)
        return;
    // A left release turns pointer tracking back on, so MouseMove records later moves again.
    pointer_.MouseTrackOff = false;
    FlexGrid &grid = FLX_Configuration_;
    try {
        // The row under Y is checked against the row count, and no row comes back when the release
        // picks no block.
        const std::optional<int> row = PickedConfigurationRow(grid.RowAt(Y), grid.Rows());
        if (!row)
            return;
        fillSettings_(static_cast<std::int16_t>(*row), false);
        grid.setRowSel(*row);
        grid.setRow(*row);
        grid.setCol(1);
        grid.setColSel(grid.Cols() - 1);
        grid.setHighLightAlways();
        grid.Refresh();
    } catch (const std::exception &) {
        // A release that picks no block the grid can select changes nothing more.
    }
}
