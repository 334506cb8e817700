// The ways out of the tool, through the close box and File, Exit: whether the tool ends, what is
// saved and what the user is told, the window placement written, the tray icon removed, and the
// control's windows and port left behind.
#include "ModbusPeer.h"
#include "PrincipalWindow.h"
#include "tests/support/Printers.h"

#include "mainwindow/documents/DocumentState.h"
#include "mainwindow/documents/SaveAsCommand.h"
#include "platform/MsgbStyle.h"
#include "platform/SettingsStore.h"
#include "platform/YieldWait.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <algorithm>
#include <optional>

namespace
{

// How many descriptors of this process are open on the device: the control's port is one of them
// (the peer may hold one too). A closed port sends nothing more, which no wait could show.
long DescriptorsOpenOn(const std::string &device)
{
    const QString target = QFileInfo(QString::fromStdString(device)).canonicalFilePath();
    const QFileInfoList descriptors =
        QDir(QStringLiteral("/proc/self/fd")).entryInfoList(QDir::Files | QDir::System);
    return std::count_if(descriptors.begin(), descriptors.end(), [&target](const QFileInfo &descriptor) {
        return descriptor.symLinkTarget() == target;
    });
}

enum class Way { CloseBox, FileExit };

struct ShutdownCase {
    const char *name;
    bool modified;
    std::optional<std::int16_t> answer; // none: Enter at once
    SaveAsResult saved;
    // What follows, the same on both ways out.
    bool ends;
    int saves;
    bool failureShown;
};

const ShutdownCase Cases[] = {
    {"unmodified", false, std::nullopt, SaveAsResult::Saved, true, 0, false},
    {"yes_saved", true, MsgbCode::Yes, SaveAsResult::Saved, true, 1, false},
    {"yes_save_failed", true, MsgbCode::Yes, SaveAsResult::Failed, false, 1, true},
    // The edits are not lost to a dialog closed by mistake: the tool stays, as after a failure.
    {"yes_save_as_cancelled", true, MsgbCode::Yes, SaveAsResult::Cancelled, false, 1, false},
    {"no", true, MsgbCode::No, SaveAsResult::Saved, true, 0, false},
    {"enter_answers_no", true, std::nullopt, SaveAsResult::Saved, true, 0, false},
    {"cancel_or_close_box", true, MsgbCode::Cancel, SaveAsResult::Saved, false, 0, false},
};

struct Row {
    ShutdownCase shutdown;
    Way way;
};

void PrintTo(const Row &row, std::ostream *out)
{
    *out << row.shutdown.name << (row.way == Way::CloseBox ? "_close_box" : "_file_exit");
}

class Shutdown : public PrincipalWindowTest, public ::testing::WithParamInterface<Row>
{
};

bool PlacementWritten()
{
    return !SettingsStore::GetSetting("Quorvex", "MainWindow", "Width").isEmpty();
}

TEST_P(Shutdown, EndsSavesAndCleansUpAsAnswered)
{
    const auto &[expected, way] = GetParam();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    window->Tray.MNU_Minimizetotray_Click();
    ASSERT_TRUE(tray.shown);
    OpenSample("PUMP1.QELT103");
    ASSERT_EQ(window->windowTitle(), "pump1.qelt103 - Quorvex");
    dialogs.shown.clear();
    window->Document->Modified = expected.modified;
    // Save As writes where the test says: a folder that takes the file, one that does not exist, or
    // nowhere (the dialog cancelled).
    if (expected.saved == SaveAsResult::Saved)
        dialogs.answers.push_back(ScriptedFileDialogs::Choice{programFolder.filePath("SAVED.QELT103")});
    else if (expected.saved == SaveAsResult::Failed)
        dialogs.answers.push_back(
            ScriptedFileDialogs::Choice{programFolder.filePath("missing/SAVED.QELT103")});
    if (expected.answer)
        msgb.answers.push_back(*expected.answer);
    ASSERT_FALSE(PlacementWritten());

    if (way == Way::CloseBox)
        window->close();
    else
        window->Menus->MNU_Exit->trigger();

    EXPECT_EQ(ends->size(), expected.ends ? 1 : 0);
    EXPECT_EQ(window->isVisible(), !(expected.ends && way == Way::CloseBox));
    EXPECT_EQ(dialogs.shown.size(), static_cast<std::size_t>(expected.saves));
    EXPECT_EQ(QFile::exists(programFolder.filePath("SAVED.QELT103")),
              expected.saves == 1 && expected.saved == SaveAsResult::Saved);
    EXPECT_EQ(standardBox.notices.size(), expected.failureShown ? 1 : 0);
    EXPECT_EQ(window->Document->Modified,
              expected.modified && !(expected.saves == 1 && expected.saved == SaveAsResult::Saved));
    EXPECT_EQ(window->Document->SaveFailed, expected.failureShown);
    EXPECT_EQ(tray.shown, !expected.ends);
    // The close request saves the placement whatever the answer; File, Exit only on its way out.
    EXPECT_EQ(PlacementWritten(), expected.ends || way == Way::CloseBox);

    std::vector<QString> told;
    for (const AnsweringMsgb::Shown &shown : msgb.shown) {
        EXPECT_EQ(shown.caption, "Quorvex");
        told.push_back(QString::number(shown.style) + ' ' + shown.text);
    }
    std::vector<QString> expectedTold;
    if (expected.modified)
        expectedTold.push_back("35 Do you want to save this file?");
    if (expected.failureShown)
        expectedTold.push_back(
            "64 The Quorvex can't write the file, please verify the read only properties...");
    EXPECT_EQ(told, expectedTold);
}

std::vector<Row> AllRows()
{
    std::vector<Row> rows;
    for (const ShutdownCase &shutdown : Cases)
        for (const Way way : {Way::CloseBox, Way::FileExit})
            rows.push_back({shutdown, way});
    return rows;
}

std::string RowName(const ::testing::TestParamInfo<Row> &row)
{
    std::ostringstream name;
    PrintTo(row.param, &name);
    return name.str();
}

INSTANTIATE_TEST_SUITE_P(Answers, Shutdown, ::testing::ValuesIn(AllRows()), RowName);

using ShutdownOfTheControl = PrincipalWindowTest;

TEST_F(ShutdownOfTheControl, TheTrafficMonitorClosesWithTheTool)
{
    control->DLG_Modbus_monitor();
    ASSERT_TRUE(control->FUN_Estado_ModbusMonitor());
    window->Menus->MNU_Exit->trigger();
    EXPECT_EQ(ends->size(), 1);
    EXPECT_FALSE(control->FUN_Estado_ModbusMonitor());
}

TEST_F(ShutdownOfTheControl, AClosedToolAsksNoMore)
{
    window->show();
    window->Menus->MNU_Exit->trigger();
    ASSERT_EQ(ends->size(), 1);
    window->Document->Modified = true;
    EXPECT_TRUE(window->close());
    EXPECT_EQ(ends->size(), 1);
    EXPECT_TRUE(msgb.shown.empty());
}

class ShutdownWhilePolling : public PrincipalWindowTest, public ::testing::WithParamInterface<bool>
{
};

// Only an upload's hold on the port is let go; online mode ends with the control.
TEST_P(ShutdownWhilePolling, StopsPollingAndClosesThePortOnlyForAnUpload)
{
    const bool uploading = GetParam();
    ModbusPeer peer(1, 100);
    TemporarySettings::MapPort(1, QString::fromStdString(peer.MasterDevice()));
    control->FUN_Define_Timers(50, 200);
    control->Define_DB_Analogas(1, 20, true, 1);
    control->Agrega_Bloque_Analogas(40001, 40010, false, "ALWAYS", 1);
    control->PRO_Grupo_Modbus_Activo("ALWAYS");
    control->Activa_comunicacion();
    control->PRO_online();
    ASSERT_TRUE(YieldWhile([&] { return peer.RequestCount() < 2; }, 15000));

    window->Link.Running = uploading ? ConnectionState::Transfer::Upload : ConnectionState::Transfer::None;
    const long openBefore = DescriptorsOpenOn(peer.MasterDevice());
    window->Menus->MNU_Exit->trigger();
    ASSERT_EQ(ends->size(), 1);
    const std::size_t requests = peer.RequestCount();
    EXPECT_EQ(DescriptorsOpenOn(peer.MasterDevice()), uploading ? openBefore - 1 : openBefore);
    if (!uploading) {
        EXPECT_TRUE(YieldWhile([&] { return peer.RequestCount() == requests; }, 15000));
    }
    control->Desactiva_comunicacion();
    control->FUN_Cierra_Puerto();
}

std::string TransferName(const ::testing::TestParamInfo<bool> &uploading)
{
    return uploading.param ? "upload_holds_the_port" : "online_only";
}

INSTANTIATE_TEST_SUITE_P(Transfer, ShutdownWhilePolling, ::testing::Bool(), TransferName);

} // namespace
