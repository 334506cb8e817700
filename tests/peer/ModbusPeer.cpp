/*
 * Wires the peer's parts together behind a pointer to Impl: two pseudo-terminals, a slave on one
 * of them and a relay between them. Each public method passes straight on, to the slave for
 * registers and to the relay for the script, pacing, records, unasked bytes and cutting the line;
 * Crc16 goes to RtuFrame.
 */
#include "ModbusPeer.h"

#include "ModbusSlave.h"
#include "PseudoTerminal.h"
#include "Relay.h"
#include "RtuFrame.h"

// Members are destroyed bottom up: the relay stops before the slave, the slave before its line.
struct ModbusPeer::Impl {
    // The slave and the relay get references to the lines. The lines are declared above them, so
    // they are built first, whatever order this list is written in.
    Impl(int slaveId, int registerCount)
        : slave(slaveLine, slaveId, registerCount), relay(masterLine, slaveLine)
    {
    }

    PseudoTerminal masterLine; // the master under test opens its far end
    PseudoTerminal slaveLine;  // the slave has its far end
    ModbusSlave slave;
    Relay relay;
};

ModbusPeer::ModbusPeer(int slaveId, int registerCount) : impl_(std::make_unique<Impl>(slaveId, registerCount))
{
}

ModbusPeer::~ModbusPeer() = default;

std::string ModbusPeer::MasterDevice() const
{
    return impl_->masterLine.FarPath();
}

void ModbusPeer::Script(std::vector<Step> steps)
{
    impl_->relay.Script(std::move(steps));
}

void ModbusPeer::SetBaudRate(int baud)
{
    impl_->relay.SetBaudRate(baud);
}

void ModbusPeer::SetRegister(int address, std::uint16_t value)
{
    impl_->slave.SetRegister(address, value);
}

std::uint16_t ModbusPeer::Register(int address) const
{
    return impl_->slave.Register(address);
}

std::vector<ModbusPeer::Request> ModbusPeer::Requests() const
{
    return impl_->relay.Requests();
}

std::vector<std::chrono::steady_clock::time_point> ModbusPeer::RepliesEnded() const
{
    return impl_->relay.RepliesEnded();
}

std::size_t ModbusPeer::RequestCount() const
{
    return impl_->relay.RequestCount();
}

// The relay does the waiting; true when `count` requests were recorded before the time-out.
bool ModbusPeer::WaitForRequests(std::size_t count, std::chrono::milliseconds timeout) const
{
    return impl_->relay.WaitForRequests(count, timeout);
}

void ModbusPeer::SendToMaster(const std::vector<std::uint8_t> &bytes)
{
    impl_->relay.SendToMaster(bytes);
}

void ModbusPeer::CutLine()
{
    impl_->relay.CutLine();
}

// Static, so tests can append CRCs to frames they build without a peer.
std::uint16_t ModbusPeer::Crc16(const std::uint8_t *data, std::size_t length)
{
    return RtuFrame::Crc16(data, length);
}
