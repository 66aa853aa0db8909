// The library's one exported function, and what happens when the engine starts and stops it.
#include "base/text.h"
#include "base/unicode.h"
#include "client/log.h"
#include "godot/registration.h"
#include "godot/values.h"

namespace brisvane::godot {
namespace {

/// The engine takes a warning or an error as a C string, which a NUL from the server would cut short.
std::string with_nuls_replaced(std::string_view text) {
    std::string whole;
    while (!text.empty()) {
        const char32_t character = take_character(text);
        append_character(whole, character != 0 ? character : REPLACEMENT_CHARACTER);
    }
    return whole;
}

void write_to_engine_log(log::Level level, const std::string& text, const log::Place& place) {
    if (level == log::Level::Info) {
        Variant line;
        Value(text).copy_to_variant(line.get());
        const void* const args[] = {line.get()};
        engine.print(nullptr, args, 1);
    } else {
        const Printer print = level == log::Level::Warning ? engine.print_warning : engine.print_error;
        print(with_nuls_replaced(text).c_str(), place.function, place.file, place.line, false);
    }
}

void initialize(void*, InitLevel level) noexcept {
    if (level != InitLevel::Scene) return;
    log::set_sink(write_to_engine_log);
    register_net_client();
}

void deinitialize(void*, InitLevel level) noexcept {
    if (level != InitLevel::Scene) return;
    unregister_net_client();
    // An upload may still be running, and must not print into an engine that is gone.
    log::set_sink(nullptr);
}

}  // namespace

extern "C" [[gnu::visibility("default")]] Bool brisvane_library_init(GetProcAddress get_proc_address, void* library,
                                                                     Initialization* initialization) noexcept {
    try {
        load_engine(get_proc_address, library);
    } catch (const std::exception& reason) {
        if (engine.print_error) {
            write_to_engine_log(log::Level::Error, concat("Brisvane: ", reason.what()), log::Place());
        }
        return false;
    }
    *initialization = {InitLevel::Scene, nullptr, initialize, deinitialize};
    return true;
}

}  // namespace brisvane::godot
