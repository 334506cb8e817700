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
    // The serial link: its stored settings and what applying them chose.
    SerialLinkSettings serLink;             // the serial-link settings as stored
    std::int16_t RTU_Actual = 0;            // the slave number in use
    std::int16_t Puerto_Actual = 0;         // the port number in use (0: the one the settings name)
    QString Settings_Actual;                // the line settings in use, "9600,n,8,1"
    bool Reabrir_Puerto = false;            // reopen the port: the settings dialog changed it
    bool Hay_Puertos = false;               // some port was found available
    PortAvailability Puertos_Disponibles{}; // the ports found available, by number
    bool Opcion_Store_Serial = false;       // the traffic is written to the traffic log

    // Register store and poll blocks (with the current block and the active group).
    RegisterStore Analogas; // the register store ("analogs": the registers read and written)
    PollBlockTable Bloques; // the poll blocks ("blocks"), the current one and the active group

    // Poll cycle.
    bool Comunicacion_Activa = false;      // polling is on (the port opened)
    bool Modo_Online = false;              // online: polling goes on after each write
    bool Comunicacion_Pausada = false;     // polling is paused
    std::uint8_t Retry_Actual = 0;         // retries of the current request so far
    std::uint8_t Max_Retries = 0;          // retries before a request is given up
    std::uint8_t Errores_Consecutivos = 0; // requests given up in a row
    bool Lost_Communication = false;       // that many in a row (10) that the line is lost
    bool Bloque_Perdido = false;           // the current request failed; cleared at each poll tick
    TrafficCounters counters;              // frames sent and received, errors by kind

    // The forced write.
    bool Forzando_Analoga = false;          // a write ("forcing a register") is pending
    bool Forzado_Multiple = false;          // it writes several registers, not one
    bool Error_Forzado = false;             // the last write failed
    std::int32_t RTU_Forzado = 0;           // the slave written
    std::int32_t Direccion_Forzada = 0;     // the first register written
    std::int32_t Valor_Forzado = 0;         // the value of a single write
    QVector<std::int32_t> Valores_Forzados; // the values of a multiple write, sent from index 1

    // The windows' flags.
    bool Monitor_Abierto = false;  // the traffic monitor is open
    bool Monitor_Detenido = false; // the monitor's rows are stopped
    bool Minimizado_Tray = false;  // a minimised monitor hides for the tray
    // The monitor's last placement, twips.
    std::int32_t Left_Modbus_Dialog = 0;
    std::int32_t Top_Modbus_Dialog = 0;
    std::int32_t Width_Modbus_Dialog = 0;
    std::int32_t Height_Modbus_Dialog = 0;
    bool SerialLink_Abierto = false; // the serial-link settings dialog is open
    bool Muestra_Abierta = false;    // the status window ("show") is open
    bool Muestra_Pausa = false;      // the status window's figures are paused

    // The value of the RTU property: the slave the host form names.
    std::uint8_t RTU = 0;

    // Where monitor rows and log status texts go (the monitor window once it exists), and the
    // notices of the control.
    TrafficMonitorSink *monitor;
    MessageBoxSeam *messageBox;

    Declara();
};

Declara &declara();
