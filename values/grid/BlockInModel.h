#pragma once
#include "model/records/ModelRecords.h"

// True when the model's block table holds block Field: a block number from a grid row that no
// longer matches the model reads nothing.
inline bool InBlockTable(const ModelRec &Model, long long Field)
{
    return Model.Fields.IsAllocated() && Field >= 0 && Field <= Model.Fields.UBound();
}
