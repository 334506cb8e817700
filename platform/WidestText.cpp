/*
 * Measures each alphabet character's advance, keeps the first of the widest, and puts it in place
 * of every placeholder in the pattern.
 */
#include "platform/WidestText.h"

#include <QFontMetrics>

QString WidestText(const QFontMetrics &metrics, const QString &pattern, QChar placeholder,
                   QStringView alphabet)
{
    QChar widest = placeholder;
    // Starting at -1 lets even a zero-width character win, and an empty alphabet leaves the
    // pattern unchanged.
    int widestWidth = -1;
    for (const QChar character : alphabet) {
        const int width = metrics.horizontalAdvance(character);
        if (width > widestWidth) {
            widest = character;
            widestWidth = width;
        }
    }
    QString text = pattern;
    text.replace(placeholder, widest);
    return text;
}
