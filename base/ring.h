#pragma once

#include <array>

#include "base/numbers.h"

namespace brisvane {

/// The newest `Capacity` values that were appended, oldest first. It never allocates and never moves a value.
template <class T, size_t Capacity>
class Ring {
public:
    size_t size() const { return count; }

    T& operator[](size_t index) { return slots[(first + index) % Capacity]; }
    const T& operator[](size_t index) const { return slots[(first + index) % Capacity]; }

    /// Appends `value`; a full ring drops its oldest one.
    void push(const T& value) {
        if (count == Capacity) drop_oldest(1);
        (*this)[count++] = value;
    }

    /// `dropped` is at most `size()`.
    void drop_oldest(size_t dropped) {
        first = (first + dropped) % Capacity;
        count -= dropped;
    }

    void clear() { count = 0; }

    /// Index of the oldest value that `matches`; `size()` when none does.
    template <class Predicate>
    size_t find(Predicate matches) const {
        size_t index = 0;
        while (index < count && !matches((*this)[index])) ++index;
        return index;
    }

private:
    std::array<T, Capacity> slots{};
    size_t first = 0;
    size_t count = 0;
};

}  // namespace brisvane
