/*
 * Maps list indices to nominal sizes and nominal sizes to the point sizes used. It also reads and
 * writes the chosen index under Settings/FontSize in the application's settings.
 */
#include "reports/fontsize/FontSizes.h"

#include "platform/QuorvexSettings.h"
#include "platform/SettingsStore.h"
#include "runtime/TextToNumber.h"
#include "runtime/WholeNumber.h"

#include <algorithm>

namespace
{

const QString Section = QStringLiteral("Settings");
const QString Key = QStringLiteral("FontSize");

} // namespace

double RealFontSize(double Size)
{
    // Only an exact nominal size is accepted. Steps of 0.5 are exact in binary, so equality holds.
    // For example, 9.5 gives 9.75.
    for (int index = 0; index <= LastFontSizeIndex; ++index)
        if (Size == NominalFontSize(index))
            return 1.5 * Size - 4.5;
    return 0;
}

double NominalFontSize(int index)
{
    // Index 0 gives 8 and index 6 gives 11.
    return 8 + 0.5 * index;
}

int StoredFontSizeIndex()
{
    const double stored = TextToNumber(
        SettingsStore::GetSetting(QuorvexSettings::Application, Section, Key, QStringLiteral("1")));
    // Beyond any index, and no whole number at all, the text is out of range either way.
    const double bounded = std::clamp(stored, -1.0, LastFontSizeIndex + 1.0);
    // Clamping to -1 to 7 first keeps the conversion within int range. For example, a stored "25"
    // becomes 7, then index 6.
    return std::clamp(static_cast<int>(ToInt32(bounded)), 0, LastFontSizeIndex);
}

std::optional<SettingsSaveFailure> StoreFontSizeIndex(int index)
{
    // Stored as decimal text, which StoredFontSizeIndex reads back.
    return SettingsStore::SaveSetting(QuorvexSettings::Application, Section, Key, QString::number(index));
}
