#pragma once
#include <QString>
#include <QStringList>

// The monitor's decimal conversion of the byte cells selected in one row.
struct SelectedBytesValue {
    QString unsignedText;
    QString signedText;
};

// cells: the texts of the selected cells, leftmost (most significant) first, each a byte as
// hexadecimal digits; an empty cell is 0. One, two or four cells give the unsigned value and a
// sign-and-magnitude reading (the top bit is the sign, the rest the magnitude, so 8001 hex is -1
// and FFFF hex is -32767), as number texts with their leading blank; any other count gives "0"
// twice.
SelectedBytesValue ConvertSelectedBytes(const QStringList &cells);
