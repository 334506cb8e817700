#pragma once
#include <QString>
#include <cstdint>

// Times shown as h:mm texts of a number of minutes.

// Minutes to h:mm: hours and remainder truncated toward zero, a one-character minutes part gets
// a leading "0". No wrap at 24 hours; a negative number keeps its sign in both parts (-65 gives
// -1:-5).
QString FUN_Minutes_To_Text(const std::int32_t &Minutes);

// h:mm to minutes: each part read for its leading number, hours x 60 + minutes, rounded half to
// even. 0 without a ":". Throws OverflowError outside the 32-bit range.
std::int32_t FUN_Text_To_Minutes(const QString &Text);

// True when the text holds a ":" and the parts before and after the first one are both non-empty
// number texts.
bool FUN_Valid_Time_Text(const QString &Text);

// The document reader's reading of a number of minutes: hours, ":", the remainder with at least
// two digits (5 gives 0:05, -90 gives -1:-30).
QString MinutesToTwoDigitTime(std::int32_t minutes);
