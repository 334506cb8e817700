#pragma once
#include "mainwindow/documents/DocumentNames.h"

// The main window's title: "Quorvex" with no document, else the document's file name in lower
// case and " - Quorvex", led by "* " while it has unsaved changes.
QString DocumentTitle(const DocumentNames &names, bool Modified);
