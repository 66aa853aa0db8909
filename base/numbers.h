// Number types, and the float operations whose corner cases the server and the client must agree on.
#pragma once

#include <cmath>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <numbers>
#include <utility>

namespace brisvane {

using u8 = std::uint8_t;
using u16 = std::uint16_t;
using u32 = std::uint32_t;
using u64 = std::uint64_t;
using i8 = std::int8_t;
using i16 = std::int16_t;
using i32 = std::int32_t;
using i64 = std::int64_t;
using f32 = float;
using f64 = double;
using std::size_t;

inline constexpr f32 HALF_PI = std::numbers::pi_v<f32> / 2;
inline constexpr f32 TAU = std::numbers::pi_v<f32> * 2;
inline constexpr f32 F32_INFINITY = std::numeric_limits<f32>::infinity();

/// The one way from a float to an integer: truncates toward zero, stops at the ends of the range, and NaN gives 0.
template <std::integral Int, std::floating_point Float>
constexpr Int saturate(Float value) {
    using Limits = std::numeric_limits<Int>;
    if (value >= static_cast<Float>(Limits::max())) return Limits::max();
    if (value > static_cast<Float>(Limits::min())) return static_cast<Int>(value);
    return value != value ? Int{0} : Limits::min();
}

/// An integer held within the range of an unsigned type.
template <std::unsigned_integral Unsigned>
constexpr Unsigned saturate(i32 value) {
    if (value < 0) return 0;
    return std::in_range<Unsigned>(value) ? static_cast<Unsigned>(value) : std::numeric_limits<Unsigned>::max();
}

/// The smaller operand. A NaN operand is ignored.
template <std::floating_point Float>
constexpr Float min(Float a, Float b) {
    return b != b ? a : (a < b ? a : b);
}

/// The larger operand. A NaN operand is ignored, and max(-0, 0) is +0.
template <std::floating_point Float>
constexpr Float max(Float a, Float b) {
    return b != b ? a : (a > b ? a : b);
}

/// `value` held within low..high. NaN stays NaN.
template <std::floating_point Float>
constexpr Float clamp(Float value, Float low, Float high) {
    const Float raised = value < low ? low : value;
    return raised > high ? high : raised;
}

/// `count` bits of `value`, from bit `first` upward.
constexpr u8 bits(u64 value, int first, int count) { return static_cast<u8>((value >> first) & ((1u << count) - 1)); }

constexpr bool bit(u64 value, int index) { return bits(value, index, 1) != 0; }

}  // namespace brisvane
