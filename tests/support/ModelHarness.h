#pragma once
#include "model/reading/CfxReader.h"
#include "tests/support/RecordingControl.h"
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

// The bytes of a Windows-1252 file as an editor saves them in UTF-16: little-endian, after its mark.
inline QByteArray Utf16WithMark(const QByteArray &bytes)
{
    const QString text = QString::fromLatin1(bytes);
    return "\xFF\xFE" + QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
}

// A binary file: every byte value, in four orders.
inline QByteArray AllByteValues()
{
    QByteArray bytes;
    for (int round = 0; round < 4; ++round) {
        for (int value = 0; value < 256; ++value)
            bytes.append(static_cast<char>(value * (round + 1)));
    }
    return bytes;
}

// The bytes of a file; empty when it cannot be read.
inline QByteArray FileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
