/*
 * Fills the global `engine` with the running engine's functions. The plain interface functions
 * come first, looked up by name, because the operations of each type are then obtained through
 * them. Failures throw at once and leave `engine` partly filled, which is why the caller can still
 * print the reason if `print_error` was found.
 */
#include "godot/engine.h"

#include "base/errors.h"
#include "base/text.h"
#include "godot/values.h"

namespace brisvane::godot {
namespace {

template <class Function>
Function required(Function function, std::string_view name) {
    if (!function) throw FatalError(concat("this engine has no ", name, "; Godot 4.6 or later is needed"));
    return function;
}

struct Loader {
    GetProcAddress get_proc_address;

    template <class Function>
    void operator()(Function& function, const std::string& name) const {
        // The lookup returns an untyped function pointer, and the cast trusts the member's
        // declaration. A wrong signature in `Interface` would not show here, only when the
        // function is called.
        function = reinterpret_cast<Function>(required(get_proc_address(name.c_str()), name));
    }
};

void load_interface(const Loader& load) {
// The member's name is also the name that the engine is asked for, so renaming a member of
// `Interface` breaks its lookup.
#define LOAD(function) load(engine.function, #function)
    LOAD(print_error);  // first, so that a missing one can be reported
    LOAD(print_warning);
    LOAD(variant_construct);
    LOAD(variant_destroy);
    LOAD(variant_get_type);
    LOAD(variant_get_type_name);
    LOAD(variant_can_convert_strict);
    LOAD(get_variant_from_type_constructor);
    LOAD(get_variant_to_type_constructor);
    LOAD(variant_get_ptr_constructor);
    LOAD(variant_get_ptr_destructor);
    LOAD(variant_get_ptr_builtin_method);
    LOAD(variant_get_ptr_utility_function);
    LOAD(string_new_with_utf32_chars_and_len);
    LOAD(string_to_utf8_chars);
    LOAD(string_name_new_with_latin1_chars);
    LOAD(object_set_instance);
    LOAD(object_method_bind_ptrcall);
    LOAD(classdb_construct_object2);
    LOAD(classdb_get_method_bind);
    LOAD(classdb_register_extension_class5);
    LOAD(classdb_register_extension_class_method);
    LOAD(classdb_unregister_extension_class);
#undef LOAD
}

void load_type(Type type) {
    // Constructor 0 is the one without arguments. The destructor is not passed through `required`,
    // since a null one is normal for plain numbers.
    engine.ops(type) = {.construct = engine.variant_get_ptr_constructor(type, 0),
                        .destroy = engine.variant_get_ptr_destructor(type),
                        .to_variant = engine.get_variant_from_type_constructor(type),
                        .from_variant = engine.get_variant_to_type_constructor(type)};
}

// The prefix is the engine's name for the array type in its element functions: "packed_byte_array"
// leads to "packed_byte_array_operator_index" and its const twin.
void load_array_type(const Loader& load, Type type, const std::string& prefix) {
    const auto method = [type](const char* name, i64 hash) {
        return required(engine.variant_get_ptr_builtin_method(type, StringName(name).get(), hash), name);
    };
    // Must come before the array operations are set, because it assigns the whole `TypeOps` and so
    // nulls the members that it does not name.
    load_type(type);
    TypeOps& ops = engine.ops(type);
    ops.size = method("size", ARRAY_SIZE_HASH);
    ops.resize = method("resize", ARRAY_RESIZE_HASH);
    load(ops.element, prefix + "_operator_index");
    load(ops.const_element, prefix + "_operator_index_const");
}

}  // namespace

void load_engine(GetProcAddress get_proc_address, void* library) {
    const Loader load{get_proc_address};
    engine.library = library;
    load_interface(load);
    // These have no element access. StringName is loaded here, ahead of the arrays, whose method
    // lookups each build one.
    for (const Type type : {Type::Bool, Type::Int, Type::Float, Type::String, Type::Vector3, Type::StringName}) {
        load_type(type);
    }
    load_array_type(load, Type::Array, "array");
    load_array_type(load, Type::PackedByteArray, "packed_byte_array");
    load_array_type(load, Type::PackedInt32Array, "packed_int32_array");
    load_array_type(load, Type::PackedFloat32Array, "packed_float32_array");
    load_array_type(load, Type::PackedStringArray, "packed_string_array");
    load_array_type(load, Type::PackedVector2Array, "packed_vector2_array");
    load_array_type(load, Type::PackedVector3Array, "packed_vector3_array");
    engine.print = required(engine.variant_get_ptr_utility_function(StringName("print").get(), PRINT_HASH), "print");
}

}  // namespace brisvane::godot
