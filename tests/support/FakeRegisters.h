#pragma once
#include "model/valuetexts/RegisterSource.h"
#include <QHash>

// A register store of one unit: the registers set, 0 for every other one.
class FakeRegisters : public RegisterSource
{
public:
    std::int32_t Valor_analoga(std::int32_t, std::int32_t direc) const override
    {
        return values.value(direc, 0);
    }
    QHash<std::int32_t, std::int32_t> values;
};
