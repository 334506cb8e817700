#pragma once
#include <QString>
#include <QStringList>
#include <optional>

// The Open dialog's filter entries, one per template <MODEL>.CFX of the program folder.
struct OpenFilters {
    QStringList entries; // "QELT103 Configuration (*.QELT103)|*.QELT103|", in the order found
    int preselected = 0; // the dialog's filter index of the entry chosen last time; 0 for none

    // The filter list of the dialog: the entries one after the other.
    QString OpenFilter() const { return entries.join(QString()); }
    // The entry to remember for the dialog's filter index: empty for 0, none beyond the entries.
    std::optional<QString> SavedFilter(int FilterIndex) const;
};

// The entries of the files named, as a folder lists them: a name whose text after its first "."
// (not the first character) reads "CFX" in any case, blanks around ignored, gives an entry with
// the base as spelled, so A.B.CFX gives none. The entry equal to savedFilter apart from case is
// preselected.
OpenFilters OpenFiltersOf(const QStringList &fileNames, const QString &savedFilter);
