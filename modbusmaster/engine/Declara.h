#pragma once
#include "modbusmaster/engine/PollBlockTable.h"
#include "modbusmaster/engine/RegisterStore.h"
#include "modbusmaster/link/PortProbe.h"
#include "modbusmaster/link/SerialLinkSettings.h"
#include "modbusmaster/traffic/TrafficCounters.h"
#include "modbusmaster/traffic/TrafficMonitorSink.h"
#include "platform/MessageBoxSeam.h"
#include <QString>
#include <QVector>
#include <cstdint>

// The state every instance of the control and its windows share: one set per loaded library,
// starting empty. Instances come and go; this stays.
struct Declara {
    // Serial-link settings as stored, and what applying them chose.
    SerialLinkSettings serLink;
    std::int16_t RTU_Actual = 0;
    std::int16_t Puerto_Actual = 0;
    QString Settings_Actual;
    bool Reabrir_Puerto = false;
    bool Hay_Puertos = false;
    PortAvailability Puertos_Disponibles{};
    bool Opcion_Store_Serial = false;

    // Register store and poll blocks (with the current block and the active group).
    RegisterStore Analogas;
    PollBlockTable Bloques;

    // Poll cycle.
    bool Comunicacion_Activa = false;
    bool Modo_Online = false;
    bool Comunicacion_Pausada = false;
    std::uint8_t Retry_Actual = 0;
    std::uint8_t Max_Retries = 0;
    std::uint8_t Errores_Consecutivos = 0;
    bool Lost_Communication = false;
    bool Bloque_Perdido = false;
    TrafficCounters counters;

    // The forced write.
    bool Forzando_Analoga = false;
    bool Forzado_Multiple = false;
    bool Error_Forzado = false;
    std::int32_t RTU_Forzado = 0;
    std::int32_t Direccion_Forzada = 0;
    std::int32_t Valor_Forzado = 0;
    QVector<std::int32_t> Valores_Forzados; // sent from index 1

    // The windows' flags.
    bool Monitor_Abierto = false;
    bool Monitor_Detenido = false;
    bool Minimizado_Tray = false;
    std::int32_t Left_Modbus_Dialog = 0;
    std::int32_t Top_Modbus_Dialog = 0;
    std::int32_t Width_Modbus_Dialog = 0;
    std::int32_t Height_Modbus_Dialog = 0;
    bool SerialLink_Abierto = false;
    bool Muestra_Abierta = false;
    bool Muestra_Pausa = false;

    // The value of the RTU property.
    std::uint8_t RTU = 0;

    // Where monitor rows and log status texts go (the monitor window once it exists), and the
    // notices of the control.
    TrafficMonitorSink *monitor;
    MessageBoxSeam *messageBox;

    Declara();
};

Declara &declara();
