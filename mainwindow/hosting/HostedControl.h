#pragma once
#include <QString>

#include <memory>

class _Varbex;

// The Varbex control that the main window hosts, created by its class identifier through the
// component loader. A control not registered yet is registered from libvarbex.so in the program
// folder first. Throws ComponentError with the reason when no control can be created.
std::unique_ptr<_Varbex> CreateHostedControl(const QString &programFolder);
