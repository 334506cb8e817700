#pragma once
#include "model/records/Declara_Quorvex.h"
#include "tests/support/FakeRegisters.h"
#include "transfer/download/CellDownloadPlan.h"

// A model of one block of one data row and three modifiable columns, download ranges and a skip
// list as a test adds them, and the registers the download has read so far.
struct OneBlockDownload {
    explicit OneBlockDownload(const char *controller = "Q103-STD")
    {
        quorvex.PrepareForTemplate();
        quorvex.Model.Controller = QLatin1String(controller);
        FieldRec &block = quorvex.Model.Fields(1);
        block.Rows = 1;
        block.Cols = 3;
        block.Cells.Redim(1, 3);
        for (int c = 1; c <= 3; ++c)
            block.Cells.Header(c).Modifiable = true;
    }
    CellRec Cell(int c) { return quorvex.Model.Fields(1).Cells(1, c); }
    // A range in template order, before the empty record that ends the list.
    void AddRange(const char *start, const char *end, std::int16_t BlockType)
    {
        CheckedArray<DownloadBlockRec> &ranges = quorvex.DownloadBlocks;
        const long long last = ranges.UBound();
        ranges(last) = {QLatin1String(start), QLatin1String(end), BlockType};
        ranges.RedimPreserve(last + 1);
    }
    void NotDownloadable(const char *address)
    {
        quorvex.NotDownloadable.RedimPreserve(++quorvex.NotDownloadableCount);
        quorvex.NotDownloadable(quorvex.NotDownloadableCount) = QLatin1String(address);
    }
    // The controller's register as the download read it.
    void Read(std::int32_t reg, std::int32_t value)
    {
        store.values[reg] = value;
        read.Add(reg, reg);
    }
    FreshRegisters Fresh() const { return {store, read, 0}; }
    CellDownloadPlan Plan(int c = 1) const { return DownloadPlanOfCell(quorvex, 1, 1, c, Fresh()); }

    Declara_Quorvex quorvex;
    FakeRegisters store;
    ReadRegisters read;
};
