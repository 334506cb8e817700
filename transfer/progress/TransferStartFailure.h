#pragma once
#include <exception>

class MsgbSeam;
class Porcentaje;
class QWidget;
class _Varbex;
struct ConnectionView;

// A download or upload that could not start (the port did not open, ...): the window back, the
// control offline with its port closed if it was opened, and the port's error told with its reason.
void EndTransferStartOffline(QWidget &window, _Varbex &Varbex, bool portOpened, const std::exception &failure,
                             const ConnectionView &view, Porcentaje &dialog, MsgbSeam &msgb);
