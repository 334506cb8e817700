#include "mainwindow/grids/SettingsGrid.h"
#include "mainwindow/grids/GridAlignment.h"
#include "model/scanning/Blanks.h"
#include "platform/FlexGrid.h"
#include "values/grid/BlockInModel.h"
#include "values/grid/CellColour.h"
#include "values/grid/SettingsCellText.h"
#include "values/registers/PolledRegisters.h"
#include <algorithm>
#include <utility>

SettingsGrid::SettingsGrid(FlexGrid &FLX_Settings, Declara_Quorvex &Declara,
                           const ConnectionState &connection, const RegisterSource &control,
                           std::function<bool()> lostCommunication, std::function<void()> PRO_Title_Modified,
                           QObject *parent)
    : QObject(parent), FLX_Settings_(FLX_Settings), Declara_(Declara), connection_(connection),
      control_(control), lostCommunication_(std::move(lostCommunication)),
      PRO_Title_Modified_(std::move(PRO_Title_Modified))
{
    connect(&FLX_Settings, &FlexGrid::AfterUserResize, this, &SettingsGrid::FLX_Settings_AfterUserResize);
}

void SettingsGrid::PRO_Fill_Settings_Grid(std::int16_t Field, bool /*AfterOpen*/)
{
    // A block number that the configuration grid should never give: the grid stays as it was.
    if (!InBlockTable(Declara_.Model, Field)) {
        FLX_Settings_.setVisible(true);
        return;
    }
    FLX_Settings_.setVisible(false);
    const FieldRec &block = Declara_.Model.Fields(Field);
    FLX_Settings_.setCols(block.Cols);
    FLX_Settings_.setRows(block.Rows + 1);
    FLX_Settings_.setFixedRows(1);
    for (int i = 0; i < FLX_Settings_.Cols(); ++i)
        FLX_Settings_.setFixedAlignment(i, 4);
    FillColumnHeaders(block);
    FillCells(Field);
    for (int i = 0; i < FLX_Settings_.Rows(); ++i)
        FLX_Settings_.setRowHeight(i, RowHeightTwips);
    FLX_Settings_.WidenColumnsToTexts();
    ShowFromTheFirstCell();
    shownField_ = Field;
    FLX_Settings_.setVisible(true);
}

void SettingsGrid::FillColumnHeaders(const FieldRec &block)
{
    FLX_Settings_.setRow(0);
    for (int c = 0; c < FLX_Settings_.Cols(); ++c) {
        const ConstCellRec header = block.Cells(0, c + 1);
        FLX_Settings_.setCol(c);
        FLX_Settings_.setText(header.Text);
        FLX_Settings_.setColWidth(c, header.Width);
        FLX_Settings_.setColAlignment(c, GridAlignmentCode(TrimBlanks(header.Alignment)));
    }
}

void SettingsGrid::FillCells(std::int16_t Field)
{
    FieldRec &block = Declara_.Model.Fields(Field);
    const int n = block.Rows;
    const int m = block.Cols;
    const CellColours modifiable = ColoursOf(Declara_, CellColour::Modifiable);
    const CellColours normal = ColoursOf(Declara_, CellColour::Normal);
    std::optional<OnlineRegisters> online;
    ReadRegisters polled;
    if (connection_.Online) {
        RefreshGroup_ = connection_.ActiveModbusGroup;
        online.emplace(OnlineRegisters{control_, Declara_.SlaveNumber, RefreshGroup_, lostCommunication_()});
        polled = PolledRegisters(Declara_, RefreshGroup_);
    }
    bool changed = false;
    for (int r = 1; r <= n; ++r) {
        for (int c = 0; c < m; ++c) {
            CellRec cell = block.Cells(r, c + 1);
            const CellColours &colours = cell.Modifiable ? modifiable : normal;
            FLX_Settings_.setRow(r);
            FLX_Settings_.setCol(c);
            FLX_Settings_.setCellBackColor(colours.background);
            FLX_Settings_.setCellForeColor(colours.text);
            // The store holds what the controller says only of the registers the control polls:
            // any other cell shows the model's text, as a column outside the group does.
            const SettingsCellText texts =
                !online                    ? OfflineSettingsCellText(Declara_.Model, Field, r, c + 1)
                : CellPolled(cell, polled) ? OnlineSettingsCellText(Declara_.Model, Field, r, c + 1, *online)
                                           : SettingsCellText{cell.Text, std::nullopt};
            changed = StoreCellText(cell, texts) || changed;
            if (texts.shown)
                FLX_Settings_.setTextMatrix(r, c, *texts.shown);
        }
    }
    // Offline only a byte half's text is rewritten, which holds the same value.
    if (changed && online)
        PRO_Title_Modified_();
}

// The cells were written through the current cell, which the grid scrolls into view as it shows:
// back on the first one, the block shows from its first column and row, not from its last cell.
void SettingsGrid::ShowFromTheFirstCell()
{
    FLX_Settings_.setRow(std::min(1, FLX_Settings_.Rows() - 1));
    if (FLX_Settings_.Cols() > 0)
        FLX_Settings_.setCol(0);
}

void SettingsGrid::FLX_Settings_AfterUserResize(int /*row*/, int col)
{
    if (!shownField_ || !InBlockTable(Declara_.Model, *shownField_))
        return;
    FieldRec &block = Declara_.Model.Fields(*shownField_);
    if (col < 0 || col >= FLX_Settings_.Cols() || col >= block.Cols)
        return;
    const int width = FLX_Settings_.ColWidth(col);
    if (!std::in_range<std::int16_t>(width))
        return;
    block.Cells(0, col + 1).Width = static_cast<std::int16_t>(width);
}
