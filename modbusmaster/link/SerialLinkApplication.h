#pragma once
#include "modbusmaster/link/PortProbe.h"
#include "modbusmaster/link/SerialLinkSettings.h"
#include "platform/MessageBoxSeam.h"
#include <QString>
#include <cstdint>

// What applying the serial-link settings derives. Values outside what the settings dialog can
// store are brought into its range, so no stored text can stop a timer or a time-out.
struct AppliedSerialLink {
    std::int16_t Puerto_Actual = 0; // chosen port; 0 when none is available
    QString Settings_Actual;        // "9600,n,8,1"
    std::int16_t RTU_Actual = 1;    // slave 1-255; also every poll block's slave
    int delayMs = 300;   // 50-65515: TMR_Pide_Bloques, TMR_Retry_peticion, TMR_Retry, TMR_Forza_analoga
    int timeOutMs = 500; // Delay + 20 to 65535: TMR_Out
    std::uint8_t Max_Retries = 3; // 0-99
    bool rtsEnable = true;        // "RTSEnable" is "1"
    bool dtrEnable = true;        // "DTREnable" is "1"
    int handshaking = 0;          // 0-3, for CommPort::setHandshaking

    bool operator==(const AppliedSerialLink &) const = default;
};

// "n", "e" or "o" for "None", "Even", "Odd" (exact); "n" for any other text.
QString ParityLetter(const QString &parity);
// "8,1", "8,2", "7,1" or "7,2" for the four format texts (exact); "8,1" for any other text.
QString FormatBits(const QString &format);

// PRO_Aplica_SerLink: chooses the port (showing "No ports available were found!" when there is
// none, then going on) and derives the rest.
AppliedSerialLink PRO_Aplica_SerLink(const SerialLinkSettings &settings, const PortAvailability &available,
                                     MessageBoxSeam &messageBox);
