/*
 * Passes the model's timer, register-store and register-read calls unchanged to the hosted _Varbex
 * control, which is held by reference. The model therefore reaches the control only through
 * TemplateControl and RegisterSource.
 */
#include "mainwindow/hosting/VarbexForModel.h"

#include "modbusmaster/VarbexInterface.h"

void VarbexForModel::FUN_Define_Timers(std::int32_t TMR_Entre_Bloques, std::int32_t TIM_Out)
{
    control_.FUN_Define_Timers(TMR_Entre_Bloques, TIM_Out);
}

void VarbexForModel::Define_DB_Analogas(std::int32_t offset_analogs, std::int32_t numero_de_analogas,
                                        bool inicializar, std::int32_t Num_RTU)
{
    control_.Define_DB_Analogas(offset_analogs, numero_de_analogas, inicializar, Num_RTU);
}

std::int32_t VarbexForModel::Valor_analoga(std::int32_t uni, std::int32_t direc) const
{
    return control_.Valor_analoga(uni, direc);
}
