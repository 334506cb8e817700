/*
 * Builds the port-open error message from an exception's text.
 */
#include "transfer/progress/PortOpenErrorText.h"

QString PortOpenErrorText(const std::exception &failure)
{
    const QString title = QStringLiteral("Error opening communication port");
    const QString reason = QString::fromUtf8(failure.what()).trimmed();
    // A blank reason adds nothing; otherwise it follows the title on a new line.
    return reason.isEmpty() ? title : title + QStringLiteral("\r\n") + reason;
}
