#pragma once
#include "values/grid/StatusLine.h"

class QLabel;

// The status line over its panel, the status bar's message line.
class StatusLineOnLabel : public StatusLine
{
public:
    explicit StatusLineOnLabel(QLabel &PanelStatus) : PanelStatus_(PanelStatus) {}

    void Show(const QString &text) override;
    void Clear() override;
    QString Shown() const override;

private:
    QLabel &PanelStatus_;
};
