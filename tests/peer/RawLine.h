#pragma once
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

// A master's end of the line without any protocol: for bytes a real master would never send.
class RawLine
{
public:
    using Bytes = std::vector<std::uint8_t>;

    explicit RawLine(const std::string &device);
    ~RawLine();
    RawLine(const RawLine &) = delete;
    RawLine &operator=(const RawLine &) = delete;

    // All at once, in one write.
    void Write(const Bytes &bytes);
    // Reads until `count` bytes came or the time ran out.
    Bytes Read(std::size_t count, std::chrono::milliseconds timeout);

private:
    int fd_;
};
