#pragma once
#include "transfer/online/ConnectionView.h"

class FlexGrid;
class MsgbSeam;
class Porcentaje;
class QWidget;
class TransferCancel;
class TransferRecords;
class _Varbex;
struct ConnectionState;
struct Declara_Quorvex;

// What the upload and the download both work on. The window is disabled while a transfer runs;
// FLX_Configuration has one row per block of the model.
struct TransferParts {
    QWidget &window;
    ConnectionState &connection;
    Declara_Quorvex &Declara;
    _Varbex &Varbex;
    const FlexGrid &FLX_Configuration;
    ConnectionView view;
    Porcentaje &dialog;
    TransferCancel &cancel;
    TransferRecords &records;
    MsgbSeam &msgb;
};
