/*
 * Puts the status line's text on the referenced label, where Shown reads it back.
 */
#include "mainwindow/StatusLineOnLabel.h"

#include <QLabel>

void StatusLineOnLabel::Show(const QString &text)
{
    PanelStatus_.setText(text);
}

void StatusLineOnLabel::Clear()
{
    PanelStatus_.clear();
}

QString StatusLineOnLabel::Shown() const
{
    return PanelStatus_.text();
}
