#pragma once
#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

// Bytes on their way out through a non-blocking descriptor: chunk after chunk, each after its own
// delay, and no faster than a serial line at the set baud rate would carry them (10 bits a byte).
// Byte times follow an absolute schedule, so late wake-ups do not add up to drift.
class PacedWriter
{
public:
    using Clock = std::chrono::steady_clock;
    using Bytes = std::vector<std::uint8_t>;
    struct Chunk {
        Bytes bytes;
        // Counted from the end of the chunk before, or from the moment it is queued behind none.
        Clock::duration delay{};
    };

    void Enqueue(Chunk chunk, Clock::time_point now);
    // 0 writes as fast as the descriptor takes it. May be called from any thread.
    void SetBaudRate(int baud);
    // Writes what is due by `now`; true when the descriptor would block with bytes due.
    bool WriteDue(int fd, Clock::time_point now);
    // When the next byte is due; nullopt when nothing waits.
    std::optional<Clock::time_point> NextDue() const;
    void Clear();

private:
    // Bytes sent back to back at one baud rate from `start`.
    struct Run {
        Clock::time_point start;
        std::uint64_t sent = 0;
    };
    Run NextRun(int baud) const;

    std::deque<Chunk> chunks_;
    std::size_t written_ = 0; // of the first chunk
    Clock::time_point headReadyAt_{};
    Clock::time_point lineFreeAt_{};
    Run run_;
    int runBaud_ = 0;
    std::atomic<int> baud_{0};
};
