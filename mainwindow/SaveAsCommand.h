#pragma once

// File, Save As: saves the open document under a name that the user picks. The save prompts of
// the tool's end and of File, Close go through it; tests answer in its place.
class SaveAsCommand
{
public:
    virtual ~SaveAsCommand() = default;
    // True when the file was not written (a cancelled dialog writes nothing and is no failure).
    virtual bool MNU_Saveas_Click() = 0;
};
