/*
 * Takes the control offline after a transfer could not start, then reports the port's error in a
 * critical message box.
 */
#include "transfer/progress/TransferStartFailure.h"

#include "modbusmaster/VarbexInterface.h"
#include "platform/MsgbSeam.h"
#include "platform/MsgbStyle.h"
#include "transfer/online/ConnectionView.h"
#include "transfer/progress/Porcentaje.h"
#include "transfer/progress/PortOpenErrorText.h"

#include <QLabel>
#include <QWidget>

void EndTransferStartOffline(QWidget &window, _Varbex &Varbex, bool portOpened, const std::exception &failure,
                             const ConnectionView &view, Porcentaje &dialog, MsgbSeam &msgb)
{
    // The dialog is hidden and the window enabled before the message box appears.
    dialog.Unload();
    window.setEnabled(true);
    Varbex.Desactiva_comunicacion();
    // When opening the port is what failed, there is nothing to close.
    if (portOpened)
        Varbex.FUN_Cierra_Puerto();
    Varbex.PRO_offline();
    // The traffic panels are cleared so that no earlier frame texts remain next to Offline.
    view.PanelTx.clear();
    view.PanelRx.clear();
    view.PanelCommunication.setText(QStringLiteral("Offline"));
    msgb.FUN_Show_Msgb(PortOpenErrorText(failure), MsgbStyle::Critical, QStringLiteral("Config"));
}
