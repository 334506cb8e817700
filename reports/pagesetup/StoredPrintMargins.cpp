#include "reports/pagesetup/StoredPrintMargins.h"

#include "platform/QuorvexSettings.h"
#include "platform/SettingsStore.h"
#include "runtime/TextToNumber.h"

#include <charconv>

namespace
{

// In the stored order: left, right, top, bottom.
const QString *const Keys[] = {&QuorvexSettings::PrintLeftMargin, &QuorvexSettings::PrintRightMargin,
                               &QuorvexSettings::PrintTopMargin, &QuorvexSettings::PrintBottomMargin};

// The shortest decimal text that reads back as the same single-precision value, without an
// exponent: 1417.3228 rather than the 1417.32275390625 that the value holds.
QString ShortestText(float twips)
{
    char text[64];
    const auto end = std::to_chars(std::begin(text), std::end(text), twips, std::chars_format::fixed).ptr;
    return QString::fromLatin1(text, end - text);
}

} // namespace

PrintMargins LoadPrintMargins()
{
    using namespace QuorvexSettings;
    PrintMargins margins;
    float *const values[] = {&margins.Left, &margins.Right, &margins.Top, &margins.Bottom};
    for (int side = 0; side < 4; ++side)
        *values[side] = static_cast<float>(TextToNumber(
            SettingsStore::GetSetting(Application, Settings, *Keys[side], QStringLiteral("1440"))));
    return margins;
}

std::optional<SettingsSaveFailure> SavePrintMargins(const PrintMargins &margins)
{
    using namespace QuorvexSettings;
    const float values[] = {margins.Left, margins.Right, margins.Top, margins.Bottom};
    for (int side = 0; side < 4; ++side) {
        if (auto failure =
                SettingsStore::SaveSetting(Application, Settings, *Keys[side], ShortestText(values[side])))
            return failure;
    }
    return std::nullopt;
}
