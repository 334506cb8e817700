#pragma once

// How a Save As ended: the file written, the dialog cancelled (nothing written), or the file not
// written, which the user has been told.
enum class SaveAsResult { Saved, Cancelled, Failed };

// File, Save As: saves the open document under a name that the user picks. The save prompts of
// the tool's end, File, Close and File, Open go through it; tests answer in its place.
class SaveAsCommand
{
public:
    virtual ~SaveAsCommand() = default;
    virtual SaveAsResult MNU_Saveas_Click() = 0;
};
