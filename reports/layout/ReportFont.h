#pragma once
#include <QFont>
#include <QString>

// The one font of every report text. The designed report fonts are not installed here, so this
// installed sans-serif font stands in for all of them.
inline const QString ReportFontFamily = QStringLiteral("Cantarell");

// Reports are laid out and drawn in twips: the font at a point size, sized in twips (20 a point),
// so that its metrics are twips on any device.
QFont ReportFont(double pointSize);
