#pragma once
#include "model/records/ModelRecords.h"

// Message-list values and their texts. Both address the cell Cells(Row, Col) of block Fields(Field)
// and throw SubscriptOutOfRange when the model has no such cell or the cell has no list.

// The text of the first item (from item 1) whose Number is Value; empty when none.
QString FUN_List_Text_From_Value(const ModelRec &Model, std::int32_t Field, std::int32_t Row,
                                 std::int32_t Col, const std::int32_t &Value);

// The text that shows Value in the grid and in a document: as FUN_List_Text_From_Value, but Value
// as a decimal number when no item has it, so that such a value is never taken for an item.
QString ListValueText(const ModelRec &Model, std::int32_t Field, std::int32_t Row, std::int32_t Col,
                      std::int32_t Value);

// The number of the first item (from item 0) that Text names by its text (any letter case,
// blanks around ignored) or by its number; when none, the number of a Text that is a whole number
// in the 32-bit range, else 0.
std::int32_t FUN_Default_List_Value(const ModelRec &Model, std::int32_t Field, std::int32_t Row,
                                    std::int32_t Col, const QString &Text);
// The same over the items of a list cell at hand.
std::int32_t DefaultListValue(const MessageList &Items, QStringView Text);
