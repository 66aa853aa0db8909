// The running engine's functions, looked up once when the library is loaded.
#pragma once

#include "godot/interface.h"

namespace brisvane::godot {

/// What the engine does with the values of one type.
struct TypeOps {
    Constructor construct;
    /// Null for plain numbers.
    Destructor destroy;
    Converter to_variant;
    Converter from_variant;
    // Only of arrays.
    BuiltinMethod size;
    BuiltinMethod resize;
    ElementAccess element;
    ConstElementAccess const_element;
};

struct Engine : Interface {
    /// The engine's handle for this library.
    void* library;
    UtilityFunction print;
    std::array<TypeOps, static_cast<size_t>(Type::Count)> types;

    TypeOps& ops(Type type) { return types[static_cast<size_t>(type)]; }
};

inline Engine engine{};

/// Fills `engine`. A function that it does not have is a `FatalError`.
void load_engine(GetProcAddress get_proc_address, void* library);

}  // namespace brisvane::godot
