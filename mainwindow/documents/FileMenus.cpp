/*
 * Turns the document's menu items off or on; turning them off also hides the splitter bar
 * PicLineHoriz and empties every status panel listed, leaving panel 3 as it is.
 */
#include "mainwindow/documents/FileMenus.h"

#include "mainwindow/MainMenus.h"
#include "mainwindow/MainStatusBar.h"

#include <QAction>
#include <QLabel>
#include <QMenu>

void PRO_Disable_File_Menus(const MainMenus &menus, QWidget &PicLineHoriz, const MainStatusBar &statusBar)
{
    for (QAction *item :
         {menus.MNU_Download, menus.MNU_Upload, menus.MNU_Close, menus.MNU_Save, menus.MNU_Saveas,
          menus.MNU_Disconnect, menus.MNU_Print->menuAction(), menus.MNU_PrintAll})
        item->setEnabled(false);
    PicLineHoriz.hide();
    for (int panel : {1, 2, 4, 5, 6})
        statusBar.Panel(panel).clear();
}

void PRO_Enable_File_Menus(const MainMenus &menus)
{
    // MNU_Save and MNU_Disconnect are not in this list, so enabling leaves them in whatever state
    // they had.
    for (QAction *item : {menus.MNU_Download, menus.MNU_Upload, menus.MNU_Close, menus.MNU_Saveas,
                          menus.MNU_Print->menuAction(), menus.MNU_PrintAll})
        item->setEnabled(true);
}
