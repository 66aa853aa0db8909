/*
 * Decodes the two squad packets into the state: a new party replaces the old one, and chat
 * messages are filtered by id before they join the inbox.
 */
#include "client/squad_state.h"

#include "client/hand_over.h"

namespace brisvane {

bool SquadState::on_packet(Tag tag, Reader& in) {
    if (tag == Tag::PartyState) return hand_over(PartyState::decode(in), *this, &SquadState::on_party);
    if (tag == Tag::HeardList) return hand_over(squad::decode_heard(in), *this, &SquadState::on_heard);
    return false;
}

void SquadState::on_party(PartyState received) {
    if (!has_party || received != party) ++party_version;
    party = std::move(received);
    has_party = true;
}

void SquadState::on_heard(std::vector<Heard> messages) {
    constexpr std::ptrdiff_t INBOX_LIMIT = 64;
    for (Heard& message : messages) {
        if (seen_ids.find([&](u32 id) { return id == message.id; }) < seen_ids.size()) continue;
        // The id stays in the ring even if the trim below drops its message, so a repeat does not
        // bring it back.
        seen_ids.push(message.id);
        inbox.push_back(std::move(message));
    }
    if (std::ssize(inbox) > INBOX_LIMIT) inbox.erase(inbox.begin(), inbox.end() - INBOX_LIMIT);
}

}  // namespace brisvane
