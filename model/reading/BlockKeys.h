#pragma once
#include "model/reading/AllocationBudget.h"
#include "model/reading/CfxSyntax.h"
#include "model/reading/ListCellIndex.h"
#include "model/reading/ReadOutcomes.h"
#include "model/records/Declara_Quorvex.h"
#include <map>

// The sections that lay out and fill the parameter blocks: configuration columns, the block list
// and sizes, each block's header, cells and message lists, and a document's values and widths.
// Each takes the key with its number k taken out (compared without regard to case), the value v and, for the
// block sections, the block n (the section number). An address the model does not have throws.
class BlockKeys
{
public:
    // The budget is the reading's; the cells that all tables hold at once are bound by its limit too.
    BlockKeys(Declara_Quorvex &model, AllocationBudget &readingBudget);

    KeyOutcome ConfigurationColumns(const NumberedKey &key, std::int16_t k, QStringView v);
    KeyOutcome ConfigurationFields(const NumberedKey &key, std::int16_t k, QStringView v);
    KeyOutcome FieldColumns(const NumberedKey &key, std::int32_t k, QStringView v, std::int32_t n);
    KeyOutcome FieldConfiguration(const NumberedKey &key, std::int16_t k, QStringView v, std::int32_t n);
    KeyOutcome FieldMessages(const NumberedKey &key, std::int32_t k, QStringView v, std::int32_t n);
    KeyOutcome FieldDefault(const NumberedKey &key, std::int16_t k, QStringView v, std::int32_t n);
    KeyOutcome ConfigurationDefault(const NumberedKey &key, std::int16_t k, QStringView v);
    KeyOutcome DefaultColumns(const NumberedKey &key, std::int32_t k, QStringView v, std::int32_t n);

private:
    FieldRec &Block(std::int32_t n);
    // The block with its table; throws when the block has none.
    FieldRec &BlockWithTable(std::int32_t n);
    void SizeBlock(std::int16_t k, QStringView v);
    // Applies entry i of the comma list v to cell (k, i) of the table, in order, with the cell
    // above it (the cell itself in row 0).
    template <typename Apply>
    void ForEachRowEntry(CellTable &cells, std::int16_t k, QStringView v, Apply apply);
    // The search index of block n, made from its table when this reading has none yet.
    ListCellIndex &IndexOf(std::int32_t n, const FieldRec &field);
    // Sets the address of cell (k, i), keeping the block's index in step.
    void SetAddress(ListCellIndex &index, std::int16_t k, long long i, TableCellRec &cell, QString address);
    void MakeMessageList(std::int32_t n, std::int32_t k, QStringView v);

    Declara_Quorvex &quorvex;
    AllocationBudget &budget;
    std::map<std::int32_t, ListCellIndex> listIndexes; // by block
    // The last message list made and the line it was made of: lists tend to repeat it.
    QString lastListLine;
    MessageList lastList;
};
