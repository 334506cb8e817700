#pragma once
#include "mainwindow/help/Shell.h"

#include <vector>

// Records what the desktop would have opened.
class RecordingShell : public Shell
{
public:
    void Open(const QUrl &target) override { opened.push_back(target); }

    std::vector<QUrl> opened;
};
