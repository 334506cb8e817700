#pragma once
#include "mainwindow/documents/DocumentView.h"

#include <QStringList>
#include <functional>
#include <stdexcept>

// The rest of the main window as the document commands see it: it notes each call in order, keeps
// the title and the enabled state, and gives the settings grid's widths that the test sets.
// whenCalled runs at each call, so that a test can note what had happened by then; the call named
// by failAt throws after it was noted.
class RecordingDocumentView : public DocumentView
{
public:
    void SetTitle(const QString &text) override
    {
        title = text;
        Note(QStringLiteral("SetTitle ") + text);
    }
    void SetEnabled(bool on) override
    {
        enabled = on;
        Note(on ? QStringLiteral("Enabled") : QStringLiteral("Disabled"));
    }
    void PRO_Enable_File_Menus() override { Note(QStringLiteral("PRO_Enable_File_Menus")); }
    void PRO_Disable_File_Menus() override { Note(QStringLiteral("PRO_Disable_File_Menus")); }
    void ClearGrids() override { Note(QStringLiteral("ClearGrids")); }
    void HideFrames() override { Note(QStringLiteral("HideFrames")); }
    void HideGridsForLoading() override { Note(QStringLiteral("HideGridsForLoading")); }
    void ShowFrames() override { Note(QStringLiteral("ShowFrames")); }
    void PRO_Fill_Configuration_Grid() override { Note(QStringLiteral("PRO_Fill_Configuration_Grid")); }
    void PRO_Apply_Column_Alignment() override { Note(QStringLiteral("PRO_Apply_Column_Alignment")); }
    void PRO_Select_First_Configuration_Row() override
    {
        Note(QStringLiteral("PRO_Select_First_Configuration_Row"));
    }
    QList<int> SettingsColumnWidths() const override { return settingsWidths; }
    void ApplyFontSize() override { Note(QStringLiteral("ApplyFontSize")); }
    void PRO_Disconnect_If_Online() override { Note(QStringLiteral("PRO_Disconnect_If_Online")); }
    void MNU_Disconnect_Click() override { Note(QStringLiteral("MNU_Disconnect_Click")); }
    void Limpia_Bloques() override { Note(QStringLiteral("Limpia_Bloques")); }
    void PRO_Register_Polling_Blocks() override { Note(QStringLiteral("PRO_Register_Polling_Blocks")); }
    void UnloadReports() override { Note(QStringLiteral("UnloadReports")); }

    QStringList calls;
    QString title = QStringLiteral("Quorvex");
    bool enabled = true;
    QList<int> settingsWidths;
    std::function<void(const QString &call)> whenCalled;
    QString failAt;

private:
    void Note(const QString &call)
    {
        calls << call;
        if (whenCalled)
            whenCalled(call);
        if (call == failAt)
            throw std::runtime_error("failing as the test asked");
    }
};
