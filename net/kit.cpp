/*
 * Encodes the skills query, the record edit and the gear message, and reads a loadout as one unit.
 */
#include "net/kit.h"

#include "net/writer.h"

namespace brisvane {
namespace kit {
namespace {

// Shared by the query and `Edit`, so that a long name is cut alike in both and still means the
// same player.
std::string_view name_out(std::string_view name) { return byte_cut(name, 24); }

}  // namespace

std::optional<LoadoutBytes> lo_in(Reader& in) {
    LoadoutBytes loadout;
    const auto bytes = in.take(loadout.size());
    if (!bytes) return std::nullopt;
    std::ranges::copy(*bytes, loadout.begin());
    return loadout;
}

Bytes encode_query(std::string_view name) { return datagram_of(Tag::SkillsQuery, name_out(name)); }

}  // namespace kit

// On failure `loadout` keeps its old value.
bool read_field(Reader& in, LoadoutBytes& loadout) {
    const auto bytes = kit::lo_in(in);
    if (bytes) loadout = *bytes;
    return bytes.has_value();
}

Bytes Edit::encode() const { return datagram_of(Tag::Edit, kit::name_out(name), op, arg, loadout); }

Bytes GearMsg::encode() const { return datagram_of(Tag::Gear, client_id, seq, second_slot, detonate, yaw, pitch); }

}  // namespace brisvane
