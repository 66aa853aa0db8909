/*
 * Answers what a client asks about its party, its skills and the lobby. `Menus::on_request` picks
 * a branch by tag and reads the sender's name straight into the shared `record` or `profile`,
 * which is then sent back. An edit or a preference is applied before the answer is built, so the
 * answer already shows it.
 */
#include "stand_in/menus.h"

#include "net/squad.h"
#include "net/writer.h"
#include "sim/map/embedded_maps.h"

namespace brisvane::stand_in {
namespace {

std::vector<Bytes> map_list() {
    // Each entry repeats the total, so any one of them tells how many there are. Seeds count up
    // from the first id: slot 2 gets `FIRST_EMBEDDED_MAP_ID + 2`.
    const auto slots = static_cast<u8>(embedded_maps().size());
    std::vector<Bytes> entries;
    for (u8 slot = 0; slot < slots; ++slot) {
        entries.push_back(datagram_of(Tag::MapEntry, MapEntry{.slot = slot,
                                                              .slots = slots,
                                                              .seed = static_cast<u16>(FIRST_EMBEDDED_MAP_ID + slot),
                                                              .key = std::string(embedded_maps()[slot].key),
                                                              .outline = {{0, 0}, {255, 0}, {255, 255}, {0, 255}}}));
    }
    return entries;
}

/// Whatever the operation, the player is alone in a party whose code is the argument.
std::vector<Bytes> party_of_one(Reader& in) {
    PartyMsg request;
    if (!in.read(request.name, request.op, request.arg)) return {};
    return {datagram_of(Tag::PartyState, PartyState{.code = request.arg, .members = {{request.name}}})};
}

}  // namespace

std::vector<Bytes> Menus::on_request(Tag tag, Reader& in) {
    if (tag == Tag::Party) return party_of_one(in);
    // A name that can't be read ends in the empty answer, as the lobby branch takes neither of
    // these tags.
    if ((tag == Tag::SkillsQuery || tag == Tag::Edit) && in.read(record.name)) {
        if (tag == Tag::Edit) edit_skills(in);
        return {datagram_of(Tag::SkillState, record)};
    }
    if ((tag == Tag::LobbyQuery || tag == Tag::Prefs) && in.read(profile.name)) {
        if (tag == Tag::Prefs) set_preferences(in);
        std::vector<Bytes> replies = map_list();
        replies.push_back(datagram_of(Tag::Profile, profile));
        return replies;
    }
    return {};
}

void Menus::edit_skills(Reader& in) {
    Edit edit;
    if (!in.read(edit.op, edit.arg)) return;
    Progress& progress = record.progress;
    // A refused skill leaves the record as it was, and `on_request` still sends it.
    if (Skills{progress.skills_mask}.can_learn(edit.arg, progress.level) != Skills::Verdict::MayLearn) return;
    // One bit for each skill: learning skill 3 adds 8 to the mask.
    progress.skills_mask |= u64{1} << edit.arg;
    record.message = "Learned " + skills::tree().nodes[edit.arg].name + ".";
}

void Menus::set_preferences(Reader& in) {
    if (const u8 favourite = in.next<u8>().value_or(Prefs::UNCHANGED); favourite != Prefs::UNCHANGED) {
        profile.favourite = favourite;
    }
    // Only peeked at, because a byte that isn't the marker already belongs to the list.
    if (in.peek() != Prefs::UNCHANGED) in.read(profile.preferred_maps);
}

}  // namespace brisvane::stand_in
