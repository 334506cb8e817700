/*
 * The real desktop Shell, which opens targets through the system's desktop services.
 */
#pragma once
#include "mainwindow/help/Shell.h"

class DesktopShell : public Shell
{
public:
    void Open(const QUrl &target) override;
};
