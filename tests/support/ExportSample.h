#pragma once
// A report of known pages and table content for the export tests, and the tools that read the
// exported files back.
#include "reports/layout/PagedReport.h"
#include "reports/layout/ReportTable.h"

#include <QFile>
#include <QPainter>
#include <QProcess>
#include <gtest/gtest.h>

// Pages of one text each, drawn in twips over the printable area, with a black inch square in its
// top-left corner, so that a reader finds the page's text and where the margins lie.
class SamplePages : public PagedReport
{
public:
    SamplePages(const QStringList &texts, const QPageLayout &layout) : texts_(texts), layout_(layout) {}

    int PageCount() const override { return static_cast<int>(texts_.size()); }
    QPageLayout PageLayout() const override { return layout_; }
    void PaintPage(int index, QPainter &painter) const override
    {
        const QSizeF inches = layout_.paintRect(QPageLayout::Inch).size();
        painter.setWindow(0, 0, qRound(inches.width() * Inch), qRound(inches.height() * Inch));
        painter.fillRect(0, 0, Inch, Inch, Qt::black);
        QFont font;
        font.setPixelSize(240); // 12 points
        painter.setFont(font);
        painter.drawText(QPoint(0, 2 * Inch), texts_.at(index));
    }

    static constexpr int Inch = 1440;

private:
    QStringList texts_;
    QPageLayout layout_;
};

inline QPageLayout A4WithMargins()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 25, 15, 10),
                       QPageLayout::Millimeter);
}

inline const QStringList SamplePageTexts{QStringLiteral("Alpha"), QStringLiteral("Bravo"),
                                         QStringLiteral("Charlie")};

// Two blocks of texts that need escaping in one format or another, and one block without columns.
inline ReportTable SampleTable()
{
    return {
        {QStringLiteral("Block One"),
         {QStringLiteral("Edits: 3"), QStringLiteral("Comments: kept at 40 °C")},
         {QStringLiteral("Name"), QStringLiteral("Value"), QStringLiteral("Unit")},
         {{QStringLiteral("Set point"), QStringLiteral("<b>&x"), QStringLiteral("€")},
          {QStringLiteral("Café"), QStringLiteral("\\ { }"), QString()},
          {QStringLiteral("Ω range"), QStringLiteral("12"), QStringLiteral("mA")}}},
        {QStringLiteral("Block Two"),
         {},
         {QStringLiteral("Only")},
         {{QStringLiteral("1")}, {QStringLiteral("2")}}},
        {QStringLiteral("Empty block"), {}, {}, {}},
    };
}

inline void WriteFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(content), content.size());
}

// The standard output of a tool that reads a file back; the test fails if it does not run cleanly.
inline QString ToolOutput(const QString &program, const QStringList &arguments)
{
    QProcess tool;
    tool.start(program, arguments);
    EXPECT_TRUE(tool.waitForFinished(30000)) << program.toStdString() << " did not finish";
    EXPECT_EQ(tool.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(tool.exitCode(), 0) << program.toStdString() << ": "
                                  << tool.readAllStandardError().toStdString();
    return QString::fromUtf8(tool.readAllStandardOutput());
}
