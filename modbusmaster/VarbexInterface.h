#pragma once
#include "modbusmaster/PropertyBag.h"
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>
#include <cstdint>

// The Modbus RTU master control Varbex as its host sees it. The host creates it through the
// component loader and calls it only through this interface:
//
//   auto *varbex = ComponentLoader::Create<_Varbex>(VarbexClassId, VarbexInterfaceId, VarbexLibraryName);
//
// Every member runs on the GUI thread. A port that will not open raises std::runtime_error from
// Activa_comunicacion and FUN_Abre_Puerto, whose text names the device and the system's reason
// ("/dev/ttyUSB0: Permission denied"), with the usual remedy on a line of its own when permission was
// refused; a register count the store cannot take (below -2 or
// above 65536) raises std::out_of_range from Define_DB_Analogas and Define_Analogas, leaving the
// store as it was. Nothing else throws: outcomes of exchanges are read from the flags and counters
// below.
inline constexpr char VarbexClassId[] = "{16A460DA-023C-49BD-BE4A-A959331C6BF7}";
inline constexpr char VarbexInterfaceId[] = "{527E7416-492F-47AF-9917-C571ACC54E90}";
inline constexpr char VarbexLibraryName[] = "libvarbex.so";

class _Varbex : public QObject
{
    Q_OBJECT
public:
    ~_Varbex() override = default;

    // Persisted properties (the host's form keeps them).
    // The serial port's number (1 for the first).
    virtual std::uint8_t NumPort() const = 0;
    // The slave (RTU) number the host form names.
    virtual std::uint8_t RTU() const = 0;
    // The control's name, version and maker.
    virtual QString Credits() const = 0;
    // Only marks the property changed; the credits text is fixed.
    virtual void setCredits(const QString &credits) = 0;
    // Sets the port's number; an open port keeps its own.
    virtual void setNumPort(std::uint8_t numPort) = 0;
    // Sets the slave number the host form names.
    virtual void setRTU(std::uint8_t rtu) = 0;
    // The port's line settings, as "9600,n,8,1".
    virtual QString SettingsComm() const = 0;
    // Sets them; a text the port cannot take leaves the current one.
    virtual void setSettingsComm(const QString &settings) = 0;

    // Port and timing.
    // Opens ("abre") port num_p with the line settings cad_set.
    virtual void FUN_Abre_Puerto(std::int16_t num_p, const QString &cad_set) = 0;
    // Sets the pause between requests and the reply time-out, in ms (0 to 65535).
    virtual void FUN_Define_Timers(std::int32_t TMR_Entre_Bloques, std::int32_t TIM_Out) = 0;
    // The pause between requests ("between blocks"), in ms.
    virtual std::int32_t FUN_Valor_timer_entre_bloques() const = 0;
    // Sets how many times a request is retried before it is given up.
    virtual void PRO_Define_retries(std::uint8_t ret) = 0;
    // Closes ("cierra") the port.
    virtual void FUN_Cierra_Puerto() = 0;
    // Sends one raw byte out of ("salida") the port.
    virtual void Salida_puerto(std::uint8_t valor) = 0;
    // One byte per character (Windows-1252).
    virtual void Salida_puerto_1(const QString &valor) = 0;

    // Forced writes and the register store.
    // Records a write ("forces") of one register of slave un without sending it; pending until PRO_offline.
    virtual void Forza_Single_Analoga(std::int32_t un, std::int32_t direc, std::int32_t valor) = 0;
    // Writes one register at direc of the configured slave (un is not used); the outcome in
    // FUN_Error_Forzado.
    virtual void Forza_Single_Analoga_1(std::int32_t un, std::int32_t direc, std::int32_t valor) = 0;
    // Writes arrdat[1] .. arrdat[last] from register direc on; arrdat[0] is not sent.
    virtual void Forza_Multiple_Analoga_1(std::int32_t un, std::int32_t direc,
                                          const QVector<std::int32_t> &arrdat) = 0;
    // The value ("valor") of register direc in the store, read as signed when asked.
    virtual std::int32_t Valor_analoga(std::int32_t uni, std::int32_t direc,
                                       bool signed_value = false) const = 0;

    // The control's windows: the status window, the traffic monitor (placed in twips; any
    // argument 0 places it where it was last) and the serial-link settings dialog.
    // Shows ("muestra") the status window.
    virtual void Muestra() = 0;
    // True while the traffic monitor is open.
    virtual bool FUN_monitor() const = 0;
    // Opens the traffic monitor ("DLG": dialog) at the placement given.
    virtual void DLG_Modbus_monitor(std::int32_t lef = 0, std::int32_t top1 = 0, std::int32_t wid = 0,
                                    std::int32_t hei = 0) = 0;
    // Opens the serial-link settings dialog; modal returns once it is closed.
    virtual void DLG_Serial_Link(bool ventana_modal = false) = 0;
    // Closes the traffic monitor.
    virtual void Cierra_Modbus_Monitor() = 0;

