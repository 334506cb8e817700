#pragma once
#include <QString>

#include <cstdint>

// The main window's fields that the parts of the tool share. The window holds them; a part that
// needs only these is given them, not the window.
struct PrincipalFields {
    // Online mode: committed edits are written to the controller.
    bool Online = false;
    // A single-register write to the controller waits for its outcome.
    bool Forcing = false;
    // The lost-communication notice is showing.
    bool LostComShown = false;
    // Passes over all polling blocks per upload.
    std::int32_t UploadPasses = 0;
    // The poll group whose columns show register values while online: the transfer's active group,
    // and the copy of it taken by the last online build or refresh of the settings grid.
    QString ActiveModbusGroup;
    QString RefreshGroup;
    // The traffic monitor has not been opened from the menu at its saved placement yet.
    bool MonitorPlacementPending = false;
    // A download or an upload runs: the control's traffic goes to the debug window.
    bool DownloadRunning = false;
    bool UploadRunning = false;
    // An upload holds the port: the end of the tool stops polling and closes the port first.
    bool TransferInProgress = false;
};
