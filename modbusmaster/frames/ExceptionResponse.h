#pragma once
#include <QString>
#include <cstdint>

// Exception_Response text of an exception reply to a forced write: "Busy" (code 6 to function 6),
// "Illegal Function", "Illegal Data Address", "Illegal Data Value" (codes 1-3), else
// "Exception Response Not Defined".
QString ExceptionResponseText(std::uint8_t functionByte, std::uint8_t code);
// Only "Busy" lets a write be retried; every other exception fails it at once.
bool ExceptionIsBusy(std::uint8_t functionByte, std::uint8_t code);
