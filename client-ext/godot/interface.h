// The little that we need of the engine's C interface (Godot 4.6, single precision), declared here so that the library
// builds without an engine. tests/engine/interface_check.cpp holds these declarations against the engine's own.
#pragma once

#include <array>

#include "base/numbers.h"

namespace brisvane::godot {

using Bool = u8;

enum class Type : u32 {
    Nil = 0,
    Bool = 1,
    Int = 2,
    Float = 3,
    String = 4,
    Vector3 = 9,
    StringName = 21,
    Array = 28,
    PackedByteArray = 29,
    PackedInt32Array = 30,
    PackedFloat32Array = 32,
    PackedStringArray = 34,
    PackedVector2Array = 35,
    PackedVector3Array = 36,
    Count = 39,
};

/// Room for a value of any of those types, and for a Variant.
inline constexpr size_t VALUE_BYTES = 16;
inline constexpr size_t VARIANT_BYTES = 24;

/// The width that a number is declared with. It is always passed in 64 bits.
enum class Width : u32 { None = 0, Int32 = 3, Int64 = 4, Uint32 = 7, Float = 9, Double = 10 };

enum class InitLevel : u32 { Scene = 2 };

enum MethodFlag : u32 { METHOD_NORMAL = 1, METHOD_CONST = 4 };

struct CallError {
    enum Kind : u32 { Ok, InvalidMethod, InvalidArgument, TooManyArguments, TooFewArguments };

    Kind error = Ok;
    i32 argument = 0;
    i32 expected = 0;
};

struct PropertyInfo {
    Type type;
    void* name;
    void* class_name;
    u32 hint;
    void* hint_string;
    u32 usage;
};

/// The entries of a method: for untyped calls with Variants, and for typed ones with bare values.
using VariantCall = void (*)(void* method, void* instance, const void* const* args, i64 count, void* result,
                             CallError*);
using PointerCall = void (*)(void* method, void* instance, const void* const* args, void* result);

struct MethodInfo {
    void* name;
    void* method_userdata;
    VariantCall call_func;
    PointerCall ptrcall_func;
    u32 method_flags;
    Bool has_return_value;
    PropertyInfo* return_value_info;
    Width return_value_metadata;
    u32 argument_count;
    PropertyInfo* arguments_info;
    Width* arguments_metadata;
    u32 default_argument_count;
    void** default_arguments;
};

struct ClassInfo {
    Bool is_virtual;
    Bool is_abstract;
    Bool is_exposed;
    Bool is_runtime;
    /// The icon, and the callbacks for properties, notifications and reference counts.
    std::array<void*, 12> unused_before;
    void* (*create_instance_func)(void* class_userdata, Bool notify_postinitialize);
    void (*free_instance_func)(void* class_userdata, void* instance);
    /// The callbacks for hot reloading and virtual methods, and the user data.
    std::array<void*, 5> unused_after;
};

struct Initialization {
    InitLevel minimum_initialization_level;
    void* userdata;
    void (*initialize)(void* userdata, InitLevel);
    void (*deinitialize)(void* userdata, InitLevel);
};

using AnyFunction = void (*)();
using GetProcAddress = AnyFunction (*)(const char* name);

using Constructor = void (*)(void* value, const void* const* args);
using Destructor = void (*)(void* value);
using Converter = void (*)(void* uninitialised_to, void* from);
using BuiltinMethod = void (*)(void* value, const void* const* args, void* result, i32 count);
using UtilityFunction = void (*)(void* result, const void* const* args, i32 count);
using ElementAccess = void* (*)(void* array, i64 index);
using ConstElementAccess = void* (*)(const void* array, i64 index);
using Printer = void (*)(const char* text, const char* function, const char* file, i32 line, Bool notify_editor);

/// The engine's functions, under the names by which it hands them out.
struct Interface {
    Printer print_error;
    Printer print_warning;
    void (*variant_construct)(Type, void* variant, const void* const* args, i32 count, CallError*);
    void (*variant_destroy)(void* variant);
    Type (*variant_get_type)(const void* variant);
    void (*variant_get_type_name)(Type, void* string);
    Bool (*variant_can_convert_strict)(Type from, Type to);
    Converter (*get_variant_from_type_constructor)(Type);
    Converter (*get_variant_to_type_constructor)(Type);
    Constructor (*variant_get_ptr_constructor)(Type, i32 index);
    Destructor (*variant_get_ptr_destructor)(Type);
    BuiltinMethod (*variant_get_ptr_builtin_method)(Type, const void* name, i64 hash);
    UtilityFunction (*variant_get_ptr_utility_function)(const void* name, i64 hash);
    void (*string_new_with_utf32_chars_and_len)(void* string, const char32_t* characters, i64 count);
    i64 (*string_to_utf8_chars)(const void* string, char* bytes, i64 room);
    void (*string_name_new_with_latin1_chars)(void* name, const char* characters, Bool is_static);
    void (*object_set_instance)(void* object, const void* class_name, void* instance);
    void (*object_method_bind_ptrcall)(const void* method, void* object, const void* const* args, void* result);
    void* (*classdb_construct_object2)(const void* class_name);
    const void* (*classdb_get_method_bind)(const void* class_name, const void* method_name, i64 hash);
    void (*classdb_register_extension_class5)(void* library, const void* name, const void* parent, const ClassInfo*);
    void (*classdb_register_extension_class_method)(void* library, const void* class_name, const MethodInfo*);
    void (*classdb_unregister_extension_class)(void* library, const void* class_name);
};

// The hashes by which the engine knows the signatures of the few of its methods that we call.
inline constexpr i64 ARRAY_SIZE_HASH = 3173160232;
inline constexpr i64 ARRAY_RESIZE_HASH = 848867239;
inline constexpr i64 PRINT_HASH = 2648703342;
inline constexpr i64 NOTIFICATION_HASH = 4023243586;

}  // namespace brisvane::godot
