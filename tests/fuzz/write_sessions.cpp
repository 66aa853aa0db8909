// Writes a few valid sessions into a folder, for the fuzzer to start from.
#include <filesystem>
#include <fstream>

#include "base/text.h"
#include "client/method_table.h"
#include "net/writer.h"
#include "session.h"
#include "support/samples.h"

namespace brisvane {
namespace {

// Builds the bytes of one session. The steps return the object itself so that they can be chained,
// and save() writes out what has been gathered.
class Session {
public:
    Session() { add_all_methods(*this); }

    // Keeps only the name. Its position in the list is the number by which the fuzzer finds the
    // method.
    template <auto>
    void add(std::string_view name, auto...) {
        method_names.push_back(name);
    }

    // The C++ type of each argument decides how many bytes are written, so it must be the type
    // that the fuzzer reads for that parameter: hence 1.f, 998.0 and i64{5} below.
    Session& call(std::string_view method, const auto&... arguments) {
        out.write(index_of(method_names, method).value(), arguments...);
        return *this;
    }

    Session& receive(const Bytes& datagram) {
        out.write(session::DATAGRAM, static_cast<u16>(datagram.size()));
        out.bytes(datagram);
        return *this;
    }

    Session& wait(u16 milliseconds) {
        out.write(session::WAIT, milliseconds);
        return *this;
    }

    void save(const std::filesystem::path& file) const {
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(out.view().data()), std::ssize(out.view()));
    }

private:
    std::vector<std::string_view> method_names;
    Writer out{protocol::MAX_DATAGRAM_BYTES};
};

void write_match(const std::filesystem::path& file) {
    constexpr size_t ACKED_INPUT_OFFSET = 17;
    Bytes acknowledging = sample::SNAPSHOT;
    // Changes a copy of the snapshot so that it acknowledges input 1. It is received last, after
    // the inputs have been sent.
    acknowledging[ACKED_INPUT_OFFSET] = 1;

    Session session;
    session.receive(sample::WELCOME).receive(sample::SNAPSHOT).receive(sample::SCORE_PAGE).call("poll");
    session.call("set_input", 1.f, 0.5f, 2.f, 0.1f, true, true, false, true).call("set_class", 2);
    // Four inputs, each followed by 700 ms, move the session's clock on by 2.8 seconds.
    for (int tick = 0; tick < 4; ++tick) session.call("send_input").wait(700);
    session.call("set_view_tick", 998.0, 1000.0).call("fire").call("say", 1, "hi").receive(acknowledging).save(file);
}

void write_menus(const std::filesystem::path& file) {
    Session session;
    session.call("lobby_query", "Ann").receive(hex("84 01 0b00 04 'full'")).call("poll");
    for (const Bytes& reply : {sample::SKILL_STATE, sample::PROFILE, sample::MAP_ENTRY, sample::PARTY, sample::HEARD}) {
        session.receive(reply);
    }
    session.call("menu_poll").call("map_shape", 2).call("loadout_stats", Ints{0, 1, 2, 3, 1}, -1, 0, 1).save(file);
}

void write_maps(const std::filesystem::path& file) {
    // One byte, because the fuzzer reads a sector side as an index into its SECTOR_SIDES, where 0
    // selects 60.
    const u8 side = 0;
    Session session;
    session.call("set_map", 2, side, i64{5}).call("ray_hit", 1.f, 2.f, 20.f, 90.f, 50.f, 3.f);
    session.call("terrain_mesh", 1, side, i64{5}, 20.f, 10.f, 0.f, 5.f)
        .call("map_zone_roles", 1, side, i64{5}, 3)
        .save(file);
}

}  // namespace
}  // namespace brisvane

// The target folder is the first argument and has to exist: opening a file for writing does not
// create folders.
int main(int, char** arguments) {
    const std::filesystem::path folder = arguments[1];
    brisvane::write_match(folder / "match");
    brisvane::write_menus(folder / "menus");
    brisvane::write_maps(folder / "maps");
}
