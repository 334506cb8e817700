/*
 * Holds queued messages, each a list of chunks, with the time its first chunk is ready. WriteDue
 * picks the earliest ready message, or stays on the one whose chunk is partly written. It then
 * works out from the current run's start and the baud rate how many byte slots have passed, and
 * writes only those not yet used. NextDue tells the caller when the next slot opens. A run lasts
 * while bytes follow each other back to back at one baud rate, so its schedule counts from the
 * run's start and not from each wake-up.
 */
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

// Rounds down, so a byte counts only once its whole slot has passed: 2 ms at 9600 baud gives 1.92,
// which is 1 byte.
std::uint64_t BytesInTime(Clock::duration time, int baud)
{
    const auto nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(time).count();
    return static_cast<std::uint64_t>(static_cast<__int128>(nanoseconds) * baud /
                                      NanosecondsPerByteAtOneBaud);
}

} // namespace

void PacedWriter::Enqueue(Message message, Clock::time_point now)
{
    // An empty chunk only passes its delay on to the next one.
    Pending queued;
    Clock::duration carried{};
    for (Chunk &chunk : message) {
        carried += chunk.delay;
        if (chunk.bytes.empty())
            continue;
        // Example: an empty chunk with a 10 ms delay followed by a 5 ms chunk becomes one chunk
        // due 15 ms after the one before.
        chunk.delay = carried;
        carried = {};
        queued.chunks.push_back(std::move(chunk));
    }
    if (queued.chunks.empty())
        return;
    queued.readyAt = now + queued.chunks.front().delay;
    pending_.push_back(std::move(queued));
}

void PacedWriter::SetBaudRate(int baud)
{
    baud_ = std::max(baud, 0);
}

std::list<PacedWriter::Pending>::const_iterator PacedWriter::NextToSend() const
{
    // A partly written chunk must be finished before any other message, or the bytes of the two
    // would interleave on the line.
    if (written_ > 0)
        return pending_.begin();
    // The earliest ready; of equals, the first queued.
    return std::min_element(pending_.begin(), pending_.end(),
                            [](const Pending &a, const Pending &b) { return a.readyAt < b.readyAt; });
}

PacedWriter::Run PacedWriter::NextRun(Clock::time_point readyAt, int baud) const
{
    // Continues the run only at the same nonzero baud rate and while the line is still busy with
    // it. Otherwise a new run starts once the message is ready and the line free.
    if (baud > 0 && baud == runBaud_ && run_.sent > 0 && readyAt <= lineFreeAt_)
        return run_;
    return {std::max(readyAt, lineFreeAt_), 0};
}

bool PacedWriter::WriteDue(int fd, Clock::time_point now)
{
    while (!pending_.empty()) {
        const auto next = NextToSend();
        const int baud = baud_;
        const Run run = NextRun(next->readyAt, baud);
        if (now < run.start)
            return false;
        const Bytes &bytes = next->chunks.front().bytes;
        // Without pacing, the whole rest of the chunk is offered at once.
        std::size_t due = bytes.size() - written_;
        if (baud > 0) {
            const std::uint64_t slotsElapsed = BytesInTime(now - run.start, baud);
            // Every slot up to now is used; the next byte waits for its own slot.
            if (slotsElapsed <= run.sent)
                return false;
            due = static_cast<std::size_t>(std::min<std::uint64_t>(due, slotsElapsed - run.sent));
        }
        const ssize_t written = write(fd, bytes.data() + written_, due);
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0 && errno != EAGAIN) {
            Clear(); // the line is gone
            return false;
        }
        if (written <= 0)
            return true;
        // Moves the message being written to the front, where NextToSend looks while written_ is
        // nonzero.
        pending_.splice(pending_.begin(), pending_, next);
        run_ = {run.start, run.sent + static_cast<std::uint64_t>(written)};
        runBaud_ = baud;
        // Without pacing the line counts as free at once, so the next run starts from now.
        lineFreeAt_ = baud > 0 ? run_.start + TimeForBytes(run_.sent, baud) : now;
        written_ += static_cast<std::size_t>(written);
        if (written_ == bytes.size()) {
            Pending &sent = pending_.front();
            sent.chunks.pop_front();
            written_ = 0;
            // The next chunk of this message is timed from the end of the one just sent, which is
            // how its delay is defined.
            if (sent.chunks.empty())
                pending_.pop_front();
            else
                sent.readyAt = lineFreeAt_ + sent.chunks.front().delay;
        }
        // A short write means the descriptor is full, so the caller waits until it can take more.
        if (static_cast<std::size_t>(written) < due)
            return true;
    }
    return false;
}

std::optional<Clock::time_point> PacedWriter::NextDue() const
{
    if (pending_.empty())
        return std::nullopt;
    const int baud = baud_;
    const Run run = NextRun(NextToSend()->readyAt, baud);
    // The next byte is due once sent + 1 byte times have passed since the run's start: at 9600
    // baud with 3 bytes sent, that is about 4.17 ms after the start.
    return baud > 0 ? run.start + TimeForBytes(run.sent + 1, baud) : run.start;
}

void PacedWriter::Clear()
{
    pending_.clear();
    written_ = 0;
}
