#pragma once
#include <QString>

class QFontMetrics;

// The widest text of a form at a font: the pattern with every placeholder replaced by the widest
// character of the alphabet ("99:99:99" with the widest digit, for a clock). What a control must
// have room for to show any value of that form whole.
QString WidestText(const QFontMetrics &metrics, const QString &pattern, QChar placeholder = u'9',
                   QStringView alphabet = u"0123456789");
