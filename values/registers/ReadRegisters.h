#pragma once
#include <QList>
#include <cstdint>

// The registers that a transfer read from the controller, as ranges of register numbers. A value
// is rebuilt from the register store only where all of its registers were read: the store holds
// zeros, or values of an earlier connection, for every other register.
class ReadRegisters
{
public:
    void Add(std::int32_t first, std::int32_t last);
    void Clear() { ranges_.clear(); }
    bool Holds(std::int32_t reg) const;
    // Every register from first to last; false for last below first.
    bool HoldsAll(std::int32_t first, std::int32_t last) const;

private:
    struct Range {
        std::int32_t first;
        std::int32_t last;
    };
    QList<Range> ranges_;
};
