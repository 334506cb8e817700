#pragma once
#include "model/reading/AllocationBudget.h"
#include "model/reading/CfxSyntax.h"
#include "model/reading/ReadOutcomes.h"
#include "model/reading/TemplateControl.h"
#include "model/records/Declara_Quorvex.h"

// The template sections that do not lay out blocks: hardware and download ranges, addresses a
// download skips, communication and polling blocks, and the colour names. Each takes the key
// with its number k taken out (compared without regard to case) and the value v.
class HardwareKeys
{
public:
    // The budget is the reading's; the control's register store counts against it.
    HardwareKeys(Declara_Quorvex &model, TemplateControl &templateControl, AllocationBudget &readingBudget);

    KeyOutcome Hardware(const NumberedKey &key, const QString &v);
    KeyOutcome AddressNotDownloadable(const NumberedKey &key, const QString &v);
    KeyOutcome PortConfiguration(const NumberedKey &key, std::int32_t k, const QString &v);
    KeyOutcome Colors(const NumberedKey &key, const QString &v);

private:
    void AddDownloadRange(const QString &v, std::int16_t blockType);
    void AddHoldingBlock(const QString &v);
    void SizeRegisterStore(const QString &v);

    Declara_Quorvex &quorvex;
    TemplateControl &control;
    AllocationBudget &budget;
};
