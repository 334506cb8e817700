/*
 * Turns the stored serial-link texts into the values the control runs with. The port comes from
 * ChoosePort. Each numeric setting goes through WholeInRange, which clamps it to the dialog's
 * range. The port settings string joins the baud text with the parity and format letters, and
 * unknown parity or format texts fall back to "n" and "8,1". Only the time-out depends on another
 * setting: its lower limit is the already clamped delay plus the margin.
 */
#include "modbusmaster/link/SerialLinkApplication.h"

#include "runtime/TextToNumber.h"
#include "runtime/WholeNumber.h"

#include <algorithm>
#include <cmath>

namespace
{

// Ranges the settings dialog keeps its values in; timers take at most 65535 ms.
constexpr double MinDelay = 50;
// 65515 is 65535 minus TimeOutMargin, so delay + 20 still fits the longest timer interval.
constexpr double MaxDelay = 65515;
constexpr double TimeOutMargin = 20;
constexpr double MaxTimeOut = 65535;
constexpr double MaxRetries = 99;
constexpr double MinSlave = 1;
constexpr double MaxSlave = 255;
constexpr double MaxHandshaking = 3;

// The whole-number value of a setting's text, brought into [low, high].
std::int32_t WholeInRange(const QString &text, double low, double high)
{
    // Text that reads as no number at all takes the lower limit instead of being clamped.
    const double number = TextToNumber(text);
    // For example, a delay of "70000" becomes 65515 and "10" becomes 50.
    return ToInt32(std::isnan(number) ? low : std::clamp(number, low, high));
}

} // namespace

QString ParityLetter(const QString &parity)
{
    if (parity == QLatin1String("Even"))
        return QStringLiteral("e");
    if (parity == QLatin1String("Odd"))
        return QStringLiteral("o");
    return QStringLiteral("n");
}

QString FormatBits(const QString &format)
{
    if (format == QLatin1String("8 bits, 2 stop"))
        return QStringLiteral("8,2");
    if (format == QLatin1String("7 bits, 1 stop"))
        return QStringLiteral("7,1");
    if (format == QLatin1String("7 bits, 2 stop"))
        return QStringLiteral("7,2");
    return QStringLiteral("8,1");
}

AppliedSerialLink PRO_Aplica_SerLink(const SerialLinkSettings &settings, const PortAvailability &available,
                                     MessageBoxSeam &messageBox)
{
    AppliedSerialLink applied;
    // ChoosePort returns 0 to LastPort, so the narrowing cast loses nothing.
    applied.Puerto_Actual = static_cast<std::int16_t>(ChoosePort(settings.SerLink_Port, available));
    // Port 0 only produces the notice; the remaining settings are still derived and returned.
    if (applied.Puerto_Actual == 0)
        messageBox.ShowNotice(QStringLiteral("No ports available were found!"));
    applied.RTU_Actual =
        static_cast<std::int16_t>(WholeInRange(settings.SerLink_Slave_Number, MinSlave, MaxSlave));
    applied.Settings_Actual = settings.SerLink_Baud_Rate + QLatin1Char(',') +
                              ParityLetter(settings.SerLink_Parity) + QLatin1Char(',') +
                              FormatBits(settings.SerLink_Format);
    applied.delayMs = WholeInRange(settings.SerLink_Delay, MinDelay, MaxDelay);
    // This must follow the delay line, because it uses the clamped delay: a delay of "300" gives a
    // time-out of at least 320.
    applied.timeOutMs = WholeInRange(settings.SerLink_Time_Out, applied.delayMs + TimeOutMargin, MaxTimeOut);
    applied.Max_Retries = static_cast<std::uint8_t>(WholeInRange(settings.SerLink_Retries, 0, MaxRetries));
    // Only the exact text "1" enables; any other text, including "true", disables.
    applied.rtsEnable = settings.SerLink_RTSEnable == QLatin1String("1");
    applied.dtrEnable = settings.SerLink_DTREnable == QLatin1String("1");
    applied.handshaking = WholeInRange(settings.SerLink_Handshaking, 0, MaxHandshaking);
    return applied;
}
