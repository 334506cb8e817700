// The live writes of committed values over a scripted control: what each outcome shows on the cell
// it wrote and in the status line, what the model keeps, and that no wait outlasts the control.
#include "mainwindow/StatusLineOnLabel.h"
#include "mainwindow/hosting/VarbexForModel.h"
#include "model/valuetexts/ColorFromName.h"
#include "tests/support/AnsweringMsgb.h"
#include "tests/support/Printers.h"
#include "tests/support/ValueBlock.h"
#include "tests/transfer/ScriptedVarbex.h"
#include "transfer/online/LiveWriteToController.h"
#include "values/editing/CellCommit.h"

#include <QLabel>
#include <QTimer>
#include <gtest/gtest.h>

namespace
{

// How the scripted controller answers a forced write, a little while after it was queued.
enum class Reply { Accepted, GivenUp, Stuck };

// A control whose forced writes end as `reply` says. An accepted write lands in the register store.
class WritingVarbex : public ScriptedVarbex
{
public:
    Reply reply = Reply::Accepted;
    // Runs while the write waits, before its end.
    std::function<void()> meanwhile = [] {};

    void Forza_Single_Analoga_1(std::int32_t un, std::int32_t direc, std::int32_t valor) override
    {
        ScriptedVarbex::Forza_Single_Analoga_1(un, direc, valor);
        Queue({valor}, direc);
    }
    void Forza_Multiple_Analoga_1(std::int32_t un, std::int32_t direc,
                                  const QVector<std::int32_t> &arrdat) override
    {
        ScriptedVarbex::Forza_Multiple_Analoga_1(un, direc, arrdat);
        Queue(arrdat.mid(1), direc);
    }
    // Slave, settings, port, retries, time-out and delay: a request is over within a second and a
    // quarter.
    QStringList ReadSettingsComm() const override { return {"1", "9600,n,8,1", "1", "0", "200", "50"}; }

private:
    void Queue(const QVector<std::int32_t> &values, std::int32_t first)
    {
        forcing = true;
        forcedError = false;
        QTimer::singleShot(30, [this, values, first] {
            meanwhile();
            if (reply == Reply::Stuck)
                return;
            forcing = false;
            forcedError = reply == Reply::GivenUp;
            for (qsizetype i = 0; !forcedError && i < values.size(); ++i)
                registers[first + std::int32_t(i)] = values[i] & 0xFFFF;
        });
    }
};

// Block 1 of two rows, shown in its grid, with a commit that writes through the live writes: in
// row 1 a number on 40001 (its column's negative format no number), a number typed into the byte
// 40002/HI, a list on 40003 and a list on the byte 40004/HI; in row 2 a text range on 40101-40102.
struct LiveWriteBench {
    LiveWriteBench()
    {
        block.Make(1, 1, {"40001", "", CellKind::Number, "bits"});
        block.Make(1, 2, {"40002/HI"});
        block.Make(1, 3, {"40003", "", CellKind::List});
        block.Make(1, 4, {"40004/HI", "", CellKind::List});
        block.Make(2, 4, {"40101", "", CellKind::TextRange});
        for (int k = 1; k <= 4; ++k)
            block.Cell(1, k).ColType = QStringLiteral("NUMERIC");
        for (int k = 1; k <= 4; ++k) {
            block.Cell(1, k).Text = QStringLiteral("1");
            block.grid.setTextMatrix(1, k - 1, k > 2 ? QStringLiteral("One") : QStringLiteral("1"));
        }
        control.registers = {{40004, 0x134}};
    }

    // The colours of grid cell (row, col) by the state they show.
    QString State(int row, int col)
    {
        FlexGrid &grid = block.grid;
        const int currentRow = grid.Row();
        const int currentCol = grid.Col();
        grid.setRow(row);
        grid.setCol(col);
        const auto colours = std::pair{grid.CellForeColor(), grid.CellBackColor()};
        grid.setRow(currentRow);
        grid.setCol(currentCol);
        const auto named = [](const char *text, const char *background) {
            return std::pair{quint32(FUN_Color_From_Name(QLatin1String(text))),
                             quint32(FUN_Color_From_Name(QLatin1String(background)))};
        };
        if (colours == named("BLUE", "YELLOW"))
            return QStringLiteral("writing");
        if (colours == named("BLACK", "YELLOW"))
            return QStringLiteral("written");
        if (colours == named("RED", "YELLOW"))
            return QStringLiteral("failed");
        return QStringLiteral("plain");
    }

    // The control's calls from the first forced write on.
    QStringList Sent() const
    {
        QStringList sent;
        for (const QString &call : control.calls) {
            if (!sent.isEmpty() || call.startsWith(QLatin1String("Forza_")))
                sent << call;
        }
        return sent;
    }

