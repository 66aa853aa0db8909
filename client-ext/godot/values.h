// The engine's values: owning them, and getting at what is in them. A `void*` is a value that the engine owns.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "base/errors.h"
#include "godot/engine.h"

namespace brisvane::godot {

/// Owns one value of a type in `engine.types`.
class Value {
public:
    /// The type's zero or empty value.
    explicit Value(Type of_type);
    /// The Variant's value, converted to the type as the engine would.
    Value(Type of_type, const void* variant);
    explicit Value(std::string_view text);

    Value(const Value&) = delete;
    Value& operator=(const Value&) = delete;
    ~Value();

    void* get() { return storage.data(); }

    /// `variant` must hold nothing.
    void copy_to_variant(void* variant) { engine.ops(type).to_variant(variant, get()); }

private:
    Type type;
    alignas(8) std::array<std::byte, VALUE_BYTES> storage{};
};

/// The name of a class, a method or a parameter.
class StringName : public Value {
public:
    explicit StringName(const char* ascii);
};

/// Owns one Variant, which holds nothing at first.
class Variant {
public:
    Variant() = default;
    Variant(const Variant&) = delete;
    Variant& operator=(const Variant&) = delete;
    ~Variant() { engine.variant_destroy(get()); }

    void* get() { return storage.data(); }

private:
    alignas(8) std::array<std::byte, VARIANT_BYTES> storage{};
};

/// Sets a value to its type's zero or empty one.
void reset(Type type, void* value);

std::string read_string(const void* string);
void write_string(void* string, std::string_view text);

std::string type_name(Type type);

/// What lies in a String or Variant element, of which we only pass on the address.
template <size_t Bytes>
struct Opaque {
    alignas(8) std::array<std::byte, Bytes> bytes;
};
using StringElement = Opaque<sizeof(void*)>;
using VariantElement = Opaque<VARIANT_BYTES>;

template <class Element>
std::span<const Element> elements_of(Type type, const void* array) {
    const TypeOps& ops = engine.ops(type);
    i64 count = 0;
    ops.size(const_cast<void*>(array), nullptr, &count, 0);
    if (count == 0) return {};
    return {static_cast<const Element*>(ops.const_element(array, 0)), static_cast<size_t>(count)};
}

/// Resizes the array, and answers its elements for writing.
template <class Element>
std::span<Element> resized(Type type, void* array, size_t count) {
    const TypeOps& ops = engine.ops(type);
    const i64 size = static_cast<i64>(count);
    const void* const args[] = {&size};
    i64 error = 0;
    ops.resize(array, args, &error, 1);
    if (error != 0) throw FatalError("out of memory");
    if (count == 0) return {};
    return {static_cast<Element*>(ops.element(array, 0)), count};
}

}  // namespace brisvane::godot
