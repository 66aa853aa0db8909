#include "godot/values.h"

#include "base/unicode.h"

namespace brisvane::godot {

Value::Value(Type of_type) : type(of_type) { engine.ops(type).construct(get(), nullptr); }

Value::Value(Type of_type, const void* variant) : type(of_type) {
    Variant converted;
    if (engine.variant_get_type(variant) != type) {
        CallError error;
        engine.variant_construct(type, converted.get(), &variant, 1, &error);
        if (error.error != CallError::Ok) throw FatalError("an argument cannot be converted to " + type_name(type));
        variant = converted.get();
    }
    engine.ops(type).from_variant(get(), const_cast<void*>(variant));
}

Value::Value(std::string_view text) : Value(Type::String) { write_string(get(), text); }

Value::~Value() {
    if (const Destructor destroy = engine.ops(type).destroy) destroy(get());
}

StringName::StringName(const char* ascii) : Value(Type::StringName) {
    engine.string_name_new_with_latin1_chars(get(), ascii,
                                             false);  // an empty name owns nothing, so it can be built over
}

void reset(Type type, void* value) {
    const TypeOps& ops = engine.ops(type);
    if (ops.destroy) ops.destroy(value);
    ops.construct(value, nullptr);
}

std::string read_string(const void* string) {
    std::string text(static_cast<size_t>(engine.string_to_utf8_chars(string, nullptr, 0)), '\0');
    engine.string_to_utf8_chars(string, text.data(), std::ssize(text));
    return text;
}

void write_string(void* string, std::string_view text) {
    // As characters, because the engine's UTF-8 reader drops a leading U+FEFF and stops at a NUL.
    std::u32string characters;
    while (!text.empty()) {
        const char32_t character = take_character(text);
        // A String cannot hold a NUL. The engine would replace it too, but with an error in the log.
        characters += character != 0 ? character : REPLACEMENT_CHARACTER;
    }
    engine.ops(Type::String).destroy(string);
    engine.string_new_with_utf32_chars_and_len(string, characters.data(), std::ssize(characters));
}

std::string type_name(Type type) {
    Value name(Type::String);  // an empty String owns nothing, so it can be built over
    engine.variant_get_type_name(type, name.get());
    return read_string(name.get());
}

}  // namespace brisvane::godot
