#pragma once
#include "FrameAssembler.h"
#include "ModbusPeer.h"
#include "PacedWriter.h"
#include "PseudoTerminal.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

// The relay between the master's line and the slave's line, in its own thread: it frames each
// request from the master, records it and handles it by the next scripted step. It waits on the
// descriptors only, so it answers as soon as bytes arrive.
class Relay
{
public:
    using Bytes = PacedWriter::Bytes;
    using Clock = PacedWriter::Clock;

    Relay(PseudoTerminal &masterLine, PseudoTerminal &slaveLine);
    ~Relay();
    Relay(const Relay &) = delete;
    Relay &operator=(const Relay &) = delete;

    // Thread-safe; see ModbusPeer.
    void Script(std::vector<ModbusPeer::Step> steps);
    void SetBaudRate(int baud);
    std::vector<ModbusPeer::Request> Requests() const;
    std::size_t RequestCount() const;
    std::vector<Clock::time_point> RepliesEnded() const;
    bool WaitForRequests(std::size_t count, std::chrono::milliseconds timeout) const;
    void SendToMaster(Bytes bytes);
    void CutLine();

private:
    void Run();
    void Wake();
    // False once the relay is asked to stop.
    bool TakeCommands(Clock::time_point now);
    void HandleRequest(FrameAssembler::Frame frame, Clock::time_point now);
    void HandleReply(FrameAssembler::Frame frame, Clock::time_point now);
    void QueueForMaster(PacedWriter::Message message, Clock::time_point now);
    std::optional<Clock::time_point> NextDeadline() const;

    PseudoTerminal &masterLine_;
    PseudoTerminal &slaveLine_;
    int wake_ = -1; // eventfd that breaks the relay out of its wait

    // Shared with the callers' threads.
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::deque<ModbusPeer::Step> script_;
    std::vector<ModbusPeer::Request> requests_;
    std::vector<Clock::time_point> repliesEnded_;
    std::vector<Bytes> unasked_;
    bool cutAsked_ = false;
    bool lineCut_ = false;
    bool stopAsked_ = false;

    // The relay thread's own.
    FrameAssembler fromMaster_;
    FrameAssembler fromSlave_;
    PacedWriter toMaster_;
    PacedWriter toSlave_;
    bool toMasterBlocked_ = false;
    bool toSlaveBlocked_ = false;
    std::optional<ModbusPeer::Step> awaitingReply_;

    std::thread thread_; // last, so that it starts when everything above exists
};
