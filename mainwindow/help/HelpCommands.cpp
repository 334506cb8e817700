/*
 * Carries out the Help menu's commands: the About box, the help file, and the maker's web and mail
 * links. Every file or link is opened through RunShellExecute, with the program folder as both the
 * directory and the boundary. A refusal or a missing file is told to the user as an information
 * message titled with the product name.
 */
#include "mainwindow/help/HelpCommands.h"

#include "mainwindow/help/Acercade.h"
#include "mainwindow/help/MakerLinks.h"
#include "mainwindow/help/RunShellExecute.h"
#include "platform/MsgbSeam.h"
#include "platform/MsgbStyle.h"
#include "platform/ProductName.h"

#include <QDir>
#include <QFileInfo>

namespace
{

const QString HelpFile = QStringLiteral("Quorvex.chm");

} // namespace

HelpCommands::HelpCommands(MsgbSeam &msgb, Shell &shell, const QString &programFolder)
    : msgb_(msgb), shell_(shell), programFolder_(programFolder)
{
}

void HelpCommands::MNU_About_Click(QWidget *owner)
{
    auto *about = new Acercade(msgb_, owner);
    about->setAttribute(Qt::WA_DeleteOnClose);
    about->show();
}

void HelpCommands::MNU_HelpIndex_Click()
{
    // The check is on a file itself, so a folder of that name counts as missing.
    if (!QFileInfo(QDir(programFolder_).filePath(HelpFile)).isFile()) {
        msgb_.FUN_Show_Msgb(QStringLiteral("The help file ") + HelpFile + QStringLiteral(" does not exist."),
                            MsgbStyle::Information, ProductName);
        return;
    }
    // The bare name with the program folder as directory resolves to the file inside that folder,
    // which passes the containment check.
    RunShellExecute(shell_, HelpFile, programFolder_, programFolder_);
}

void HelpCommands::MNU_OnLine_Click()
{
    OpenMakerLink(MakerWebLink(),
                  QStringLiteral("The maker's web address \"%1\" is not an http or https link.")
                      .arg(MakerWebAddress()));
}

void HelpCommands::MNU_ContactUs_Click()
{
    OpenMakerLink(
        MakerMailLink(),
        QStringLiteral("The maker's mail address \"%1\" is not a mail address.").arg(MakerMailAddress()));
}

void HelpCommands::OpenMakerLink(const QUrl &link, const QString &refusal)
{
    // An empty link means the setting failed validation, and a refusal by RunShellExecute shows
    // the same message.
    if (link.isEmpty() ||
        !RunShellExecute(shell_, link.toString(QUrl::FullyEncoded), programFolder_, programFolder_))
        msgb_.FUN_Show_Msgb(refusal, MsgbStyle::Information, ProductName);
}
