#pragma once
#include "model/records/ModelRecords.h"
#include "values/grid/BlockInModel.h"

// True when block Field of the model holds data cell (Row, Col): an edit of a grid cell whose block
// or size no longer matches the model touches nothing.
inline bool HasDataCell(const ModelRec &Model, long long Field, long long Row, long long Col)
{
    if (!InBlockTable(Model, Field))
        return false;
    const CellTable &cells = Model.Fields(Field).Cells;
    return cells.IsAllocated() && Row >= 1 && Row <= cells.UBoundRows() && Col >= 1 &&
           Col <= cells.UBoundCols();
}
