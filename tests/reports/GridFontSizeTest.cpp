// The font size of both grids: read from the store at start-up, and applied again with the grids
// rebuilt and the block to show chosen, the frames hidden meanwhile and shown again with a document.
#include "reports/fontsize/GridFontSize.h"

#include "mainwindow/StatusLineOnLabel.h"
#include "mainwindow/grids/SettingsGridOnFlexGrid.h"
#include "model/records/Declara_Quorvex.h"
#include "platform/FlexGrid.h"
#include "tests/support/TemporarySettings.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace
{

class GridFontSizeTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(settings.IsValid()); }

    // A document of this many blocks, or none.
    void OpenDocument(int blockCount)
    {
        documentOpen = true;
        blocks = blockCount;
        frame2.show();
        frame3.show();
    }

    TemporarySettings settings;
    FlexGrid FLX_Configuration;
    FlexGrid FLX_Settings;
    const Declara_Quorvex Declara{};
    SettingsGridOnFlexGrid settingsView{FLX_Settings, FLX_Configuration, Declara};
    QWidget frame2;
    QWidget frame3;
    QLabel panelStatus;
    StatusLineOnLabel status{panelStatus};
    std::int32_t CurrentField = 0;
    bool documentOpen = false;
    int blocks = 0;
    // What was rebuilt, in order, with what the window showed meanwhile.
    QStringList rebuilt;
    GridFontSize fontSize{
        FLX_Configuration,
        settingsView,
        frame2,
        frame3,
        status,
        CurrentField,
        GridRebuild{[this] { return documentOpen; },
                    [this] {
                        // As the configuration grid's own fill: its row ends at 0.
                        FLX_Configuration.setRows(blocks + 1);
                        FLX_Configuration.setFixedRows(1);
                        FLX_Configuration.setRow(0);
                        rebuilt << QStringLiteral("configuration (%1%2)")
                                       .arg(panelStatus.text())
                                       .arg(frame2.isHidden() && frame3.isHidden() ? ", frames hidden" : "");
                    },
                    [this](std::int16_t Field) { rebuilt << QString::number(Field); },
                    [this] {
                        previews << QStringLiteral("%1 after block %2 (%3%4)")
                                        .arg(fontSize.CurrentFontSize)
                                        .arg(CurrentField)
                                        .arg(panelStatus.text())
                                        .arg(frame2.isHidden() && frame3.isHidden() ? ", frames hidden" : "");
                    }}};
    // The previews' turns, with what the window showed meanwhile.
    QStringList previews;
};

TEST_F(GridFontSizeTest, TheStoredSizeReachesBothGrids)
{
    for (const auto &[stored, points] : {std::pair{"", 8.25}, {"9", 12.0}}) {
        if (*stored)
            SettingsStore::SaveSetting(QStringLiteral("Quorvex"), QStringLiteral("Settings"),
                                       QStringLiteral("FontSize"), QLatin1String(stored));
        fontSize.LoadFontSize();
        EXPECT_EQ(fontSize.CurrentFontSize, points) << stored;
        EXPECT_EQ(FLX_Configuration.FontSize(), points) << stored;
        EXPECT_EQ(FLX_Settings.FontSize(), points) << stored;
    }
}

// Three steps on from the header row: block 3 with three blocks or more, block 1 with fewer.
TEST_F(GridFontSizeTest, WithADocumentTheGridsAreRebuiltAndTheThirdStepIsShown)
{
    const struct {
        int blocks;
        QStringList rebuilt;
        int shown;
    } cases[] = {
        {1, {"configuration (Processing Font size..., frames hidden)", "1", "1", "1"}, 1},
        {2, {"configuration (Processing Font size..., frames hidden)", "1", "2", "1"}, 1},
        {3, {"configuration (Processing Font size..., frames hidden)", "1", "2", "3"}, 3},
        {5, {"configuration (Processing Font size..., frames hidden)", "1", "2", "3"}, 3},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.blocks);
        OpenDocument(c.blocks);
        rebuilt.clear();
        CurrentField = 0;
        fontSize.CurrentFontSize = 9.75;
        fontSize.ApplyFontSize();

        EXPECT_EQ(rebuilt, c.rebuilt);
        EXPECT_EQ(FLX_Configuration.Row(), c.shown);
        EXPECT_EQ(CurrentField, c.shown);
        EXPECT_FALSE(frame2.isHidden());
        EXPECT_FALSE(frame3.isHidden());
        EXPECT_EQ(panelStatus.text(), "");
        EXPECT_EQ(FLX_Settings.FontSize(), 9.75);
    }
}

TEST_F(GridFontSizeTest, WithoutADocumentNothingIsRebuiltAndTheFramesStayHidden)
{
    frame2.hide();
    frame3.hide();
    panelStatus.setText(QStringLiteral("old"));
    fontSize.CurrentFontSize = 10.5;
    fontSize.ApplyFontSize();
    EXPECT_TRUE(rebuilt.isEmpty());
    EXPECT_TRUE(frame2.isHidden());
    EXPECT_TRUE(frame3.isHidden());
    EXPECT_EQ(panelStatus.text(), "");
    EXPECT_EQ(FLX_Configuration.FontSize(), 10.5);
    EXPECT_EQ(CurrentField, 0);
}

// The previews take the size after the grids, with or without a document, before the frames are
// shown again.
TEST_F(GridFontSizeTest, ThePreviewsFollowTheGrids)
{
    fontSize.CurrentFontSize = 10.5;
    fontSize.ApplyFontSize();
    OpenDocument(3);
    fontSize.ApplyFontSize();
    EXPECT_EQ(previews, (QStringList{"10.5 after block 0 (Processing Font size..., frames hidden)",
                                     "10.5 after block 3 (Processing Font size..., frames hidden)"}));
}

TEST_F(GridFontSizeTest, ADocumentWithoutBlocksSelectsNone)
{
    OpenDocument(0);
    CurrentField = 7;
    fontSize.CurrentFontSize = 8.25;
    EXPECT_NO_THROW(fontSize.ApplyFontSize());
    EXPECT_EQ(rebuilt, QStringList{"configuration (Processing Font size..., frames hidden)"});
    EXPECT_EQ(FLX_Configuration.Row(), 0);
    EXPECT_EQ(CurrentField, 7);
    EXPECT_FALSE(frame2.isHidden());
    EXPECT_EQ(panelStatus.text(), "");
}

} // namespace
