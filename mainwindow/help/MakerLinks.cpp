/*
 * Reads the maker's web and mail addresses from the application settings. Each becomes a link only
 * when it has the expected form, and an empty QUrl otherwise.
 */
#include "mainwindow/help/MakerLinks.h"

#include "platform/QuorvexSettings.h"
#include "platform/SettingsStore.h"

#include <QUrlQuery>

namespace
{

const QString Section = QStringLiteral("Maker");

} // namespace

QString MakerWebAddress()
{
    return SettingsStore::GetSetting(QuorvexSettings::Application, Section, QStringLiteral("Web"),
                                     QStringLiteral("https://www.qelt-controls.example/"));
}

QString MakerMailAddress()
{
    return SettingsStore::GetSetting(QuorvexSettings::Application, Section, QStringLiteral("Mail"),
                                     QStringLiteral("info@qelt-controls.example"));
}

QUrl MakerWebLink()
{
    const QUrl link(MakerWebAddress().trimmed(), QUrl::StrictMode);
    // StrictMode makes a malformed address invalid instead of quietly repairing it.
    if (!link.isValid() || (link.scheme() != u"http" && link.scheme() != u"https"))
        return QUrl();
    return link;
}

QUrl MakerMailLink()
{
    QString address = MakerMailAddress().trimmed();
    // Seven is the length of "mailto:", which is matched in any case; any other scheme, such as
    // http:, means the setting is not a mail address.
    if (address.startsWith(QStringLiteral("mailto:"), Qt::CaseInsensitive))
        address.remove(0, 7);
    else if (!QUrl(address).scheme().isEmpty())
        return QUrl();
    // The address is the link's path, so that a "?" in it cannot add fields (an attachment) to
    // the mail.
    QUrl link;
    link.setScheme(QStringLiteral("mailto"));
    link.setPath(address);
    QUrlQuery subject;
    // The subject goes in as an encoded query item, so spaces or symbols in ProductName stay
    // inside it.
    subject.addQueryItem(QStringLiteral("subject"), ProductName);
    link.setQuery(subject);
    return link;
}
