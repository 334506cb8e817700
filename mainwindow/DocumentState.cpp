/*
 * Keeps the open document's state and the window's display in step. The modified flag lives in the
 * shared PrincipalFields and drives the title's leading asterisk. The read-only flag drives the
 * file-type panel's text. A reset empties the record, both grids, two status panels, the names and
 * the open filter. Each change of the modified flag made here is followed by ShowTitle.
 */
#include "mainwindow/DocumentState.h"

#include "mainwindow/DocumentTitle.h"
#include "mainwindow/DocumentView.h"
#include "mainwindow/MainStatusBar.h"
#include "mainwindow/PrincipalFields.h"
#include "model/records/Declara_Quorvex.h"

#include <QLabel>

DocumentState::DocumentState(PrincipalFields &fields, Declara_Quorvex &Declara, DocumentView &view,
                             MainStatusBar &statusBar)
    : fields_(fields), Declara_(Declara), view_(view), statusBar_(statusBar)
{
}

void DocumentState::PRO_Title_Modified()
{
    fields_.Modified = true;
    ShowTitle();
}

void DocumentState::PRO_Title_Saved()
{
    fields_.Modified = false;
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
    fields_.Modified = false;
    ShowTitle();
    fields_.OpenFilter.clear();
}

void DocumentState::ShowTitle()
{
    view_.SetTitle(DocumentTitle(Names, fields_.Modified));
}
