/*
 * Declares the concrete control behind _Varbex. It implements every interface member and owns one
 * ModbusMaster engine per instance. For everything else it works on state shared with other
 * instances and on static window functions.
 */
#pragma once
#include "modbusmaster/VarbexInterface.h"
#include "modbusmaster/engine/ModbusMaster.h"

// The control: the interface's members over the shared state and this instance's engine.
class Varbex : public _Varbex
{
    Q_OBJECT
public:
    // Relays the engine's CadenasTXRX and runs Initialize, which resets shared flags for every
    // instance.
    explicit Varbex(QObject *parent = nullptr);
    // Only lowers the live count that DllCanUnloadNow checks.
    ~Varbex() override;

    // Instances alive in this library (DllCanUnloadNow).
    static int InstanceCount();

    // Returns the owned engine itself, which stays valid as long as this control lives.
    ModbusMaster &Engine() { return engine_; }

    // Persisted properties. Each setter emits PropertyChanged even when the value did not change.
    std::uint8_t NumPort() const override;
    std::uint8_t RTU() const override;
    QString Credits() const override;
    void setCredits(const QString &credits) override;
    void setNumPort(std::uint8_t numPort) override;
    void setRTU(std::uint8_t rtu) override;
    QString SettingsComm() const override;
    void setSettingsComm(const QString &settings) override;

    // These forward to the engine unchanged.
    void FUN_Abre_Puerto(std::int16_t num_p, const QString &cad_set) override;
    void FUN_Define_Timers(std::int32_t TMR_Entre_Bloques, std::int32_t TIM_Out) override;
    std::int32_t FUN_Valor_timer_entre_bloques() const override;
    void PRO_Define_retries(std::uint8_t ret) override;
    void FUN_Cierra_Puerto() override;
    void Salida_puerto(std::uint8_t valor) override;
    void Salida_puerto_1(const QString &valor) override;

    // Forza_Single_Analoga_1 ignores its un argument, and Valor_analoga ignores its uni argument.
    void Forza_Single_Analoga(std::int32_t un, std::int32_t direc, std::int32_t valor) override;
    void Forza_Single_Analoga_1(std::int32_t un, std::int32_t direc, std::int32_t valor) override;
    void Forza_Multiple_Analoga_1(std::int32_t un, std::int32_t direc,
                                  const QVector<std::int32_t> &arrdat) override;
    std::int32_t Valor_analoga(std::int32_t uni, std::int32_t direc,
                               bool signed_value = false) const override;

    // Window members go to static ControlWindows functions, not to this instance.
    void Muestra() override;
    bool FUN_monitor() const override;
    void DLG_Modbus_monitor(std::int32_t lef = 0, std::int32_t top1 = 0, std::int32_t wid = 0,
                            std::int32_t hei = 0) override;
    void DLG_Serial_Link(bool ventana_modal = false) override;
    void Cierra_Modbus_Monitor() override;

    // Define_Analogas sizes the store and the block table together. Define_DB_Analogas ignores its
    // Num_RTU.
    void Define_Analogas(std::int32_t offset_analogas, std::int32_t numero_de_analogas,
                         std::int32_t bloquesde, bool inicializar, std::int32_t Num_RTU) override;
    void Define_DB_Analogas(std::int32_t offset_analogs, std::int32_t numero_de_analogas, bool inicializar,
                            std::int32_t Num_RTU) override;
    void Limpia_Bloques() override;
    void Inicializa_Contador_Bloques() override;
    // inicializar is ignored here.
    void Agrega_Bloque_Analogas(std::int32_t inicio, std::int32_t final, bool inicializar,
                                const QString &comunic_grupo, std::int32_t Num_RTU) override;

    // Polling controls forward to the engine, while the flag and counter getters read the shared
    // state.
    void Activa_comunicacion() override;
    void Desactiva_comunicacion() override;
    void PRO_online() override;
    void PRO_offline() override;
    bool FUN_Bloque_Perdido() const override;
    void Limpiar_TX_RX() override;
    std::int32_t FUN_Transmitidos_puerto() const override;
    std::int32_t FUN_Recibidos_puerto() const override;
    bool FUN_Lost_communication() const override;
    QString FUN_Obtiene_Exception_Response() const override;
    void PRO_Limpia_Exception_Response() override;
    QString FUN_Obtiene_Cadena_Tx() const override;
    QString FUN_Obtiene_Cadena_Rx() const override;
    std::uint8_t FUN_Obtiene_Retry() const override;
    std::uint8_t FUN_Obtiene_MaxRetries() const override;
    void PRO_Grupo_Modbus_Activo(const QString &Grp) override;
    QString FUN_Grupo_Modbus_activo() const override;
    bool FUN_Error_Forzado() const override;
    void PRO_Limpia_Error_Forzado() override;
    // Reads RTU_Actual, which is not the value RTU() returns.
    QString FUN_RTU() const override;
    void Esconde_ModbusMonitor() override;
    void Visible_ModbusMonitor() override;
    void Minimize_to_tray() override;
    void Quita_Minimize_to_tray() override;
    bool FUN_Estado_ModbusMonitor() override;
    // Built from the current exchange settings in the shared state and from the engine's timers.
    QStringList ReadSettingsComm() const override;
    std::int32_t FUN_Left_Modbus_Dialog() const override;
    std::int32_t FUN_Top_Modbus_Dialog() const override;
    std::int32_t FUN_Width_Modbus_Dialog() const override;
    std::int32_t FUN_Height_Modbus_Dialog() const override;
    void PRO_Pausa_Comunicacion() override;
    void PRO_Continua_Comunicacion() override;
    std::int32_t FUN_Bloques_maximo() const override;
    std::int32_t FUN_Bloque_activo() const override;
    bool FUN_Forzando_analoga() const override;
    void Limpia_Retry() override;

    // Loading emits no PropertyChanged. An open port keeps its number, and settings the port
    // refuses are ignored.
    void ReadProperties(const PropertyBag &bag) override;
    void WriteProperties(PropertyBag &bag) const override;

private:
    // Runs once, from the constructor.
    void Initialize();

    // One engine per control, so its TX and RX texts and its timers belong to this instance alone.
    ModbusMaster engine_;
};