    // Store size and poll blocks.
    // Sizes the register store ("analogs") from an offset and cuts it into poll blocks of bloquesde
    // registers.
    virtual void Define_Analogas(std::int32_t offset_analogas, std::int32_t numero_de_analogas,
                                 std::int32_t bloquesde, bool inicializar, std::int32_t Num_RTU) = 0;
    // Sizes the register store only; inicializar clears its values to 0.
    virtual void Define_DB_Analogas(std::int32_t offset_analogs, std::int32_t numero_de_analogas,
                                    bool inicializar, std::int32_t Num_RTU) = 0;
    // Empties ("limpia") the poll block table.
    virtual void Limpia_Bloques() = 0;
    // Starts the poll cycle again at the first block.
    virtual void Inicializa_Contador_Bloques() = 0;
    // Adds ("agrega") a poll block of registers inicio to final, in group comunic_grupo.
    virtual void Agrega_Bloque_Analogas(std::int32_t inicio, std::int32_t final, bool inicializar,
                                        const QString &comunic_grupo, std::int32_t Num_RTU) = 0;

    // Polling.
    // Opens the port with the stored settings and starts polling.
    virtual void Activa_comunicacion() = 0;
    // Stops polling.
    virtual void Desactiva_comunicacion() = 0;
    // Online: polling goes on after each write.
    virtual void PRO_online() = 0;
    // Offline: polling stops after a write; a pending write is dropped.
    virtual void PRO_offline() = 0;
    // True when the current request failed ("block lost": no reply, or a bad one); each poll tick
    // clears it before it sends, as a good reply does.
    virtual bool FUN_Bloque_Perdido() const = 0;
    // Clears the last request and reply texts.
    virtual void Limpiar_TX_RX() = 0;
    // Frames sent ("transmitidos") so far.
    virtual std::int32_t FUN_Transmitidos_puerto() const = 0;
    // Replies received ("recibidos") so far.
    virtual std::int32_t FUN_Recibidos_puerto() const = 0;
    // True after ten requests in a row were given up.
    virtual bool FUN_Lost_communication() const = 0;
    // The text of the last exception reply of a slave ("obtiene": gets).
    virtual QString FUN_Obtiene_Exception_Response() const = 0;
    // Clears it.
    virtual void PRO_Limpia_Exception_Response() = 0;
    // The last request, as text ("cadena": string).
    virtual QString FUN_Obtiene_Cadena_Tx() const = 0;
    // The last reply, as text.
    virtual QString FUN_Obtiene_Cadena_Rx() const = 0;
    // The retries of the current request so far.
    virtual std::uint8_t FUN_Obtiene_Retry() const = 0;
    // The retries before a request is given up.
    virtual std::uint8_t FUN_Obtiene_MaxRetries() const = 0;
    // Polls only the blocks of group Grp, from its first block.
    virtual void PRO_Grupo_Modbus_Activo(const QString &Grp) = 0;
    // The group polled.
    virtual QString FUN_Grupo_Modbus_activo() const = 0;
    // True when the last write failed.
    virtual bool FUN_Error_Forzado() const = 0;
    // Clears that failure.
    virtual void PRO_Limpia_Error_Forzado() = 0;
    // The slave number in use, as text.
    virtual QString FUN_RTU() const = 0;
    // Hides ("esconde") the traffic monitor for the tray.
    virtual void Esconde_ModbusMonitor() = 0;
    // Shows the traffic monitor again.
    virtual void Visible_ModbusMonitor() = 0;
    // In tray mode a minimised monitor hides.
    virtual void Minimize_to_tray() = 0;
    // Leaves tray mode ("quita": removes); a monitor hidden for the tray shows minimised.
    virtual void Quita_Minimize_to_tray() = 0;
    // True while the traffic monitor is visible ("estado": state).
    virtual bool FUN_Estado_ModbusMonitor() = 0;
    // Slave, settings text, port, retry limit, reply time-out and poll interval, as texts.
    virtual QStringList ReadSettingsComm() const = 0;
    // The monitor's last placement, in twips.
    virtual std::int32_t FUN_Left_Modbus_Dialog() const = 0;
    virtual std::int32_t FUN_Top_Modbus_Dialog() const = 0;
    virtual std::int32_t FUN_Width_Modbus_Dialog() const = 0;
    virtual std::int32_t FUN_Height_Modbus_Dialog() const = 0;
    // Pauses polling.
    virtual void PRO_Pausa_Comunicacion() = 0;
    // Resumes ("continua") polling where it stood.
    virtual void PRO_Continua_Comunicacion() = 0;
    // The number of poll blocks.
    virtual std::int32_t FUN_Bloques_maximo() const = 0;
    // The block polled now, from 1.
    virtual std::int32_t FUN_Bloque_activo() const = 0;
    // True while a write is pending ("forcing a register").
    virtual bool FUN_Forzando_analoga() const = 0;
    // Resets the retry count of the current request.
    virtual void Limpia_Retry() = 0;

    // The host form's persistence: read when the form loads, written when it is saved.
    virtual void ReadProperties(const PropertyBag &bag) = 0;
    virtual void WriteProperties(PropertyBag &bag) const = 0;

signals:
    // After each request written (TX filled, RX empty) and each reply read (TX empty, RX filled).
    void CadenasTXRX(const QString &TX, const QString &RX);
    // A persisted property was set, so the host's form has changes to save.
    void PropertyChanged(const QString &name);

protected:
    explicit _Varbex(QObject *parent = nullptr) : QObject(parent) {}
};
