#include "modbusmaster/windows/TrafficCellDelegate.h"

#include <QApplication>
#include <QPainter>

namespace
{
// The times of day come and go; past this many texts the cache starts again.
constexpr qsizetype MaxTexts = 2048;
} // namespace

// Laid out as the standard delegate lays out a text alone in its cell: inside the item view's text
// margin, aligned as the model says, in the text colour of the cell's state.
void TrafficCellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                const QModelIndex &index) const
{
    if (option.state & (QStyle::State_Selected | QStyle::State_HasFocus)) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const QString text = index.data(Qt::DisplayRole).toString();
    if (text.isEmpty())
        return;
    const QWidget *view = option.widget;
    const QStyle *style = view ? view->style() : QApplication::style();
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    const QRect box = option.rect.adjusted(margin, 0, -margin, 0);
    const auto alignment = index.data(Qt::TextAlignmentRole).value<Qt::Alignment>();
    QPalette::ColorGroup group = option.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(option.state & QStyle::State_Active))
        group = QPalette::Inactive;

    QTextOption across(QStyle::visualAlignment(option.direction, alignment));
    across.setWrapMode(QTextOption::ManualWrap);
    const QStaticText &laidOut = LaidOut(text, option.font, across, box.width());
    const int top = QStyle::alignedRect(option.direction, alignment, laidOut.size().toSize(), box).top();
    painter->save();
    painter->setFont(option.font);
    painter->setPen(option.palette.color(group, QPalette::Text));
    painter->drawStaticText(QPoint(box.x(), top), laidOut);
    painter->restore();
}

// A text keeps the column it came in: only a new font, column width or alignment lays it out again.
const QStaticText &TrafficCellDelegate::LaidOut(const QString &text, const QFont &font,
                                                const QTextOption &across, int width) const
{
    if (font != textsFont_) {
        texts_.clear();
        textsFont_ = font;
    }
    auto found = texts_.find(text);
    if (found != texts_.end() && found->textWidth() == width &&
        found->textOption().alignment() == across.alignment())
        return *found;
    if (found == texts_.end() && texts_.size() >= MaxTexts)
        texts_.clear();
    QStaticText laidOut(text);
    laidOut.setTextFormat(Qt::PlainText);
    laidOut.setTextOption(across);
    laidOut.setTextWidth(width);
    laidOut.prepare(QTransform(), font);
    return *texts_.insert(text, laidOut);
}
