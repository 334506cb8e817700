#pragma once

class QAction;
class QMenu;
class QMenuBar;

// The menu bar of the main window: File, Transfer, Windows and Help, with every item under its
// own name. The items that other parts of the window keep (the report grid option, the Windows
// menu's two items) are given; the window connects the items to their commands.
struct MainMenus {
    MainMenus(QMenuBar &bar, QAction &MNU_Grid, QAction &MNU_Minimize, QAction &MNU_Minimizetotray);

    QMenu *MNU_File = nullptr;
    QAction *MNU_Open = nullptr;
    // Hidden and disabled; nothing shows it.
    QAction *MNU_Save = nullptr;
    QAction *MNU_Saveas = nullptr;
    QAction *MNU_Close = nullptr;
    QAction *MNU_PageSetup = nullptr;
    QMenu *MNU_Print = nullptr;
    QAction *MNU_PrintPage = nullptr;
    QAction *MNU_PrintAll = nullptr;
    QAction *MNU_FontSize = nullptr;
    QAction *MNU_Exit = nullptr;

    QMenu *MNU_Transfer = nullptr;
    QAction *MNU_Port_Settings = nullptr;
    QAction *MNU_Download = nullptr;
    QAction *MNU_Upload = nullptr;
    QAction *MNU_Disconnect = nullptr;
    QAction *MNU_Listen = nullptr;
    // The "&Modbus Monitor" item.
    QAction *separador4 = nullptr;

    QMenu *MNU_Windows = nullptr;

    QMenu *MNU_Help = nullptr;
    QAction *MNU_HelpIndex = nullptr;
    QAction *MNU_OnLine = nullptr;
    QAction *MNU_ContactUs = nullptr;
    QAction *MNU_About = nullptr;
};
