/*
 * Implements the control. Each interface member forwards to this instance's ModbusMaster, to the
 * shared state from declara(), or to the static ControlWindows functions. The constructor relays
 * the engine's CadenasTXRX signal as the control's own and runs Initialize. A file-wide count of
 * live instances backs InstanceCount. The setters of the four persisted properties emit
 * PropertyChanged with the property's name, and ReadProperties and WriteProperties move the same
 * names to and from the host's PropertyBag with their defaults.
 */
#include "modbusmaster/Varbex.h"
#include "modbusmaster/engine/Declara.h"
#include "modbusmaster/engine/Define_Analogas.h"
#include "modbusmaster/windows/ControlWindows.h"
#include "runtime/Windows1252.h"
#include <algorithm>

namespace
{

const QString CreditsText =
    QStringLiteral("Varbex Modbus RTU master control, version 1.0 of 14 December 2026, by Halvane");
// These names serve both as the bag keys and as the names PropertyChanged carries.
const QString NumPortProperty = QStringLiteral("NumPort");
const QString SettingsCommProperty = QStringLiteral("SettingsComm");
const QString CreditsProperty = QStringLiteral("Credits");
const QString RTUProperty = QStringLiteral("RTU");
// The defaults go to the bag on both read and write, so the bag may leave out a value equal to its
// default.
constexpr std::uint8_t DefaultNumPort = 1;
const QString DefaultSettingsComm = QStringLiteral("9600,n,8,1");
constexpr std::uint8_t DefaultRTU = 1;

// Counts the live Varbex objects: the constructor raises it and the destructor lowers it.
int instances = 0;

std::uint8_t ByteValue(const QVariant &value)
{
    // Clamps before narrowing, so 300 becomes 255 and -1 becomes 0 instead of wrapping. A value
    // that is not a number reads as 0.
    return static_cast<std::uint8_t>(std::clamp(value.toInt(), 0, 255));
}

} // namespace

Varbex::Varbex(QObject *parent) : _Varbex(parent)
{
    ++instances;
    // Signal to signal: the control re-emits every CadenasTXRX of the engine for the host.
    connect(&engine_, &ModbusMaster::CadenasTXRX, this, &_Varbex::CadenasTXRX);
    Initialize();
}

Varbex::~Varbex()
{
    --instances;
}

int Varbex::InstanceCount()
{
    return instances;
}

// A new instance resets the flags it shares with every other instance, loads the monitor window
// (hidden, its grid emptied), probes the ports and applies the stored serial-link settings. Counters, the
// online and pause flags, the group, the store and the table's entries stay as they are.
void Varbex::Initialize()
{
    // Every instance works on this one Declara, so creating a second control resets flags such as
    // Comunicacion_Activa even while the first one may still be polling.
    Declara &state = declara();
    state.Comunicacion_Activa = false;
    state.Forzando_Analoga = false;
    state.Muestra_Pausa = false;
    state.Monitor_Detenido = false;
    // Both block counts go to 0, which leaves no block of the cycle.
    state.Bloques.Limpia_Bloques();
    // From here on FUN_Obtiene_MaxRetries and FUN_Obtiene_Retry report 0 until the engine changes
    // them.
    state.Max_Retries = 0;
    state.Retry_Actual = 0;
    state.counters.Errores_CRC = 0;
    state.Errores_Consecutivos = 0;
    state.Bloque_Perdido = false;
    state.Monitor_Abierto = false;
    state.SerialLink_Abierto = false;
    state.Minimizado_Tray = false;
    state.Reabrir_Puerto = false;
    ControlWindows::LoadMonitor();
    engine_.PRO_Detecta_Puertos();
    engine_.PRO_Lee_SerLink();
}

// --- Persisted properties -------------------------------------------------------------------------

std::uint8_t Varbex::NumPort() const
{
    // The port's number, clamped to a byte, so a number above 255 reads as 255.
    return static_cast<std::uint8_t>(std::clamp(engine_.comm2().PortNumber(), 0, 255));
}

std::uint8_t Varbex::RTU() const
{
    return declara().RTU;
}

