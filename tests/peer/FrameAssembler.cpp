/*
 * Keeps one buffer of bytes not yet framed. Add appends to it and stamps when its first and latest
 * bytes came. Take cuts a frame from its front by the length rule, or else hands over the whole
 * buffer once the line has been silent long enough. Deadline tells the caller when that silence
 * ends, so it knows when to call Take again.
 */
#include "FrameAssembler.h"

FrameAssembler::FrameAssembler(LengthRule lengthRule, Clock::duration silence)
    : lengthRule_(lengthRule), silence_(silence)
{
}

void FrameAssembler::Add(const std::uint8_t *data, std::size_t length, Clock::time_point now)
{
    if (length == 0)
        return;
    // Only a buffer that was empty starts a new first-byte stamp; later reads keep the stamp of
    // the frame already begun.
    if (pending_.empty())
        firstByteAt_ = now;
    pending_.insert(pending_.end(), data, data + length);
    lastByteAt_ = now;
}

std::optional<FrameAssembler::Frame> FrameAssembler::Take(Clock::time_point now)
{
    if (pending_.empty())
        return std::nullopt;
    const std::optional<std::size_t> length = lengthRule_(pending_);
    Frame frame{{}, firstByteAt_};
    if (length && pending_.size() >= *length) {
        const auto end = pending_.begin() + static_cast<std::ptrdiff_t>(*length);
        frame.bytes.assign(pending_.begin(), end);
        pending_.erase(pending_.begin(), end);
        // What follows came with the last read; it is as old as that.
        firstByteAt_ = lastByteAt_;
        return frame;
    }
    // Without a known and complete length, the buffer waits until silence_ has passed since its
    // latest byte.
    if (now - lastByteAt_ < silence_)
        return std::nullopt;
    frame.bytes.swap(pending_);
    return frame;
}

std::optional<FrameAssembler::Clock::time_point> FrameAssembler::Deadline() const
{
    if (pending_.empty())
        return std::nullopt;
    return lastByteAt_ + silence_;
}