    ValueBlock block{2, 4};
    WritingVarbex control;
    VarbexForModel store{control};
    QLabel PanelStatus;
    StatusLineOnLabel status{PanelStatus};
    AnsweringMsgb msgb;
    bool Online = true;
    bool Forcing = false;
    bool waiting = false;
    LiveWriteToController writes{block.quorvex, control, store, block.view, status, Forcing, waiting};
    CellCommit commit{block.quorvex,
                      block.view,
                      [this] { return Online; },
                      [] {},
                      [this](const QString &Text, std::int16_t Style, const QString &Caption) {
                          return msgb.FUN_Show_Msgb(Text, Style, Caption);
                      },
                      &writes};
};

TEST(LiveWrite, EachOutcomeOnTheCellItWroteAndInTheStatusLine)
{
    const struct {
        const char *what;
        bool list;
        int col; // grid column in row 1
        const char *value;
        Reply reply;
        const char *sent;
        const char *waitingStatus; // while the write waits
        const char *status;
        const char *state;
        const char *model;
        const char *shown;
    } cases[] = {
        {"typed, accepted", false, 0, "7", Reply::Accepted, "Forza_Single_Analoga_1 40001 7",
         "Write: 7 @40001 ...Pending", "Write: 7 @40001 ...Completed", "written", "7", "7"},
        {"typed, given up", false, 0, "9", Reply::GivenUp, "Forza_Single_Analoga_1 40001 9",
         "Write: 9 @40001 ...Pending", "Write: 9 @40001 ...Failed", "failed", "1", "1"},
        {"list item, accepted", true, 2, "2", Reply::Accepted, "Forza_Single_Analoga_1 40003 130",
         "Write: 130 @40003 ...Pending", "Write: 130 @40003 ...Completed", "written", "130", "Heat"},
        {"list item into a byte, accepted", true, 3, "1", Reply::Accepted, "Forza_Single_Analoga_1 40004 564",
         "before", "Write: 564 @40004/HI ...Completed", "written", "2", "Two"},
        // No write of its own: never the outcome of the write before it, which failed.
        {"typed into a byte", false, 1, "5", Reply::GivenUp, "", "", "Write: 5 @40002/HI ...Not written",
         "failed", "1", "1"},
        // A control that never ends the write: given up at its deadline and dropped.
        {"typed, stuck", false, 0, "8", Reply::Stuck, "Forza_Single_Analoga_1 40001 8|PRO_offline|PRO_online",
         "Write: 8 @40001 ...Pending", "Write: 8 @40001 ...Failed", "failed", "1", "1"},
    };
    for (const auto &c : cases) {
        LiveWriteBench bench;
        bench.control.reply = c.reply;
        bench.control.forcedError = true; // the last write failed
        bench.PanelStatus.setText(QStringLiteral("before"));
        QString waitingStatus, waitingState;
        bool held = false;
        bench.control.meanwhile = [&] {
            waitingStatus = bench.PanelStatus.text();
            waitingState = bench.State(1, c.col);
            held = bench.waiting && !bench.block.grid.isEnabled();
        };
        bench.block.grid.setRow(1);
        bench.block.grid.setCol(c.col);
        if (c.list)
            bench.commit.PRO_Commit_List_Value(1, c.col, QLatin1String(c.value));
        else
            bench.commit.PRO_Commit_Typed_Value(1, c.col, QLatin1String(c.value));

        EXPECT_EQ(bench.Sent().join('|'), QLatin1String(c.sent)) << c.what;
        if (*c.sent != '\0') {
            EXPECT_EQ(waitingStatus, QLatin1String(c.waitingStatus)) << c.what;
            EXPECT_EQ(waitingState, "writing") << c.what;
            EXPECT_TRUE(held) << c.what << ": the grid refuses input, the window's commands wait";
        }
        EXPECT_EQ(bench.PanelStatus.text(), QLatin1String(c.status)) << c.what;
        EXPECT_EQ(bench.State(1, c.col), QLatin1String(c.state)) << c.what;
        EXPECT_EQ(bench.block.Cell(1, c.col + 1).Text, QLatin1String(c.model)) << c.what;
        EXPECT_EQ(bench.block.Shown(1, c.col + 1), QLatin1String(c.shown)) << c.what;
        EXPECT_FALSE(bench.waiting) << c.what;
        EXPECT_FALSE(bench.Forcing) << c.what;
        EXPECT_TRUE(bench.block.grid.isEnabled()) << c.what;
        EXPECT_TRUE(bench.msgb.shown.empty()) << c.what;
    }
}

TEST(LiveWrite, AValueTheColumnCannotWriteIsRefusedWithItsMessage)
{
    LiveWriteBench bench;
    bench.commit.PRO_Commit_Typed_Value(1, 0, QStringLiteral("-5"));
    EXPECT_TRUE(bench.Sent().isEmpty());
    ASSERT_EQ(bench.msgb.shown.size(), 1u);
    EXPECT_EQ(bench.msgb.shown[0].text, "The value is out of range (value range -32768 to 32767)");
    EXPECT_EQ(bench.PanelStatus.text(), "Write: -5 @40001 ...Not written");
    EXPECT_EQ(bench.block.Cell(1, 1).Text, "1");
    EXPECT_EQ(bench.block.Shown(1, 1), "1");
}

TEST(LiveWrite, AWritePendingElsewhereEndsFirstAndTheByteMergesWithWhatItWrote)
{
    LiveWriteBench bench;
    bench.control.forcing = true;
    QTimer::singleShot(50, [&] {
        bench.control.registers[40004] = 0x1FF;
        bench.control.forcing = false;
    });
    bench.commit.PRO_Commit_List_Value(1, 3, QStringLiteral("1"));
    EXPECT_EQ(bench.Sent().join('|'), "Forza_Single_Analoga_1 40004 767");
    EXPECT_EQ(bench.PanelStatus.text(), "Write: 767 @40004/HI ...Completed");
}

TEST(LiveWrite, TheOutcomeGoesToTheCellWrittenWhereverTheUserWentMeanwhile)
{
    LiveWriteBench bench;
    FlexGrid &grid = bench.block.grid;
    grid.setRow(1);
    grid.setCol(0);
    // Another cell of the block is made current while the write waits: the outcome still goes to
    // the cell written, and the current cell stays where the user put it.
    bench.control.meanwhile = [&] {
        grid.setRow(2);
        grid.setCol(1);
    };
    bench.commit.PRO_Commit_Typed_Value(1, 0, QStringLiteral("7"));
    EXPECT_EQ(bench.State(1, 0), "written");
    EXPECT_EQ(bench.State(2, 1), "plain");
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_EQ(grid.Col(), 0) << "the edited column is current again";

    // Another block is shown while the write waits: the cell of the block written takes the value in
    // the model, and the grid, which shows the other block, is left alone.
    bench.control.meanwhile = [&] {
        bench.block.configuration.setRow(2);
        grid.setRow(1);
        grid.setCol(0);
        grid.setText(QStringLiteral("block 2"));
        grid.setCellForeColor(0);
        grid.setCellBackColor(0xFFFFFF);
    };
    bench.commit.PRO_Commit_Typed_Value(1, 0, QStringLiteral("12"));
    EXPECT_EQ(bench.block.Cell(1, 1).Text, "12");
    EXPECT_EQ(grid.TextMatrix(1, 0), "block 2");
    EXPECT_EQ(bench.State(1, 0), "plain");
    EXPECT_EQ(bench.PanelStatus.text(), "Write: 12 @40001 ...Completed");

    bench.control.reply = Reply::GivenUp;
    bench.block.configuration.setRow(1);
    bench.commit.PRO_Commit_Typed_Value(1, 0, QStringLiteral("13"));
    EXPECT_EQ(bench.block.Cell(1, 1).Text, "12");
    EXPECT_EQ(grid.TextMatrix(1, 0), "block 2");
    EXPECT_EQ(bench.State(1, 0), "plain");
    EXPECT_EQ(bench.PanelStatus.text(), "Write: 13 @40001 ...Failed");
}

TEST(LiveWrite, ATextGoesAsOneRegisterBlock)
{
    LiveWriteBench bench;
    bench.commit.PRO_Commit_Typed_Value(2, 3, QStringLiteral("ABC"));
    EXPECT_EQ(bench.Sent().join('|'), "Forza_Multiple_Analoga_1 40101 16706 17184");
    EXPECT_EQ(bench.PanelStatus.text(), "Writing ascii block: 40101-40102 @40101 ...Completed");
    EXPECT_EQ(bench.block.Cell(2, 4).Text, "ABC");
    EXPECT_EQ(bench.State(2, 3), "written");

    // A text the controller did not take goes back to the one it holds, as a number does.
    bench.control.reply = Reply::GivenUp;
    bench.block.grid.setTextMatrix(2, 3, QStringLiteral("XY"));
    bench.commit.PRO_Commit_Typed_Value(2, 3, QStringLiteral("XY"));
    EXPECT_EQ(bench.PanelStatus.text(), "Writing ascii block: 40101-40102 @40101 ...Failed");
    EXPECT_EQ(bench.block.Cell(2, 4).Text, "ABC");
    EXPECT_EQ(bench.block.Shown(2, 4), "ABC");
    EXPECT_EQ(bench.State(2, 3), "failed");
    EXPECT_FALSE(bench.waiting);
    EXPECT_TRUE(bench.block.grid.isEnabled());

    // On K7290 hardware a text download range that holds registers online polling does not read
    // is not written: nothing stale is sent in place of the controller's own.
    bench.control.calls.clear();
    bench.block.quorvex.Model.Controller = QStringLiteral("K7290-16");
    bench.block.quorvex.DownloadBlocks.Redim(1);
    bench.block.quorvex.DownloadBlocks(0) = {QStringLiteral("40101"), QStringLiteral("40104"), 2};
    bench.commit.PRO_Commit_Typed_Value(2, 3, QStringLiteral("AB"));
    EXPECT_TRUE(bench.Sent().isEmpty());
    ASSERT_EQ(bench.msgb.shown.size(), 1u);
    EXPECT_EQ(bench.msgb.shown[0].text,
              "Register 40103 of the download range 40101-40104 was not read from the controller");
    EXPECT_EQ(bench.PanelStatus.text(), "Writing ascii block: 40101-40102 ...Not written");
    EXPECT_EQ(bench.block.Cell(2, 4).Text, "ABC");
    EXPECT_EQ(bench.block.Shown(2, 4), "ABC");
    EXPECT_EQ(bench.State(2, 3), "failed");
}

} // namespace
