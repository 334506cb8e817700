#include "modbusmaster/engine/Declara.h"
#include "platform/StandardMessageBox.h"

namespace
{

// Until the monitor window takes them, rows and log status texts go nowhere.
class NoMonitor : public TrafficMonitorSink
{
public:
    void AddTrafficRow(const QString &) override {}
    void ShowLogStatus(const QString &) override {}
};

NoMonitor noMonitor;
StandardMessageBox standardMessageBox(QStringLiteral("Varbex"));

} // namespace

Declara::Declara() : monitor(&noMonitor), messageBox(&standardMessageBox) {}

Declara &declara()
{
    static Declara shared;
    return shared;
}
