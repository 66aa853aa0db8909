// For each C++ type in a method's signature: its engine type, and how a value of it is read or written.
#pragma once

#include "client/flat.h"
#include "client/terrain_arrays.h"
#include "godot/values.h"

namespace brisvane::godot {

/// How scripts see a C++ type.
struct ScriptType {
    // Nil as a result means that the method returns nothing.
    Type type = Type::Nil;
    // Set for numbers alone, since Int and Float do not tell how wide the C++ type is.
    Width width = Width::None;
};

/// Has `SCRIPT`; `read(value)` if the type is a parameter of some method; `write(value, from)` if it is a result.
template <class T>
struct Conversion;

// Needs no `write`, because `Binding::invoke` skips the conversion of a void result.
template <>
struct Conversion<void> {
    static constexpr ScriptType SCRIPT{};
};

/// A type that the engine passes as a `Passed`, which is at least as wide.
template <class T, class Passed, Type EngineType, Width DeclaredWidth = Width::None>
struct Plain {
    static constexpr ScriptType SCRIPT{EngineType, DeclaredWidth};
    // The cast does not check the range. For i32, `read_argument` has done so before it calls
    // this.
    static T read(const void* value) { return static_cast<T>(*static_cast<const Passed*>(value)); }
    static void write(void* value, T from) { *static_cast<Passed*>(value) = static_cast<Passed>(from); }
};

// The engine's Bool is a byte, of which any value but 0 reads as true.
template <>
struct Conversion<bool> : Plain<bool, Bool, Type::Bool> {};
template <>
struct Conversion<i32> : Plain<i32, i64, Type::Int, Width::Int32> {};
template <>
struct Conversion<u32> : Plain<u32, i64, Type::Int, Width::Uint32> {};
template <>
struct Conversion<i64> : Plain<i64, i64, Type::Int, Width::Int64> {};
template <>
struct Conversion<f32> : Plain<f32, f64, Type::Float, Width::Float> {};
template <>
struct Conversion<f64> : Plain<f64, f64, Type::Float, Width::Double> {};
// Copied whole, so `Vec3` must have the layout of the engine's single precision Vector3.
template <>
struct Conversion<Vec3> : Plain<Vec3, Vec3, Type::Vector3> {};

// Reading makes a `std::string` of its own, which does not depend on the engine's value
// afterwards.
template <>
struct Conversion<Text> {
    static constexpr ScriptType SCRIPT{Type::String};
    static std::string read(const void* value) { return read_string(value); }
    static void write(void* value, Text from) { write_string(value, from); }
};

template <>
struct Conversion<std::string> : Conversion<Text> {};

// Reading copies nothing: the span points at the engine's own elements, so it must not be used
// once that array is resized or destroyed. Writing resizes the array to fit and copies the numbers
// in.
template <class Number, Type ArrayType>
struct PackedNumbers {
    static constexpr ScriptType SCRIPT{ArrayType};
    static std::span<const Number> read(const void* value) { return elements_of<Number>(ArrayType, value); }
    static void write(void* value, std::span<const Number> from) {
        std::ranges::copy(from, resized<Number>(ArrayType, value, from.size()).begin());
    }
};

template <>
struct Conversion<std::span<const u8>> : PackedNumbers<u8, Type::PackedByteArray> {};
template <>
struct Conversion<std::span<const i32>> : PackedNumbers<i32, Type::PackedInt32Array> {};
template <>
struct Conversion<std::span<const f32>> : PackedNumbers<f32, Type::PackedFloat32Array> {};
// Vectors are written as spans, so `Number` must be a type with a span conversion. A vector of
// strings also comes through here and ends at `Conversion<Texts>`.
template <class Number>
struct Conversion<std::vector<Number>> : Conversion<std::span<const Number>> {};
template <class Number, size_t N>
struct Conversion<std::array<Number, N>> : Conversion<std::span<const Number>> {};

// The engine's strings are not `std::string`, so unlike packed numbers they cannot be borrowed and
// are converted one by one.
template <>
struct Conversion<Texts> {
    static constexpr ScriptType SCRIPT{Type::PackedStringArray};
    static std::vector<std::string> read(const void* value);
    static void write(void* value, const Texts& from);
};

template <>
struct Conversion<std::span<const std::string>> : Conversion<Texts> {};

template <>
struct Conversion<TerrainGrid> {
    static constexpr ScriptType SCRIPT{Type::PackedFloat32Array};
    static void write(void* value, const TerrainGrid& from) {
        // The grid writes directly into the resized array, which spares a second copy of all the
        // heights.
        from.write_to(resized<f32>(SCRIPT.type, value, from.size()));
    }
};

// A result only, like the grid: without a `read`, a method that takes one as a parameter does not
// compile.
template <>
struct Conversion<TerrainMesh> {
    static constexpr ScriptType SCRIPT{Type::Array};
    static void write(void* value, const TerrainMesh& from);
};

}  // namespace brisvane::godot
