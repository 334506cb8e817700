#pragma once
// Blocks made for the report tests, and a measurer whose widths are known exactly.
#include "model/records/ModelRecords.h"
#include "reports/layout/TextMeasurer.h"
#include "tests/support/Printers.h"

#include <QStringList>
#include <vector>

// Every character is 10 twips wide per point of size (100 at 10 points); a line is 20 twips high
// per point.
class FakeTextMeasurer : public TextMeasurer
{
public:
    double TextWidth(const QString &text, double pointSize) const override
    {
        return static_cast<double>(text.size()) * pointSize * 10;
    }
    double LineHeight(double pointSize) const override { return pointSize * 20; }
};

struct ColumnMaking {
    const char *title;
    std::int16_t width;
    const char *alignment = "LEFT";
};

// A block with these columns and rows of cell texts; configuration values from entry 1.
inline FieldRec MakeBlock(const QString &Desc, const std::vector<ColumnMaking> &columns,
                          const std::vector<QStringList> &rows, const QStringList &configValues = {})
{
    FieldRec block;
    block.Desc = Desc;
    block.Rows = static_cast<std::int16_t>(rows.size());
    block.Cols = static_cast<std::int16_t>(columns.size());
    block.Cells.Redim(block.Rows, block.Cols);
    for (int c = 1; c <= block.Cols; ++c) {
        const ColumnMaking &column = columns[c - 1];
        CellRec title = block.Cells(0, c);
        title.Text = QString::fromUtf8(column.title);
        title.Width = column.width;
        title.Alignment = QString::fromUtf8(column.alignment);
    }
    for (int r = 1; r <= block.Rows; ++r)
        for (int c = 1; c <= block.Cols; ++c)
            block.Cells(r, c).Text = rows[r - 1].value(c - 1);
    if (!configValues.isEmpty()) {
        block.ConfigValues.Redim(configValues.size());
        for (int entry = 1; entry <= configValues.size(); ++entry)
            block.ConfigValues(entry) = configValues[entry - 1];
    }
    return block;
}

// Makes cell (row, col) a list cell of these items, numbered as given.
inline void MakeListCell(FieldRec &block, int row, int col, const QString &text,
                         const std::vector<MessageItem> &items)
{
    CellRec cell = block.Cells(row, col);
    cell.IsList = true;
    cell.Text = text;
    cell.Items.Redim(static_cast<long long>(items.size()));
    for (std::size_t item = 0; item < items.size(); ++item)
        cell.Items(static_cast<long long>(item) + 1) = items[item];
}

// A model of these blocks, numbered from 1, with room for 100 as while a document is open.
inline ModelRec ModelOf(const std::vector<FieldRec> &blocks)
{
    ModelRec Model;
    Model.Fields.Redim(100);
    for (std::size_t n = 0; n < blocks.size(); ++n)
        Model.Fields(static_cast<long long>(n) + 1) = blocks[n];
    Model.FieldCount = static_cast<std::int16_t>(blocks.size());
    return Model;
}
