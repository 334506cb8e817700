#include "mainwindow/ReportGridOption.h"

#include "platform/QuorvexSettings.h"
#include "platform/SettingsStore.h"
#include "platform/TellSettingNotSaved.h"
#include "runtime/NumberReading.h"

#include <cmath>

namespace
{

using namespace QuorvexSettings;

// Only the tool writes the value, as "1" or "0"; any other text that is not a number reads as 0.
bool StoredGridOption()
{
    const QString text = SettingsStore::GetSetting(Application, Settings, Grid, QStringLiteral("0"));
    // Rounded halves to even, a number is 0 up to a half either way.
    return IsNumberText(text) && std::abs(FullValue(text)) > 0.5;
}

} // namespace

ReportGridOption::ReportGridOption(MsgbSeam &msgb)
{
    MNU_Grid.setObjectName(QStringLiteral("MNU_Grid"));
    MNU_Grid.setCheckable(true);
    MNU_Grid.setChecked(StoredGridOption());
    QObject::connect(&MNU_Grid, &QAction::triggered, [&msgb](bool checked) {
        TellSettingNotSaved(msgb,
                            SettingsStore::SaveSetting(Application, Settings, Grid,
                                                       checked ? QStringLiteral("1") : QStringLiteral("0")),
                            QStringLiteral("The report grid option"));
    });
}
