#include "mainwindow/FontSizeCommand.h"

#include "platform/TellSettingNotSaved.h"
#include "reports/fontsize/FontDialog.h"
#include "reports/fontsize/GridFontSize.h"

// The dialog has no owner window: it goes with the command.
FontSizeCommand::~FontSizeCommand()
{
    delete FontSizeDialog.data();
}

void FontSizeCommand::MNU_FontSize_Click()
{
    if (!FontSizeDialog) {
        FontSizeDialog = new FontDialog;
        connect(FontSizeDialog, &FontDialog::ChangeFont, this, &FontSizeCommand::FontSizeDialog_ChangeFont);
        connect(FontSizeDialog, &FontDialog::NotSaved, this, [this](const SettingsSaveFailure &failure) {
            TellSettingNotSaved(msgb_, failure, QStringLiteral("The font size"));
        });
    }
    FontSizeDialog->Guardar = true;
    FontSizeDialog->show();
    FontSizeDialog->raise();
}

// Runs within the dialog's OK, before it closes: it is released once that has ended.
void FontSizeCommand::FontSizeDialog_ChangeFont(double Size)
{
    fontSize_.CurrentFontSize = Size;
    FontSizeDialog->deleteLater();
    FontSizeDialog = nullptr;
    fontSize_.ApplyFontSize();
}
