#include "transfer/progress/TransferLostCommunication.h"

#include "modbusmaster/VarbexInterface.h"
#include "transfer/progress/Porcentaje.h"
#include "transfer/progress/TransferParts.h"
#include "values/grid/StatusLine.h"

#include <QLabel>
#include <QWidget>

// Ends a transfer whose controller stopped answering, leaving the error shown in the progress
// dialog.
void EndTransferOnLostCommunication(const TransferParts &parts)
{
    const QString NotResponding = QStringLiteral("Error. The controller does not respond.");
    // Communication is switched off before its port is closed.
    parts.Varbex.Desactiva_comunicacion();
    parts.Varbex.FUN_Cierra_Puerto();
    parts.dialog.SetText(NotResponding);
    // Unlike a cancel, the dialog stays open, and the user dismisses it with Ok.
    parts.dialog.Deshabilita_Cancelar();
    parts.window.setEnabled(true);
    parts.view.PanelCommunication.setText(QStringLiteral("Offline"));
    parts.view.Status.Show(NotResponding);
}
