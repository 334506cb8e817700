#pragma once
#include "mainwindow/documents/DocumentView.h"

class QELT_Principal;

// The main window as the document commands see it: its title and menus, the two grids in their
// frames, the font size, and the control's poll blocks.
class PrincipalDocumentView : public DocumentView
{
public:
    explicit PrincipalDocumentView(QELT_Principal &window) : window_(window) {}

    void SetTitle(const QString &title) override;
    void SetEnabled(bool enabled) override;
    void PRO_Enable_File_Menus() override;
    void PRO_Disable_File_Menus() override;
    void ClearGrids() override;
    void HideFrames() override;
    void HideGridsForLoading() override;
    void ShowFrames() override;
    void PRO_Fill_Configuration_Grid() override;
    void PRO_Apply_Column_Alignment() override;
    void PRO_Select_First_Configuration_Row() override;
    QList<int> SettingsColumnWidths() const override;
    void ApplyFontSize() override;
    void PRO_Disconnect_If_Online() override;
    void MNU_Disconnect_Click() override;
    void Limpia_Bloques() override;
    void PRO_Register_Polling_Blocks() override;
    void UnloadReports() override;

private:
    QELT_Principal &window_;
};
