#pragma once
#include "modbusmaster/MessageBoxSeam.h"

// The notice as a modal QMessageBox captioned "Varbex".
class StandardMessageBox : public MessageBoxSeam
{
public:
    void ShowNotice(const QString &text) override;
};
