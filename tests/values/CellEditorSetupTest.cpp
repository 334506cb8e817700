// The settings grid's editor for a cell: the drop-down list of a list cell, the length of a text range.
#include "values/editing/CellEditorSetup.h"
#include <gtest/gtest.h>

namespace
{

MessageList Items(std::initializer_list<MessageItem> items)
{
    MessageList list;
    list.Redim(static_cast<long long>(items.size()));
    long long i = 1;
    for (const MessageItem &item : items)
        list(i++) = item;
    return list;
}

TEST(CellEditorSetup, ListStringNumbersTheEntriesByTheirPlaceNotByTheirNumber)
{
    const struct {
        MessageList items;
        const char *list;
    } cases[] = {
        {Items({{0, "Off"}, {1, "On"}}), "|#0;Off|#1;On"},
        {Items({{7, "Low"}, {3, "Mid"}, {130, "Heat"}}), "|#0;Low|#1;Mid|#2;Heat"},
        {Items({{0, ""}}), "|#0;"},
        {Items({}), ""},
        {MessageList(), ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ListEditString(c.items), c.list);
}

TEST(CellEditorSetup, EditLengthIsTwoCharactersPerRegisterOfTheRange)
{
    const struct {
        const char *address;
        const char *endAddress;
        int length;
    } cases[] = {
        {"40101", "40104", 8},
        {"40101", "40101", 2},
        {"40104", "40101", 0},
        {"40101", "40100", 0},
        {"", "", 2},
        {"40101", "", 0},
        {"x", "3", 8}, // no number reads as 0
        // 1.5 and 2.5 registers: a half goes to the even count.
        {"40101.5", "40102", 4},
        {"40101", "40102.5", 4},
        {"1", "1e9", 32767},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TextEditLength(QLatin1String(c.address), QLatin1String(c.endAddress)), c.length)
            << c.address << "-" << c.endAddress;
}

} // namespace
