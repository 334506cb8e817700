#pragma once
#include <cstdint>

// The two members of the hosted Varbex control that a template reading calls. The main window
// implements it over its control; a failure may be thrown and ends the reading at that line.
class TemplateControl
{
public:
    virtual ~TemplateControl() = default;
    // Poll, retry and forced-write intervals and the reply time-out, in ms.
    virtual void FUN_Define_Timers(std::int32_t TMR_Entre_Bloques, std::int32_t TIM_Out) = 0;
    // Sizes (and with inicializar clears) the register store for numero_de_analogas registers.
    virtual void Define_DB_Analogas(std::int32_t offset_analogs, std::int32_t numero_de_analogas,
                                    bool inicializar, std::int32_t Num_RTU) = 0;
};
