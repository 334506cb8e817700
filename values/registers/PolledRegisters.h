#pragma once
#include "model/records/Declara_Quorvex.h"
#include "values/registers/ReadRegisters.h"
#include <QString>

// The registers that the control polls while `group` is its active poll group: those of the
// template's polling blocks of that group, or of every block for "NONE", as the control's poll
// cycle takes them. The store holds zeros, or an earlier transfer's values, for any other register.
ReadRegisters PolledRegisters(const Declara_Quorvex &Declara, const QString &group);

// Whether every register behind `cell` is among `polled`: only then does the store hold what the
// controller says of it. A cell of no register has none polled.
bool CellPolled(const ConstCellRec &cell, const ReadRegisters &polled);
