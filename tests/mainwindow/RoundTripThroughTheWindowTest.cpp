// A round trip as a user makes it, through the real main window with the real control on the serial
// test peer: the controller's values uploaded, the document saved under a new name, opened again and
// downloaded to a controller that holds other values. The controller ends up holding what it gave,
// never a character or a list item it did not hold.
#include "ControlOnPeer.h"
#include "GridTexts.h"
#include "SettingsGridEditing.h"
#include "SlaveRegisters.h"

#include "platform/YieldWait.h"
#include "transfer/progress/TransferRecords.h"

#include <QComboBox>

#include <vector>

namespace
{

constexpr int Deadline = 60000;
constexpr int Registers = 200;
// What the slave holds before the download: no value of the document, so that each write shows.
constexpr std::uint16_t Untouched = 0x5A5A;

class RoundTripThroughTheWindow : public SettingsGridEditingTest
{
protected:
    void SetUp() override
    {
        PutControlOnPeer(settings, peer, 1);
        SettingsGridEditingTest::SetUp();
    }

    // The sample document opened, the slave's registers uploaded into it and the connection ended.
    void Upload(const std::vector<RegisterRun> &controller)
    {
        SetRegisters(peer, controller);
        OpenSample(QStringLiteral("PUMP1.QELT103"));
        window->Menus->MNU_Upload->trigger();
        ASSERT_TRUE(YieldWhile([this] { return window->Link.Running == ConnectionState::Transfer::Upload; },
                               Deadline));
        EXPECT_TRUE(window->Records->TransferErrors.isEmpty());
        window->Menus->MNU_Disconnect->trigger();
    }

    // File, Save As under a new name, then File, Open of that file: its bytes.
    QByteArray SaveAsAndReopen()
    {
        const QString saved = programFolder.filePath(QStringLiteral("PUMP1B.QELT103"));
        dialogs.answers.push_back(ScriptedFileDialogs::Choice{saved});
        window->Menus->MNU_Saveas->trigger();
        OpenSample(QStringLiteral("PUMP1B.QELT103"));
        EXPECT_EQ(window->windowTitle(), "pump1b.qelt103 - Quorvex");
        QFile file(saved);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    // The document downloaded to a slave that holds none of its values.
    void DownloadOverOtherValues()
    {
        for (int i = 0; i < Registers; ++i)
            peer.SetRegister(i, Untouched);
        window->Menus->MNU_Download->trigger();
        ASSERT_TRUE(YieldWhile([this] { return window->Link.Running == ConnectionState::Transfer::Download; },
                               Deadline));
        EXPECT_TRUE(window->Records->TransferErrors.isEmpty());
    }

    std::vector<std::uint16_t> SlaveHolds(std::int32_t first, int count) const
    {
        std::vector<std::uint16_t> values;
        for (int i = 0; i < count; ++i)
            values.push_back(peer.Register(first - FirstRegister + i));
        return values;
    }

    ModbusPeer peer{1, Registers};
};

TEST_F(RoundTripThroughTheWindow, ZeroBytesOfATagComeBackAsBlanksNeverAsDashes)
{
    // Channel 1's tag LT101, its last three bytes zero; channel 2's tag with a zero byte inside.
    Upload({{40101, {0x4C54, 0x3130, 0x3100, 0x0000}}, {40105, {0x5454, 0x0032, 0x0000, 0x0000}}});
    ShowBlock(2);
    EXPECT_EQ(ModelText(2, 1, 6), "LT101   ");
    EXPECT_EQ(ModelText(2, 2, 6), "TT 2    ");
    EXPECT_EQ(Grid().TextMatrix(1, 6), "LT101   ");

    const QByteArray document = SaveAsAndReopen();
    EXPECT_FALSE(document.contains("LT101-")) << document.constData();
    ShowBlock(2);
    EXPECT_EQ(Grid().TextMatrix(1, 6), "LT101   ");

    DownloadOverOtherValues();
    // Blanks, as every text the tool writes is padded, where the controller held zeros.
    EXPECT_EQ(SlaveHolds(40101, 8),
              (std::vector<std::uint16_t>{0x4C54, 0x3130, 0x3120, 0x2020, 0x5454, 0x2032, 0x2020, 0x2020}));
}

TEST_F(RoundTripThroughTheWindow, AListValueThatNoItemHasKeepsItsNumber)
{
    // Output 1's mode 7 of a list of 0 to 2; channel 1's input 9 of a list of 0 to 3 in the high
    // byte, its decimals 1 in the low byte.
    Upload({{40011, {7}}, {40021, {0x0901}}});
    ShowBlock(1);
    EXPECT_EQ(ModelText(1, 1, 1), "7");
    EXPECT_EQ(Grid().TextMatrix(1, 1), "7");
    EXPECT_EQ(ModelText(2, 1, 1), "9");

    const QByteArray document = SaveAsAndReopen();
    EXPECT_TRUE(document.contains("ROW_1=Output 1,7,Main pump\r\n")) << document.constData();
    EXPECT_TRUE(document.contains("ROW_1=1,9,x0.1,")) << document.constData();
    ShowBlock(1);
    EXPECT_EQ(Grid().TextMatrix(1, 1), "7");
    // Its drop-down list opened and closed with no entry chosen leaves it as it was.
    ClickCell(1, 1);
    QTest::mouseDClick(Grid().viewport(), Qt::LeftButton, {},
                       Grid().visualItemRect(Grid().item(0, 1)).center());
    auto *list = qobject_cast<QComboBox *>(Editor());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->currentIndex(), -1);
    Enter();
    EXPECT_EQ(Grid().TextMatrix(1, 1), "7");
    EXPECT_EQ(ModelText(1, 1, 1), "7");
    ShowBlock(2);
    EXPECT_EQ(Grid().TextMatrix(1, 1), "9");

    DownloadOverOtherValues();
    EXPECT_EQ(SlaveHolds(40011, 1), std::vector<std::uint16_t>{7});
    EXPECT_EQ(SlaveHolds(40021, 1), std::vector<std::uint16_t>{0x0901});
}

} // namespace
