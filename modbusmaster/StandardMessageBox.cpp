/*
 * Shows a notice in a blocking message box with no icon and only an OK button.
 */
#include "modbusmaster/StandardMessageBox.h"

#include <QMessageBox>

void StandardMessageBox::ShowNotice(const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Varbex"), text, QMessageBox::Ok);
    box.exec();
}
