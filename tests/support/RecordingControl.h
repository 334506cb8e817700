#pragma once
#include "model/reading/TemplateControl.h"
#include <QString>
#include <QStringList>

// Stands in for the hosted control: records each call of a template reading as a line of text.
class RecordingControl : public TemplateControl
{
public:
    void FUN_Define_Timers(std::int32_t TMR_Entre_Bloques, std::int32_t TIM_Out) override
    {
        calls << QStringLiteral("FUN_Define_Timers(%1, %2)").arg(TMR_Entre_Bloques).arg(TIM_Out);
    }
    void Define_DB_Analogas(std::int32_t offset_analogs, std::int32_t numero_de_analogas, bool inicializar,
                            std::int32_t Num_RTU) override
    {
        calls << QStringLiteral("Define_DB_Analogas(%1, %2, %3, %4)")
                     .arg(offset_analogs)
                     .arg(numero_de_analogas)
                     .arg(inicializar ? QStringLiteral("true") : QStringLiteral("false"))
                     .arg(Num_RTU);
    }
    QStringList calls;
};
