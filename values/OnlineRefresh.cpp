#include "values/OnlineRefresh.h"
#include "platform/FlexGrid.h"
#include "values/BlockInModel.h"
#include "values/CellAddress.h"
#include "values/RegisterReadTexts.h"
#include <algorithm>
#include <utility>

OnlineRefresh::OnlineRefresh(Declara_Quorvex &Declara, FlexGrid &FLX_Settings, const RegisterSource &control,
                             std::function<bool()> lostCommunication, const QString &ActiveModbusGroup,
                             int rowHeightTwips, std::function<void()> PRO_Title_Modified)
    : Declara_(Declara), FLX_Settings_(FLX_Settings), control_(control),
      lostCommunication_(std::move(lostCommunication)), ActiveModbusGroup_(ActiveModbusGroup),
      rowHeightTwips_(rowHeightTwips), PRO_Title_Modified_(std::move(PRO_Title_Modified))
{
}

void OnlineRefresh::PRO_Refresh_Online_Values(std::int16_t Row)
{
    RefreshGroup_ = ActiveModbusGroup_;
    if (!InBlockTable(Declara_.Model, Row))
        return;
    const FieldRec &block = Declara_.Model.Fields(Row);
    const int R = std::min<int>(block.Rows, FLX_Settings_.Rows() - 1);
    const int C = std::min<int>(block.Cols, FLX_Settings_.Cols());
    // Nothing yields during a refresh, so the control's state holds for all its cells.
    const bool lost = lostCommunication_();
    bool changed = false;
    for (int r = 1; r <= R; ++r) {
        for (int k = 1; k <= C; ++k)
            changed = RefreshCell(Row, r, k, lost) || changed;
    }
    ResetRowHeights();
    if (changed)
        PRO_Title_Modified_();
}

// The document takes what the grid shows, so that Save As and Download keep a value changed on the
// controller; a grid cell is written only when its text changes.
bool OnlineRefresh::RefreshCell(std::int16_t Row, int r, int k, bool lostCommunication)
{
    CellRec cell = Declara_.Model.Fields(Row).Cells(r, k);
    if (cell.ModbusRequest != RefreshGroup_)
        return false;
    const int c = k - 1;
    const AddressForm form = CellAddressOf(cell.Address).form;
    if (form != AddressForm::Plain && form != AddressForm::ByteHalf)
        return false;
    // Byte halves go on showing the store while communication is lost; the document keeps its value.
    if (form == AddressForm::Plain && lostCommunication) {
        FLX_Settings_.setTextMatrix(r, c, QStringLiteral("???"));
        return false;
    }
    const std::optional<CellTexts> texts =
        RegisterReadTexts(Declara_.Model, Row, r, k, control_, Declara_.SlaveNumber);
    if (!texts)
        return false;
    if (FLX_Settings_.TextMatrix(r, c) != texts->shown)
        FLX_Settings_.setTextMatrix(r, c, texts->shown);
    if (cell.Text == texts->stored)
        return false;
    cell.Text = texts->stored;
    return true;
}

void OnlineRefresh::ResetRowHeights()
{
    const int rows = FLX_Settings_.Rows();
    for (int i = 0; i < rows; ++i) {
        if (FLX_Settings_.RowHeight(i) != rowHeightTwips_)
            FLX_Settings_.setRowHeight(i, rowHeightTwips_);
    }
}
