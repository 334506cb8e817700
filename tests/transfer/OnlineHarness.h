/*
 * Wires online mode and the connection commands to an observed scripted control, the window's real
 * menus and status bar, and a configuration grid. A test can then fire each timer handler by hand
 * and read back the panels, menu items, message boxes and refreshed rows. The view passes online
 * mode and the commands the same menu items and panels that the tests query. Refreshes, message
 * boxes and disconnects reach online mode through lambdas over this fixture, so the members rely
 * on their declaration order: menus and status bar before the view, the view and control before
 * online mode, and online mode before the commands.
 */
#pragma once
#include "mainwindow/MainMenus.h"
#include "mainwindow/MainStatusBar.h"
#include "platform/FlexGrid.h"
#include "tests/support/AnsweringMsgb.h"
#include "tests/transfer/ScriptedVarbex.h"
#include "transfer/online/ConnectionCommands.h"
#include "transfer/online/ConnectionState.h"
#include "transfer/online/OnlineMode.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QWidget>
#include <gtest/gtest.h>

#include <vector>

// The scripted control, which lets a test look at the tool at the moment each of the steps that end
// communication reaches the control.
class ObservedVarbex : public ScriptedVarbex
{
public:
    // Hears each ending step's name before the scripted base performs it, so a test sees the
    // tool's state just ahead of that step. It does nothing until a test replaces it.
    std::function<void(const QString &call)> reached = [](const QString &) {};

    void Desactiva_comunicacion() override
    {
        reached(QStringLiteral("Desactiva_comunicacion"));
        ScriptedVarbex::Desactiva_comunicacion();
    }
    void FUN_Cierra_Puerto() override
    {
        reached(QStringLiteral("FUN_Cierra_Puerto"));
        ScriptedVarbex::FUN_Cierra_Puerto();
    }
    void PRO_offline() override
    {
        reached(QStringLiteral("PRO_offline"));
        ScriptedVarbex::PRO_offline();
    }
};

// Online mode and the connection commands over a scripted control, with the window's real menus
// and status bar; the online refresh is recorded. Block 2 of three is shown.
class OnlineHarness : public ::testing::Test
{
protected:
    // With four rows and row 2 current, every refresh that the tests record carries row 2.
    OnlineHarness()
    {
        FLX_Configuration.setRows(4);
        FLX_Configuration.setRow(2);
    }

    // The tests read panel 2 for communication, 3 for the slave number, 4 for the message line, 5
    // for Tx and 6 for Rx.
    QString Panel(int number) const { return statusBar.Panel(number).text(); }

    QWidget window;
    QMenuBar bar;
    QAction MNU_Grid, MNU_Minimize, MNU_Minimizetotray;
    MainMenus menus{bar, MNU_Grid, MNU_Minimize, MNU_Minimizetotray};
    MainStatusBar statusBar;
    FlexGrid FLX_Configuration;
    ConnectionState link;
    ObservedVarbex control;
    AnsweringMsgb msgb;
    std::vector<std::int16_t> refreshedRows;
    // Online mode calls this member through a lambda, so a test that reassigns it after
    // construction still changes what a refresh does.
    std::function<void(std::int16_t)> refresh = [this](std::int16_t Row) { refreshedRows.push_back(Row); };
    std::array<std::int32_t, 4> MonitorPlacement = {1500, 1200, 6000, 4500};

    ConnectionView view{*menus.MNU_Disconnect,
                        *menus.MNU_Download,
                        *menus.MNU_Upload,
                        *menus.separador4,
                        statusBar.PanelCommunication(),
                        statusBar.PanelRTU(),
                        statusBar.Status(),
                        statusBar.PanelTx(),
                        statusBar.PanelRx()};
    OnlineMode online{window,
                      link,
                      control,
                      FLX_Configuration,
                      view,
                      [this](std::int16_t Row) { refresh(Row); },
                      [this](const QString &Text, std::int16_t Style, const QString &Caption) {
                          return msgb.FUN_Show_Msgb(Text, Style, Caption);
                      },
                      [this] { connection.MNU_Disconnect_Click(); }};
    ConnectionCommands connection{link, control, online, view, MonitorPlacement};
};
