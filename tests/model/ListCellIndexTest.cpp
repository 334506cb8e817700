/*
 * Checks how list cells are tied to registers. ListRegisterOf turns an address text into the
 * register it names. A template read through ModelHarness indexes each list cell by the register
 * its row address gives, so a messages section fills in items for that cell. The cases cover the
 * address grammar, a cell whose row address is written many times, and a document that repeats
 * messages for a cell the template already gave a list.
 */
#include "model/reading/ListCellIndex.h"
#include "tests/support/ModelHarness.h"
#include <gtest/gtest.h>

TEST(ListCellIndex, TheRegisterAnAddressNamesForAList)
{
    const struct {
        const char *address;
        std::optional<std::int32_t> registerNumber;
    } cases[] = {
        {"40001", 40001},
        {"40001/LO", 40001},
        {"40001/HI", 40001},
        {"0", 0},
        {"-5/HI", -5},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<std::int32_t>::min()},
        {"40001/lo", std::nullopt},
        {"40001/", std::nullopt},
        {"040001", std::nullopt},
        {"+40001", std::nullopt},
        {"-0", std::nullopt},
        {"40001 ", std::nullopt},
        {"2147483648", std::nullopt},
        {"12345678901", std::nullopt},
        {"/LO", std::nullopt},
        {"", std::nullopt},
        {"4e4", std::nullopt},
    };
    // An accepted address is a decimal 32-bit number, with an optional minus and no leading zero,
    // and may end in an upper-case /LO or /HI. For example, "-5/HI" gives -5, but "-0", "040001",
    // "+40001", "40001/lo" and "2147483648" give no register.
    for (const auto &c : cases)
        EXPECT_EQ(ListRegisterOf(QString::fromLatin1(c.address)), c.registerNumber) << c.address;
}

TEST(ListCellIndex, ACellReaddressedManyTimesIsFoundByItsLastRegisterOnly)
{
    // Every register written keeps its place in the index, so the index grows past its first size.
    QString lines = QStringLiteral("[CONFIGURATION_FIELDS]\nFIELD_1_RC=1,1\n[FIELD_1_CONFIGURATION]\n");
    // There are 200 ROWADDRESS_1 lines, from 40001 to 40200, and all of them readdress row 1's one
    // cell. Only the last address, 40200, attaches the messages, so the ADDRESS_40100 list is not
    // the cell's list.
    for (int address = 40001; address <= 40200; ++address)
        lines += QStringLiteral("ROWADDRESS_1=%1\n").arg(address);
    lines += QStringLiteral("[FIELD_1_MESSAGES]\nADDRESS_40100=(1)old\nADDRESS_40200=(2)last\n");
    ModelHarness h;
    ASSERT_TRUE(h.Template(lines).Fits());
    ASSERT_TRUE(h.Cell(1, 1, 1).IsList);
    EXPECT_EQ(h.Cell(1, 1, 1).Items(1), (MessageItem{2, "last"}));
}

TEST(ListCellIndex, ATableSizedByAnEarlierReadingIsIndexedAsItStands)
{
    ModelHarness h;
    ASSERT_TRUE(h.Template("[CONFIGURATION_FIELDS]\nFIELD_1_RC=1,2\n[FIELD_1_CONFIGURATION]\n"
                           "ROWADDRESS_1=40001,40002\n[FIELD_1_MESSAGES]\nADDRESS_40001=(1)a\n")
                    .Fits());
    // The document's ADDRESS_40001 list does not replace the list the template already gave that
    // cell. Register 40002 had no list yet, so its cell takes the document's only item, (3)c.
    ASSERT_TRUE(h.Document("[FIELD_1_MESSAGES]\nADDRESS_40001=(2)b\nADDRESS_40002=(3)c\n").Fits());
    EXPECT_EQ(h.Cell(1, 1, 1).Items(1).Text, "a") << "a claimed cell is not claimed again";
    EXPECT_EQ(h.Cell(1, 1, 2).Items(1).Text, "c");
}
