#pragma once
#include "values/grid/StatusLine.h"

class QAction;
class QLabel;

// The Transfer menu items and status panels that online mode and the connection commands keep up
// to date. The main window holds them; it hands them over one by one.
struct ConnectionView {
    QAction &MNU_Disconnect;
    QAction &MNU_Download;
    QAction &MNU_Upload;
    // "&Modbus Monitor".
    QAction &separador4;
    QLabel &PanelCommunication;
    QLabel &PanelRTU;
    // The message line.
    StatusLine &Status;
    QLabel &PanelTx;
    QLabel &PanelRx;
};
