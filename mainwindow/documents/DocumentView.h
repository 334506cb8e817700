#pragma once
#include <QList>
#include <QString>

// What the document commands (Open, Close, Save As) ask of the rest of the main window: the
// window itself, its menus, the two grids and their frames, online mode, the control's poll
// blocks, the reports and the font size. The window implements it with the parts that own these;
// tests record the calls.
class DocumentView
{
public:
    virtual ~DocumentView() = default;

    virtual void SetTitle(const QString &title) = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual void PRO_Enable_File_Menus() = 0;
    virtual void PRO_Disable_File_Menus() = 0;

    // Both grids get 0 rows.
    virtual void ClearGrids() = 0;
    // Frame2 and Frame3 hidden.
    virtual void HideFrames() = 0;
    // Before a template is read: FLX_Settings, Frame2 and Frame3 hidden, Frame2 disabled.
    virtual void HideGridsForLoading() = 0;
    // Frame2 and Frame3 shown, Frame2 enabled.
    virtual void ShowFrames() = 0;
    virtual void PRO_Fill_Configuration_Grid() = 0;
    virtual void PRO_Apply_Column_Alignment() = 0;
    virtual void PRO_Select_First_Configuration_Row() = 0;
    // The widths of FLX_Settings' columns from column 0, in twips.
    virtual QList<int> SettingsColumnWidths() const = 0;
    // Rebuilds both grids at the current font size; it empties status panel 4.
    virtual void ApplyFontSize() = 0;

    virtual void PRO_Disconnect_If_Online() = 0;
    virtual void MNU_Disconnect_Click() = 0;
    // The control's poll-block table emptied, and filled with the template's polling blocks.
    virtual void Limpia_Bloques() = 0;
    virtual void PRO_Register_Polling_Blocks() = 0;
    // The open print previews closed.
    virtual void UnloadReports() = 0;
};
