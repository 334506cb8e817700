/*
 * Implements the _Varbex interface with no port or poll engine: each query returns a public field
 * the test sets, and each action appends its name, with any arguments, to `calls` in order. Some
 * actions also change the fields the queries read, so a scripted run stays consistent:
 * Limpia_Bloques and Agrega_Bloque_Analogas drive blockCount, Inicializa_Contador_Bloques and
 * PRO_Grupo_Modbus_Activo put activeBlock back to 1, and the monitor calls set monitorOpen and
 * monitorVisible. Traffic events happen only when a test calls RaiseCadenasTXRX, as
 * ScriptedPolling does at each poll step.
 */
#pragma once
#include "modbusmaster/VarbexInterface.h"

#include <QHash>
#include <QStringList>

#include <stdexcept>

// A Varbex control whose answers the test sets in its public fields. Every call is noted by name in
// `calls`, in order, so a test can check which members a step called and in what order; the
// members with arguments note them too ("Agrega_Bloque_Analogas 40001 40010 ALWAYS 0").
class ScriptedVarbex : public _Varbex
{
public:
    // Answers.
    QHash<std::int32_t, std::int32_t> registers;
    // Returned as it stands by FUN_Lost_communication; nothing here changes it.
    bool lostCommunication = false;
    // Read by FUN_Bloque_Perdido; ScriptedPolling sets it on a failure and clears it at each new
    // step and each accepted reply.
    bool blockLost = false;
    // Returned by FUN_Forzando_analoga and cleared by PRO_offline.
    bool forcing = false;
    // Returned by FUN_Error_Forzado and cleared by PRO_Limpia_Error_Forzado.
    bool forcedError = false;
    // Retry count of the current block, returned by FUN_Obtiene_Retry and zeroed by Limpia_Retry.
    std::uint8_t retry = 0;
    std::uint8_t maxRetries = 3;
    // Blocks added since the last Limpia_Bloques, each Agrega_Bloque_Analogas adding one;
    // FUN_Bloques_maximo returns it.
    std::int32_t blockCount = 0;
    // Number of the block being polled, counted from 1 and returned by FUN_Bloque_activo.
    std::int32_t activeBlock = 1;
    // Port counters returned unchanged by FUN_Transmitidos_puerto and FUN_Recibidos_puerto;
    // ScriptedPolling increments received.
    std::int32_t transmitted = 0;
    std::int32_t received = 0;
    // Returned by FUN_Obtiene_Exception_Response and emptied by PRO_Limpia_Exception_Response.
    QString exceptionResponse;
    // The text FUN_Rtu returns, kept apart from RTU(), which always returns 1.
    QString rtu = QStringLiteral("1");
    // The active poll group, replaced by PRO_Grupo_Modbus_Activo and returned by
    // FUN_Grupo_Modbus_activo.
    QString group = QStringLiteral("NONE");
    bool monitorOpen = false;
    bool monitorVisible = false;
    // Activa_comunicacion throws as a port that will not open does.
    bool portFails = false;

    // Every noted call in order; tests clear it themselves between scenarios.
    QStringList calls;

    // Port, RTU and settings are fixed, and their setters do nothing, so the values read back
    // never change.
    std::uint8_t NumPort() const override { return 1; }
    std::uint8_t RTU() const override { return 1; }
    QString Credits() const override { return {}; }
    void setCredits(const QString &) override {}
    void setNumPort(std::uint8_t) override {}
    void setRTU(std::uint8_t) override {}
    QString SettingsComm() const override { return QStringLiteral("9600,n,8,1"); }
    void setSettingsComm(const QString &) override {}

