#pragma once
#include "model/records/CheckedArray.h"
#include "model/records/ModelRecords.h"
#include <optional>

// The first download range in template order whose BlockType is the given one (0 numeric,
// 1 message list, 2 text) and whose first and last register enclose `reg`, both ends included.
// Range ends are read as register numbers; a range whose ends are not both numbers holds nothing
// (the empty record after the last range among them), nor does a range that ends before it starts.
std::optional<DownloadBlockRec> DownloadRangeHolding(const CheckedArray<DownloadBlockRec> &DownloadBlocks,
                                                     std::int16_t BlockType, std::int32_t reg);
