#pragma once
#include <QString>
#include <QUrl>

// The maker's web site and information desk: settings of the tool (application "Quorvex",
// section "Maker", keys "Web" and "Mail"), with defaults for a store that lacks them.
QString MakerWebAddress();
QString MakerMailAddress();

// The link to the web site: only an http or https address; otherwise an empty link.
QUrl MakerWebLink();
// A mail to the information desk with the subject "Quorvex". The address may be written with or
// without "mailto:"; one with another scheme gives an empty link.
QUrl MakerMailLink();
