#include "PacedWriter.h"

#include <algorithm>
#include <cerrno>
#include <unistd.h>

namespace
{

using Clock = PacedWriter::Clock;
constexpr std::int64_t NanosecondsPerByteAtOneBaud = 10'000'000'000; // 10 bits a byte

// Wide arithmetic: long transfers at high rates overflow 64 bits in nanoseconds times baud.
Clock::duration TimeForBytes(std::uint64_t bytes, int baud)
{
    const auto nanoseconds = static_cast<__int128>(bytes) * NanosecondsPerByteAtOneBaud / baud;
    return std::chrono::duration_cast<Clock::duration>(
        std::chrono::nanoseconds(static_cast<std::int64_t>(nanoseconds)));
}

std::uint64_t BytesInTime(Clock::duration time, int baud)
{
    const auto nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(time).count();
    return static_cast<std::uint64_t>(static_cast<__int128>(nanoseconds) * baud /
                                      NanosecondsPerByteAtOneBaud);
}

} // namespace

void PacedWriter::Enqueue(Chunk chunk, Clock::time_point now)
{
    // An empty chunk would only postpone the next one, which its own delay already does.
    if (chunk.bytes.empty())
        return;
    if (chunks_.empty())
        headReadyAt_ = now + chunk.delay;
    chunks_.push_back(std::move(chunk));
}

void PacedWriter::SetBaudRate(int baud)
{
    baud_ = std::max(baud, 0);
}

PacedWriter::Run PacedWriter::NextRun(int baud) const
{
    if (baud > 0 && baud == runBaud_ && run_.sent > 0 && headReadyAt_ <= lineFreeAt_)
        return run_;
    return {std::max(headReadyAt_, lineFreeAt_), 0};
}

bool PacedWriter::WriteDue(int fd, Clock::time_point now)
{
    while (!chunks_.empty()) {
        const int baud = baud_;
        const Run run = NextRun(baud);
        if (now < run.start)
            return false;
        const Chunk &head = chunks_.front();
        std::size_t due = head.bytes.size() - written_;
        if (baud > 0) {
            const std::uint64_t slotsElapsed = BytesInTime(now - run.start, baud);
            if (slotsElapsed <= run.sent)
                return false;
            due = static_cast<std::size_t>(std::min<std::uint64_t>(due, slotsElapsed - run.sent));
        }
        const ssize_t written = write(fd, head.bytes.data() + written_, due);
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0 && errno != EAGAIN) {
            Clear(); // the line is gone
            return false;
        }
        if (written <= 0)
            return true;
        run_ = {run.start, run.sent + static_cast<std::uint64_t>(written)};
        runBaud_ = baud;
        lineFreeAt_ = baud > 0 ? run_.start + TimeForBytes(run_.sent, baud) : now;
        written_ += static_cast<std::size_t>(written);
        if (static_cast<std::size_t>(written) < due)
            return true;
        if (written_ == head.bytes.size()) {
            chunks_.pop_front();
            written_ = 0;
            if (!chunks_.empty())
                headReadyAt_ = lineFreeAt_ + chunks_.front().delay;
        }
    }
    return false;
}

std::optional<Clock::time_point> PacedWriter::NextDue() const
{
    if (chunks_.empty())
        return std::nullopt;
    const int baud = baud_;
    const Run run = NextRun(baud);
    return baud > 0 ? run.start + TimeForBytes(run.sent + 1, baud) : run.start;
}

void PacedWriter::Clear()
{
    chunks_.clear();
    written_ = 0;
}
