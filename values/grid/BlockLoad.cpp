/*
 * Copies one block's values from the control's register store into the model after an upload, and
 * for list cells and byte halves into the settings grid as well. PRO_Load_Block_From_Registers
 * checks the block number, grows the grid to the block's size, then passes every data cell to
 * LoadCell. All cells of the block share one outcome. LoadCell passes over cells whose registers
 * were not all read, records columns whose sign format is unreadable, and otherwise takes the
 * texts that RegisterReadTexts builds.
 */
#include "values/grid/BlockLoad.h"
#include "values/grid/BlockInModel.h"
#include "values/grid/SettingsGridView.h"
#include "values/registers/CellAddress.h"
#include "values/registers/CellRegisters.h"
#include "values/registers/ReadRegisters.h"
#include "values/registers/RegisterReadTexts.h"

BlockLoad::BlockLoad(Declara_Quorvex &Declara, SettingsGridView &grid, const RegisterSource &control)
    : Declara_(Declara), grid_(grid), control_(control)
{
}

BlockLoadOutcome BlockLoad::PRO_Load_Block_From_Registers(std::int16_t Row, const ReadRegisters &read)
{
    BlockLoadOutcome outcome;
    if (!InBlockTable(Declara_.Model, Row))
        return outcome;
    const FieldRec &block = Declara_.Model.Fields(Row);
    const int R = block.Rows;
    const int C = block.Cols;
    if (grid_.Cols() < C)
        grid_.SetCols(C);
    // Grid row 0 is the header, so a block of 3 rows needs 4 grid rows.
    if (grid_.Rows() < R + 1)
        grid_.SetRows(R + 1);
    // Block 0 is in the table, so the grid still grows for it, but its cells are not loaded.
    if (Row < 1)
        return outcome;
    for (int r = 1; r <= R; ++r) {
        for (int k = 1; k <= C; ++k)
            LoadCell(Row, r, k, read, outcome);
    }
    return outcome;
}

void BlockLoad::LoadCell(std::int16_t Row, int r, int k, const ReadRegisters &read, BlockLoadOutcome &outcome)
{
    CellRec cell = Declara_.Model.Fields(Row).Cells(r, k);
    // Model columns count from 1 and grid columns from 0, so model column 1 is grid column 0.
    const int c = k - 1;
    const CellAddress address = CellAddressOf(cell.Address);
    const AddressForm form = address.form;
    if (form == AddressForm::NoRegister) {
        // A cell with no register only shows its model text, and the document is left as it is.
        grid_.SetText(r, c, cell.Text);
        return;
    }
    // The store holds zeros, or an earlier connection's values, for registers this upload did not
    // read: such a cell keeps what the document says.
    const std::optional<RegisterSpan> span = CellRegisters(cell);
    if (!span || !read.HoldsAll(span->first, span->last))
        return;
    // A plain number whose BitsNegativeFormat gives no sign reading cannot be read. The contains
    // check lists each column once, however many rows of it fail.
    if (form == AddressForm::Plain && ShowsPlainNumber(cell) && !StoredSignReading(cell.BitsNegativeFormat)) {
        const UnreadableSignColumn column{Row, static_cast<std::int16_t>(k)};
        if (!outcome.unreadable.contains(column))
            outcome.unreadable.append(column);
        return;
    }
    const std::optional<CellTexts> texts =
        RegisterReadTexts(Declara_.Model, Row, r, k, control_, Declara_.SlaveNumber, address);
    if (!texts)
        return;
    // Only lists and byte halves show in the grid here; the grid is built anew after the last block.
    if (cell.IsList || form == AddressForm::ByteHalf)
        grid_.SetText(r, c, texts->shown);
    // The outcome is marked changed only when the stored text differs from the model's.
    if (cell.Text != texts->stored) {
        cell.Text = texts->stored;
        outcome.changed = true;
    }
}
