// File, Close: the save prompt of a document with changes and each answer, with Save As saving,
// failing or cancelled; what stays open and what the window is asked to do.
#include "DocumentCommands.h"

#include "platform/MsgbStyle.h"

#include <optional>

namespace
{

// The number before each text is the message style, as the test writes style, a space, then the
// text.
const QString Prompt = QStringLiteral("35 Do you want to save this file?");
const QString SaveFailure =
    QStringLiteral("64 The Quorvex can't write the file, please verify the read only properties...");
// The view calls of a close that saves nothing, beginning with leaving online mode.
const QStringList Closed{"PRO_Disconnect_If_Online", "HideFrames", "ClearGrids", "SetTitle Quorvex",
                         "PRO_Disable_File_Menus"};
// Save As runs between the disconnect and the close: the view is disabled, retitled with the new
// file's name in lower case and enabled again, followed by the calls of Closed.
const QStringList Saved{"PRO_Disconnect_If_Online",
                        "Disabled",
                        "SetTitle pump2.qelt103 - Quorvex",
                        "Enabled",
                        "HideFrames",
                        "ClearGrids",
                        "SetTitle Quorvex",
                        "PRO_Disable_File_Menus"};

// None expects no dialog at all. Cancelled queues no file choice, yet still expects the dialog to
// be shown once.
enum class SaveAsAnswer { None, Writes, RefusedAsDefault, Cancelled };

struct CloseCase {
    const char *name;
    bool modified;
    std::optional<std::int16_t> answer; // none: Enter at once
    SaveAsAnswer saveAs;
    // What PRO_Close_Document returns: true when the document closes.
    bool goesOn;
    QStringList told;
    QStringList calls;
};

// With no answer queued, the prompt is taken as No. Cancel makes no view call, not even the
// disconnect. A refused default file is reported, then the write failure, and the document stays
// open.
const CloseCase Cases[] = {
    {"unmodified", false, std::nullopt, SaveAsAnswer::None, true, {}, Closed},
    {"no", true, MsgbCode::No, SaveAsAnswer::None, true, {Prompt}, Closed},
    {"enter_answers_no", true, std::nullopt, SaveAsAnswer::None, true, {Prompt}, Closed},
    {"yes_saved", true, MsgbCode::Yes, SaveAsAnswer::Writes, true, {Prompt}, Saved},
    // Offline, and still open: the edits are not lost.
    {"yes_save_failed",
     true,
     MsgbCode::Yes,
     SaveAsAnswer::RefusedAsDefault,
     false,
     {Prompt, "64 Default file can't be overwritted!", SaveFailure},
     {"PRO_Disconnect_If_Online", "Disabled", "Enabled"}},
    {"yes_save_as_cancelled",
     true,
     MsgbCode::Yes,
     SaveAsAnswer::Cancelled,
     false,
     {Prompt},
     {"PRO_Disconnect_If_Online"}},
    {"cancel_or_close_box", true, MsgbCode::Cancel, SaveAsAnswer::None, false, {Prompt}, {}},
};

class Close : public DocumentCommandsTest, public ::testing::WithParamInterface<CloseCase>
{
};

TEST_P(Close, ClosesOrKeepsTheDocumentAsAnswered)
{
    const CloseCase &c = GetParam();
    ReadSample(QStringLiteral("QELT103.CFX"), QStringLiteral("PUMP1.QELT103"));
    // The document is marked as changed, so the close must prompt.
    if (c.modified)
        document.PRO_Title_Modified();
    if (c.answer)
        msgb.answers.push_back(*c.answer);
    if (c.saveAs == SaveAsAnswer::Writes)
        dialogs.answers.push_back(ScriptedFileDialogs::Choice{Program("PUMP2.QELT103")});
    if (c.saveAs == SaveAsAnswer::RefusedAsDefault) {
        // A copy named DEFAULT.QELT103 is chosen, so Save As meets the default-file refusal and
        // sets SaveFailed.
        ASSERT_TRUE(QFile::copy(Program("PUMP1.QELT103"), Program("DEFAULT.QELT103")));
        dialogs.answers.push_back(ScriptedFileDialogs::Choice{Program("DEFAULT.QELT103")});
    }
    // Calls made by reading the sample are dropped, so only the close's calls are compared.
    view.calls.clear();

    EXPECT_EQ(close.PRO_Close_Document(), c.goesOn);

    QStringList told;
    for (const AnsweringMsgb::Shown &shown : msgb.shown)
        told << QString::number(shown.style) + ' ' + shown.text;
    EXPECT_EQ(told, c.told);
    EXPECT_EQ(view.calls, c.calls);
    // The file dialog is shown exactly once whenever the case answers Yes.
    EXPECT_EQ(dialogs.shown.size(), c.saveAs == SaveAsAnswer::None ? 0u : 1u);
    // A close that goes on empties the name and the model and clears Modified. A kept document
    // keeps its changes marked.
    EXPECT_EQ(document.Names.DocName.isEmpty(), c.goesOn);
    EXPECT_EQ(Declara.Model.FieldCount == 0, c.goesOn);
    EXPECT_EQ(document.Modified, c.modified && !c.goesOn);
    EXPECT_EQ(document.SaveFailed, c.saveAs == SaveAsAnswer::RefusedAsDefault);
    // The grid stops following the pointer as online mode stops.
    EXPECT_EQ(pointer.MouseTrackOff, c.calls.value(0) == "PRO_Disconnect_If_Online");
}

// The case's own name becomes the gtest parameter name, which must consist of letters, digits and
// underscores.
std::string CaseName(const ::testing::TestParamInfo<CloseCase> &info)
{
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Answers, Close, ::testing::ValuesIn(Cases), CaseName);

using CloseCommand = DocumentCommandsTest;

TEST_F(CloseCommand, WithoutADocumentThereIsNothingToClose)
{
    // With nothing read, the close reports success with no prompt and no view call.
    EXPECT_TRUE(close.PRO_Close_Document());
    EXPECT_TRUE(view.calls.isEmpty());
    EXPECT_TRUE(msgb.shown.empty());
}

TEST_F(CloseCommand, ThePreviewsCloseEvenWhenTheDocumentStays)
{
    ReadSample(QStringLiteral("QELT103.CFX"), QStringLiteral("PUMP1.QELT103"));
    document.PRO_Title_Modified();
    view.calls.clear();
    msgb.answers.push_back(MsgbCode::Cancel);
    // The menu command unloads the report previews even though the cancelled prompt keeps the
    // document.
    close.MNU_Close_Click();
    EXPECT_EQ(view.calls, QStringList{"UnloadReports"});
    // The kept document's title still starts with "* ", the mark of unsaved changes.
    EXPECT_EQ(view.title, "* pump1.qelt103 - Quorvex");
}

} // namespace
