#pragma once
#include <QSharedData>
#include <QSharedDataPointer>
#include <vector>

// The part of std::vector that CheckedArray uses, held by one pointer and implicitly shared: a
// copy shares the elements until one of the two is changed, and an empty one allocates nothing.
template <typename T> class SharedVector
{
public:
    bool empty() const { return size() == 0; }
    std::size_t size() const { return data ? data->elements.size() : 0; }
    void clear() { data.reset(); }
    void resize(std::size_t count) { Elements().resize(count); }
    void reserve(std::size_t count) { Elements().reserve(count); }
    T &operator[](std::size_t index) { return data->elements[index]; }
    const T &operator[](std::size_t index) const { return data->elements[index]; }
    bool operator==(const SharedVector &other) const
    {
        return size() == other.size() && (empty() || data->elements == other.data->elements);
    }

private:
    struct Data : QSharedData {
        std::vector<T> elements;
    };
    std::vector<T> &Elements()
    {
        if (!data)
            data = new Data;
        return data->elements;
    }
    QSharedDataPointer<Data> data;
};
