/*
 * Takes the window's close request and File, Exit through the save prompt to Form_Unload.
 * Form_Unload saves the window placement, closes the Modbus monitor, releases the port after an
 * upload and calls endProgram last. A Cancel answer to the close request keeps the window, but the
 * placement is still saved.
 */
#include "mainwindow/ToolShutdown.h"

#include "mainwindow/documents/DocumentState.h"
#include "mainwindow/documents/SavePrompt.h"
#include "mainwindow/placement/WindowPlacement.h"
#include "mainwindow/placement/WindowTray.h"
#include "modbusmaster/VarbexInterface.h"
#include "platform/MsgbStyle.h"
#include "transfer/online/ConnectionState.h"

ToolShutdown::ToolShutdown(DocumentState &document, const ConnectionState &connection, MsgbSeam &msgb,
                           SaveAsCommand *saveAs, WindowPlacement &placement, WindowTray &tray,
                           _Varbex &Varbex, std::function<void()> endProgram)
    : document_(document), connection_(connection), msgb_(msgb), saveAs_(saveAs), placement_(placement),
      tray_(tray), Varbex_(Varbex), endProgram_(std::move(endProgram))
{
}

void ToolShutdown::Form_QueryUnload(std::int16_t &Cancel)
{
    if (document_.Modified) {
        const std::int16_t answer = AskToSave(document_, msgb_, saveAs_);
        // Yes or No lets the window go, so the tray icon is removed first, while Cancel sets the
        // flag that keeps the window.
        if (answer == MsgbCode::Yes || answer == MsgbCode::No)
            RemoveTrayIcon();
        else if (answer == MsgbCode::Cancel)
            Cancel = 1;
    } else {
        RemoveTrayIcon();
    }
    // Also when the window stays.
    placement_.PRO_Save_Window_Placement();
    // Cancel may already be 1 when it comes in, and then the tool does not unload either.
    if (Cancel != 1)
        Form_Unload();
}

void ToolShutdown::MNU_Exit_Click()
{
    if (document_.Modified) {
        const std::int16_t answer = AskToSave(document_, msgb_, saveAs_);
        // Any answer other than Yes or No, Cancel among them, leaves the tool running with its
        // tray icon.
        if (answer != MsgbCode::Yes && answer != MsgbCode::No)
            return;
    }
    RemoveTrayIcon();
    Form_Unload();
}

void ToolShutdown::Form_Unload()
{
    placement_.PRO_Save_Window_Placement();
    Varbex_.Cierra_Modbus_Monitor();
    RemoveTrayIcon();
    // An upload holds the port; online mode alone is left to end with the control.
    if (connection_.Running == ConnectionState::Transfer::Upload) {
        Varbex_.Desactiva_comunicacion();
        Varbex_.FUN_Cierra_Puerto();
    }
    endProgram_();
}

void ToolShutdown::RemoveTrayIcon()
{
    // Removal is asked for only while tray mode is on.
    if (tray_.TrayMode())
        tray_.PRO_Remove_Tray_Icon();
}
