#pragma once
#include "transfer/download/DownloadCells.h"

#include <QSet>

struct Declara_Quorvex;

// The polling blocks, numbered from 1 as the control numbers them, that hold a register whose value
// in the controller one of `cells` merges with: the other byte of a byte half, the other part of a
// TIMEMM or TIMESS register, the kept registers of a K7290 range. The download reads these blocks
// before it writes, so that a merge never takes a value that nothing read from the controller.
QSet<std::int32_t> MergePartnerBlocks(const Declara_Quorvex &Declara, const QList<DownloadCell> &cells);
