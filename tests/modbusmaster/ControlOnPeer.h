#pragma once
#include "ModbusPeer.h"
#include "modbusmaster/Varbex.h"
#include "modbusmaster/engine/Declara.h"
#include "modbusmaster/frames/RequestFrames.h"
#include "platform/SettingsStore.h"
#include "platform/YieldWait.h"
#include "tests/support/TemporarySettings.h"

#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

// Notices the control would show in a message box; questions are answered No.
class NoticeRecorder : public MessageBoxSeam
{
public:
    void ShowNotice(const QString &text) override { notices << text; }
    bool AskYesNo(const QString &text, const QString &) override
    {
        notices << text;
        return false;
    }
    QStringList notices;
};

// Serial-link values written to the settings store before the control is created.
struct LinkTimings {
    int delayMs = 50;
    int timeOutMs = 200;
    int retries = 3;
};

using Frame = std::vector<std::uint8_t>;

// A control created on fresh shared state and a temporary settings store whose port 1 is the
// peer's pseudo-terminal; the other port numbers name nothing, so the probe finds port 1 only.
// The peer's holding registers 0..99 hold 1000 + address.
class ControlOnPeer : public ::testing::Test
{
protected:
    static constexpr int WaitMs = 15000;

    void SetUp() override
    {
        ASSERT_TRUE(settingsRoot_.IsValid());
        declara() = Declara{};
        declara().messageBox = &notices_;
        SaveVarbexSetting("Ports", "Com1", QString::fromStdString(peer_.MasterDevice()));
        settingsRoot_.UnmapPorts(2);
        for (int address = 0; address < 100; ++address)
            peer_.SetRegister(address, static_cast<std::uint16_t>(1000 + address));
    }

    void TearDown() override
    {
        varbex_.reset();
        declara() = Declara{};
    }

    static void SaveVarbexSetting(const QString &section, const QString &key, const QString &value)
    {
        SettingsStore::SaveSetting(QStringLiteral("Varbex"), section, key, value);
    }

    void CreateControl(const LinkTimings &timings = {})
    {
        SaveVarbexSetting("SerLink", "Delay", QString::number(timings.delayMs));
        SaveVarbexSetting("SerLink", "Time Out", QString::number(timings.timeOutMs));
        SaveVarbexSetting("SerLink", "Retries", QString::number(timings.retries));
        varbex_ = std::make_unique<Varbex>();
        varbex_->Define_DB_Analogas(1, 200, true, 1);
    }

    void AddBlock(int first, int last, const QString &group = QStringLiteral("NONE"))
    {
        varbex_->Agrega_Bloque_Analogas(first, last, false, group, 1);
    }

    // Online polling of every block, as the host runs it.
    void StartPolling(const QString &group = QStringLiteral("NONE"))
    {
        varbex_->PRO_Grupo_Modbus_Activo(group);
        varbex_->Activa_comunicacion();
        varbex_->PRO_online();
    }

    static bool WaitUntil(const std::function<bool()> &condition, int timeoutMs = WaitMs)
    {
        return YieldWhile([&condition] { return !condition(); }, timeoutMs);
    }

    bool WaitForRequests(std::size_t count) const
    {
        return WaitUntil([this, count] { return peer_.RequestCount() >= count; });
    }

    bool WaitUntilWriteEnds() const
    {
        return WaitUntil([this] { return !varbex_->FUN_Forzando_analoga(); });
    }

    std::vector<Frame> Requests() const
    {
        std::vector<Frame> frames;
        for (const ModbusPeer::Request &request : peer_.Requests())
            frames.push_back(request.bytes);
        return frames;
    }

    // The line's pause before request `request` (from 0), in ms: from the end of the reply before
    // it to its first byte, never shorter than the master's pause however late the peer's thread runs.
    double PauseBeforeRequestMs(std::size_t request) const
    {
        const std::vector<ModbusPeer::Request> requests = peer_.Requests();
        const std::vector<std::chrono::steady_clock::time_point> ends = peer_.RepliesEnded();
        if (request == 0 || request >= requests.size() || request > ends.size())
            return -1;
        return std::chrono::duration<double, std::milli>(requests[request].at - ends[request - 1]).count();
    }

    static Frame ReadFrame(int first, int last) { return Bytes(*ReadRequestFrame(1, first, last)); }

    static Frame Bytes(const QByteArray &bytes) { return Frame(bytes.begin(), bytes.end()); }

    TemporarySettings settingsRoot_;
    NoticeRecorder notices_;
    ModbusPeer peer_{1, 10000};
    std::unique_ptr<Varbex> varbex_;
};
