// A failure that a timer or receive handler catches is logged in the control's category, not
// swallowed: a monitor whose rows fail makes every traced frame fail inside a handler.
#include "ControlOnPeer.h"

#include <QtGlobal>
#include <stdexcept>

namespace
{

class FailingMonitor : public TrafficMonitorSink
{
public:
    void AddTrafficRow(const QString &) override { throw std::runtime_error("monitor row refused"); }
    void ShowLogStatus(const QString &) override {}
};

// The control's warnings while the test runs.
QStringList controlWarnings;

void RecordControlWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && qstrcmp(context.category, "varbex") == 0)
        controlWarnings << message;
}

class HandlerFailure : public ControlOnPeer
{
protected:
    void SetUp() override
    {
        ControlOnPeer::SetUp();
        controlWarnings.clear();
        previousHandler_ = qInstallMessageHandler(RecordControlWarnings);
    }

    void TearDown() override
    {
        qInstallMessageHandler(previousHandler_);
        ControlOnPeer::TearDown();
    }

    bool WaitForWarning(const QString &text) const
    {
        return WaitUntil([&text] { return controlWarnings.contains(text); });
    }

    FailingMonitor monitor_;
    QtMessageHandler previousHandler_ = nullptr;
};

TEST_F(HandlerFailure, FailuresInTheWriteTimerAndTheReceiveHandlerAreLogged)
{
    CreateControl();
    StartPolling();
    declara().monitor = &monitor_;
    declara().Monitor_Abierto = true;

    varbex_->Forza_Single_Analoga_1(0, 40005, 1234);

    EXPECT_TRUE(WaitForWarning(QStringLiteral("TMR_Forza_analoga failed: monitor row refused")));
    EXPECT_TRUE(WaitForWarning(QStringLiteral("comm2_OnComm failed: monitor row refused")));
}

TEST_F(HandlerFailure, AFailedPollTickIsLogged)
{
    CreateControl();
    AddBlock(40001, 40010);
    declara().monitor = &monitor_;
    declara().Monitor_Abierto = true;
    StartPolling();

    EXPECT_TRUE(WaitForWarning(QStringLiteral("TMR_Pide_Bloques failed: monitor row refused")));
}

} // namespace
