/*
 * Reads a range of registers through RegisterSource and turns each 16-bit value into two
 * Windows-1252 characters, high byte first. It then makes the text fit on a document line.
 */
#include "model/valuetexts/RegistersToAscii.h"
#include "model/reading/ReaderLimits.h"
#include "model/writing/DocumentValueText.h"
#include "runtime/Windows1252.h"
#include <algorithm>

QString FUN_Registers_To_Ascii(const RegisterSource &control, std::int32_t SlaveNumber, std::int32_t First,
                               std::int32_t Last, char NoCharacter)
{
    if (First > Last)
        return QString();
    // Caps the range so that last - First + 1 never exceeds LargestRegisterStore. The long long
    // arithmetic keeps First + LargestRegisterStore from overflowing.
    const long long last = std::min<long long>(Last, First + LargestRegisterStore - 1);
    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>((last - First + 1) * 2));
    for (long long n = First; n <= last; ++n) {
        const std::int32_t value = control.Valor_analoga(SlaveNumber, static_cast<std::int32_t>(n));
        // A value of 0x4142 gives "AB". A high byte outside 1 to 255, or a low byte of 0, becomes
        // NoCharacter.
        const std::int32_t high = value / 256;
        const std::int32_t low = value & 255;
        bytes.append(high >= 1 && high <= 255 ? static_cast<char>(high) : NoCharacter);
        bytes.append(low != 0 ? static_cast<char>(low) : NoCharacter);
    }
    // Shown as it will be saved.
    return DocumentValueText(FromWindows1252(bytes));
}
