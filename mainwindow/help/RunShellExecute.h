#pragma once
#include <QString>

class Shell;

// Opens File with the desktop when it is an http, https or mailto link, or a file (named
// relative to Directory) that lies inside the program folder. Anything else, other link schemes
// (file:, javascript:, ...) and files elsewhere, is refused: false, and nothing is opened.
bool RunShellExecute(Shell &shell, const QString &File, const QString &Directory,
                     const QString &programFolder);
