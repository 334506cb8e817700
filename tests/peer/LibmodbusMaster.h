#pragma once
#include <chrono>
#include <modbus.h>
#include <string>

// libmodbus' own RTU master on the peer's line: the reference the peer is proven against.
class LibmodbusMaster
{
public:
    explicit LibmodbusMaster(const std::string &device, int slaveId = 1,
                             std::chrono::milliseconds timeout = std::chrono::milliseconds(500));
    ~LibmodbusMaster();
    LibmodbusMaster(const LibmodbusMaster &) = delete;
    LibmodbusMaster &operator=(const LibmodbusMaster &) = delete;

    modbus_t *Context() const { return context_; }

private:
    modbus_t *context_;
};
