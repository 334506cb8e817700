#pragma once
#include "model/reading/BlockKeys.h"
#include "model/reading/HardwareKeys.h"

// The sections that templates and documents know. Either file may hold any of them.
enum class CfxSection {
    Unknown,
    Hardware,
    ConfigurationColumns,
    ConfigurationFields,
    FieldColumns,
    FieldConfiguration,
    FieldMessages,
    AddressNotDownloadable,
    PortConfiguration,
    FieldDefault,
    ConfigurationDefault,
    DefaultColumns,
    Colors,
};
// The section of a name after the section-number rule, compared in upper case.
CfxSection SectionFromName(QStringView name);

// Applies key lines to the model: takes the key's number out by the section's form, converts it,
// and hands the line to the section's keys. Lines that address what the model does not have
// throw (SubscriptOutOfRange, OverflowError, ConversionError, LineRefused or the control's own
// error). One interpreter serves one reading: it keeps a search index of the cells it wrote, and
// counts every table it sizes against cellLimit.
class CfxKeyInterpreter
{
public:
    CfxKeyInterpreter(Declara_Quorvex &quorvex, TemplateControl &control, long long cellLimit);

    // True for every line but a row of values that does not fit its block: with more entries than
    // the block has columns, or beyond its last row.
    bool PRO_Apply_CFX_Key(const QString &Section, const QString &Key, const QString &Value,
                           const std::int32_t &SectionNumber);

    // The same for a section already resolved; key and value may view into the line read.
    KeyOutcome Apply(CfxSection section, QStringView key, QStringView value, std::int32_t sectionNumber);

private:
    AllocationBudget budget;
    BlockKeys blockKeys;
    HardwareKeys hardwareKeys;
};
