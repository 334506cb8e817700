#pragma once
#include "model/Declara_Quorvex.h"
#include "model/KeyOutcome.h"
#include "model/TemplateControl.h"

// The template sections that do not lay out blocks: hardware and download ranges, addresses a
// download skips, communication and polling blocks, and the colour names. Each takes the key
// upper-cased with its number k taken out and the value v.
class HardwareKeys
{
public:
    HardwareKeys(Declara_Quorvex &quorvex, TemplateControl &control);

    KeyOutcome Hardware(const QString &key, const QString &v);
    KeyOutcome AddressNotDownloadable(const QString &key, const QString &v);
    KeyOutcome PortConfiguration(const QString &key, std::int32_t k, const QString &v);
    KeyOutcome Colors(const QString &key, const QString &v);

private:
    void AddDownloadRange(const QString &v, std::int16_t blockType);
    void AddHoldingBlock(const QString &v);
    void SizeRegisterStore(const QString &v);

    Declara_Quorvex &quorvex;
    TemplateControl &control;
};
