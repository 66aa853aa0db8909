// Vectors of the simulation: metres, x east, y north, z up.
#pragma once

#include "base/numbers.h"

namespace brisvane {

// Declared ahead because Vec2::at_z returns a Vec3, while Vec3 holds functions that take and
// return Vec2.
struct Vec3;

struct Vec2 {
    f32 x = 0;
    f32 y = 0;

    bool operator==(const Vec2&) const = default;
    Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    Vec2 operator*(f32 scale) const { return {x * scale, y * scale}; }

    f32 dot(Vec2 other) const { return x * other.x + y * other.y; }
    // Positive when `other` lies counter-clockwise from this vector: (1, 0) with (0, 1) gives 1.
    // Parallel vectors give 0.
    f32 cross(Vec2 other) const { return x * other.y - y * other.x; }
    f32 len_sq() const { return dot(*this); }
    f32 len() const { return std::sqrt(len_sq()); }
    f32 dist_sq(Vec2 other) const { return (*this - other).len_sq(); }
    f32 dist(Vec2 other) const { return (*this - other).len(); }
    bool is_zero() const { return x == 0 && y == 0; }

    /// The unit vector; the zero vector when this one is too short to have a direction.
    Vec2 normalized() const {
        const f32 length = len();
        // The length test also keeps the division away from zero.
        return length > 1e-6f ? *this * (1 / length) : Vec2{};
    }

    /// Turned a quarter turn counter-clockwise.
    Vec2 left() const { return {-y, x}; }

    Vec3 at_z(f32 z) const;
};

struct Vec3 {
    f32 x = 0;
    f32 y = 0;
    f32 z = 0;

    bool operator==(const Vec3&) const = default;
    Vec3 operator+(Vec3 other) const { return {x + other.x, y + other.y, z + other.z}; }
    Vec3 operator-(Vec3 other) const { return {x - other.x, y - other.y, z - other.z}; }
    Vec3 operator*(f32 scale) const { return {x * scale, y * scale, z * scale}; }

    f32 dot(Vec3 other) const { return x * other.x + y * other.y + z * other.z; }
    // Right-handed: x cross y gives z. Swapping the operands flips the sign.
    Vec3 cross(Vec3 o) const { return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x}; }
    f32 len_sq() const { return dot(*this); }
    f32 len() const { return std::sqrt(len_sq()); }
    f32 dist_sq(Vec3 other) const { return (*this - other).len_sq(); }
    // One NaN or infinite component is enough to make it false.
    bool is_finite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }

    Vec2 xy() const { return {x, y}; }
    void set_xy(Vec2 value) { *this = value.at_z(z); }
};

// Defined down here because Vec3 has to be complete first.
inline Vec3 Vec2::at_z(f32 z) const { return {x, y, z}; }

/// Distance from `p` to the segment from `a` to `b`.
inline f32 seg_dist(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 d = b - a;
    const f32 length_sq = d.len_sq();
    // The share of the way from `a` to `b` at which `p` projects, held to the segment's ends. For
    // p (5, 4), a (0, 0), b (2, 0) it is 10 / 4, clamped to 1, so the distance is taken from b and
    // is 5. A segment of almost no length counts as the point `a`, which avoids dividing by zero.
    const f32 t = length_sq <= 1e-9f ? 0 : clamp((p - a).dot(d) / length_sq, 0.f, 1.f);
    return p.dist(a + d * t);
}

}  // namespace brisvane
