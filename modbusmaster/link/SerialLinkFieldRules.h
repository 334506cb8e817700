#pragma once
#include <QString>

// What the serial-link dialog makes of the text of a numeric field. Each rule returns the text
// unchanged when it holds, else the text the field shows instead. Values are read the classic way
// (TextToNumber), so an empty text reads as 0 where no rule of its own covers it.

// Target slave number, on every change: 1 to 255.
QString SlaveNumberRule(const QString &text);
// Retries, on every change: empty -> "0", 0 to 99.
QString RetriesRule(const QString &text);
// RTS/TX delay, on leaving the field: empty -> "50", 50 to 65515.
QString TxDelayRule(const QString &text);
// Time-out, on leaving the field: empty or below the delay + 20 -> the delay + 20; at most 65535,
// the longest timer interval.
QString TimeOutRule(const QString &timeOut, const QString &txDelay);
// Delay between bytes, when stored: empty or negative -> "1", above 15 -> "15".
QString DelayBetweenBytesRule(const QString &text);
