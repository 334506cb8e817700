#pragma once
#include "model/records/ModelRecords.h"
#include "tests/support/FakeRegisters.h"

// A model whose block 1 holds one data cell, (1, 1), and the registers a test has the control hold.
struct OneCellModel {
    OneCellModel()
    {
        model.Fields.Redim(1);
        model.Fields(1).Rows = 1;
        model.Fields(1).Cols = 1;
        model.Fields(1).Cells.Redim(1, 1);
    }
    CellRec Cell() { return model.Fields(1).Cells(1, 1); }

    ModelRec model;
    FakeRegisters registers;
};
