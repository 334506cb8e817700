#pragma once
#include "mainwindow/SaveAsCommand.h"

// Save As that saves or fails as the test says, and counts how often it was asked.
class ScriptedSaveAs : public SaveAsCommand
{
public:
    bool MNU_Saveas_Click() override
    {
        ++calls;
        return fails;
    }

    bool fails = false;
    int calls = 0;
};
