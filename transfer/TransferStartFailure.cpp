/*
 * Puts the window back offline when a transfer fails to start. It removes the dialog, re-enables
 * the window, stops communication, closes the port only if it was opened, clears the panels and
 * shows the failure as a critical message.
 */
#include "transfer/TransferStartFailure.h"

#include "mainwindow/MsgbSeam.h"
#include "modbusmaster/VarbexInterface.h"
#include "transfer/ConnectionView.h"
#include "transfer/Porcentaje.h"
#include "transfer/PortOpenErrorText.h"

#include <QLabel>
#include <QWidget>

namespace
{

constexpr std::int16_t Critical = 16;

} // namespace

void EndTransferStartOffline(QWidget &window, _Varbex &Varbex, bool portOpened, const std::exception &failure,
                             const ConnectionView &view, Porcentaje &dialog, MsgbSeam &msgb)
{
    dialog.Unload();
    window.setEnabled(true);
    Varbex.Desactiva_comunicacion();
    // A port that was never opened is not closed.
    if (portOpened)
        Varbex.FUN_Cierra_Puerto();
    Varbex.PRO_offline();
    view.PanelTx.clear();
    view.PanelRx.clear();
    view.PanelCommunication.setText(QStringLiteral("Offline"));
    msgb.FUN_Show_Msgb(PortOpenErrorText(failure), Critical, QStringLiteral("Config"));
}
