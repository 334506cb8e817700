#pragma once
#include "model/records/Declara_Quorvex.h"
#include "model/valuetexts/RegisterSource.h"
#include <QList>
#include <cstdint>

class ReadRegisters;
class SettingsGridView;

// A column of a block whose BitsNegativeFormat is not a number: its plain numbers were not loaded.
struct UnreadableSignColumn {
    std::int16_t Field;
    std::int16_t Col; // the model column, from 1
    bool operator==(const UnreadableSignColumn &) const = default;
};

// What a block load did: the columns whose plain numbers it could not read, and whether any value
// text of the document changed.
struct BlockLoadOutcome {
    QList<UnreadableSignColumn> unreadable;
    bool changed = false;
};

// The values of one block taken from the control's register store at the end of an upload, into
// the model and, for list cells and byte halves, into the settings grid.
class BlockLoad
{
public:
    BlockLoad(Declara_Quorvex &Declara, SettingsGridView &grid, const RegisterSource &control);

    // Loads block Row from the registers that this upload read; a cell any of whose registers the
    // upload did not read keeps its texts, as does one whose register number overflows. The grid
    // grows to the block's size and never shrinks; a Row below 1 only grows it. Tells the columns
    // whose plain numbers stayed as they were because their BitsNegativeFormat is not a number,
    // each once, and whether a cell's text changed.
    BlockLoadOutcome PRO_Load_Block_From_Registers(std::int16_t Row, const ReadRegisters &read);

private:
    // Loads data cell (r, k) of block Row; a column whose BitsNegativeFormat cannot read the cell
    // goes into the outcome's unreadable once.
    void LoadCell(std::int16_t Row, int r, int k, const ReadRegisters &read, BlockLoadOutcome &outcome);

    Declara_Quorvex &Declara_;
    SettingsGridView &grid_;
    const RegisterSource &control_;
};
