/*
 * Keeps the open document's marks and names in step with the window. The modified mark changes
 * together with the title through ShowTitle, and the read-only mark is shown on the file-type
 * panel.
 */
#include "mainwindow/documents/DocumentState.h"

#include "mainwindow/MainStatusBar.h"
#include "mainwindow/documents/DocumentTitle.h"
#include "mainwindow/documents/DocumentView.h"
#include "model/records/Declara_Quorvex.h"

#include <QLabel>

DocumentState::DocumentState(Declara_Quorvex &Declara, DocumentView &view, MainStatusBar &statusBar)
    : Declara_(Declara), view_(view), statusBar_(statusBar)
{
}

void DocumentState::PRO_Title_Modified()
{
    Modified = true;
    ShowTitle();
}

void DocumentState::PRO_Title_Saved()
{
    Modified = false;
    ShowTitle();
}

void DocumentState::PRO_Set_Read_Only()
{
    ReadOnlyDoc = true;
    statusBar_.PanelFileType().setText(QStringLiteral("READ ONLY"));
}

void DocumentState::PRO_Clear_Read_Only()
{
    ReadOnlyDoc = false;
    statusBar_.PanelFileType().clear();
}

void DocumentState::PRO_Reset_Document()
{
    Declara_.ResetDocument();
    view_.ClearGrids();
    statusBar_.PanelFileType().clear();
    statusBar_.PanelCommunication().clear();
    Names = DocumentNames();
    Modified = false;
    // Names are emptied first, so the title falls back to the product name alone.
    ShowTitle();
    OpenFilter.clear();
}

void DocumentState::ShowTitle()
{
    view_.SetTitle(DocumentTitle(Names, Modified));
}
