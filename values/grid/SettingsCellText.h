#pragma once
#include "model/records/ModelRecords.h"
#include "model/valuetexts/RegisterSource.h"
#include "values/registers/CellAddress.h"
#include <QString>
#include <cstdint>
#include <optional>

// What the settings grid shows of one data cell, and what becomes of the cell's model text.
struct SettingsCellText {
    std::optional<QString> shown;  // none: the grid cell keeps the text it has
    std::optional<QString> stored; // none: the model cell keeps its Text
};

// What an online build reads besides the model.
struct OnlineRegisters {
    const RegisterSource &control;
    std::int32_t SlaveNumber;
    const QString &RefreshGroup;    // only the columns of this poll group show their registers
    bool lostCommunication = false; // those columns show "???" instead
};

// The texts of data cell Cells(Row, Col) of block Fields(Field) while offline: the model's own
// texts, a list cell's message (its number when no item has it), and a byte half's number
// rewritten as a whole one.
SettingsCellText OfflineSettingsCellText(const ModelRec &Model, std::int32_t Field, std::int32_t Row,
                                         std::int32_t Col);

// The same while online: the registers of the refresh group's columns, and of every byte half, in
// the grid and in the document alike (RegisterReadTexts). The one rule of the grid's online build
// and of the online refresh.
SettingsCellText OnlineSettingsCellText(const ModelRec &Model, std::int32_t Field, std::int32_t Row,
                                        std::int32_t Col, const OnlineRegisters &online);
// The same for a cell whose address was read already.
SettingsCellText OnlineSettingsCellText(const ModelRec &Model, std::int32_t Field, std::int32_t Row,
                                        std::int32_t Col, const OnlineRegisters &online,
                                        const CellAddress &address);

// The document takes texts.stored, when there is one; true when the cell's Text changed, which
// marks the document modified.
bool StoreCellText(CellRec &cell, const SettingsCellText &texts);
