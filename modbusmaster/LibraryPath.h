#pragma once
#include <QString>

// The file this code was loaded from: libvarbex.so, or the program that links the engine itself.
QString LibraryPath();
