#pragma once
#include "reports/fontsize/FontDialog.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>

// Picks the size in the list's row and confirms it.
inline void ChooseSize(FontDialog &dialog, int row)
{
    QListWidget &list = *dialog.findChild<QListWidget *>(QStringLiteral("List1"));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(row)).center());
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("OKButton")), Qt::LeftButton);
}
