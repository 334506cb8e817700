#pragma once
#include "platform/SettingsSaveFailure.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// "Font Size": the seven nominal sizes of the tool, a sample at the real size of the one selected,
// and OK, which raises ChangeFont with that real size (RealFontSize) and, for an owner that asks
// with Guardar, stores its index. Modeless; every show loads it anew on the stored index.
class FontDialog : public QDialog
{
    Q_OBJECT
public:
    explicit FontDialog(QWidget *parent = nullptr);

    // OK stores the index chosen.
    bool Guardar = false;

signals:
    // Raised by OK before the dialog closes; a handler that releases the dialog does so with
    // deleteLater.
    void ChangeFont(double Size);
    // Raised by OK when the index it stores could not be saved; the size still applies.
    void NotSaved(const SettingsSaveFailure &failure);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Form_Load();
    void List1_Click();
    void OKButton_Click();

    QLabel *Label1 = nullptr;
    QListWidget *List1 = nullptr;
    QLineEdit *Text1 = nullptr;
    QGroupBox *Frame1 = nullptr;
    QLabel *Label2 = nullptr;
    QPushButton *OKButton = nullptr;
    QPushButton *CancelButton = nullptr;
    // The index whose size the sample shows: what OK takes, also when the user has cleared the
    // list's selection.
    int shownIndex_ = 0;
};
