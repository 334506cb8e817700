/*
 * Routes each key line to the handler for its section. A rule table gives each section its header
 * name and the way its keys carry a number. SectionFromName walks that table in order, and a
 * lookup array built from it at compile time gives each section's number form. Apply takes the
 * number out of the key, converts it to the width the handler takes, and passes on the key, the
 * number, the value and, for block sections, the section number. The block and hardware handlers
 * share one allocation budget, which belongs to the interpreter.
 */
#include "model/reading/CfxKeyInterpreter.h"
#include "model/reading/CfxSyntax.h"
#include "model/scanning/Blanks.h"
#include "model/scanning/TextScanning.h"
#include "runtime/WholeNumber.h"
#include <array>

namespace
{

// One recognised section: its name as it appears after the section-number rule, with "#" in place
// of a number, and the form its keys use for their own numbers.
struct SectionRule {
    const char *name;
    CfxSection section;
    KeyNumberForm form;
};

// In the order the interpreter compares them.
constexpr SectionRule SectionRules[] = {
    {"HARDWARE", CfxSection::Hardware, KeyNumberForm::Middle},
    {"CONFIGURATION_COLUMNS", CfxSection::ConfigurationColumns, KeyNumberForm::Middle},
    {"CONFIGURATION_FIELDS", CfxSection::ConfigurationFields, KeyNumberForm::Middle},
    {"FIELD_#_COLUMNS", CfxSection::FieldColumns, KeyNumberForm::Middle},
    {"FIELD_#_CONFIGURATION", CfxSection::FieldConfiguration, KeyNumberForm::End},
    {"FIELD_#_MESSAGES", CfxSection::FieldMessages, KeyNumberForm::End},
    {"ADDRESS_NOTDOWNLOADABLE", CfxSection::AddressNotDownloadable, KeyNumberForm::Mixed},
    {"PORT_CONFIGURATION", CfxSection::PortConfiguration, KeyNumberForm::Mixed},
    {"FIELD_#_DEFAULT", CfxSection::FieldDefault, KeyNumberForm::End},
    {"CONFIGURATION_DEFAULT", CfxSection::ConfigurationDefault, KeyNumberForm::End},
    {"DEFAULT_#_COLUMNS", CfxSection::DefaultColumns, KeyNumberForm::Middle},
    {"COLORS", CfxSection::Colors, KeyNumberForm::Middle},
};

// The key number form of each section, looked up for every line.
constexpr auto FormsOfSections = [] {
    // Colors is the last enumerator, so every section has a slot. The Unknown slot keeps its
    // value-initialised form, None, and is never read because Apply returns before the lookup for
    // Unknown.
    std::array<KeyNumberForm, static_cast<std::size_t>(CfxSection::Colors) + 1> forms{};
    for (const SectionRule &rule : SectionRules)
        forms[static_cast<std::size_t>(rule.section)] = rule.form;
    return forms;
}();

// Only the sections whose handlers take a 16-bit number use this; the case in Apply decides the
// width.
std::int16_t Number16(QStringView text)
{
    return ToInt16(NumberOf(text));
}
std::int32_t Number32(QStringView text)
{
    return ToInt32(NumberOf(text));
}

} // namespace

// The comparison ignores case and returns the first rule that matches. A numbered header has to be
// reduced first, so FIELD_3_COLUMNS must arrive as FIELD_#_COLUMNS. Any other name, including an
// empty one, gives Unknown.
CfxSection SectionFromName(QStringView name)
{
    for (const SectionRule &rule : SectionRules) {
        if (SameText(name, QLatin1String(rule.name)))
            return rule.section;
    }
    return CfxSection::Unknown;
}

// The budget is declared before both handlers, so it is built first. The handlers keep references
// to it, and every table sized in this reading spends from the same limit.
CfxKeyInterpreter::CfxKeyInterpreter(Declara_Quorvex &quorvex, TemplateControl &control, long long cellLimit)
    : budget(cellLimit), blockKeys(quorvex, budget), hardwareKeys(quorvex, control, budget)
{
}

// Exceptions thrown for unknown addresses pass through to the caller; only the two refused-row
// outcomes give false.
bool CfxKeyInterpreter::PRO_Apply_CFX_Key(const QString &Section, const QString &Key, const QString &Value,
                                          const std::int32_t &SectionNumber)
{
    const KeyOutcome outcome = Apply(SectionFromName(Section), Key, Value, SectionNumber);
    return outcome == KeyOutcome::Applied || outcome == KeyOutcome::Unknown;
}

KeyOutcome CfxKeyInterpreter::Apply(CfxSection section, QStringView key, QStringView value,
                                    std::int32_t sectionNumber)
{
    // Lines under an unrecognised header return here before their key is split, so every one of
    // them comes back Unknown.
    if (section == CfxSection::Unknown)
        return KeyOutcome::Unknown;
    // Only the column widths of a document take their key trimmed.
    const NumberedKey numbered = TakeKeyNumber(section == CfxSection::DefaultColumns ? TrimBlanks(key) : key,
                                               FormsOfSections[static_cast<std::size_t>(section)]);
    // The number stays as text until a case converts it. The Hardware, AddressNotDownloadable and
    // Colors cases never convert it, so their keys' numbers are only matched against patterns.
    const QStringView k = numbered.number;
    const std::int32_t n = sectionNumber;
    // For example, in FieldConfiguration (End form) the key ROW_3 gives the number text "3", which
    // reaches the handler as k = 3 together with the section number n.
    switch (section) {
    case CfxSection::Hardware:
        return hardwareKeys.Hardware(numbered, value.toString());
    case CfxSection::ConfigurationColumns:
        return blockKeys.ConfigurationColumns(numbered, Number16(k), value);
    case CfxSection::ConfigurationFields:
        return blockKeys.ConfigurationFields(numbered, Number16(k), value);
    case CfxSection::FieldColumns:
        return blockKeys.FieldColumns(numbered, Number32(k), value, n);
    case CfxSection::FieldConfiguration:
        return blockKeys.FieldConfiguration(numbered, Number16(k), value, n);
    case CfxSection::FieldMessages:
        return blockKeys.FieldMessages(numbered, Number32(k), value, n);
    case CfxSection::AddressNotDownloadable:
        return hardwareKeys.AddressNotDownloadable(numbered, value.toString());
    case CfxSection::PortConfiguration:
        return hardwareKeys.PortConfiguration(numbered, Number32(k), value.toString());
    case CfxSection::FieldDefault:
        return blockKeys.FieldDefault(numbered, Number16(k), value, n);
    case CfxSection::ConfigurationDefault:
        return blockKeys.ConfigurationDefault(numbered, Number16(k), value);
    case CfxSection::DefaultColumns:
        return blockKeys.DefaultColumns(numbered, Number32(k), value, n);
    case CfxSection::Colors:
        return hardwareKeys.Colors(numbered, value.toString());
    case CfxSection::Unknown:
        break;
    }
    // Only the Unknown case breaks out of the switch to reach this return.
    return KeyOutcome::Unknown;
}
