/*
 * Converts between the numeric values of a message-list cell and the texts of its items. Each
 * public function reaches the cell's items through ItemsOf. ItemOfValue finds the item of a value
 * for display, and DefaultListValue reads a text back to a value. ListValueText and
 * DefaultListValue work as a pair, so a value that no item has survives a save and reload as its
 * decimal number.
 */
#include "model/valuetexts/MessageListText.h"
#include "model/scanning/Blanks.h"
#include "model/scanning/TextScanning.h"
#include "runtime/WholeNumber.h"
#include <cmath>

namespace
{

const MessageList &ItemsOf(const ModelRec &Model, std::int32_t Field, std::int32_t Row, std::int32_t Col)
{
    return Model.Fields(Field).Cells(Row, Col).Items;
}

const MessageItem *ItemOfValue(const MessageList &Items, std::int32_t Value)
{
    const long long last = Items.UBound();
    // The search starts at item 1, so item 0 is never shown here, while DefaultListValue below
    // starts at item 0.
    for (long long i = 1; i <= last; ++i) {
        if (Items(i).Number == Value)
            return &Items(i);
    }
    return nullptr;
}

} // namespace

QString FUN_List_Text_From_Value(const ModelRec &Model, std::int32_t Field, std::int32_t Row,
                                 std::int32_t Col, const std::int32_t &Value)
{
    const MessageItem *item = ItemOfValue(ItemsOf(Model, Field, Row, Col), Value);
    return item ? item->Text : QString();
}

QString ListValueText(const ModelRec &Model, std::int32_t Field, std::int32_t Row, std::int32_t Col,
                      std::int32_t Value)
{
    const MessageItem *item = ItemOfValue(ItemsOf(Model, Field, Row, Col), Value);
    return item ? item->Text : QString::number(Value);
}

std::int32_t FUN_Default_List_Value(const ModelRec &Model, std::int32_t Field, std::int32_t Row,
                                    std::int32_t Col, const QString &Text)
{
    return DefaultListValue(ItemsOf(Model, Field, Row, Col), Text);
}

std::int32_t DefaultListValue(const MessageList &Items, QStringView Text)
{
    const QStringView wanted = TrimBlanks(Text);
    const bool isNumber = IsNumber(Text);
    const double number = isNumber ? NumberOf(Text) : 0.0;
    const long long last = Items.UBound();
    for (long long i = 0; i <= last; ++i) {
        const MessageItem &item = Items(i);
        // Text and number are both checked for each item in turn, so an earlier item that matches
        // by number wins over a later item that matches by text.
        if (SameText(TrimBlanks(QStringView(item.Text)), wanted))
            return item.Number;
        if (isNumber && number == static_cast<double>(item.Number))
            return item.Number;
    }
    // A value that no item has was saved as its number (ListValueText) and keeps it.
    if (isNumber && number == std::floor(number))
        return Whole(number).value_or(0);
    // "2.5" or "abc" ends here as 0, and so does a whole number that Whole cannot hold, through
    // value_or.
    return 0;
}
