// One script method, whatever its signature, and the two ways in which the engine calls it.
#pragma once

#include <vector>

#include "godot/conversions.h"

namespace brisvane::godot {

inline constexpr const char* CLASS_NAME = "NetClient";

/// An argument that its parameter cannot take.
struct BadArgument : FatalError {
    BadArgument(size_t at, const std::string& complaint) : FatalError(complaint), index(at) {}

    size_t index;
};

struct Method {
    static constexpr size_t MAX_PARAMETERS = 8;

    const char* name;
    std::vector<const char*> parameter_names;
    std::span<const ScriptType> parameters;
    ScriptType result;
    bool is_const;
    /// Runs the method on bare values. It throws; the two entries below do not.
    void (*invoke)(void* instance, const void* const* args, void* result);
    /// The entry for typed calls.
    PointerCall pointer_call;

    /// The entry for untyped calls. The engine has checked neither the count nor the types of the arguments.
    static void variant_call(void* method, void* instance, const void* const* args, i64 count, void* result,
                             CallError* error) noexcept;

    /// A typed call cannot fail: all that can be done is to print the reason and leave a neutral result.
    void fail_pointer_call(const std::exception& reason, void* result_value) const noexcept;
};

template <class T>
auto read_argument(const void* const* args, size_t index) {
    if constexpr (std::is_same_v<T, i32>) {
        if (!std::in_range<i32>(Conversion<i64>::read(args[index]))) {
            throw BadArgument(index, "does not fit in 32 bits");
        }
    }
    return Conversion<T>::read(args[index]);
}

/// Everything that follows from a member function's signature.
template <auto Function, bool IsConst, class Class, class Result, class... Parameters>
struct Binding {
    static constexpr std::array<ScriptType, sizeof...(Parameters)> PARAMETERS{Conversion<Parameters>::SCRIPT...};

    static void invoke(void* instance, const void* const* args, void* result) {
        const auto call = [=]<size_t... I>(std::index_sequence<I...>) {
            return (static_cast<Class*>(instance)->*Function)(read_argument<Parameters>(args, I)...);
        };
        if constexpr (std::is_void_v<Result>) {
            call(std::index_sequence_for<Parameters...>());
        } else {
            Conversion<Result>::write(result, call(std::index_sequence_for<Parameters...>()));
        }
    }

    static void pointer_call(void* method, void* instance, const void* const* args, void* result) noexcept {
        try {
            invoke(instance, args, result);
        } catch (const std::exception& reason) {
            static_cast<const Method*>(method)->fail_pointer_call(reason, result);
        }
    }

    template <class... Names>
    static Method describe(const char* name, Names... parameter_names) {
        static_assert(sizeof...(Names) == sizeof...(Parameters), "every parameter needs a name");
        static_assert(sizeof...(Parameters) <= Method::MAX_PARAMETERS);
        return {name, {parameter_names...}, PARAMETERS, Conversion<Result>::SCRIPT, IsConst, invoke, pointer_call};
    }
};

template <auto Function, class Signature = decltype(Function)>
struct BindingOf;

template <auto Function, class Class, class Result, class... Parameters>
struct BindingOf<Function, Result (Class::*)(Parameters...)> : Binding<Function, false, Class, Result, Parameters...> {
};

template <auto Function, class Class, class Result, class... Parameters>
struct BindingOf<Function, Result (Class::*)(Parameters...) const>
    : Binding<Function, true, Class, Result, Parameters...> {};

}  // namespace brisvane::godot