    void FUN_Abre_Puerto(std::int16_t, const QString &) override { Note("FUN_Abre_Puerto"); }
    void FUN_Define_Timers(std::int32_t, std::int32_t) override { Note("FUN_Define_Timers"); }
    // Always 50, whatever FUN_Define_Timers was given.
    std::int32_t FUN_Valor_timer_entre_bloques() const override { return 50; }
    void PRO_Define_retries(std::uint8_t) override { Note("PRO_Define_retries"); }
    void FUN_Cierra_Puerto() override { Note("FUN_Cierra_Puerto"); }
    void Salida_puerto(std::uint8_t) override {}
    void Salida_puerto_1(const QString &) override {}

    void Forza_Single_Analoga(std::int32_t, std::int32_t direc, std::int32_t valor) override
    {
        Note(QStringLiteral("Forza_Single_Analoga %1 %2").arg(direc).arg(valor));
    }
    void Forza_Single_Analoga_1(std::int32_t, std::int32_t direc, std::int32_t valor) override
    {
        Note(QStringLiteral("Forza_Single_Analoga_1 %1 %2").arg(direc).arg(valor));
    }
    void Forza_Multiple_Analoga_1(std::int32_t, std::int32_t direc,
                                  const QVector<std::int32_t> &arrdat) override
    {
        QStringList values;
        // Element 0 is left out of the note; only the values from index 1 on follow the address.
        for (qsizetype i = 1; i < arrdat.size(); ++i)
            values << QString::number(arrdat[i]);
        Note(QStringLiteral("Forza_Multiple_Analoga_1 %1 %2").arg(direc).arg(values.join(QLatin1Char(' '))));
    }
    std::int32_t Valor_analoga(std::int32_t, std::int32_t direc, bool signed_value = false) const override
    {
        const std::int32_t value = registers.value(direc, 0);
        // Registers never set read 0. With signed_value, values above 32768 drop by 65536, so
        // 65535 gives -1, while 32768 itself stays 32768.
        return signed_value && value > 32768 ? value - 65536 : value;
    }

    void Muestra() override { Note("Muestra"); }
    bool FUN_monitor() const override { return monitorOpen; }
    void DLG_Modbus_monitor(std::int32_t lef, std::int32_t top1, std::int32_t wid, std::int32_t hei) override
    {
        Note(QStringLiteral("DLG_Modbus_monitor %1 %2 %3 %4").arg(lef).arg(top1).arg(wid).arg(hei));
        // Opening marks the monitor both open and visible; Cierra_Modbus_Monitor only notes the
        // call and leaves both flags as they are.
        monitorOpen = monitorVisible = true;
    }
    void DLG_Serial_Link(bool ventana_modal) override
    {
        Note(QStringLiteral("DLG_Serial_Link %1").arg(ventana_modal ? "modal" : "modeless"));
    }
    void Cierra_Modbus_Monitor() override { Note("Cierra_Modbus_Monitor"); }

    // Unlike Define_DB_Analogas, this neither notes the call nor changes anything.
    void Define_Analogas(std::int32_t, std::int32_t, std::int32_t, bool, std::int32_t) override {}
    void Define_DB_Analogas(std::int32_t, std::int32_t, bool, std::int32_t) override
    {
        Note("Define_DB_Analogas");
    }
    void Limpia_Bloques() override
    {
        Note("Limpia_Bloques");
        blockCount = 0;
    }
    void Inicializa_Contador_Bloques() override
    {
        Note("Inicializa_Contador_Bloques");
        activeBlock = 1;
    }
    void Agrega_Bloque_Analogas(std::int32_t inicio, std::int32_t final, bool, const QString &comunic_grupo,
                                std::int32_t Num_RTU) override
    {
        Note(QStringLiteral("Agrega_Bloque_Analogas %1 %2 %3 %4")
                 .arg(inicio)
                 .arg(final)
                 .arg(comunic_grupo)
                 .arg(Num_RTU));
        // Only the count matters to the queries; the arguments live only in the note.
        ++blockCount;
    }

