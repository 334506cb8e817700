#include "values/grid/OnlineRefresh.h"
#include "values/grid/BlockInModel.h"
#include "values/grid/SettingsGridView.h"
#include "values/registers/PolledRegisters.h"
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
    FollowPollingBlocks();
    // Nothing yields during a refresh, so the control's state holds for all its cells.
    const OnlineRegisters online{control_, Declara_.SlaveNumber, RefreshGroup_, lostCommunication_()};
    bool changed = false;
    const ModelRec &model = Declara_.Model;
    for (long long Field = 0; InBlockTable(model, Field); ++Field) {
        if (addresses_.size() == static_cast<std::size_t>(Field))
            addresses_.emplace_back();
        changed = RefreshBlock(static_cast<std::int16_t>(Field), Field == Row, online) || changed;
    }
    if (InBlockTable(model, Row))
        ResetRowHeights();
    if (changed)
        PRO_Title_Modified_();
}

// The control polls every block of the group, not only the one shown: the document takes every
// value polled, so that Save As and Download keep a value changed on the controller wherever it
// lies. The grid shows what it has room for of the block shown.
bool OnlineRefresh::RefreshBlock(std::int16_t Field, bool shown, const OnlineRegisters &online)
{
    const FieldRec &block = Declara_.Model.Fields(Field);
    if (!block.Cells.IsAllocated())
        return false;
    const int shownRows = shown ? std::min<int>(block.Rows, grid_.Rows() - 1) : 0;
    const int shownCols = shown ? std::min<int>(block.Cols, grid_.Cols()) : 0;
    BlockAddresses &addresses = addresses_[static_cast<std::size_t>(Field)];
    bool changed = false;
    for (int r = 1; r <= block.Rows; ++r) {
        for (int k = 1; k <= block.Cols; ++k) {
            const bool cellShown = r <= shownRows && k <= shownCols;
            changed = RefreshCell(Field, r, k, cellShown, online, addresses) || changed;
        }
    }
    return changed;
}

// The blocks polled change only with the group or another template: only then are the cells
// looked up again.
void OnlineRefresh::FollowPollingBlocks()
{
    if (polledGroup_ == RefreshGroup_ && pollingBlocks_ == Declara_.HoldingBlocks)
        return;
    polledGroup_ = RefreshGroup_;
    pollingBlocks_ = Declara_.HoldingBlocks;
    polled_ = PolledRegisters(Declara_, RefreshGroup_);
    addresses_.clear();
}

// The control polls the blocks of the active group only: the store's value of any other register is
// zeros or an earlier transfer's, which nobody read from the controller. So only a cell whose
// registers are all polled takes the store's value, which also passes over the cells of no register
// and the unreadable addresses. By the rule of the grid's online build, the document takes what the
// grid shows. A grid cell is written only when its text changes.
bool OnlineRefresh::RefreshCell(std::int16_t Field, int r, int k, bool shown, const OnlineRegisters &online,
                                BlockAddresses &addresses)
{
    FieldRec &block = Declara_.Model.Fields(Field);
    CellRec cell = block.Cells(r, k);
    if (cell.ModbusRequest != RefreshGroup_)
        return false;
    const RefreshedAddress &read = addresses.Of(r, k, block.Cols, cell, polled_);
    if (!read.polled)
        return false;
    const SettingsCellText texts = OnlineSettingsCellText(Declara_.Model, Field, r, k, online, read.address);
    const int c = k - 1;
    if (shown && texts.shown && grid_.Text(r, c) != *texts.shown)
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
