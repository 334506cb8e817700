#pragma once
#include "PseudoTerminal.h"

#include <cstdint>
#include <memory>
#include <modbus.h>
#include <mutex>
#include <thread>

// The libmodbus RTU slave behind the relay, in its own thread, on the far end of its line. It
// answers from holding registers at wire address 0 up.
class ModbusSlave
{
public:
    ModbusSlave(PseudoTerminal &line, int slaveId, int registerCount);
    // Hangs up the line to wake the slave, then joins it.
    ~ModbusSlave();
    ModbusSlave(const ModbusSlave &) = delete;
    ModbusSlave &operator=(const ModbusSlave &) = delete;

    // Throw std::out_of_range for an address outside the registers.
    void SetRegister(int address, std::uint16_t value);
    std::uint16_t Register(int address) const;

private:
    struct ContextDeleter {
        void operator()(modbus_t *context) const;
    };
    struct MappingDeleter {
        void operator()(modbus_mapping_t *mapping) const { modbus_mapping_free(mapping); }
    };

    void Serve();
    std::uint16_t &At(int address) const;

    PseudoTerminal &line_;
    std::unique_ptr<modbus_t, ContextDeleter> context_;
    std::unique_ptr<modbus_mapping_t, MappingDeleter> registers_;
    mutable std::mutex mutex_; // the registers, read and written by modbus_reply
    std::thread thread_;
};
