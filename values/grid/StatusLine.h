#pragma once
#include <QString>

// The status bar's message line (PanelStatus) as the work below the main window sees it: the main
// window's status bar owns the panel and is the only one to reach it.
class StatusLine
{
public:
    virtual ~StatusLine() = default;

    virtual void Show(const QString &text) = 0;
    virtual void Clear() = 0;
    // What the line shows now.
    virtual QString Shown() const = 0;
};
