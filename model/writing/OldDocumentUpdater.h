#pragma once
#include <QByteArray>
#include <QString>

// Documents of the older layout hold blocks 1 and 2 in the other order. The update swaps their
// sections and configuration lines, drops the column-width sections and appends fixed widths for
// blocks 1 to 4 (the last depends on the model: QELT103C or any other).

// The converted text of an older document's bytes.
QByteArray UpdatedDocumentText(const QByteArray &input, const QString &Ext);

// The name of the converted document of BasePath.Ext: BasePath_Updated.Ext.
QString UpdatedDocumentPath(const QString &BasePath, const QString &Ext);

// Reads BasePath.Ext (name matched without regard to case) whole and converts it into updated,
// writing nothing: the caller keeps the result only once it fits its template. Returns empty on
// success, else the error's text.
QString PRO_Update_Old_File(const QString &BasePath, const QString &Ext, QByteArray &updated);
