#pragma once
#include <QUrl>

// The desktop's "open": a link in its program, a file with the program that its type names.
// DesktopShell asks the desktop; tests record what would be opened. Callers go through
// RunShellExecute, which decides what may be opened at all.
class Shell
{
public:
    virtual ~Shell() = default;
    // Whether the desktop managed to open it is not looked at.
    virtual void Open(const QUrl &target) = 0;
};
