/*
 * Tests the table of poll blocks: appending, clearing and retargeting blocks, the split of a
 * register range into blocks by Define_Analogas, and the choice of block on each poll tick. Ranges
 * and PollOrder read the table back only through its public calls; PollOrder repeats a tick's
 * order of choosing, reading the current block and advancing. Several tests call one table
 * repeatedly, so the active group and current block left by one step feed the next.
 */
#include "modbusmaster/engine/PollBlockTable.h"
#include "modbusmaster/engine/Define_Analogas.h"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace
{

using Range = std::pair<std::int32_t, std::int32_t>;

// Blocks are numbered from 1 to Bloques_Maximo, which is why Block(0) and Block(Bloques_Maximo +
// 1) come back null in the tests below.
std::vector<Range> Ranges(const PollBlockTable &table)
{
    std::vector<Range> ranges;
    for (std::int32_t i = 1; i <= table.Bloques_Maximo(); ++i)
        ranges.emplace_back(table.Block(i)->inicio, table.Block(i)->final);
    return ranges;
}

// The blocks the poll ticks would read, `ticks` times in a row.
std::vector<std::int32_t> PollOrder(PollBlockTable &table, int ticks)
{
    std::vector<std::int32_t> order;
    // The loop ends early at the first choice that is not Chosen, so the result can be shorter
    // than `ticks`.
    for (int i = 0; i < ticks && table.ChooseBlockToPoll() == BlockChoice::Chosen; ++i) {
        order.push_back(table.Bloque_Activo());
        table.AdvanceBlock();
    }
    return order;
}

} // namespace

TEST(PollBlockTable, AppendTrimsTheGroupAndCounts)
{
    PollBlockTable table;
    table.Agrega_Bloque_Analogas(40001, 40010, QStringLiteral("  ALWAYS  "), 7);
    // Clearing a table that already holds a block shows that Limpia_Bloques empties it.
    table.Limpia_Bloques();
    EXPECT_EQ(table.Bloques_Maximo(), 0);
    EXPECT_EQ(table.Block(1), nullptr);
    // The group is stored trimmed of its surrounding spaces, and every appended block gets
    // function 3.
    table.Agrega_Bloque_Analogas(40001, 40010, QStringLiteral("  ALWAYS  "), 7);
    table.Agrega_Bloque_Analogas(40020, 40030, QStringLiteral("NONE"), 7);
    EXPECT_EQ(table.Bloques_Maximo(), 2);
    EXPECT_EQ(table.Bloques_Agregados(), 2);
    EXPECT_EQ(table.Block(0), nullptr);
    ASSERT_NE(table.Block(1), nullptr);
    EXPECT_EQ(table.Block(1)->grupo, QStringLiteral("ALWAYS"));
    EXPECT_EQ(table.Block(1)->funcion, 3);
    EXPECT_EQ(table.Block(1)->rtu, 7);
    EXPECT_EQ(table.Block(2)->inicio, 40020);
    EXPECT_EQ(table.Block(3), nullptr);
    // Changes the slave of blocks already in the table, not only of later ones.
    table.SetSlaveOfEveryBlock(9);
    EXPECT_EQ(table.Block(2)->rtu, 9);
}

TEST(PollBlockTable, ClearingKeepsCurrentBlockAndGroup)
{
    PollBlockTable table;
    table.PRO_Grupo_Modbus_Activo(QStringLiteral("ALWAYS"));
    // 3 is past any block here; clearing still leaves the current block and the group as they
    // were.
    table.SetBloqueActivo(3);
    table.Limpia_Bloques();
    EXPECT_EQ(table.Bloque_Activo(), 3);
    EXPECT_EQ(table.Grupo_Activo(), QStringLiteral("ALWAYS"));
}

