#pragma once
#include "reports/layout/TextMeasurer.h"

// Measures with the report font's own metrics (ReportFont).
class FontTextMeasurer : public TextMeasurer
{
public:
    double TextWidth(const QString &text, double pointSize) const override;
    double LineHeight(double pointSize) const override;
};
