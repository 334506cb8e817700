#pragma once
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The serial test peer: a libmodbus RTU slave behind a pseudo-terminal pair. The master under test
// opens MasterDevice(); a relay thread between the two sides frames each request, records it with
// a time stamp and handles it as the test scripted (pass by default). Holding registers start at
// wire address 0 (register 40001).
class ModbusPeer
{
public:
    enum class Action {
        Pass,       // forward to the slave and its reply back
        Drop,       // swallow the request, no reply
        CutShort,   // forward only the first `bytes` bytes of the reply
        FlipCrcBit, // flip one bit of the reply's CRC
        OtherSlave, // reply as slave `slave` (CRC recomputed)
        Exception,  // answer with exception `code` (1, 2, 3, 6) instead of the slave
        Split,      // send the first `bytes` bytes, wait `gapMs`, then the rest
        Delay,      // send the whole reply after `delayMs`
        Garbage,    // send `bytes` bytes of garbage instead of the reply
    };
    struct Step {
        Action action = Action::Pass;
        int bytes = 0;
        int slave = 0;
        int code = 0;
        int gapMs = 0;
        int delayMs = 0;
    };
    struct Request {
        std::vector<std::uint8_t> bytes;
        std::chrono::steady_clock::time_point at;
    };

    // slaveId: the address the slave answers; registerCount: holding registers 0..count-1.
    explicit ModbusPeer(int slaveId = 1, int registerCount = 10000);
    ~ModbusPeer();
    ModbusPeer(const ModbusPeer &) = delete;
    ModbusPeer &operator=(const ModbusPeer &) = delete;

    // The device path the master opens (a pseudo-terminal).
    std::string MasterDevice() const;

    // Scripts the next requests in order; requests past the script are passed.
    void Script(std::vector<Step> steps);

    // Paces the bytes written to the master at this baud rate (10 bits a byte); 0 = as fast as possible.
    void SetBaudRate(int baud);

    // Register content by wire address.
    void SetRegister(int address, std::uint16_t value);
    std::uint16_t Register(int address) const;

    // Every request seen so far, oldest first.
    std::vector<Request> Requests() const;
    std::size_t RequestCount() const;
    // When the line to the master fell quiet each time, oldest first: as the last byte of a reply
    // was handed over (of replies sent back to back, of the last one), before the master can read it.
    std::vector<std::chrono::steady_clock::time_point> RepliesEnded() const;
    // Blocks (on the calling thread) until `count` requests were seen or the time ran out.
    bool WaitForRequests(std::size_t count, std::chrono::milliseconds timeout) const;

    // Sends bytes to the master unasked (a late or stray reply).
    void SendToMaster(const std::vector<std::uint8_t> &bytes);

    // Closes the master's side of the line for good, as if the adapter were unplugged.
    void CutLine();

    // CRC-16/MODBUS of a frame, low byte first on the wire.
    static std::uint16_t Crc16(const std::uint8_t *data, std::size_t length);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
