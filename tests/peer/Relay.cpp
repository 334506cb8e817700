/*
 * Runs a thread that polls an eventfd and the master and slave pseudo-terminal ends, cuts each
 * byte stream into frames, and answers each intact request by the next scripted step: it either
 * forwards the request to the slave and shapes the reply, or answers by itself. Callers on other
 * threads leave steps, bytes and a cut under mutex_, then write the eventfd. Under the same mutex
 * the thread records requests and reply end times and signals changed_. The assemblers and writers
 * belong to the thread alone.
 */
#include "Relay.h"

#include "RtuFrame.h"
#include "ScriptedAnswer.h"

#include <algorithm>
#include <cerrno>
#include <poll.h>
#include <sys/eventfd.h>
#include <system_error>
#include <unistd.h>

namespace
{

using Clock = Relay::Clock;

// Longer than any gap inside a frame a program writes at once, far shorter than a time-out.
constexpr auto FrameSilence = std::chrono::milliseconds(5);

// Reads all that is waiting; false when the line failed or hung up.
bool ReadInto(int fd, FrameAssembler &assembler, Clock::time_point now)
{
    std::uint8_t buffer[4096];
    for (;;) {
        // Reads until the descriptor would block and returns true only then (EAGAIN). End of file
        // or any other error returns false, and the caller closes the line. EINTR retries the
        // read.
        const ssize_t count = read(fd, buffer, sizeof buffer);
        if (count > 0)
            assembler.Add(buffer, static_cast<std::size_t>(count), now);
        else if (count < 0 && errno == EINTR)
            continue;
        else
            return count < 0 && errno == EAGAIN;
    }
}

void Earliest(std::optional<Clock::time_point> &deadline, std::optional<Clock::time_point> candidate)
{
    if (candidate && (!deadline || *candidate < *deadline))
        deadline = candidate;
}

timespec TimeUntil(Clock::time_point deadline)
{
    // A deadline already past gives a zero wait, so ppoll returns at once. A deadline 1.5 s ahead
    // gives {1, 500000000}.
    const auto wait = std::max(std::chrono::duration_cast<std::chrono::nanoseconds>(deadline - Clock::now()),
                               std::chrono::nanoseconds::zero());
    return {static_cast<time_t>(wait.count() / 1'000'000'000),
            static_cast<long>(wait.count() % 1'000'000'000)};
}

short Events(bool blocked)
{
    // POLLOUT is asked for only while a write is blocked. A writable pseudo-terminal would
    // otherwise wake the loop on every pass.
    return static_cast<short>(POLLIN | (blocked ? POLLOUT : 0));
}

} // namespace

Relay::Relay(PseudoTerminal &masterLine, PseudoTerminal &slaveLine)
    : masterLine_(masterLine), slaveLine_(slaveLine), fromMaster_(RtuFrame::RequestLength, FrameSilence),
      fromSlave_(RtuFrame::ReplyLength, FrameSilence)
{
    wake_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (wake_ < 0)
        throw std::system_error(errno, std::generic_category(), "eventfd");
    thread_ = std::thread(&Relay::Run, this);
}

Relay::~Relay()
{
    {
        std::lock_guard lock(mutex_);
        // TakeCommands sees the flag after the wake. join waits for Run to return, and only then
        // is the eventfd closed.
        stopAsked_ = true;
    }
    Wake();
    thread_.join();
    close(wake_);
}

void Relay::Script(std::vector<ModbusPeer::Step> steps)
{
    std::lock_guard lock(mutex_);
    script_.assign(steps.begin(), steps.end());
}

void Relay::SetBaudRate(int baud)
{
    toMaster_.SetBaudRate(baud);
    Wake();
}

std::vector<ModbusPeer::Request> Relay::Requests() const
{
    std::lock_guard lock(mutex_);
    return requests_;
}

std::vector<Clock::time_point> Relay::RepliesEnded() const
{
    std::lock_guard lock(mutex_);
    return repliesEnded_;
}

std::size_t Relay::RequestCount() const
{
    std::lock_guard lock(mutex_);
    return requests_.size();
}

bool Relay::WaitForRequests(std::size_t count, std::chrono::milliseconds timeout) const
{
    std::unique_lock lock(mutex_);
    // Returns true once at least count requests were recorded, and false when the timeout passed
    // first. HandleRequest notifies after each recorded frame.
    return changed_.wait_for(lock, timeout, [&] { return requests_.size() >= count; });
}

void Relay::SendToMaster(Bytes bytes)
{
    {
        std::lock_guard lock(mutex_);
        unasked_.push_back(std::move(bytes));
    }
    Wake();
}

void Relay::CutLine()
{
    std::unique_lock lock(mutex_);
    cutAsked_ = true;
    Wake();
    // Blocks until the relay thread has closed the master line. A second call returns at once,
    // because lineCut_ stays true.
    changed_.wait(lock, [&] { return lineCut_; });
}

void Relay::Wake()
{
    const std::uint64_t one = 1;
    // Fails only when the counter is saturated, and then the relay is woken anyway.
    [[maybe_unused]] const ssize_t written = write(wake_, &one, sizeof one);
}

void Relay::Run()
{
    for (;;) {
        pollfd fds[] = {{wake_, POLLIN, 0},
                        {masterLine_.NearFd(), Events(toMasterBlocked_), 0},
                        {slaveLine_.NearFd(), Events(toSlaveBlocked_), 0}};
        const std::optional<Clock::time_point> deadline = NextDeadline();
        timespec timeout{};
        if (deadline)
            timeout = TimeUntil(*deadline);
        if (ppoll(fds, std::size(fds), deadline ? &timeout : nullptr, nullptr) < 0 && errno != EINTR)
            throw std::system_error(errno, std::generic_category(), "ppoll");
        std::uint64_t wakeCount = 0;
        // Draining the counter keeps the next ppoll from returning at once. The eventfd is
        // non-blocking, so this returns immediately when nothing was written.
        [[maybe_unused]] const ssize_t drained = read(wake_, &wakeCount, sizeof wakeCount);

        Clock::time_point now = Clock::now();
        // Commands go first, so a cut takes effect before any bytes are read from or written to
        // the master line.
        if (!TakeCommands(now))
            return;
        // A line cut just now must not be read through its stale descriptor.
        if (fds[1].revents && masterLine_.NearFd() >= 0 && !ReadInto(masterLine_.NearFd(), fromMaster_, now))
            masterLine_.Close();
        if (fds[2].revents && slaveLine_.NearFd() >= 0 && !ReadInto(slaveLine_.NearFd(), fromSlave_, now))
            slaveLine_.Close();

        now = Clock::now();
        while (std::optional<FrameAssembler::Frame> request = fromMaster_.Take(now))
            HandleRequest(std::move(*request), now);
        while (std::optional<FrameAssembler::Frame> reply = fromSlave_.Take(now))
            HandleReply(std::move(*reply), now);
        // WriteDue's result marks the line as not taking more bytes. That adds POLLOUT on the next
        // pass and leaves that writer's deadline out of NextDeadline.
        if (slaveLine_.NearFd() >= 0)
            toSlaveBlocked_ = toSlave_.WriteDue(slaveLine_.NearFd(), now);
        if (masterLine_.NearFd() >= 0) {
            const bool sending = toMaster_.NextDue().has_value();
            // Taken before the write: the master may read the bytes before this thread runs again,
            // so a pause measured from here is never shorter than the one the master kept.
            const Clock::time_point writing = Clock::now();
            toMasterBlocked_ = toMaster_.WriteDue(masterLine_.NearFd(), now);
            // Something was due before this write and nothing is due after it, so the reply's last
            // part just went out and its time is recorded.
            if (sending && !toMaster_.NextDue()) {
                std::lock_guard lock(mutex_);
                repliesEnded_.push_back(writing);
            }
        }
    }
}

bool Relay::TakeCommands(Clock::time_point now)
{
    std::vector<Bytes> unasked;
    bool cut = false;
    {
        std::lock_guard lock(mutex_);
        if (stopAsked_)
            return false;
        unasked.swap(unasked_);
        // The cut is carried out only once; later requests find lineCut_ already set.
        cut = cutAsked_ && !lineCut_;
    }
    // These bytes are queued outside the lock. QueueForMaster drops them once the master line is
    // closed.
    for (Bytes &bytes : unasked)
        QueueForMaster({{std::move(bytes)}}, now);
    if (cut) {
        masterLine_.Close();
        toMaster_.Clear();
        {
            std::lock_guard lock(mutex_);
            lineCut_ = true;
        }
        changed_.notify_all();
    }
    return true;
}

void Relay::HandleRequest(FrameAssembler::Frame frame, Clock::time_point now)
{
    const bool intact = RtuFrame::HasValidCrc(frame.bytes);
    ModbusPeer::Step step;
    {
        std::lock_guard lock(mutex_);
        // Each frame is recorded, damaged or not, with the time of its first byte. A step is taken
        // only for an intact frame while steps remain; otherwise step stays default-constructed.
        requests_.push_back({frame.bytes, frame.firstByteAt});
        if (intact && !script_.empty()) {
            step = script_.front();
            script_.pop_front();
        }
    }
    changed_.notify_all();
    // A slave ignores a damaged request; so does the relay, and it keeps the step for the next one.
    if (!intact)
        return;
    if (ScriptedAnswer::UsesSlave(step.action)) {
        // A request the slave left unanswered (another address, a broadcast) gives up its step here.
        awaitingReply_ = step;
        toSlave_.Enqueue({{std::move(frame.bytes)}}, now);
    } else {
        QueueForMaster(ScriptedAnswer::Instead(step, frame.bytes), now);
    }
}

void Relay::HandleReply(FrameAssembler::Frame frame, Clock::time_point now)
{
    // A reply that no forwarded request is waiting for is shaped by a default-constructed step.
    const ModbusPeer::Step step = awaitingReply_.value_or(ModbusPeer::Step{});
    awaitingReply_.reset();
    QueueForMaster(ScriptedAnswer::Shaped(step, std::move(frame.bytes)), now);
}

void Relay::QueueForMaster(PacedWriter::Message message, Clock::time_point now)
{
    if (masterLine_.NearFd() >= 0)
        toMaster_.Enqueue(std::move(message), now);
}

std::optional<Clock::time_point> Relay::NextDeadline() const
{
    // Without any deadline, this returns nullopt, and Run then waits on the descriptors with no
    // timeout.
    std::optional<Clock::time_point> deadline = fromMaster_.Deadline();
    Earliest(deadline, fromSlave_.Deadline());
    // A blocked or closed line has nothing due until it can take bytes again.
    if (!toMasterBlocked_ && masterLine_.NearFd() >= 0)
        Earliest(deadline, toMaster_.NextDue());
    if (!toSlaveBlocked_ && slaveLine_.NearFd() >= 0)
        Earliest(deadline, toSlave_.NextDue());
    return deadline;
}
