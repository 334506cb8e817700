#pragma once

class MainStatusBar;
class QWidget;
struct MainMenus;

// The document's commands off, as while no document is open: the splitter bar hidden and the
// status panels emptied but the slave's (panel 3).
void PRO_Disable_File_Menus(const MainMenus &menus, QWidget &PicLineHoriz, const MainStatusBar &statusBar);
// The commands of an open document on. Save As's hidden twin, Disconnect and the splitter bar stay
// as they are.
void PRO_Enable_File_Menus(const MainMenus &menus);
