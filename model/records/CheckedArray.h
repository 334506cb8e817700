#pragma once
#include "model/records/SubscriptOutOfRange.h"
#include <vector>

// A dynamic array with lower bound 0 and a checked upper bound, the way the model's lists are
// kept: absent until first sized, every new element empty, and every access checked. Sized, it
// has at least element 0, so an empty container is an absent array. Elements may be kept in an
// implicitly shared container, which copies them only when a copy is changed.
template <typename T, typename Elements = std::vector<T>> class CheckedArray
{
public:
    bool IsAllocated() const { return !elements.empty(); }
    long long UBound() const
    {
        if (elements.empty())
            throw SubscriptOutOfRange();
        return static_cast<long long>(elements.size()) - 1;
    }

    // Sizes the array anew to bounds 0 to upper, every element empty.
    void Redim(long long upper)
    {
        CheckUpper(upper);
        elements.clear();
        elements.resize(static_cast<std::size_t>(upper) + 1);
    }
    // Sizes the array to bounds 0 to upper, keeping the elements that remain.
    void RedimPreserve(long long upper)
    {
        CheckUpper(upper);
        elements.resize(static_cast<std::size_t>(upper) + 1);
    }
    // Room for bounds up to upper without a new allocation; the bounds stay as they are.
    void Reserve(long long upper)
    {
        CheckUpper(upper);
        elements.reserve(static_cast<std::size_t>(upper) + 1);
    }

    T &operator()(long long index) { return elements[Checked(index)]; }
    const T &operator()(long long index) const { return elements[Checked(index)]; }

    bool operator==(const CheckedArray &) const = default;

private:
    static void CheckUpper(long long upper)
    {
        if (upper < 0)
            throw SubscriptOutOfRange(upper, 0, upper);
    }
    std::size_t Checked(long long index) const
    {
        if (elements.empty())
            throw SubscriptOutOfRange();
        if (index < 0 || index >= static_cast<long long>(elements.size()))
            throw SubscriptOutOfRange(index, 0, static_cast<long long>(elements.size()) - 1);
        return static_cast<std::size_t>(index);
    }

    Elements elements;
};
