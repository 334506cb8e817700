#pragma once
#include <QFont>
#include <QHash>
#include <QStaticText>
#include <QStyledItemDelegate>
#include <QTextOption>

// Paints the traffic monitor's cells. A cell that is neither selected nor current, as every cell of
// the running display, gets its text from a cache of laid-out texts: the grid repaints in well under
// a millisecond instead of several, time that the event loop holds back from the serial traffic.
// The texts are few: the bytes' two digits, "G"/"B", "TX"/"RX" and the times of day. Selected and
// current cells, which only the stopped display has, are painted by the standard delegate.
class TrafficCellDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

private:
    const QStaticText &LaidOut(const QString &text, const QFont &font, const QTextOption &across,
                               int width) const;

    mutable QHash<QString, QStaticText> texts_;
    mutable QFont textsFont_;
};
