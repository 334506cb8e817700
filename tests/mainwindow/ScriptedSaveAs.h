#pragma once
#include "mainwindow/SaveAsCommand.h"

// Save As that ends as the test says, and counts how often it was asked.
class ScriptedSaveAs : public SaveAsCommand
{
public:
    SaveAsResult MNU_Saveas_Click() override
    {
        ++calls;
        return result;
    }

    SaveAsResult result = SaveAsResult::Saved;
    int calls = 0;
};
