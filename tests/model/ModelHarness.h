#pragma once
#include "RecordingControl.h"
#include "model/reading/CfxReader.h"
#include <QDir>
#include <QFile>

// A prepared model with a reader over a recording control. Texts given to it use "\n" line ends,
// turned into CR LF as in the files.
struct ModelHarness {
    ModelHarness() { quorvex.PrepareForTemplate(); }

    static QByteArray Crlf(const QString &text)
    {
        return QString(text).replace(QLatin1String("\n"), QLatin1String("\r\n")).toLatin1();
    }
    ReadResult Template(const QString &text)
    {
        return reader.ReadTemplateText(Crlf(text), QStringLiteral("T.CFX"));
    }
    ReadResult Document(const QString &text)
    {
        return reader.ReadDocumentText(Crlf(text), QStringLiteral("D.DOC"));
    }
    FieldRec &Block(int n) { return quorvex.Model.Fields(n); }
    CellRec Cell(int n, int row, int col) { return quorvex.Model.Fields(n).Cells(row, col); }

    Declara_Quorvex quorvex;
    RecordingControl control;
    CfxReader reader{quorvex, control};
};

inline QString SamplePath(const QString &name)
{
    return QStringLiteral(QUORVEX_FIXTURES "/../../templates/") + name;
}
inline QString FixturePath(const QString &name)
{
    return QStringLiteral(QUORVEX_FIXTURES "/model/") + name;
}

// The bytes of a file; empty when it cannot be read.
inline QByteArray FileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
