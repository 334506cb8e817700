#pragma once
#include "mainwindow/documents/FileDialogSeam.h"

#include <deque>
#include <optional>
#include <vector>

// File dialogs answered by the test, in turn: a choice, or none for a cancelled dialog (also when
// no answer is left). Each dialog is remembered as the tool set it up.
class ScriptedFileDialogs : public FileDialogSeam
{
public:
    struct Choice {
        QString FileName;
        int FilterIndex = 0; // 0: the entry the dialog opened with
        bool ReadOnly = false;
    };

    bool ShowOpen(CommonDialog &dialog) override { return Answer(dialog); }
    bool ShowSave(CommonDialog &dialog) override { return Answer(dialog); }

    std::deque<std::optional<Choice>> answers;
    std::vector<CommonDialog> shown;

private:
    bool Answer(CommonDialog &dialog)
    {
        shown.push_back(dialog);
        std::optional<Choice> choice;
        if (!answers.empty()) {
            choice = answers.front();
            answers.pop_front();
        }
        if (!choice)
            return false;
        dialog.FileName = choice->FileName;
        if (choice->FilterIndex != 0)
            dialog.FilterIndex = choice->FilterIndex;
        dialog.ReadOnly = choice->ReadOnly;
        return true;
    }
};
