// Lays values out as the flat arrays that scripts read.
#pragma once

#include <algorithm>
#include <array>
#include <span>
#include <string_view>
#include <tuple>
#include <vector>

#include "net/units.h"

namespace brisvane {

using Text = std::string_view;
using Texts = std::vector<Text>;
using IntView = std::span<const i32>;
using Ints = std::vector<i32>;
using Floats = std::vector<f32>;

template <size_t N>
using FixedInts = std::array<i32, N>;
template <size_t N>
using FixedFloats = std::array<f32, N>;

// The numbers that one value spreads into. A wire position becomes metres.

template <class T>
concept Scalar = std::is_arithmetic_v<T> || std::is_enum_v<T>;

template <Scalar Number>
std::tuple<Number> spread(Number number) {
    return {number};
}

inline auto spread(Vec2 v) { return std::tuple(v.x, v.y); }
inline auto spread(Vec3 v) { return std::tuple(v.x, v.y, v.z); }
inline auto spread(WirePos2 pos) { return spread(pos.metres()); }
inline auto spread(WirePos3 pos) { return spread(pos.metres()); }

template <class T, size_t N>
auto spread(const std::array<T, N>& elements) {
    return std::apply([](const auto&... element) { return std::tuple_cat(spread(element)...); }, elements);
}

template <class Element, class... Values>
auto flat(const Values&... values) {
    return std::apply([](auto... numbers) { return std::array{static_cast<Element>(numbers)...}; },
                      std::tuple_cat(spread(values)...));
}

/// A u32 keeps its bits, so one of 2^31 or more reads negative.
template <class... Values>
auto ints(const Values&... values) {
    return flat<i32>(values...);
}

template <class... Values>
auto floats(const Values&... values) {
    return flat<f32>(values...);
}

/// A record as an array whose length may vary.
template <class Element, size_t N>
std::vector<Element> growable(const std::array<Element, N>& record) {
    return {record.begin(), record.end()};
}

template <class Element, size_t N>
void append(std::vector<Element>& out, const std::array<Element, N>& record) {
    out.insert(out.end(), record.begin(), record.end());
}

/// `head`, and then the record that `lay_out` makes of each item.
template <class Element, size_t N, class Item, class Layout>
std::vector<Element> records_after(const std::array<Element, N>& head, const std::vector<Item>& list, Layout lay_out) {
    std::vector<Element> out(N + list.size() * std::tuple_size_v<std::invoke_result_t<Layout, const Item&>>);
    auto next = std::ranges::copy(head, out.begin()).out;
    for (const Item& item : list) next = std::ranges::copy(lay_out(item), next).out;
    return out;
}

template <class Item, class Layout>
auto records(const std::vector<Item>& list, Layout lay_out) {
    using Element = typename std::invoke_result_t<Layout, const Item&>::value_type;
    return records_after(std::array<Element, 0>(), list, lay_out);
}

/// Scripts get -1 where the wire has all bits set for "none".
template <std::unsigned_integral T>
i32 none_as_minus_one(T value) {
    return value == std::numeric_limits<T>::max() ? -1 : value;
}

/// The item at a script's index, where a negative one counts as 0; null beyond the end.
template <class T>
const T* item_at(const std::vector<T>& list, i32 index) {
    const auto position = static_cast<size_t>(std::max(index, 0));
    return position < list.size() ? &list[position] : nullptr;
}

}  // namespace brisvane
