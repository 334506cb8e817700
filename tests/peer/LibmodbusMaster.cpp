/*
 * Owns one libmodbus RTU context for the object's lifetime. The constructor sets the slave address
 * and both time-outs, then connects; on any failure it throws with libmodbus' error text. The
 * destructor closes and frees the context.
 */
#include "LibmodbusMaster.h"

#include <cerrno>
#include <stdexcept>

namespace
{

void SetTimeout(int (*set)(modbus_t *, uint32_t, uint32_t), modbus_t *context,
                std::chrono::milliseconds timeout)
{
    // Splits the time-out into whole seconds and the microseconds left over, the two values
    // libmodbus takes: 500 ms gives 0 s and 500000 µs.
    const auto microseconds = std::chrono::duration_cast<std::chrono::microseconds>(timeout).count();
    set(context, static_cast<uint32_t>(microseconds / 1'000'000),
        static_cast<uint32_t>(microseconds % 1'000'000));
}

} // namespace

// The same limit for the first byte and between bytes, so that a cut reply also times out promptly.
LibmodbusMaster::LibmodbusMaster(const std::string &device, int slaveId, std::chrono::milliseconds timeout)
    : context_(modbus_new_rtu(device.c_str(), 115200, 'N', 8, 1))
{
    if (!context_)
        throw std::runtime_error(std::string("modbus_new_rtu: ") + modbus_strerror(errno));
    modbus_set_slave(context_, slaveId);
    SetTimeout(modbus_set_response_timeout, context_, timeout);
    SetTimeout(modbus_set_byte_timeout, context_, timeout);
    if (modbus_connect(context_) != 0) {
        const std::string error = modbus_strerror(errno);
        // The destructor never runs for a constructor that throws, so the context is freed here.
        modbus_free(context_);
        throw std::runtime_error("modbus_connect " + device + ": " + error);
    }
}

LibmodbusMaster::~LibmodbusMaster()
{
    modbus_close(context_);
    modbus_free(context_);
}
