// The tool's windows show every text whole at a desktop's usual fonts: the main window with each
// sample open, every block shown, at the tool's least and largest font sizes; its status line, the
// lost-communication notice, the progress dialog, the font-size dialog and the preview.
#include "PrincipalWindow.h"

#include "mainwindow/FontSizeCommand.h"
#include "mainwindow/MainMenus.h"
#include "mainwindow/MainStatusBar.h"
#include "mainwindow/PrintCommands.h"
#include "mainwindow/grids/ConfigurationGrid.h"
#include "platform/CaptionWidth.h"
#include "platform/FlexGrid.h"
#include "platform/WindowTwips.h"
#include "reports/fontsize/FontDialog.h"
#include "reports/fontsize/GridFontSize.h"
#include "reports/preview/MainRepQELT.h"
#include "tests/support/ShownFont.h"
#include "tests/support/TextsFit.h"
#include "transfer/online/LostCom.h"
#include "transfer/progress/Porcentaje.h"

#include <QTest>

namespace
{

class TextsFitInTheTool : public PrincipalWindowTest, public ::testing::WithParamInterface<ShownFont>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(UseFont(GetParam()));
        PrincipalWindowTest::SetUp();
        window->show();
    }

    void TearDown() override
    {
        PrincipalWindowTest::TearDown();
        QApplication::setFont(applicationFont_);
    }

    void UseFontSize(double points)
    {
        window->FontSize->CurrentFontSize = points;
        window->FontSize->ApplyFontSize();
    }

    const QFont applicationFont_ = QApplication::font();
};

TEST_P(TextsFitInTheTool, TheMainWindowWithEveryBlockOfEachSample)
{
    for (const char *sample : {"PUMP1.QELT103", "OLDPLANT.QELT103", "LINE2.QELT200"}) {
        OpenSample(QString::fromLatin1(sample));
        FlexGrid &configuration = *window->FLX_Configuration;
        ASSERT_GT(configuration.Rows(), 1) << sample;
        for (const double points : {8.25, 12.0}) {
            UseFontSize(points);
            for (int block = 1; block < configuration.Rows(); ++block) {
                configuration.setRow(block);
                QCoreApplication::processEvents();
                EXPECT_EQ(CutTexts(*window), QStringList())
                    << sample << " at " << points << ", block " << block;
            }
        }
    }
}

// The outcome of a write and every status text shows beside the other panels at the window's
// default size, or at the least width their texts need; the panels' designs no longer set the
// window's least width.
TEST_P(TextsFitInTheTool, TheStatusLineHasRoomForItsMessages)
{
    EXPECT_LT(window->minimumSizeHint().width(), TwipsToPixels(7995));
    OpenSample("PUMP1.QELT103");
    MainStatusBar &line = *window->StatusBar1;
    // The widest texts of the other panels, online and writing.
    line.PanelFileType().setText(QStringLiteral("READ ONLY"));
    line.PanelCommunication().setText(QStringLiteral("Offline"));
    line.PanelRTU().setText(QStringLiteral("RTU: 247"));
    line.PanelTx().setText(QStringLiteral("Tx"));
    line.PanelRx().setText(QStringLiteral("Rx"));
    line.PanelStatus().setText(QStringLiteral("Write: 5 @40001 ...Completed"));
    // The status line's layout, then the window's.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_GE(line.PanelStatus().width(), line.width() / 3);
    EXPECT_EQ(CutTexts(line), QStringList());
}

TEST_P(TextsFitInTheTool, TheLostCommunicationNoticeHasRoomForItsCaption)
{
    LostCom notice(*window);
    notice.show();
    EXPECT_EQ(CutTexts(notice), QStringList());
    EXPECT_GE(notice.width(), CaptionWidth(notice));
}

TEST_P(TextsFitInTheTool, TheProgressDialogTheFontSizeDialogAndThePreview)
{
    OpenSample("PUMP1.QELT103");
    Porcentaje &progress = *window->Progress;
    progress.Start(QStringLiteral("Uploading data from the device..."), 100);
    progress.show();
    EXPECT_EQ(CutTexts(progress), QStringList());

    window->Menus->MNU_FontSize->trigger();
    FontDialog &sizes = *window->FontSizeChoice->FontSizeDialog;
    EXPECT_EQ(CutTexts(sizes), QStringList());
    sizes.close();

    window->Menus->MNU_PrintPage->trigger();
    MainRepQELT &preview = *window->Printing->PrintGrid;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview));
    EXPECT_EQ(CutTexts(preview), QStringList());
}

// GNOME's Cantarell 11 and its DejaVu Sans 9.
INSTANTIATE_TEST_SUITE_P(Fonts, TextsFitInTheTool,
                         ::testing::Values(ShownFont{"Cantarell11", "Cantarell", 11},
                                           ShownFont{"DejaVu9", "DejaVu Sans", 9}),
                         [](const ::testing::TestParamInfo<ShownFont> &row) {
                             return std::string(row.param.name);
                         });

} // namespace
