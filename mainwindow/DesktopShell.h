/*
 * Declares a Shell whose Open override receives the target as a URL.
 */
#pragma once
#include "mainwindow/Shell.h"

class DesktopShell : public Shell
{
public:
    void Open(const QUrl &target) override;
};
