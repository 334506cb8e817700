/*
 * Builds the window title: the product name alone without a document, else e.g. "* pump.qelt103 -
 * " followed by the product name while modified.
 */
#include "mainwindow/documents/DocumentTitle.h"
#include "platform/ProductName.h"

QString DocumentTitle(const DocumentNames &names, bool Modified)
{
    if (names.DocName.isEmpty())
        return ProductName;
    const QString fileName = names.DocName.toLower() + QLatin1Char('.') + names.DocExt.toLower();
    return (Modified ? QStringLiteral("* ") : QString()) + fileName + QLatin1String(" - ") + ProductName;
}
