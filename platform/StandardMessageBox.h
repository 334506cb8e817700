#pragma once
#include "modbusmaster/MessageBoxSeam.h"

// The notice as a modal QMessageBox captioned "Varbex"; the question as one with its own caption.
class StandardMessageBox : public MessageBoxSeam
{
public:
    void ShowNotice(const QString &text) override;
    bool AskYesNo(const QString &text, const QString &caption) override;
};
