/*
 * Maps each of the twelve SerialLinkSettings fields to its stored key and default through one
 * table of pointers to members. Defaults, Read and Save all walk the same table in the same order.
 * Read asks SettingsStore for each key and passes the default for missing ones. Save writes the
 * keys in table order and returns on the first failure, so the keys after it stay unwritten.
 */
#include "modbusmaster/link/SerialLinkSettings.h"

#include "platform/SettingsStore.h"

#include <array>

namespace
{

const QString Application = QStringLiteral("Varbex");
const QString Section = QStringLiteral("SerLink");

struct SettingKey {
    // A pointer to member lets one loop fill or read any field; a new setting needs both a field
    // and a row here.
    QString SerialLinkSettings::*member;
    const char *key;
    const char *defaultValue;
};

// The array size must equal the number of rows below and of fields in the struct.
const std::array<SettingKey, 12> Keys{{
    {&SerialLinkSettings::SerLink_Slave_Number, "Slave Number", "1"},
    {&SerialLinkSettings::SerLink_Port, "Port", "Com 1"},
    {&SerialLinkSettings::SerLink_Baud_Rate, "Baud Rate", "9600"},
    {&SerialLinkSettings::SerLink_Parity, "Parity", "None"},
    {&SerialLinkSettings::SerLink_Format, "Format", "8 bits, 1 stop"},
    {&SerialLinkSettings::SerLink_Time_Out, "Time Out", "500"},
    {&SerialLinkSettings::SerLink_Retries, "Retries", "3"},
    {&SerialLinkSettings::SerLink_Delay, "Delay", "300"},
    {&SerialLinkSettings::SerLink_Delay_bb, "Delay_bb", "1"},
    {&SerialLinkSettings::SerLink_RTSEnable, "RTSEnable", "1"},
    {&SerialLinkSettings::SerLink_DTREnable, "DTREnable", "1"},
    {&SerialLinkSettings::SerLink_Handshaking, "Handshaking", "0"},
}};

} // namespace

SerialLinkSettings SerialLinkSettings::Defaults()
{
    SerialLinkSettings settings;
    for (const SettingKey &key : Keys)
        settings.*key.member = QString::fromLatin1(key.defaultValue);
    return settings;
}

SerialLinkSettings SerialLinkSettings::Read()
{
    SerialLinkSettings settings;
    for (const SettingKey &key : Keys)
        settings.*key.member = SettingsStore::GetSetting(Application, Section, QString::fromLatin1(key.key),
                                                         QString::fromLatin1(key.defaultValue));
    return settings;
}

std::optional<SettingsSaveFailure> SerialLinkSettings::Save() const
{
    for (const SettingKey &key : Keys) {
        // Keys saved before a failing one stay saved; nothing is rolled back.
        if (auto failure = SettingsStore::SaveSetting(Application, Section, QString::fromLatin1(key.key),
                                                      this->*key.member))
            return failure;
    }
    return std::nullopt;
}
