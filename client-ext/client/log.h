// The client's lines for the engine's log. Any thread may write them.
#pragma once

#include <string>

namespace brisvane::log {

enum class Level { Info, Warning, Error };

/// Where a line was written: by default, the caller.
struct Place {
    explicit Place(const char* function_name = __builtin_FUNCTION(), const char* file_name = __builtin_FILE(),
                   int line_number = __builtin_LINE())
        : function(function_name), file(file_name), line(line_number) {}

    const char* function;
    const char* file;
    int line;
};

using Sink = void (*)(Level, const std::string& text, const Place&);

/// Lines are dropped while the sink is null. Once this returns, no thread is still inside the previous sink.
void set_sink(Sink sink);

void info(const std::string& text);
void warning(const std::string& text, const Place& place = Place());
void error(const std::string& text, const Place& place = Place());

}  // namespace brisvane::log
