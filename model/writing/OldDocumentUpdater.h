#pragma once
#include <QByteArray>
#include <QString>

// Documents of the older layout hold blocks 1 and 2 in the other order. The update swaps their
// sections and configuration lines, drops the column-width sections and appends fixed widths for
// blocks 1 to 4 (the last depends on the model: QELT103C or any other).

// The converted text of an older document's bytes.
QByteArray UpdatedDocumentText(const QByteArray &input, const QString &Ext);

// Converts BasePath.Ext (name matched without regard to case) into BasePath_Updated.Ext. The input
// is read whole before the output is written, and the output replaces an older one only once it
// is complete. Returns empty on success, else the error's text.
QString PRO_Update_Old_File(const QString &BasePath, const QString &Ext);
