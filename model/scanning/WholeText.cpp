/*
 * Rejects non-number texts with ConversionError and converts all other texts to 16 bits.
 */
#include "model/scanning/WholeText.h"
#include "runtime/NumberReading.h"
#include "runtime/WholeNumber.h"

std::int16_t WholeTextToInt16(const QString &text)
{
    if (!IsNumberText(text))
        throw ConversionError();
    return ToInt16(FullValue(text));
}
