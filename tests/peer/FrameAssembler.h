#pragma once
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// Cuts a byte stream into frames: by the length a frame's function fixes, or else by the silence
// after its last byte.
class FrameAssembler
{
public:
    using Clock = std::chrono::steady_clock;
    using Bytes = std::vector<std::uint8_t>;
    using LengthRule = std::optional<std::size_t> (*)(const Bytes &);

    struct Frame {
        Bytes bytes;
        Clock::time_point firstByteAt;
    };

    FrameAssembler(LengthRule lengthRule, Clock::duration silence);

    void Add(const std::uint8_t *data, std::size_t length, Clock::time_point now);
    // The next complete frame, if there is one by `now`.
    std::optional<Frame> Take(Clock::time_point now);
    // When the silence would end the bytes waiting; nullopt when none wait.
    std::optional<Clock::time_point> Deadline() const;

private:
    LengthRule lengthRule_;
    Clock::duration silence_;
    Bytes pending_;
    Clock::time_point firstByteAt_;
    Clock::time_point lastByteAt_;
};
