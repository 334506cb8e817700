#pragma once
#include <QList>

#include <cstdint>

struct Declara_Quorvex;

// One data cell of the download: Cells(r, c) of block Fields(n).
struct DownloadCell {
    std::int32_t n;
    std::int32_t r;
    std::int32_t c;

    bool operator==(const DownloadCell &) const = default;
};

// The data cells a download goes through, in its order: blocks 1 to blockCount (the configuration
// grid's rows), in each every modifiable column from the first, in each column every data row. A
// block without cells has none.
QList<DownloadCell> DownloadCells(const Declara_Quorvex &Declara, std::int32_t blockCount);
