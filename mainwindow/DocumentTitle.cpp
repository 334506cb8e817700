/*
 * Builds the window title. It is the program name alone when no document is named; otherwise it is
 * the lower-cased name and extension, starred when modified, then the program name: for example "*
 * plant.qvx - Quorvex".
 */
#include "mainwindow/DocumentTitle.h"

QString DocumentTitle(const DocumentNames &names, bool Modified)
{
    const QString program = QStringLiteral("Quorvex");
    if (names.DocName.isEmpty())
        return program;
    const QString fileName = names.DocName.toLower() + QLatin1Char('.') + names.DocExt.toLower();
    return (Modified ? QStringLiteral("* ") : QString()) + fileName + QLatin1String(" - ") + program;
}
