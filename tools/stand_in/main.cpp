#include <iostream>

#include "base/parse_number.h"
#include "base/text.h"
#include "stand_in/server.h"

namespace brisvane::stand_in {
namespace {

constexpr std::string_view USAGE =
    R"(A stand-in for the game server. It prints its address, and serves until it is ended.
  --port=N                   on 127.0.0.1; by default a free one
  --map=N                    1000 to 1007, or the seed of a generated map (1007)
  --sectors=N --sector-m=N   of a generated map (1, 500)
  --soldiers=N               how many wander about (16)
  --delay=MS                 in each direction
  --loss=PERCENT --duplicate=PERCENT --reorder=PERCENT
  --seed=N                   picks the datagrams that the link spoils
)";

// Without a value the option keeps what it had, and the answer is false.
template <class Number>
bool set(Number& option, std::optional<Number> value) {
    option = value.value_or(option);
    return value.has_value();
}

// Turns 0 to 100 percent into a share of 0 to 1, so 25 becomes 0.25. Text that is no number counts
// as -1 and is refused like any other value out of range.
bool set_share(f32& share, std::string_view percent) {
    const f32 value = parse_f32(percent).value_or(-1);
    share = value / 100;
    return value >= 0 && value <= 100;
}

// Reading a u16 limits the delay to 65535 ms and rules out negative ones.
bool set_delay(std::chrono::milliseconds& delay, std::string_view text) {
    const std::optional<u16> value = parse_unsigned<u16>(text);
    delay = std::chrono::milliseconds(value.value_or(0));
    return value.has_value();
}

bool apply(Options& options, std::string_view argument) {
    // An argument without an equals sign is all name, with an empty value.
    const auto [name, value] = split_once(argument, '=').value_or(std::pair(argument, ""));
    if (name == "--port") return set(options.port, parse_unsigned<u16>(value));
    if (name == "--map") return set(options.match.map_seed, parse_unsigned<u32>(value));
    if (name == "--sectors") return set(options.match.sectors, parse_unsigned<u64>(value));
    if (name == "--sector-m") return set(options.match.sector_m, parse_f32(value));
    if (name == "--soldiers") return set(options.match.wanderers, parse_unsigned<u16>(value));
    if (name == "--delay") return set_delay(options.link.delay, value);
    if (name == "--loss") return set_share(options.link.loss, value);
    if (name == "--duplicate") return set_share(options.link.duplication, value);
    if (name == "--reorder") return set_share(options.link.reordering, value);
    if (name == "--seed") return set(options.link_seed, parse_unsigned<u64>(value));
    return false;
}

[[noreturn]] void serve(std::span<char*> arguments) {
    Options options;
    for (const char* argument : arguments) {
        if (!apply(options, argument)) throw FatalError(concat("cannot use ", argument, "\n\n", USAGE));
    }
    Server server(options);
    // std::endl also flushes, so a program that reads this through a pipe gets the address before
    // the endless loop begins.
    std::cout << server.address() << std::endl;
    for (;;) server.wait_and_update();
}

}  // namespace
}  // namespace brisvane::stand_in

int main(int count, char** arguments) {
    try {
        brisvane::stand_in::serve({arguments + 1, arguments + count});
    } catch (const brisvane::FatalError& error) {
        std::cerr << "stand-in server: " << error.what() << '\n';
        return 1;
    }
}
