/*
 * Loads and saves the four print margins as text settings, one key per side in the application's
 * settings section. Keys and the values arrays share the order left, right, top, bottom.
 */
#include "reports/StoredPrintMargins.h"

#include "mainwindow/QuorvexSettings.h"
#include "platform/SettingsStore.h"
#include "runtime/NumberText.h"
#include "runtime/TextToNumber.h"

namespace
{

// In the stored order: left, right, top, bottom.
const QString *const Keys[] = {&QuorvexSettings::PrintLeftMargin, &QuorvexSettings::PrintRightMargin,
                               &QuorvexSettings::PrintTopMargin, &QuorvexSettings::PrintBottomMargin};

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

void SavePrintMargins(const PrintMargins &margins)
{
    using namespace QuorvexSettings;
    const float values[] = {margins.Left, margins.Right, margins.Top, margins.Bottom};
    // Each side is written with its own SaveSetting call.
    for (int side = 0; side < 4; ++side)
        SettingsStore::SaveSetting(Application, Settings, *Keys[side], PlainNumberText(values[side]));
}
