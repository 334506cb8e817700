#pragma once
#include "model/records/CellTable.h"
#include "model/records/CheckedArray.h"
#include <QString>
#include <cstdint>

// The records of the configuration model. They are plain values: copying one copies its texts and
// arrays. Blocks are numbered from 1, row 0 of a block's table is its header row and column 0 is
// never used.

// One parameter block: one row of the configuration grid.
struct FieldRec {
    QString Desc;
    std::int16_t Rows = 0;
    std::int16_t Cols = 0;
    CheckedArray<QString> ConfigValues; // entries 1 and up; entry 0 never filled
    CellTable Cells;                    // (0 to Rows, 0 to Cols); absent until the block's size is read
    bool operator==(const FieldRec &) const = default;
};

// One configuration-grid column.
struct ConfigColumnRec {
    QString Desc;
    std::int16_t Width = 0;
    QString Alignment;
    bool operator==(const ConfigColumnRec &) const = default;
};

// The model proper.
struct ModelRec {
    QString Controller; // hardware name, upper case and trimmed
    std::int16_t FieldCount = 0;
    std::int16_t ConfigColumnCount = 0;
    bool NumericRows = false;
    CheckedArray<FieldRec> Fields;               // 0 to 100 while a document is open
    CheckedArray<ConfigColumnRec> ConfigColumns; // 0 to ConfigColumnCount; entry 0 never filled
    bool operator==(const ModelRec &) const = default;
};

// One multiple-register download range.
struct DownloadBlockRec {
    QString StartAddr;
    QString EndAddr;
    std::int16_t BlockType = 0; // 0 numeric, 1 message list, 2 text
    bool operator==(const DownloadBlockRec &) const = default;
};

// One polling block.
struct HoldingBlockRec {
    std::int32_t StartReg = 0;
    std::int32_t EndReg = 0;
    QString Mode; // poll group: "NONE" when created, "ALWAYS" for blocks polled while online
    bool operator==(const HoldingBlockRec &) const = default;
};
