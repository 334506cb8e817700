#pragma once
#include <QAction>

class MsgbSeam;

// The File menu's check item "&Show grid  in report", kept in the settings ("Settings", "Grid").
// The main window puts MNU_Grid in its File menu; each click toggles the check mark and saves it.
class ReportGridOption
{
public:
    // The check mark as the settings left it: on when "Grid" reads as a whole number other than 0.
    // A click whose check mark cannot be saved is told through msgb.
    explicit ReportGridOption(MsgbSeam &msgb);

    QAction MNU_Grid{QStringLiteral("&Show grid  in report")};
};
