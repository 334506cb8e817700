/*
 * Runs a libmodbus RTU slave on the far end of a pseudo-terminal. The constructor checks the
 * register count, builds the context and a holding-register mapping, connects, and then starts the
 * Serve thread. Serve answers each received request under the mutex that SetRegister and Register
 * also take. The destructor closes the line so that Serve's read fails with a hang-up, which lets
 * the thread be joined.
 */
#include "ModbusSlave.h"

#include <cerrno>
#include <stdexcept>
#include <string>

namespace
{

constexpr int LineBaudRate = 115200; // a pseudo-terminal ignores it; pacing is the relay's job
constexpr int MaxRegisterCount = 65536;

[[noreturn]] void ThrowModbusError(const std::string &what)
{
    throw std::runtime_error(what + ": " + modbus_strerror(errno));
}

// Read failures after the line hung up; anything else (a damaged frame, a byte time-out) is noise
// the slave waits past.
bool LineGone(int error)
{
    return error == ECONNRESET || error == EIO || error == EBADF;
}

} // namespace

void ModbusSlave::ContextDeleter::operator()(modbus_t *context) const
{
    modbus_close(context);
    modbus_free(context);
}

ModbusSlave::ModbusSlave(PseudoTerminal &line, int slaveId, int registerCount) : line_(line)
{
    // Wire addresses are 16 bits wide, so 65536 registers cover all of them; a count below 1 is
    // refused as well.
    if (registerCount < 1 || registerCount > MaxRegisterCount)
        throw std::invalid_argument("register count out of range: " + std::to_string(registerCount));
    context_.reset(modbus_new_rtu(line.FarPath().c_str(), LineBaudRate, 'N', 8, 1));
    if (!context_)
        ThrowModbusError("modbus_new_rtu");
    if (modbus_set_slave(context_.get(), slaveId) != 0)
        ThrowModbusError("modbus_set_slave " + std::to_string(slaveId));
    registers_.reset(modbus_mapping_new(0, 0, registerCount, 0));
    if (!registers_)
        ThrowModbusError("modbus_mapping_new");
    if (modbus_connect(context_.get()) != 0)
        ThrowModbusError("modbus_connect " + line.FarPath());
    // Started last, so Serve never runs on a context or mapping that is only half built.
    thread_ = std::thread(&ModbusSlave::Serve, this);
}

ModbusSlave::~ModbusSlave()
{
    line_.Close();
    thread_.join();
}

void ModbusSlave::Serve()
{
    std::uint8_t request[MODBUS_RTU_MAX_ADU_LENGTH];
    for (;;) {
        // A zero length leaves nothing to answer, and a failure that is only noise loops again;
        // only a hung-up line ends the thread.
        const int length = modbus_receive(context_.get(), request);
        if (length > 0) {
            std::lock_guard lock(mutex_);
            modbus_reply(context_.get(), request, length, registers_.get());
        } else if (length < 0 && LineGone(errno)) {
            return;
        }
    }
}

std::uint16_t &ModbusSlave::At(int address) const
{
    // nb_registers is the count the mapping was made with, so valid addresses run from 0 to count
    // - 1. Callers hold mutex_; At itself does not lock.
    if (address < 0 || address >= registers_->nb_registers)
        throw std::out_of_range("no holding register at address " + std::to_string(address));
    return registers_->tab_registers[address];
}

void ModbusSlave::SetRegister(int address, std::uint16_t value)
{
    std::lock_guard lock(mutex_);
    At(address) = value;
}

std::uint16_t ModbusSlave::Register(int address) const
{
    std::lock_guard lock(mutex_);
    return At(address);
}