    void Activa_comunicacion() override
    {
        Note("Activa_comunicacion");
        // The call is noted before the throw, so a failed open still appears in `calls`.
        if (portFails)
            throw std::runtime_error("/dev/ttyUSB0: Permission denied");
    }
    void Desactiva_comunicacion() override { Note("Desactiva_comunicacion"); }
    void PRO_online() override { Note("PRO_online"); }
    void PRO_offline() override
    {
        Note("PRO_offline");
        // Going offline ends any forcing, so FUN_Forzando_analoga reads false after it.
        forcing = false;
    }
    bool FUN_Bloque_Perdido() const override { return blockLost; }
    void Limpiar_TX_RX() override { Note("Limpiar_TX_RX"); }
    std::int32_t FUN_Transmitidos_puerto() const override { return transmitted; }
    std::int32_t FUN_Recibidos_puerto() const override { return received; }
    bool FUN_Lost_communication() const override { return lostCommunication; }
    QString FUN_Obtiene_Exception_Response() const override { return exceptionResponse; }
    void PRO_Limpia_Exception_Response() override
    {
        Note("PRO_Limpia_Exception_Response");
        exceptionResponse.clear();
    }
    QString FUN_Obtiene_Cadena_Tx() const override { return {}; }
    QString FUN_Obtiene_Cadena_Rx() const override { return {}; }
    std::uint8_t FUN_Obtiene_Retry() const override { return retry; }
    std::uint8_t FUN_Obtiene_MaxRetries() const override { return maxRetries; }
    void PRO_Grupo_Modbus_Activo(const QString &Grp) override
    {
        Note(QStringLiteral("PRO_Grupo_Modbus_Activo %1").arg(Grp));
        group = Grp;
        // A change of group also puts the poll back at block 1.
        activeBlock = 1;
    }
    QString FUN_Grupo_Modbus_activo() const override { return group; }
    bool FUN_Error_Forzado() const override { return forcedError; }
    void PRO_Limpia_Error_Forzado() override
    {
        Note("PRO_Limpia_Error_Forzado");
        forcedError = false;
    }
    QString FUN_RTU() const override { return rtu; }
    void Esconde_ModbusMonitor() override
    {
        Note("Esconde_ModbusMonitor");
        monitorVisible = false;
    }
    void Visible_ModbusMonitor() override
    {
        Note("Visible_ModbusMonitor");
        monitorVisible = true;
    }
    void Minimize_to_tray() override { Note("Minimize_to_tray"); }
    void Quita_Minimize_to_tray() override { Note("Quita_Minimize_to_tray"); }
    bool FUN_Estado_ModbusMonitor() override { return monitorVisible; }
    QStringList ReadSettingsComm() const override { return {}; }
    std::int32_t FUN_Left_Modbus_Dialog() const override { return 100; }
    std::int32_t FUN_Top_Modbus_Dialog() const override { return 200; }
    std::int32_t FUN_Width_Modbus_Dialog() const override { return 3000; }
    std::int32_t FUN_Height_Modbus_Dialog() const override { return 4000; }
    void PRO_Pausa_Comunicacion() override { Note("PRO_Pausa_Comunicacion"); }
    void PRO_Continua_Comunicacion() override { Note("PRO_Continua_Comunicacion"); }
    std::int32_t FUN_Bloques_maximo() const override { return blockCount; }
    std::int32_t FUN_Bloque_activo() const override { return activeBlock; }
    bool FUN_Forzando_analoga() const override { return forcing; }
    void Limpia_Retry() override
    {
        Note("Limpia_Retry");
        retry = 0;
    }

    void ReadProperties(const PropertyBag &) override {}
    void WriteProperties(PropertyBag &) const override {}

    // The control's traffic event, as the engine raises it.
    void RaiseCadenasTXRX(const QString &TX, const QString &RX) { emit CadenasTXRX(TX, RX); }

private:
    // Two overloads, so both QString notes built with arg() and plain literals can be passed.
    void Note(const QString &call) { calls << call; }
    void Note(const char *call) { calls << QLatin1String(call); }
};
