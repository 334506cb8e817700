#pragma once

// What a template or document may ask of the model and the control. Beyond these a line ends
// the reading, so that no file can make the tool allocate without bound.
constexpr int MaxBlockNumber = 100; // blocks are 0 to 100; at most 100 are counted
// Cells of all block tables together; and the cells, configuration columns and registers that one
// reading may size in all, a table sized anew counting again.
constexpr long long MaxCellsInAll = 1000000;
constexpr int MaxHoldingRegisters = 65536; // size of the control's register store
// The control keeps registers 0 to the asked number + 2.
constexpr long long LargestRegisterStore = MaxHoldingRegisters + 3LL;
// The most registers the control reads, and writes, in one request: a polling block or a
// download range beyond them could never be sent.
constexpr int MaxRegistersPolled = 125;
constexpr int MaxRegistersDownloaded = 123;
// A template or document. The largest templates (100 blocks of 100 rows of 8 columns) take about
// 3 MiB; real ones take a few kB.
constexpr long long MaxFileBytes = 8LL * 1024 * 1024;
