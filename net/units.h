// The quantised values of the server's messages.
#pragma once

#include <tuple>

#include "sim/vec.h"

namespace brisvane {
namespace content {

/// Decimetres to metres.
inline f32 dq(u16 value) { return static_cast<f32>(value) / 10; }

/// A height, which the wire counts in decimetres from 100 m below zero.
inline f32 dqz(u16 value) { return dq(value) - 100; }

/// A byte to a share, 0..1.
inline f32 share(u8 value) { return static_cast<f32>(value) / 255; }

/// A yaw byte to radians.
inline f32 yaw(u8 value) { return share(value) * TAU; }

/// Hundredths to a share.
inline f32 percent(u8 value) { return static_cast<f32>(value) / 100; }

}  // namespace content

struct WirePos2 {
    u16 x = 0;
    u16 y = 0;

    static auto fields(auto& m) { return std::tie(m.x, m.y); }

    Vec2 metres() const { return {content::dq(x), content::dq(y)}; }
};

struct WirePos3 {
    u16 x = 0;
    u16 y = 0;
    u16 z = 0;

    static auto fields(auto& m) { return std::tie(m.x, m.y, m.z); }

    Vec3 metres() const { return {content::dq(x), content::dq(y), content::dqz(z)}; }
};

}  // namespace brisvane
