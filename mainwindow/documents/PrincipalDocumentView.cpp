/*
 * Carries out the document commands' requests on the main window QELT_Principal, handing each one
 * to the part that owns it. The window itself takes the title, the enabled state and the menus.
 * This class works on the two FlexGrids and the frames directly. The configuration grid, font
 * size, connection, printing and Varbex objects take the rest. Most calls forward one to one; a
 * few combine steps, such as closing the previews before the file menus go off.
 */
#include "mainwindow/documents/PrincipalDocumentView.h"

#include "mainwindow/PrintCommands.h"
#include "mainwindow/QELT_Principal.h"
#include "mainwindow/grids/ConfigurationGrid.h"
#include "modbusmaster/VarbexInterface.h"
#include "platform/FlexGrid.h"
#include "reports/fontsize/GridFontSize.h"
#include "transfer/online/ConnectionCommands.h"
#include "transfer/upload/RegisterPollingBlocks.h"

#include <QGroupBox>

void PrincipalDocumentView::SetTitle(const QString &title)
{
    window_.setWindowTitle(title);
}

void PrincipalDocumentView::SetEnabled(bool enabled)
{
    window_.setEnabled(enabled);
}

void PrincipalDocumentView::PRO_Enable_File_Menus()
{
    window_.PRO_Enable_File_Menus();
}

// The previews go with their document, by File, Open's close as by File, Close, before their items
// go off with the document's.
void PrincipalDocumentView::PRO_Disable_File_Menus()
{
    UnloadReports();
    window_.PRO_Disable_File_Menus();
}

void PrincipalDocumentView::ClearGrids()
{
    // Zero rows empties each grid completely, including the header row of FLX_Configuration, which
    // PRO_Fill_Configuration_Grid sets up again.
    window_.FLX_Configuration->setRows(0);
    window_.FLX_Settings->setRows(0);
}

void PrincipalDocumentView::HideFrames()
{
    window_.Frame2->hide();
    window_.Frame3->hide();
}

void PrincipalDocumentView::HideGridsForLoading()
{
    window_.FLX_Settings->hide();
    HideFrames();
    // Frame2 is disabled as well as hidden, so it takes no input until ShowFrames enables it
    // again.
    window_.Frame2->setEnabled(false);
}

// The splitter bar comes with the frames: the grids' border is the user's to move while a document
// is shown.
void PrincipalDocumentView::ShowFrames()
{
    window_.Frame2->show();
    window_.PicLineHoriz->show();
    window_.Frame3->show();
    window_.Frame2->setEnabled(true);
}

void PrincipalDocumentView::PRO_Fill_Configuration_Grid()
{
    window_.Configuration->PRO_Fill_Configuration_Grid();
}

void PrincipalDocumentView::PRO_Apply_Column_Alignment()
{
    window_.Configuration->PRO_Apply_Column_Alignment();
}

void PrincipalDocumentView::PRO_Select_First_Configuration_Row()
{
    window_.Configuration->PRO_Select_First_Configuration_Row();
}

QList<int> PrincipalDocumentView::SettingsColumnWidths() const
{
    QList<int> widths;
    // One width per column of FLX_Settings, in column order; a grid with no columns gives an empty
    // list.
    for (int c = 0; c < window_.FLX_Settings->Cols(); ++c)
        widths << window_.FLX_Settings->ColWidth(c);
    return widths;
}

void PrincipalDocumentView::ApplyFontSize()
{
    window_.FontSize->ApplyFontSize();
}

void PrincipalDocumentView::PRO_Disconnect_If_Online()
{
    window_.Connection->PRO_Disconnect_If_Online();
}

void PrincipalDocumentView::MNU_Disconnect_Click()
{
    window_.Connection->MNU_Disconnect_Click();
}

void PrincipalDocumentView::Limpia_Bloques()
{
    window_.Varbex.Limpia_Bloques();
}

// The leading :: calls the free function of that name, not this member, which would otherwise call
// itself.
void PrincipalDocumentView::PRO_Register_Polling_Blocks()
{
    ::PRO_Register_Polling_Blocks(window_.Declara, window_.Varbex);
}

void PrincipalDocumentView::UnloadReports()
{
    window_.Printing->UnloadReports();
}