QString Varbex::Credits() const
{
    return CreditsText;
}

void Varbex::setCredits(const QString &)
{
    emit PropertyChanged(CreditsProperty);
}

// An open port keeps its number.
void Varbex::setNumPort(std::uint8_t numPort)
{
    if (!engine_.comm2().PortOpen())
        engine_.comm2().setPortNumber(numPort);
    // Emitted even when an open port kept its number, so the host's form is marked changed in
    // either case.
    emit PropertyChanged(NumPortProperty);
}

void Varbex::setRTU(std::uint8_t rtu)
{
    declara().RTU = rtu;
    emit PropertyChanged(RTUProperty);
}

QString Varbex::SettingsComm() const
{
    return engine_.comm2().Settings();
}

// A settings text the port cannot take leaves the current one.
void Varbex::setSettingsComm(const QString &settings)
{
    try {
        engine_.comm2().setSettings(settings);
    } catch (const CommPortError &) {
    }
    // Also emitted when the port refused the text.
    emit PropertyChanged(SettingsCommProperty);
}

void Varbex::ReadProperties(const PropertyBag &bag)
{
    CommPort &port = engine_.comm2();
    // Follows the same rule as setNumPort. Loading emits no PropertyChanged, so a freshly loaded
    // form has nothing new to save.
    if (!port.PortOpen())
        port.setPortNumber(ByteValue(bag.ReadProperty(NumPortProperty, DefaultNumPort)));
    try {
        // A stored text that the port refuses is ignored, and the port keeps its current settings.
        port.setSettings(bag.ReadProperty(SettingsCommProperty, DefaultSettingsComm).toString());
    } catch (const CommPortError &) {
    }
    // Bag values pass through ByteValue, so a stored 300 loads as 255.
    declara().RTU = ByteValue(bag.ReadProperty(RTUProperty, DefaultRTU));
}

void Varbex::WriteProperties(PropertyBag &bag) const
{
    bag.WriteProperty(NumPortProperty, NumPort(), DefaultNumPort);
    bag.WriteProperty(SettingsCommProperty, SettingsComm(), DefaultSettingsComm);
    // Written with itself as the default, so a bag may leave it out. ReadProperties never reads it
    // back.
    bag.WriteProperty(CreditsProperty, CreditsText, CreditsText);
    bag.WriteProperty(RTUProperty, RTU(), DefaultRTU);
}

// --- Port and timing ------------------------------------------------------------------------------

void Varbex::FUN_Abre_Puerto(std::int16_t num_p, const QString &cad_set)
{
    engine_.FUN_Abre_Puerto(num_p, cad_set);
}

void Varbex::FUN_Define_Timers(std::int32_t TMR_Entre_Bloques, std::int32_t TIM_Out)
{
    engine_.FUN_Define_Timers(TMR_Entre_Bloques, TIM_Out);
}

std::int32_t Varbex::FUN_Valor_timer_entre_bloques() const
{
    // The pause between blocks comes from the engine's poll interval.
    return engine_.PollInterval();
}

void Varbex::PRO_Define_retries(std::uint8_t ret)
{
    engine_.PRO_Define_retries(ret);
}

void Varbex::FUN_Cierra_Puerto()
{
    engine_.FUN_Cierra_Puerto();
}

void Varbex::Salida_puerto(std::uint8_t valor)
{
    // The byte is wrapped in a one-byte array so it goes through the same engine call that
    // Salida_puerto_1 uses.
    engine_.Salida_puerto_1(QByteArray(1, static_cast<char>(valor)));
}

void Varbex::Salida_puerto_1(const QString &valor)
{
    // The text becomes Windows-1252 bytes before the engine sends it.
    engine_.Salida_puerto_1(ToWindows1252(valor));
}

// --- Forced writes and the store ------------------------------------------------------------------

void Varbex::Forza_Single_Analoga(std::int32_t un, std::int32_t direc, std::int32_t valor)
{
    // Unlike Forza_Single_Analoga_1, this call passes the slave number un on to the engine.
    engine_.Forza_Single_Analoga(un, direc, valor);
}

