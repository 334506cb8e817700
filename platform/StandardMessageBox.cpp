#include "modbusmaster/StandardMessageBox.h"

#include <QMessageBox>

void StandardMessageBox::ShowNotice(const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Varbex"), text, QMessageBox::Ok);
    box.exec();
}

bool StandardMessageBox::AskYesNo(const QString &text, const QString &caption)
{
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}
