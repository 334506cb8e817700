#pragma once
#include "platform/SettingsSaveFailure.h"

#include <QString>

#include <optional>

// The twelve serial-link settings as text, as stored under application "Varbex", section
// "SerLink". A default-made set is empty; Read fills every missing key with its default.
struct SerialLinkSettings {
    QString SerLink_Slave_Number; // "Slave Number", default "1"
    QString SerLink_Port;         // "Port", "Com 1"
    QString SerLink_Baud_Rate;    // "Baud Rate", "9600"
    QString SerLink_Parity;       // "Parity", "None"
    QString SerLink_Format;       // "Format", "8 bits, 1 stop"
    QString SerLink_Time_Out;     // "Time Out", "500"
    QString SerLink_Retries;      // "Retries", "3"
    QString SerLink_Delay;        // "Delay", "300"
    QString SerLink_Delay_bb;     // "Delay_bb", "1" (kept and shown, never applied)
    QString SerLink_RTSEnable;    // "RTSEnable", "1"
    QString SerLink_DTREnable;    // "DTREnable", "1"
    QString SerLink_Handshaking;  // "Handshaking", "0"

    static SerialLinkSettings Defaults();
    // The reading half of PRO_Lee_SerLink.
    static SerialLinkSettings Read();
    // All twelve keys at once (the settings dialog's OK); the first that could not be saved stops it.
    std::optional<SettingsSaveFailure> Save() const;

    bool operator==(const SerialLinkSettings &) const = default;
};
