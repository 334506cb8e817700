#pragma once
#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <list>
#include <optional>
#include <vector>

// Bytes on their way out through a non-blocking descriptor, no faster than a serial line at the
// set baud rate would carry them (10 bits a byte). Byte times follow an absolute schedule, so late
// wake-ups do not add up to drift. A message goes out chunk by chunk, each after its own delay;
// messages do not wait for each other: the line carries whichever is ready first, so a reply held
// back does not hold back the replies after it.
class PacedWriter
{
public:
    using Clock = std::chrono::steady_clock;
    using Bytes = std::vector<std::uint8_t>;
    struct Chunk {
        Bytes bytes;
        // Counted from the end of the chunk before, or from the moment the message is queued.
        Clock::duration delay{};
    };
    using Message = std::vector<Chunk>;

    void Enqueue(Message message, Clock::time_point now);
    // 0 writes as fast as the descriptor takes it. May be called from any thread.
    void SetBaudRate(int baud);
    // Writes what is due by `now`; true when the descriptor would block with bytes due.
    bool WriteDue(int fd, Clock::time_point now);
    // When the next byte is due; nullopt when nothing waits.
    std::optional<Clock::time_point> NextDue() const;
    void Clear();

private:
    struct Pending {
        std::deque<Chunk> chunks;
        Clock::time_point readyAt; // of its first chunk
    };
    // Bytes sent back to back at one baud rate from `start`.
    struct Run {
        Clock::time_point start;
        std::uint64_t sent = 0;
    };
    std::list<Pending>::const_iterator NextToSend() const;
    Run NextRun(Clock::time_point readyAt, int baud) const;

    std::list<Pending> pending_; // a chunk partly written keeps its message first
    std::size_t written_ = 0;    // of that chunk
    Clock::time_point lineFreeAt_{};
    Run run_;
    int runBaud_ = 0;
    std::atomic<int> baud_{0};
};
