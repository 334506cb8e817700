// The commits of an edited settings-grid cell over a model block and its grid: what the model, the
// grid, the message box and the document's modified mark get, offline and with a live write.
#include "values/editing/CellCommit.h"
#include "tests/support/ValueBlock.h"
#include <gtest/gtest.h>

namespace
{

// A live write that ends as `succeeds` says, and records what it was asked. It shows meanwhile what
// the control's refresh would.
struct RecordedLiveWrite : LiveWrite {
    RecordedLiveWrite(ValueBlock &written, const bool &succeeding, QStringList &asking)
        : block(written), succeeds(succeeding), asked(asking)
    {
    }

    LiveWriteOutcome WriteCellValue(const CellWrite &write) override
    {
        const TypedTarget target = write.Target(block.registers);
        asked << QStringLiteral("%1,%2,%3: %4 <- %5 (%6)%7%8%9")
                     .arg(write.Field)
                     .arg(write.Row)
                     .arg(write.Col)
                     .arg(target.write.target->Register)
                     .arg(target.write.target->Value)
                     .arg(target.write.MessageValue)
                     .arg(write.ShowPending ? " pending" : "")
                     .arg(write.ShowCompleted ? " completed" : "")
                     .arg(write.Reselect ? " reselect" : "");
        block.grid.setTextMatrix(write.Row, write.Col, QStringLiteral("refreshed"));
        return {Outcome(), {}, target.ModelText};
    }

    LiveWriteOutcome WriteTextBlock(const QString &text, std::int16_t Field, std::int32_t Row,
                                    std::int32_t Col) override
    {
        asked << QStringLiteral("text %1 to %2,%3,%4").arg(text).arg(Field).arg(Row).arg(Col);
        block.grid.setTextMatrix(Row, Col - 1, QStringLiteral("refreshed"));
        return {Outcome()};
    }

    LiveWriteOutcome::Result Outcome() const
    {
        return succeeds ? LiveWriteOutcome::Result::Written : LiveWriteOutcome::Result::Failed;
    }

    ValueBlock &block;
    const bool &succeeds;
    QStringList &asked;
};

// Block 1 of two rows and four columns, shown: a NUMERIC cell limited to 0 to 100, a TIMEMM cell,
// a TIME cell and a list cell on byte 40004/HI in row 1; a text range below the list, in the
// list's NUMERIC column.
class CellCommitTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        block.Make(1, 1, {"40001"});
        block.Cell(1, 1).ColType = QStringLiteral("NUMERIC");
        block.Cell(1, 1).MinValue = QStringLiteral("0");
        block.Cell(1, 1).MaxValue = QStringLiteral("100");
        block.Make(1, 2, {"40002", "TIMEMM"});
        block.Cell(1, 2).ColType = QStringLiteral("TIME");
        block.Make(1, 3, {"40003", "TIME"});
        block.Cell(1, 3).ColType = QStringLiteral("TIME");
        block.Make(1, 4, {"40004/HI", "", CellKind::List});
        block.Cell(1, 4).ColType = QStringLiteral("NUMERIC");
        block.Make(2, 4, {"40101", "", CellKind::TextRange});
        block.registers.values = {{40002, 330}, {40004, 0x134}};
    }

    CellCommit Commit(LiveWrite *live = nullptr)
    {
        return CellCommit(
            block.quorvex, block.view, [this] { return Online; }, [this] { ++marks; },
            [this](const QString &Text, std::int16_t Style, const QString &Caption) {
                told << QStringLiteral("%1 (%2, %3)").arg(Text).arg(Style).arg(Caption);
                return std::int16_t{1};
            },
            live);
    }

    ValueBlock block{2, 4};
    bool Online = false;
    bool succeeds = true;
    int marks = 0;
    QStringList told;
    QStringList asked;
    RecordedLiveWrite liveWrite{block, succeeds, asked};
};

