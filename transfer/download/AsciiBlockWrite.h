#pragma once
#include "model/records/CellRecords.h"
#include "model/records/ModelRecords.h"
#include "transfer/download/FreshRegisters.h"
#include "transfer/download/RegisterWrite.h"

// What FUN_Write_Ascii_Block sends for `text` in the text cell `cell`: the registers of the cell's
// range Address to EndAddress, two characters each, blanks beyond the text and the text cut at the
// range's end. On K7290 hardware, when a text download range holds the cell's Address, the whole
// range is written: the text from Address on (as far as it reaches, and at least over the cell's
// own range), the range's other registers as the download read them from the controller, so that
// the texts of the other cells of the range stay in place.
// Refused when the cell's range has no end address, ends before it starts or spans more registers
// than one write carries, and as DownloadRangeWrite refuses.
RegisterWrite AsciiBlockWrite(const QString &text, const ConstCellRec &cell, bool k7290,
                              const CheckedArray<DownloadBlockRec> &DownloadBlocks,
                              const FreshRegisters &fresh);
