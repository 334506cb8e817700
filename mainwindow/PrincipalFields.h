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
    // The configuration grid does not record the pointer's position.
    bool MouseTrackOff = false;
    // The configuration grid ignores button releases.
    bool RowClickHeld = false;
    // The pointer's last position over a grid, twips.
    std::int16_t LastMouseX = 0;
    std::int16_t LastMouseY = 0;
    // The layout runs: a size change, not the user, moved the configuration grid's selection.
    bool Resizing = false;
    // The traffic monitor has not been opened from the menu at its saved placement yet.
    bool MonitorPlacementPending = false;
    // A download or an upload runs: the control's traffic goes to the debug window.
    bool DownloadRunning = false;
    bool UploadRunning = false;
    // An upload holds the port: the end of the tool stops polling and closes the port first.
    bool TransferInProgress = false;
};
