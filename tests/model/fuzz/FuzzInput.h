#pragma once
#include <QByteArray>

#include <cstddef>
#include <cstdint>

// A model fuzz input: a template, then optionally a form feed and a document.
struct FuzzInput {
    QByteArray templateBytes;
    QByteArray documentBytes;
};

inline FuzzInput SplitFuzzInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const qsizetype split = input.indexOf('\f');
    if (split < 0)
        return {input, QByteArray()};
    return {input.left(split), input.mid(split + 1)};
}
