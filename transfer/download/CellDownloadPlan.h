#pragma once
#include "model/records/Declara_Quorvex.h"
#include "transfer/download/FreshRegisters.h"
#include <optional>

// What the download sends for one data cell, and why it sends nothing.
struct CellDownloadPlan {
    enum class Kind {
        NotDownloadable,      // the template's skip list holds the address: nothing sent, no record
        WrittenWithNeighbour, // a K7290 text of the last column: the text to its left carried it
        Refused,              // nothing sent; `refusal` says why, for the cell's record
        SingleRegister,       // one write of values[0] to register `first` (function 6)
        RegisterRange,        // one write of a whole K7290 download range from `first` (function 16)
        TextBlock,            // one write of a text's registers from `first` (function 16)
    };
    // The texts of a K7290 pair as they were joined, each padded to 16 characters; the model keeps
    // them so.
    struct PaddedPair {
        QString cellText;
        QString neighbourText;
    };

    Kind kind = Kind::Refused;
    std::int32_t first = 0;
    QList<std::int32_t> values; // in register order; the one value of a single-register write
    QString refusal;
    std::optional<PaddedPair> padded; // a TextBlock of a K7290 pair only
};

// The plan for data cell Cells(r, c) of block Fields(n). The cell's address decides: the skip list
// first; a plain register by the cell's text-range and list flags, its Format and the column's
// BitsNegativeFormat, as single writes or, on K7290 hardware, as whole download ranges; a register's
// "/HI" or "/LO" byte merged with the other byte. Values that merge with the controller's (byte
// halves, TIMEMM and TIMESS, K7290 ranges) take it from `fresh` only. A value that does not fit its
// register or its part of it is refused, never cut to its low bits; so is a cell that can send
// nothing: a bad address, no download range, a text range that one write cannot carry.
CellDownloadPlan DownloadPlanOfCell(const Declara_Quorvex &quorvex, std::int32_t n, std::int32_t r,
                                    std::int32_t c, const FreshRegisters &fresh);
