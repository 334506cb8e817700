#pragma once
#include "platform/MessageBoxSeam.h"

#include <QStringList>

// The platform's standard box in a test: notices are remembered, questions answered No.
class RecordingStandardBox : public MessageBoxSeam
{
public:
    void ShowNotice(const QString &text) override { notices << text; }
    bool AskYesNo(const QString &, const QString &) override { return false; }

    QStringList notices;
};