TEST_F(CellCommitTest, OfflineAValueRefusedKeepsTheOldOneAndEveryValueStoredMarksTheDocument)
{
    CellCommit commit = Commit();
    EXPECT_TRUE(commit.PRO_Commit_Typed_Value(1, 0, QStringLiteral("150")));
    EXPECT_EQ(told, QStringList{"The value is out of range (value range 0 to 100) (64, Quorvex)"});
    EXPECT_EQ(block.Cell(1, 1).Text, "old");
    EXPECT_EQ(block.Shown(1, 1), "old") << "the grid shows the old value again, not the upper limit";
    EXPECT_EQ(marks, 0);

    // What is no value is refused the same way, never stored as a 0 or 0:00 nobody typed; a text is
    // stored as typed.
    const QString time = block.Cell(1, 3).Text;
    commit.PRO_Commit_Typed_Value(1, 0, QStringLiteral("abc"));
    commit.PRO_Commit_Typed_Value(1, 2, QStringLiteral("1:x"));
    commit.PRO_Commit_Typed_Value(2, 3, QStringLiteral("A,B"));
    EXPECT_EQ(QStringList({block.Cell(1, 1).Text, block.Cell(2, 4).Text}), QStringList({"old", "A B"}));
    EXPECT_EQ(QStringList({block.Shown(1, 1), block.Shown(2, 4)}), QStringList({"old", "A B"}));
    EXPECT_EQ(block.Cell(1, 3).Text, time);
    EXPECT_EQ(block.Shown(1, 3), time);
    EXPECT_EQ(marks, 1);
    EXPECT_EQ(told.size(), 3);

    commit.PRO_Commit_List_Value(1, 3, QStringLiteral("2"));
    EXPECT_EQ(block.Cell(1, 4).Text, "130") << "the item's Number, not its place";
    EXPECT_EQ(block.Shown(1, 4), "Heat");
    EXPECT_EQ(marks, 2);
    block.grid.setTextMatrix(1, 3, QStringLiteral("typed"));
    commit.PRO_Commit_List_Value(1, 3, QStringLiteral("3"));
    EXPECT_EQ(block.Cell(1, 4).Text, "130") << "no fourth item: nothing committed";
    EXPECT_EQ(block.Shown(1, 4), "Heat");
    EXPECT_EQ(marks, 2);
    EXPECT_EQ(told.size(), 3);
}

TEST_F(CellCommitTest, OnlineTheLiveWriteSendsTheValueAndTheModelTakesItOnlyWhenWritten)
{
    Online = true;
    CellCommit commit = Commit(&liveWrite);
    commit.PRO_Commit_Typed_Value(1, 1, QStringLiteral("7"));
    commit.PRO_Commit_List_Value(1, 3, QStringLiteral("1"));
    commit.PRO_Commit_Typed_Value(1, 2, QStringLiteral("1:5"));
    commit.PRO_Commit_Typed_Value(2, 3, QStringLiteral("A;B"));
    EXPECT_EQ(asked, (QStringList{"1,1,1: 40002 <- 450 (450) pending completed reselect",
                                  "1,1,3: 40004 <- 564 (564) completed reselect", "1,1,2: 40003 <- 65 (1:05)",
                                  "text A B to 1,2,4"}));
    EXPECT_EQ(QStringList({block.Cell(1, 2).Text, block.Cell(1, 4).Text, block.Cell(1, 3).Text,
                           block.Cell(2, 4).Text}),
              QStringList({"7", "2", "1:05", "A B"}));
    EXPECT_EQ(QStringList({block.Shown(1, 2), block.Shown(1, 4), block.Shown(1, 3), block.Shown(2, 4)}),
              QStringList({"7", "Two", "1:05", "A B"}));
    EXPECT_EQ(marks, 4);

    succeeds = false;
    asked.clear();
    commit.PRO_Commit_Typed_Value(1, 1, QStringLiteral("9"));
    commit.PRO_Commit_List_Value(1, 3, QStringLiteral("0"));
    commit.PRO_Commit_Typed_Value(1, 2, QStringLiteral("2:00"));
    commit.PRO_Commit_Typed_Value(2, 3, QStringLiteral("XY"));
    EXPECT_EQ(asked.size(), 4);
    EXPECT_EQ(QStringList({block.Cell(1, 2).Text, block.Cell(1, 4).Text, block.Cell(1, 3).Text,
                           block.Cell(2, 4).Text}),
              QStringList({"7", "2", "1:05", "A B"}))
        << "a failed write changes no value";
    EXPECT_EQ(QStringList({block.Shown(1, 2), block.Shown(1, 4), block.Shown(1, 3), block.Shown(2, 4)}),
              QStringList({"7", "Two", "1:05", "A B"}));
    EXPECT_TRUE(told.isEmpty());

    // A text that is no number, or no time in a time cell, never reaches the controller as a 0.
    told.clear();
    asked.clear();
    for (const char *text : {"nan", "0x10", "", "  ", "12abc"}) {
        commit.PRO_Commit_Typed_Value(1, 0, QLatin1String(text));
        commit.PRO_Commit_Typed_Value(1, 1, QLatin1String(text));
    }
    for (const char *text : {"nan", "90", "", "1:xx"})
        commit.PRO_Commit_Typed_Value(1, 2, QLatin1String(text));
    EXPECT_EQ(asked, QStringList());
    EXPECT_EQ(told.size(), 14);
    EXPECT_EQ(QStringList({block.Cell(1, 1).Text, block.Cell(1, 2).Text, block.Cell(1, 3).Text}),
              QStringList({"old", "7", "1:05"}));

    // Without a live write the window stores as offline.
    CellCommit storing = Commit();
    storing.PRO_Commit_Typed_Value(1, 1, QStringLiteral("12"));
    EXPECT_EQ(block.Cell(1, 2).Text, "12");
}

} // namespace
