#pragma once
#include <QStringList>

// A common dialog's filter list in its Windows form, "Text (*.A)|*.A|Other|*.B;*.C|", as Qt's name
// filters: "Text (*.A)", "Other (*.B *.C)". A description that already ends in its patterns in
// parentheses stays as it is.
QStringList QtNameFilters(const QString &Filter);
