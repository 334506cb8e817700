#pragma once
#include "platform/CommPort.h"
#include "platform/TwipsLayout.h"
#include <QDialog>

class QComboBox;
class QLineEdit;
class QRadioButton;
class QToolButton;
class QValidator;

// "Port Settings": the serial-link settings of the control. The load runs in the constructor, so
// every showing starts afresh. It probes the ports, shows the shared settings, keeps the numeric
// fields within their limits, and on OK stores all twelve settings and asks the control to reopen
// its port. Cancel and the close box change nothing. Its controls carry their product names as
// object names.
class SerialLinkDialog : public QDialog
{
    Q_OBJECT
public:
    explicit SerialLinkDialog(QWidget *parent = nullptr);

    void Expand();
    void Collapse();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void BuildBasicPart();
    void BuildAdvancedPart();
    void Load();
    void ShowPart(int clientHeightTwips, bool expanded);
    void ShowChosenDevice();
    void Okey_Click();

    CommPort comm3;
    // The port the stored settings name, shown when it is not among the entries.
    int namedPort_ = 0;
    TwipsLayout layout_;
    // The key filter of the numeric fields: digits only.
    const QValidator *digitsOnly_;
    QLineEdit *EDT_Slave_Number = nullptr;
    QComboBox *CBO_Port = nullptr;
    QComboBox *CBO_Baudrate = nullptr;
    QComboBox *CBO_Parity = nullptr;
    QComboBox *CBO_Format = nullptr;
    QRadioButton *CHK_YesRTS = nullptr;
    QRadioButton *CHK_NoRTS = nullptr;
    QRadioButton *CHK_YesDTR = nullptr;
    QRadioButton *CHK_NoDTR = nullptr;
    QComboBox *CBO_Handshaking = nullptr;
    QLineEdit *EDT_Timeout = nullptr;
    QLineEdit *EDT_Retries = nullptr;
    QLineEdit *EDT_Tx_delay = nullptr;
    QLineEdit *EDT_bytes_Delay = nullptr;
    QToolButton *BOT_Advanced_down = nullptr;
    QToolButton *Bot_Advanced_up = nullptr;
};