TEST(PollBlockTable, RangeSplitsIntoEqualBlocksWithAShortLastOne)
{
    RegisterStore store;
    PollBlockTable table;
    // 25 registers from 1 in blocks of 10: 40001-40010, 40011-40020 and a short 40021-40025. The
    // store gets 25 + 2 = 27 as its bound. Blocks made this way count as none appended and carry
    // an empty group.
    Define_Analogas(store, table, 1, 25, 10, true, 1);
    const std::vector<Range> expected{{40001, 40010}, {40011, 40020}, {40021, 40025}};
    EXPECT_EQ(Ranges(table), expected);
    EXPECT_EQ(table.Bloques_De(), 10);
    EXPECT_EQ(table.Bloques_Agregados(), 0);
    EXPECT_EQ(store.UpperBound(), 27);
    EXPECT_EQ(table.Block(3)->grupo, QString());

    RegisterStore sameStore;
    PollBlockTable sameTable;
    // Giving the first register as 40001 instead of 1 yields the same blocks and offset 1.
    Define_Analogas(sameStore, sameTable, 40001, 25, 10, true, 1);
    EXPECT_EQ(Ranges(sameTable), expected);
    EXPECT_EQ(sameStore.Offset_Analogas(), 1);

    // Defining again on the same table replaces its blocks; 20 splits evenly, so there is no empty
    // third block.
    Define_Analogas(store, table, 1, 20, 10, true, 1);
    EXPECT_EQ(Ranges(table), (std::vector<Range>{{40001, 40010}, {40011, 40020}}));
}

TEST(PollBlockTable, BlockSizeBelowOneChangesNothing)
{
    RegisterStore store;
    PollBlockTable table;
    Define_Analogas(store, table, 1, 25, 10, true, 1);
    store.StoreAt(1, 5);
    // Sizes 0 and -1 leave the blocks, block size, store bound and stored value untouched, even
    // though the count asks for 50.
    for (const std::int32_t size : {0, -1}) {
        Define_Analogas(store, table, 1, 50, size, true, 1);
        EXPECT_EQ(table.Bloques_Maximo(), 3);
        EXPECT_EQ(table.Bloques_De(), 10);
        EXPECT_EQ(store.UpperBound(), 27);
        EXPECT_EQ(store.ValueAt(1), 5);
    }
}

TEST(PollBlockTable, GroupScanPollsOnlyTheActiveGroup)
{
    PollBlockTable table;
    table.Agrega_Bloque_Analogas(40001, 40010, QStringLiteral("NONE"), 1);
    table.Agrega_Bloque_Analogas(40011, 40020, QStringLiteral("ALWAYS"), 1);
    table.Agrega_Bloque_Analogas(40021, 40030, QStringLiteral("ALWAYS"), 1);
    table.PRO_Grupo_Modbus_Activo(QStringLiteral("ALWAYS"));
    // With ALWAYS active, block 1 (group NONE) is skipped and the scan wraps from 3 back to 2.
    // With NONE active, every block is read, whatever its group.
    EXPECT_EQ(PollOrder(table, 4), (std::vector<std::int32_t>{2, 3, 2, 3}));

    table.PRO_Grupo_Modbus_Activo(QStringLiteral("NONE"));
    EXPECT_EQ(PollOrder(table, 4), (std::vector<std::int32_t>{1, 2, 3, 1}));

    // Group names compare exactly.
    table.PRO_Grupo_Modbus_Activo(QStringLiteral("always"));
    // After this failed choice the current block is expected to read 1.
    EXPECT_EQ(table.ChooseBlockToPoll(), BlockChoice::Nothing);
    EXPECT_EQ(table.Bloque_Activo(), 1);
}

TEST(PollBlockTable, CurrentBlockOutsideTheTable)
{
    PollBlockTable table;
    table.Agrega_Bloque_Analogas(40001, 40010, QStringLiteral("ALWAYS"), 1);
    table.PRO_Grupo_Modbus_Activo(QStringLiteral("NONE"));
    // Block 2 lies past the one-block table. With NONE the choice is Nothing; once ALWAYS matches
    // the block, the same position gives OutsideTable.
    table.SetBloqueActivo(2);
    EXPECT_EQ(table.ChooseBlockToPoll(), BlockChoice::Nothing);
    table.PRO_Grupo_Modbus_Activo(QStringLiteral("ALWAYS"));
    table.SetBloqueActivo(2);
    EXPECT_EQ(table.ChooseBlockToPoll(), BlockChoice::OutsideTable);

    table.Limpia_Bloques();
    table.Inicializa_Contador_Bloques();
    // An empty table also gives OutsideTable, and advancing from there puts the current block at
    // 1.
    EXPECT_EQ(table.ChooseBlockToPoll(), BlockChoice::OutsideTable);
    table.AdvanceBlock();
    EXPECT_EQ(table.Bloque_Activo(), 1);
}
