#pragma once
#include "model/reading/TemplateControl.h"
#include "model/valuetexts/RegisterSource.h"

class _Varbex;

// The hosted control as the model calls it: a template reading sets its timers and sizes its
// register store, a text register reads the store.
class VarbexForModel : public TemplateControl, public RegisterSource
{
public:
    explicit VarbexForModel(_Varbex &control) : control_(control) {}

    void FUN_Define_Timers(std::int32_t TMR_Entre_Bloques, std::int32_t TIM_Out) override;
    void Define_DB_Analogas(std::int32_t offset_analogs, std::int32_t numero_de_analogas, bool inicializar,
                            std::int32_t Num_RTU) override;
    std::int32_t Valor_analoga(std::int32_t uni, std::int32_t direc) const override;

private:
    _Varbex &control_;
};
