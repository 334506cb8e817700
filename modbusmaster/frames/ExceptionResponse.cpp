/*
 * Maps an exception reply's function byte and code to the text the control shows.
 */
#include "modbusmaster/frames/ExceptionResponse.h"

namespace
{
// Function 6 with the exception flag 0x80 set. Code 6 to function 16 therefore falls through to
// "Exception Response Not Defined".
constexpr std::uint8_t SingleWriteException = 128 + 6;
constexpr std::uint8_t BusyCode = 6;
} // namespace

bool ExceptionIsBusy(std::uint8_t functionByte, std::uint8_t code)
{
    return functionByte == SingleWriteException && code == BusyCode;
}

QString ExceptionResponseText(std::uint8_t functionByte, std::uint8_t code)
{
    if (ExceptionIsBusy(functionByte, code))
        return QStringLiteral("Busy");
    switch (code) {
    case 1:
        return QStringLiteral("Illegal Function");
    case 2:
        return QStringLiteral("Illegal Data Address");
    case 3:
        return QStringLiteral("Illegal Data Value");
    default:
        return QStringLiteral("Exception Response Not Defined");
    }
}
