#include "model/valuetexts/FormatKind.h"
#include "model/scanning/Blanks.h"
#include <array>
#include <utility>

FormatKind FormatKindOf(QStringView word)
{
    static constexpr std::array<std::pair<QLatin1String, FormatKind>, 7> Words{{
        {QLatin1String("NUMERIC"), FormatKind::Numeric},
        {QLatin1String("NUMERIC_UNSIGNED"), FormatKind::NumericUnsigned},
        {QLatin1String("ASCII"), FormatKind::Ascii},
        {QLatin1String("NUMERIC_OR_ASCII"), FormatKind::NumericOrAscii},
        {QLatin1String("TIME"), FormatKind::Time},
        {QLatin1String("TIMEMM"), FormatKind::TimeMinutes},
        {QLatin1String("TIMESS"), FormatKind::TimeSeconds},
    }};
    const QStringView trimmed = TrimBlanks(word);
    // An empty or all-space word is None, which keeps it apart from an unknown word, which is
    // Other.
    if (trimmed.isEmpty())
        return FormatKind::None;
    // SameText needs equal lengths, so "NUMERIC" never matches "NUMERIC_UNSIGNED" and the order of
    // the table does not matter.
    for (const auto &[text, kind] : Words) {
        if (SameText(trimmed, text))
            return kind;
    }
    return FormatKind::Other;
}
