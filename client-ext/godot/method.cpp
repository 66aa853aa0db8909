/*
 * Carries out the engine's untyped calls and reports failed calls of both kinds. An untyped call
 * has its argument count checked, then each Variant is checked and turned into a bare value, and
 * the same `invoke` runs that serves typed calls. Exceptions end here as a printed message and,
 * for an untyped call, a `CallError`.
 */
#include "godot/method.h"

#include "base/text.h"
#include "client/log.h"

namespace brisvane::godot {
namespace {

/// Prints why the call failed, since the engine's own text for a call error would mislead, and answers that error.
CallError report(const Method& method, const std::exception& reason) {
    std::string subject;
    CallError error{CallError::InvalidMethod};
    // Only a `BadArgument` knows which parameter was at fault; any other exception is answered as
    // `InvalidMethod`, without an index.
    if (const auto* bad = dynamic_cast<const BadArgument*>(&reason)) {
        subject = concat("argument '", method.parameter_names[bad->index], "' ");
        error = {CallError::InvalidArgument, static_cast<i32>(bad->index),
                 static_cast<i32>(method.parameters[bad->index].type)};
    }
    log::error(concat(CLASS_NAME, ".", method.name, ": ", subject, reason.what()), log::Place(method.name));
    return error;
}

CallError report_wrong_count(const Method& method, i64 count) {
    const auto expected = static_cast<i32>(method.parameters.size());
    // Called for its message alone, such as "takes 2 arguments, not 3". The error it returns is
    // dropped for the one below, where `expected` is a count and not a type.
    report(method, FatalError(concat("takes ", expected, expected == 1 ? " argument" : " arguments", ", not ", count)));
    return {count > expected ? CallError::TooManyArguments : CallError::TooFewArguments, 0, expected};
}

void check_type(const void* variant, Type wanted, size_t index) {
    const Type given = engine.variant_get_type(variant);
    if (given == wanted || engine.variant_can_convert_strict(given, wanted)) return;
    throw BadArgument(index, concat("must be ", type_name(wanted), ", not ", type_name(given)));
}

void invoke_with_variants(const Method& method, void* instance, const void* const* variants, void* result) {
    // `args` points into these values, so they must live until `invoke` has returned.
    std::array<std::optional<Value>, Method::MAX_PARAMETERS> values;
    std::array<const void*, Method::MAX_PARAMETERS> args{};
    for (size_t i = 0; i < method.parameters.size(); ++i) {
        check_type(variants[i], method.parameters[i].type, i);
        args[i] = values[i].emplace(method.parameters[i].type, variants[i]).get();
    }
    if (method.result.type == Type::Nil) return method.invoke(instance, args.data(), nullptr);

    // Starts as an empty value of the result's type for `invoke` to overwrite. If that throws,
    // `result` is left untouched.
    Value answer(method.result.type);
    method.invoke(instance, args.data(), answer.get());
    answer.copy_to_variant(result);
}

}  // namespace

void Method::variant_call(void* method, void* instance, const void* const* args, i64 count, void* result,
                          CallError* error) noexcept {
    const Method& self = *static_cast<const Method*>(method);
    *error = count == std::ssize(self.parameters) ? CallError() : report_wrong_count(self, count);
    // With too few arguments, going on would read past the end of `args`.
    if (error->error != CallError::Ok) return;
    try {
        invoke_with_variants(self, instance, args, result);
    } catch (const std::exception& reason) {
        *error = report(self, reason);
    }
}

void Method::fail_pointer_call(const std::exception& reason, void* result_value) const noexcept {
    report(*this, reason);
    // The caller reads the result even after a failure, so it gets an empty value. A method
    // without a result has nothing to reset.
    if (result.type != Type::Nil) reset(result.type, result_value);
}

}  // namespace brisvane::godot
