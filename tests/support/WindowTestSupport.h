#pragma once
#include "modbusmaster/engine/Declara.h"
#include "modbusmaster/windows/ControlWindows.h"
#include "modbusmaster/windows/TrafficMonitorWindow.h"
#include "platform/SettingsStore.h"
#include "tests/support/TemporarySettings.h"

#include <QApplication>
#include <QRect>
#include <QStringList>
#include <QWidget>
#include <gtest/gtest.h>
#include <ostream>

// Readable texts in failure messages.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList &texts, std::ostream *out)
{
    *out << '{' << texts.join(QStringLiteral(" | ")).toStdString() << '}';
}
inline void PrintTo(const QRect &rect, std::ostream *out)
{
    *out << rect.x() << ',' << rect.y() << ' ' << rect.width() << 'x' << rect.height();
}
QT_END_NAMESPACE

// Answers the control's message boxes as a test tells it and remembers what they said.
class AnsweringMessageBox : public MessageBoxSeam
{
public:
    void ShowNotice(const QString &text) override { notices << text; }
    bool AskYesNo(const QString &text, const QString &caption) override
    {
        questions << caption + QStringLiteral(": ") + text;
        return answerYes;
    }

    QStringList notices;
    QStringList questions;
    bool answerYes = false;
};

// Fresh shared state and a settings store of its own, in which no port number names a device
// until the test maps it. Whatever window the test left open is unloaded afterwards.
class ControlWindowsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(settingsRoot.IsValid());
        declara() = Declara{};
        declara().messageBox = &messageBox;
        settingsRoot.UnmapPorts(1);
    }

    void TearDown() override
    {
        if (TrafficMonitorWindow *monitor = ControlWindows::ExistingMonitor())
            monitor->close();
        for (QWidget *window : QApplication::topLevelWidgets())
            window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        declara() = Declara{};
    }

    static QString Stored(const QString &section, const QString &key)
    {
        return SettingsStore::GetSetting(QStringLiteral("Varbex"), section, key, QStringLiteral("<missing>"));
    }

    TemporarySettings settingsRoot;
    AnsweringMessageBox messageBox;
};
