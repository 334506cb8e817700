#pragma once
#include "mainwindow/StatusLineOnLabel.h"
#include "platform/FlexGrid.h"
#include "tests/support/AnsweringMsgb.h"
#include "transfer/online/ConnectionState.h"
#include "transfer/online/ConnectionView.h"
#include "transfer/progress/Porcentaje.h"

#include <QAction>
#include <QLabel>
#include <QWidget>

#include <functional>

// Answers as AnsweringMsgb does, once `whileOpen` has run as if the box were open.
struct HarnessMsgb : AnsweringMsgb {
    std::int16_t FUN_Show_Msgb(const QString &Text, std::int16_t Style, const QString &Caption) override
    {
        if (whileOpen)
            whileOpen();
        return AnsweringMsgb::FUN_Show_Msgb(Text, Style, Caption);
    }
    std::function<void()> whileOpen;
};

// The parts of the main window a download or upload on the given control works on, with its
// progress dialog. Both transfer commands start disabled, so that a test sees a transfer enable them.
struct TransferWindow {
    explicit TransferWindow(_Varbex &control) : dialog(window, control, msgb)
    {
        MNU_Download.setEnabled(false);
        MNU_Upload.setEnabled(false);
    }

    QWidget window;
    ConnectionState link;
    FlexGrid FLX_Configuration;
    QAction MNU_Disconnect, MNU_Download, MNU_Upload, separador4;
    QLabel PanelCommunication, PanelRTU, PanelStatus, PanelTx{QStringLiteral("Tx")},
        PanelRx{QStringLiteral("Rx")};
    StatusLineOnLabel status{PanelStatus};
    ConnectionView view{MNU_Disconnect, MNU_Download, MNU_Upload, separador4, PanelCommunication,
                        PanelRTU,       status,       PanelTx,    PanelRx};
    HarnessMsgb msgb;
    Porcentaje dialog;
};
