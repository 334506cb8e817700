#pragma once
#include <QString>

#include <cstdint>

// The connection to the controller as online mode and the transfers leave it. The main window owns
// it; the parts that move it are given it, and the document, the settings grid and the commit read
// it.
struct ConnectionState {
    // The transfer that runs, if any: its traffic is recorded, and an upload holds the port (the end
    // of the tool closes it first). A cancel confirmed in the progress dialog ends it at once.
    enum class Transfer { None, Upload, Download };

    // Online mode: committed edits are written to the controller. A document's close stops the
    // polling but leaves it set until the next File, Open disconnects. An online refresh can tick
    // while an upload runs, so it is apart from Running.
    bool Online = false;
    Transfer Running = Transfer::None;
    // A single-register write waits for its outcome: the control's flag as the wait last read it.
    bool Forcing = false;
    // The lost-communication notice is showing.
    bool LostComShown = false;
    // Passes over all polling blocks per upload.
    std::int32_t UploadPasses = 0;
    // The poll group whose columns show register values while online, as the control last named it.
    QString ActiveModbusGroup;
};
