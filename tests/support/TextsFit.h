#pragma once
// Whether a window shows its texts whole at the font in use: each visible label, button, list entry,
// text box, frame title, status panel, grid cell and grid column title has room for its text where
// its style draws it, inside the window.
#include <QAbstractItemModel>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOption>
#include <QTableView>

#include <algorithm>
#include <vector>

struct TextInArea {
    QString text;
    QRect area; // where the control draws it, in the control's coordinates
};

inline QString WithoutMnemonic(QString text)
{
    return text.remove(QLatin1Char('&'));
}

// Where a control draws its texts, as its style lays them out.
inline std::vector<TextInArea> TextsOf(const QWidget &widget)
{
    QStyle *style = widget.style();
    if (const auto *label = qobject_cast<const QLabel *>(&widget)) {
        const int margin = label->margin();
        return {{label->text(), label->contentsRect().adjusted(margin, margin, -margin, -margin)}};
    }
    if (const auto *radio = qobject_cast<const QRadioButton *>(&widget)) {
        QStyleOptionButton option;
        option.initFrom(radio);
        option.text = radio->text();
        return {{WithoutMnemonic(radio->text()),
                 style->subElementRect(QStyle::SE_RadioButtonContents, &option, radio)}};
    }
    if (const auto *button = qobject_cast<const QPushButton *>(&widget)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        if (button->autoDefault() || button->isDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
        return {{WithoutMnemonic(button->text()),
                 style->subElementRect(QStyle::SE_PushButtonContents, &option, button)}};
    }
    if (const auto *list = qobject_cast<const QComboBox *>(&widget)) {
        QStyleOptionComboBox option;
        option.initFrom(list);
        option.editable = list->isEditable();
        option.frame = list->hasFrame();
        // The entry shown is drawn a pixel in from each side of the edit field.
        const QRect field =
            style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list)
                .adjusted(1, 0, -1, 0);
        std::vector<TextInArea> entries;
        for (int i = 0; i < list->count(); ++i)
            entries.push_back({list->itemText(i), field});
        return entries;
    }
    if (const auto *field = qobject_cast<const QLineEdit *>(&widget)) {
        QStyleOptionFrame option;
        option.initFrom(field);
        option.lineWidth = style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field);
        // A line edit keeps two pixels each side of its text.
        const QRect area = style->subElementRect(QStyle::SE_LineEditContents, &option, field)
                               .marginsRemoved(field->textMargins())
                               .adjusted(2, 0, -2, 0);
        return {{field->text(), area}};
    }
    if (const auto *frame = qobject_cast<const QGroupBox *>(&widget); frame && !frame->title().isEmpty()) {
        QStyleOptionGroupBox option;
        option.initFrom(frame);
        option.text = frame->title();
        option.lineWidth = 1;
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        option.textAlignment = frame->alignment();
        // A blank after the title needs no room.
        QString title = frame->title();
        while (title.endsWith(QLatin1Char(' ')))
            title.chop(1);
        return {
            {title, style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame)}};
    }
    return {};
}

inline QString NameOf(const QWidget &widget)
{
    return widget.objectName().isEmpty() ? QString::fromLatin1(widget.metaObject()->className())
                                         : widget.objectName();
}

inline QString Describe(const QString &text, const QSize &needed, const QSize &area)
{
    return QStringLiteral("\"%1\" needs %2x%3, has %4x%5")
        .arg(text)
        .arg(needed.width())
        .arg(needed.height())
        .arg(area.width())
        .arg(area.height());
}

// The size a text needs in a control: a word-wrapped label's lines at its width, else one line.
inline QSize NeededFor(const QWidget &widget, const TextInArea &shown)
{
    const QFontMetrics metrics = widget.fontMetrics();
    const auto *label = qobject_cast<const QLabel *>(&widget);
    if (label && label->wordWrap())
        return metrics.boundingRect(shown.area, Qt::TextWordWrap, shown.text).size();
    return QSize(metrics.horizontalAdvance(shown.text), metrics.height());
}

// Every text of the window's shown controls that is cut or reaches out of the window. A control
// wholly outside the window (the collapsed part of a dialog) shows nothing and counts as whole.
inline QStringList CutControlTexts(QWidget &window)
{
    QStringList cut;
    for (QWidget *widget : window.findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(&window))
            continue;
        for (const TextInArea &shown : TextsOf(*widget)) {
            if (shown.text.isEmpty())
                continue;
            const QSize needed = NeededFor(*widget, shown);
            const QRect inWindow(widget->mapTo(&window, shown.area.topLeft()), shown.area.size());
            if (!inWindow.intersects(window.rect()))
                continue;
            if (shown.area.width() < needed.width() || shown.area.height() < needed.height())
                cut << NameOf(*widget) + QStringLiteral(": ") +
                           Describe(shown.text, needed, shown.area.size());
            for (QWidget *outer = widget->parentWidget(); outer; outer = outer->parentWidget()) {
                const QRect inOuter(widget->mapTo(outer, shown.area.topLeft()), shown.area.size());
                if (!outer->rect().contains(inOuter))
                    cut << NameOf(*widget) + QStringLiteral(": \"") + shown.text +
                               QStringLiteral("\" reaches out of ") + NameOf(*outer);
                if (outer == &window)
                    break;
            }
        }
    }
    return cut;
}

// Every grid cell whose column is too narrow, or whose row too low, for its text (an item view
// keeps a margin each side of a cell's text and draws the grid line inside the cell), and every
// column title too wide or too high for its header section. No column is widened past the view: one
// as wide as the view has all the room a text can have.
inline QStringList CutCells(const QTableView &view)
{
    QStringList cut;
    const QString name = NameOf(view);
    const QAbstractItemModel &model = *view.model();
    const QFontMetrics metrics = view.fontMetrics();
    const int margin = view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
    const int gridLine = view.showGrid() ? 1 : 0;
    const int room = view.viewport()->width();
    for (int row = 0; row < model.rowCount(); ++row) {
        for (int column = 0; column < model.columnCount(); ++column) {
            if (view.isColumnHidden(column))
                continue;
            const QString text = model.index(row, column).data().toString();
            const QSize needed(metrics.horizontalAdvance(text) + 2 * margin + gridLine,
                               metrics.height() + gridLine);
            const QSize cell(view.columnWidth(column), view.rowHeight(row));
            if (!text.isEmpty() &&
                (cell.width() < std::min(needed.width(), room) || cell.height() < needed.height()))
                cut << name + QStringLiteral(" cell %1,%2: ").arg(row).arg(column) +
                           Describe(text, needed, cell);
        }
    }
    const QHeaderView &header = *view.horizontalHeader();
    if (header.isHidden())
        return cut;
    for (int column = 0; column < model.columnCount(); ++column) {
        const QString title = model.headerData(column, Qt::Horizontal).toString();
        if (view.isColumnHidden(column) || title.isEmpty())
            continue;
        QStyleOptionHeader option;
        option.initFrom(&header);
        option.text = title;
        const QSize needed =
            header.style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), &header);
        const QSize section(header.sectionSize(column), header.height());
        if (section.width() < std::min(needed.width(), room) || section.height() < needed.height())
            cut << name + QStringLiteral(" title %1: ").arg(column) + Describe(title, needed, section);
    }
    return cut;
}

// Every text of the window that is not shown whole: its controls' and its visible grids'.
inline QStringList CutTexts(QWidget &window)
{
    QStringList cut = CutControlTexts(window);
    for (const QTableView *view : window.findChildren<QTableView *>())
        if (view->isVisibleTo(&window))
            cut << CutCells(*view);
    return cut;
}
