#include "values/grid/OnlineRefresh.h"
#include "values/grid/BlockInModel.h"
#include "values/grid/SettingsGridView.h"
#include "values/registers/CellAddress.h"
#include <algorithm>
#include <utility>

OnlineRefresh::OnlineRefresh(Declara_Quorvex &Declara, SettingsGridView &grid, const RegisterSource &control,
                             std::function<bool()> lostCommunication, const QString &ActiveModbusGroup,
                             int rowHeightTwips, std::function<void()> PRO_Title_Modified)
    : Declara_(Declara), grid_(grid), control_(control), lostCommunication_(std::move(lostCommunication)),
      ActiveModbusGroup_(ActiveModbusGroup), rowHeightTwips_(rowHeightTwips),
      PRO_Title_Modified_(std::move(PRO_Title_Modified))
{
}

void OnlineRefresh::PRO_Refresh_Online_Values(std::int16_t Row)
{
    RefreshGroup_ = ActiveModbusGroup_;
    if (!InBlockTable(Declara_.Model, Row))
        return;
    const FieldRec &block = Declara_.Model.Fields(Row);
    const int R = std::min<int>(block.Rows, grid_.Rows() - 1);
    const int C = std::min<int>(block.Cols, grid_.Cols());
    // Nothing yields during a refresh, so the control's state holds for all its cells.
    const OnlineRegisters online{control_, Declara_.SlaveNumber, RefreshGroup_, lostCommunication_()};
    bool changed = false;
    for (int r = 1; r <= R; ++r) {
        for (int k = 1; k <= C; ++k)
            changed = RefreshCell(Row, r, k, online) || changed;
    }
    ResetRowHeights();
    if (changed)
        PRO_Title_Modified_();
}

// By the rule of the grid's online build, for the cells whose registers the group polls: the
// document takes what the grid shows, so that Save As and Download keep a value changed on the
// controller. A grid cell is written only when its text changes.
bool OnlineRefresh::RefreshCell(std::int16_t Row, int r, int k, const OnlineRegisters &online)
{
    CellRec cell = Declara_.Model.Fields(Row).Cells(r, k);
    if (cell.ModbusRequest != RefreshGroup_)
        return false;
    const AddressForm form = CellAddressOf(cell.Address).form;
    if (form != AddressForm::Plain && form != AddressForm::ByteHalf)
        return false;
    const SettingsCellText texts = OnlineSettingsCellText(Declara_.Model, Row, r, k, online);
    const int c = k - 1;
    if (texts.shown && grid_.Text(r, c) != *texts.shown)
        grid_.SetText(r, c, *texts.shown);
    return StoreCellText(cell, texts);
}

void OnlineRefresh::ResetRowHeights()
{
    const int rows = grid_.Rows();
    for (int i = 0; i < rows; ++i) {
        if (grid_.RowHeight(i) != rowHeightTwips_)
            grid_.SetRowHeight(i, rowHeightTwips_);
    }
}
