/*
 * Builds the main window's menu bar from named menus and items. Each one gets its object name, so
 * the window can find and connect it. Menus are made with the bar or a parent menu as their Qt
 * parent, so they are deleted with it. They are filled first and only then attached in the order
 * chosen at the end. Actions supplied by the caller are inserted into the menus, not created here.
 */
#include "mainwindow/MainMenus.h"

#include "mainwindow/help/HelpCommands.h"

#include <QMenu>
#include <QMenuBar>

namespace
{

// Appends a new action to the menu, which owns it, and names it so it can be looked up by object
// name.
QAction *Item(QMenu &menu, const char *name, const QString &caption)
{
    QAction *item = menu.addAction(caption);
    item->setObjectName(QString::fromLatin1(name));
    return item;
}

// Creates the menu without adding it anywhere; the caller attaches it with addMenu, and that call,
// not this one, fixes its place.
QMenu *Menu(QWidget &parent, const char *name, const QString &caption)
{
    auto *menu = new QMenu(caption, &parent);
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
}

} // namespace

MainMenus::MainMenus(QMenuBar &bar, QAction &MNU_Grid, QAction &MNU_Minimize, QAction &MNU_Minimizetotray)
{
    MNU_File = Menu(bar, "MNU_File", QStringLiteral("&File"));
    MNU_Open = Item(*MNU_File, "MNU_Open", QStringLiteral("&Open"));
    MNU_Save = Item(*MNU_File, "MNU_Save", QStringLiteral("&Save"));
    MNU_Save->setVisible(false);
    MNU_Save->setEnabled(false);
    MNU_Saveas = Item(*MNU_File, "MNU_Saveas", QStringLiteral("Save &as"));
    MNU_Close = Item(*MNU_File, "MNU_Close", QStringLiteral("&Close"));
    MNU_File->addSeparator();
    MNU_PageSetup = Item(*MNU_File, "MNU_PageSetup", QStringLiteral("Pa&ge Setup..."));
    // Print is a submenu parented to File; it is filled before being attached after Page Setup, so
    // it sits between Page Setup and the grid option.
    MNU_Print = Menu(*MNU_File, "MNU_Print", QStringLiteral("&Print..."));
    MNU_PrintPage = Item(*MNU_Print, "MNU_PrintPage", QStringLiteral("Print Pag&e"));
    MNU_PrintAll = Item(*MNU_Print, "MNU_PrintAll", QStringLiteral("P&rint All..."));
    MNU_File->addMenu(MNU_Print);
    // The grid option belongs to another part of the window; adding it here shows it in File
    // without taking ownership.
    MNU_File->addAction(&MNU_Grid);
    MNU_FontSize = Item(*MNU_File, "MNU_FontSize", QStringLiteral("&Font size..."));
    MNU_File->addSeparator();
    MNU_Exit = Item(*MNU_File, "MNU_Exit", QStringLiteral("E&xit"));

    MNU_Transfer = Menu(bar, "MNU_Transfer", QStringLiteral("&Transfer"));
    MNU_Port_Settings = Item(*MNU_Transfer, "MNU_Port_Settings", QStringLiteral("&Port Settings"));
    MNU_Transfer->addSeparator();
    MNU_Download = Item(*MNU_Transfer, "MNU_Download", QStringLiteral("&Download to Device"));
    MNU_Upload = Item(*MNU_Transfer, "MNU_Upload", QStringLiteral("&Upload to PC"));
    MNU_Disconnect = Item(*MNU_Transfer, "MNU_Disconnect", QStringLiteral("D&isconnect"));
    MNU_Listen = Item(*MNU_Transfer, "MNU_Listen", QStringLiteral("&Listen"));
    MNU_Transfer->addSeparator();
    separador4 = Item(*MNU_Transfer, "separador4", QStringLiteral("&Modbus Monitor"));

    MNU_Windows = Menu(bar, "MNU_Windows", QStringLiteral("&Windows"));
    MNU_Windows->addAction(&MNU_Minimize);
    MNU_Windows->addAction(&MNU_Minimizetotray);

    MNU_Help = Menu(bar, "MNU_Help", QStringLiteral("&Help"));
    MNU_HelpIndex = Item(*MNU_Help, "MNU_HelpIndex", QStringLiteral("&Index"));
    // These captions come from HelpCommands, so the menu text matches what the help commands
    // themselves use.
    MNU_OnLine = Item(*MNU_Help, "MNU_OnLine", HelpCommands::OnLineCaption);
    MNU_ContactUs = Item(*MNU_Help, "MNU_ContactUs", HelpCommands::ContactUsCaption);
    MNU_Help->addSeparator();
    MNU_About = Item(*MNU_Help, "MNU_About", HelpCommands::AboutCaption);

    // Only now are the four menus put on the bar, left to right in this order.
    for (QMenu *menu : {MNU_File, MNU_Transfer, MNU_Windows, MNU_Help})
        bar.addMenu(menu);
}
