// The list commit's rules: the item an entry stands for, and what its Number writes to a register or
// to one byte of it.
#include "values/editing/ListValueCommit.h"
#include "tests/support/FakeRegisters.h"
#include <gtest/gtest.h>

namespace
{

// The entry is a zero-based place in the list, read after trimming: "0" names item 1 (Number 7)
// and " 1 " names item 2 (Number 3). A place past the last item gives no item, and so do a
// negative or fractional place, an empty or non-numeric text, and one too large ("1e12").
TEST(ListValueCommit, TheEntryNamesAnItemByItsPlaceAndAnEntryBeyondTheListNamesNone)
{
    MessageList items;
    items.Redim(3);
    items(1) = {7, QStringLiteral("Low")};
    items(2) = {3, QStringLiteral("Mid")};
    items(3) = {130, QStringLiteral("Heat")};
    const struct {
        const char *index;
        std::optional<std::int32_t> number;
    } cases[] = {
        {"0", 7},
        {"2", 130},
        {" 1 ", 3},
        {"3", std::nullopt},
        {"-1", std::nullopt},
        {"1.5", std::nullopt},
        {"", std::nullopt},
        {"x", std::nullopt},
        {"1e12", std::nullopt},
    };
    for (const auto &c : cases) {
        const std::optional<MessageItem> item = ChosenListItem(items, QLatin1String(c.index));
        EXPECT_EQ(item ? std::optional(item->Number) : std::nullopt, c.number) << c.index;
    }
    // A list sized to zero and a default-constructed list both give no item, even for place 0.
    MessageList empty;
    empty.Redim(0);
    EXPECT_FALSE(ChosenListItem(empty, QStringLiteral("0")).has_value());
    EXPECT_FALSE(ChosenListItem(MessageList(), QStringLiteral("0")).has_value());
}

// A whole register takes the Number only within -32768 to 65535. A HI or LO suffix takes 0 to 255
// and replaces one byte, keeping the other as held. 40001 holds 0x134, so HI 2 gives 2*256 + 0x34
// = 564 and LO 2 gives 0x100 + 2 = 258. The unheld 40002 counts as 0, giving 512.
TEST(ListValueCommit, ANumberGoesToItsRegisterOrIntoItsByteBesideTheOtherByteAsHeld)
{
    FakeRegisters registers;
    registers.values = {{40001, 0x134}};
    const struct {
        const char *address;
        std::int32_t number;
        const char *written; // "reg <- value (message value)", "no register" or the refusal
    } cases[] = {
        {"40001", 3, "40001 <- 3 (3)"},
        {"40001", -1, "40001 <- -1 (-1)"},
        {"40001", 70000, "The value is out of range (value range -32768 to 65535)"},
        {"40001/HI", 2, "40001 <- 564 (564)"},
        {"40001/LO", 2, "40001 <- 258 (258)"},
        {"40002/HI", 2, "40002 <- 512 (512)"},
        {"40001/HI", 256, "The value is out of range (value range 0 to 255)"},
        {"40001/LO", -1, "The value is out of range (value range 0 to 255)"},
        {"40001/hi", 2, "no register"},
        {"40001/HI ", 2, "no register"},
        {"", 2, "no register"},
        {"3e9", 2, "no register"},
    };
    for (const auto &c : cases) {
        const WriteTarget write = ListWriteTarget(QLatin1String(c.address), c.number, registers, 0);
        // A refusal text wins over a target. With neither, the address named no register: a
        // lower-case or space-padded suffix, an empty address or one beyond 32 bits.
        const QString written = !write.refusal.isEmpty() ? write.refusal
                                : write.target           ? QStringLiteral("%1 <- %2 (%3)")
                                                     .arg(write.target->Register)
                                                     .arg(write.target->Value)
                                                     .arg(write.MessageValue)
                                               : QStringLiteral("no register");
        EXPECT_EQ(written, c.written) << c.address << " " << c.number;
    }
}

} // namespace
