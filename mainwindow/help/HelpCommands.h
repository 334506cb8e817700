#pragma once
#include <QString>

class MsgbSeam;
class QUrl;
class QWidget;
class Shell;

// The Help menu: the About box, the help file and the maker's web site and mail.
class HelpCommands
{
public:
    // Captions of the menu items.
    static inline const QString AboutCaption = QStringLiteral("&About");
    static inline const QString OnLineCaption = QStringLiteral("&Halvane Online");
    static inline const QString ContactUsCaption = QStringLiteral("Contact &Us ");

    // The help file is looked for, and files are opened, only in programFolder.
    HelpCommands(MsgbSeam &msgb, Shell &shell, const QString &programFolder);

    // A new About box for each call, modeless, owned by `owner`; closing it deletes it.
    void MNU_About_Click(QWidget *owner);
    // Opens "Quorvex.chm" from the program folder, or says that it is missing.
    void MNU_HelpIndex_Click();
    // Open the maker's web site, or a mail to the maker; an address of the wrong kind in the
    // settings is refused with a message.
    void MNU_OnLine_Click();
    void MNU_ContactUs_Click();

private:
    void OpenMakerLink(const QUrl &link, const QString &refusal);

    MsgbSeam &msgb_;
    Shell &shell_;
    QString programFolder_;
};