// The configured slave is written, whatever un says.
void Varbex::Forza_Single_Analoga_1(std::int32_t, std::int32_t direc, std::int32_t valor)
{
    engine_.Forza_Single_Analoga_1(direc, valor);
}

void Varbex::Forza_Multiple_Analoga_1(std::int32_t un, std::int32_t direc,
                                      const QVector<std::int32_t> &arrdat)
{
    engine_.Forza_Multiple_Analoga_1(un, direc, arrdat);
}

std::int32_t Varbex::Valor_analoga(std::int32_t, std::int32_t direc, bool signed_value) const
{
    // uni is not used. The value comes from the shared store, and the flag chooses a signed or
    // unsigned reading.
    return declara().Analogas.Valor_analoga(direc, signed_value);
}

// --- Windows --------------------------------------------------------------------------------------

void Varbex::Muestra()
{
    // Window calls go to the static ControlWindows functions, which all instances share.
    ControlWindows::Muestra();
}

bool Varbex::FUN_monitor() const
{
    // Reads the Monitor_Abierto flag, which Initialize clears.
    return declara().Monitor_Abierto;
}

void Varbex::DLG_Modbus_monitor(std::int32_t lef, std::int32_t top1, std::int32_t wid, std::int32_t hei)
{
    ControlWindows::DLG_Modbus_monitor(lef, top1, wid, hei);
}

void Varbex::DLG_Serial_Link(bool ventana_modal)
{
    ControlWindows::DLG_Serial_Link(ventana_modal);
}

void Varbex::Cierra_Modbus_Monitor()
{
    ControlWindows::Cierra_Modbus_Monitor();
}

void Varbex::Esconde_ModbusMonitor()
{
    ControlWindows::Esconde_ModbusMonitor();
}

void Varbex::Visible_ModbusMonitor()
{
    ControlWindows::Visible_ModbusMonitor();
}

void Varbex::Minimize_to_tray()
{
    ControlWindows::Minimize_to_tray();
}

void Varbex::Quita_Minimize_to_tray()
{
    ControlWindows::Quita_Minimize_to_tray();
}

bool Varbex::FUN_Estado_ModbusMonitor()
{
    return ControlWindows::FUN_Estado_ModbusMonitor();
}

std::int32_t Varbex::FUN_Left_Modbus_Dialog() const
{
    return declara().Left_Modbus_Dialog;
}

std::int32_t Varbex::FUN_Top_Modbus_Dialog() const
{
    return declara().Top_Modbus_Dialog;
}

std::int32_t Varbex::FUN_Width_Modbus_Dialog() const
{
    return declara().Width_Modbus_Dialog;
}

std::int32_t Varbex::FUN_Height_Modbus_Dialog() const
{
    return declara().Height_Modbus_Dialog;
}

void Varbex::Define_Analogas(std::int32_t offset_analogas, std::int32_t numero_de_analogas,
                             std::int32_t bloquesde, bool inicializar, std::int32_t Num_RTU)
{
    // The free function receives both the store and the block table, so sizing the store and
    // cutting it into blocks act on the same shared state.
    Declara &state = declara();
    ::Define_Analogas(state.Analogas, state.Bloques, offset_analogas, numero_de_analogas, bloquesde,
                      inicializar, Num_RTU);
}

void Varbex::Define_DB_Analogas(std::int32_t offset_analogs, std::int32_t numero_de_analogas,
                                bool inicializar, std::int32_t)
{
    // The slave number is not used, and only the store is resized.
    declara().Analogas.Define_DB_Analogas(offset_analogs, numero_de_analogas, inicializar);
}

void Varbex::Limpia_Bloques()
{
    declara().Bloques.Limpia_Bloques();
}

void Varbex::Inicializa_Contador_Bloques()
{
    declara().Bloques.Inicializa_Contador_Bloques();
}

