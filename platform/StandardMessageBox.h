#pragma once
#include "platform/MessageBoxSeam.h"

// The notice as a modal QMessageBox under the caption its owner names; the question as one with
// its own caption.
class StandardMessageBox : public MessageBoxSeam
{
public:
    explicit StandardMessageBox(const QString &noticeCaption);

    void ShowNotice(const QString &text) override;
    bool AskYesNo(const QString &text, const QString &caption) override;

private:
    QString noticeCaption_;
};
