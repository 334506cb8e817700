#include "values/OnlineRefresh.h"
#include "platform/FlexGrid.h"
#include "runtime/NumberReading.h"
#include "runtime/TextToNumber.h"
#include "values/BlockInModel.h"
#include "values/CellAddress.h"
#include "values/RegisterToText.h"
#include <algorithm>
#include <utility>

OnlineRefresh::OnlineRefresh(Declara_Quorvex &Declara, FlexGrid &FLX_Settings, const RegisterSource &control,
                             std::function<bool()> lostCommunication, const QString &ActiveModbusGroup,
                             QString &RefreshGroup, int rowHeightTwips)
    : Declara_(Declara), FLX_Settings_(FLX_Settings), control_(control),
      lostCommunication_(std::move(lostCommunication)), ActiveModbusGroup_(ActiveModbusGroup),
      RefreshGroup_(RefreshGroup), rowHeightTwips_(rowHeightTwips)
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
    for (int r = 1; r <= R; ++r) {
        for (int k = 1; k <= C; ++k)
            RefreshCell(Row, r, k, lost);
    }
    ResetRowHeights();
}

void OnlineRefresh::RefreshCell(std::int16_t Row, int r, int k, bool lostCommunication)
{
    CellRec cell = Declara_.Model.Fields(Row).Cells(r, k);
    if (cell.ModbusRequest != RefreshGroup_)
        return;
    const int c = k - 1;
    const AddressForm form = CellAddressOf(cell.Address).form;
    if (form != AddressForm::Plain && form != AddressForm::ByteHalf)
        return;
    // Byte halves go on showing the store while communication is lost.
    if (form == AddressForm::Plain && lostCommunication) {
        FLX_Settings_.setTextMatrix(r, c, QStringLiteral("???"));
        return;
    }
    if (form == AddressForm::Plain && ShowsPlainNumber(cell)) {
        RefreshPlainNumber(cell, r, c);
        return;
    }
    const std::optional<CellTexts> texts =
        FUN_Register_To_Text(Declara_.Model, Row, r, k, control_, Declara_.SlaveNumber);
    if (!texts)
        return;
    FLX_Settings_.setTextMatrix(r, c, texts->shown);
    cell.Text = texts->stored;
}

// A plain number is only shown, and written only when the number shown changes, so a steady value
// costs no grid write and a text such as 5.0 stays over a register holding 5.
void OnlineRefresh::RefreshPlainNumber(const ConstCellRec &cell, int r, int c)
{
    const SignReading reading = SignReadingOf(cell.BitsNegativeFormat).value_or(SignReading{});
    const std::optional<QString> text = SignedRegisterText(cell, reading, control_, Declara_.SlaveNumber);
    if (!text)
        return;
    const QString shown = FLX_Settings_.TextMatrix(r, c);
    if (!IsNumberText(shown) || TextToNumber(shown) != TextToNumber(*text))
        FLX_Settings_.setTextMatrix(r, c, *text);
}

void OnlineRefresh::ResetRowHeights()
{
    const int rows = FLX_Settings_.Rows();
    for (int i = 0; i < rows; ++i) {
        if (FLX_Settings_.RowHeight(i) != rowHeightTwips_)
            FLX_Settings_.setRowHeight(i, rowHeightTwips_);
    }
}
