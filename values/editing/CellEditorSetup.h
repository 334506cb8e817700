#pragma once
#include "model/records/CellRecords.h"
#include <QString>

// How the settings grid's editor opens for a data cell.

// The drop-down list of a list cell: "|#0;Off|#1;On" for the items Off and On. Each entry carries
// its place in the list from 0, not its item's Number; no items give the empty list.
QString ListEditString(const MessageList &Items);

// The characters a text range Address to EndAddress holds: two per register, read from the
// addresses' leading numbers; 0 (no limit) for a range that ends before it starts. A range longer
// than a line edit takes gives the longest it takes.
int TextEditLength(const QString &Address, const QString &EndAddress);