void Varbex::Agrega_Bloque_Analogas(std::int32_t inicio, std::int32_t final, bool,
                                    const QString &comunic_grupo, std::int32_t Num_RTU)
{
    // The inicializar flag is dropped, while the slave number goes to the block.
    declara().Bloques.Agrega_Bloque_Analogas(inicio, final, comunic_grupo, Num_RTU);
}

// --- Polling --------------------------------------------------------------------------------------

void Varbex::Activa_comunicacion()
{
    engine_.Activa_comunicacion();
}

void Varbex::Desactiva_comunicacion()
{
    engine_.Desactiva_comunicacion();
}

void Varbex::PRO_online()
{
    engine_.PRO_online();
}

void Varbex::PRO_offline()
{
    engine_.PRO_offline();
}

bool Varbex::FUN_Bloque_Perdido() const
{
    return declara().Bloque_Perdido;
}

void Varbex::Limpiar_TX_RX()
{
    engine_.Limpiar_TX_RX();
}

std::int32_t Varbex::FUN_Transmitidos_puerto() const
{
    // Counters are read straight from the shared state, so every instance reports the same totals.
    return declara().counters.Transmitidos_puerto;
}

std::int32_t Varbex::FUN_Recibidos_puerto() const
{
    return declara().counters.Recibidos_puerto;
}

bool Varbex::FUN_Lost_communication() const
{
    return declara().Lost_Communication;
}

QString Varbex::FUN_Obtiene_Exception_Response() const
{
    // These texts come from the engine, not from the shared state.
    return engine_.Exception_Response();
}

void Varbex::PRO_Limpia_Exception_Response()
{
    engine_.PRO_Limpia_Exception_Response();
}

QString Varbex::FUN_Obtiene_Cadena_Tx() const
{
    return engine_.Cadena_Tx();
}

QString Varbex::FUN_Obtiene_Cadena_Rx() const
{
    return engine_.Cadena_Rx();
}

std::uint8_t Varbex::FUN_Obtiene_Retry() const
{
    return declara().Retry_Actual;
}

std::uint8_t Varbex::FUN_Obtiene_MaxRetries() const
{
    return declara().Max_Retries;
}

void Varbex::PRO_Grupo_Modbus_Activo(const QString &Grp)
{
    declara().Bloques.PRO_Grupo_Modbus_Activo(Grp);
}

QString Varbex::FUN_Grupo_Modbus_activo() const
{
    return declara().Bloques.Grupo_Activo();
}

bool Varbex::FUN_Error_Forzado() const
{
    return declara().Error_Forzado;
}

// Clearing goes through the engine, even though the flag is read from the shared state.
void Varbex::PRO_Limpia_Error_Forzado()
{
    engine_.PRO_Limpia_Error_Forzado();
}

QString Varbex::FUN_RTU() const
{
    // Reads RTU_Actual, a field separate from the RTU property that RTU() returns.
    return QString::number(declara().RTU_Actual);
}

QStringList Varbex::ReadSettingsComm() const
{
    const Declara &state = declara();
    // The slave, settings and port come from RTU_Actual, Settings_Actual and Puerto_Actual in the
    // shared state, not from the port or the persisted properties, so they can differ from
    // SettingsComm() and NumPort().
    return {QString::number(state.RTU_Actual),          state.Settings_Actual,
            QString::number(state.Puerto_Actual),       QString::number(state.Max_Retries),
            QString::number(engine_.TimeOutInterval()), QString::number(engine_.PollInterval())};
}

void Varbex::PRO_Pausa_Comunicacion()
{
    engine_.PRO_Pausa_Comunicacion();
}

void Varbex::PRO_Continua_Comunicacion()
{
    engine_.PRO_Continua_Comunicacion();
}

std::int32_t Varbex::FUN_Bloques_maximo() const
{
    // Read from the shared block table, which Initialize empties.
    return declara().Bloques.Bloques_Maximo();
}

std::int32_t Varbex::FUN_Bloque_activo() const
{
    return declara().Bloques.Bloque_Activo();
}

bool Varbex::FUN_Forzando_analoga() const
{
    return declara().Forzando_Analoga;
}

void Varbex::Limpia_Retry()
{
    engine_.Limpia_Retry();
}
