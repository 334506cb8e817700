#pragma once
#include "tests/support/ModelHarness.h"

#include <QByteArray>
#include <QFile>
#include <QString>

// The sample PUMP1 with one row line of block 1 after its own lines that the block cannot hold.
struct PumpThatDoesNotFit {
    const char *rowLine;
    const char *reason; // the reader's

    QByteArray Bytes() const { return Pump() + "[Field_1_Default]\r\n" + rowLine + "\r\n"; }
    // Written whole as the file at path.
    bool Write(const QString &path) const
    {
        QFile file(path);
        const QByteArray bytes = Bytes();
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }
    // The number of the row line, from 1.
    int Line() const { return static_cast<int>(Pump().count("\r\n")) + 2; }
    // Where and why the reading of the document saved as path ends, as the tool tells it.
    QString Problem(const QString &path) const
    {
        return QStringLiteral("%1, line %2: %3").arg(path).arg(Line()).arg(QLatin1String(reason));
    }

private:
    static QByteArray Pump() { return FileBytes(SamplePath(QStringLiteral("PUMP1.QELT103"))); }
};

inline constexpr PumpThatDoesNotFit WithAnExtraColumn{
    "ROW_1=1,2,3,4,5,6,7,8,9,10,11,12", "A row of block 1 has more values than the block has columns"};
inline constexpr PumpThatDoesNotFit WithAnExtraRow{"ROW_7=Output 7,Off,Spare",
                                                   "A row of block 1 lies beyond the block's last row, 6"};
