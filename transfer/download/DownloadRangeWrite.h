#pragma once
#include "model/records/ModelRecords.h"
#include "transfer/download/FreshRegisters.h"
#include "transfer/download/RegisterWrite.h"

// The write of a whole download range that holds register `first`: the range's registers as the
// download read them from the controller, with those from `first` on replaced by `values` (values
// beyond the range's end are cut). Refused when the range spans more registers than one write
// carries, or when a register it keeps was not read in this download: a stale or foreign value is
// never sent in place of the controller's own.
RegisterWrite DownloadRangeWrite(const DownloadBlockRec &range, std::int32_t first,
                                 const QList<std::int32_t> &values, const FreshRegisters &fresh);
