#pragma once

#include "base/ring.h"
#include "net/squad.h"

namespace brisvane {

/// The player's party, and the chat that he has heard.
struct SquadState {
    PartyState party;
    bool has_party = false;
    /// Grows when the party differs from the one before.
    u32 party_version = 0;
    /// The newest 64 messages that the script has not taken yet.
    std::vector<Heard> inbox;
    /// The messages that it took last.
    std::vector<Heard> heard;
    /// The server repeats messages, which are known again by these.
    Ring<u32, 256> seen_ids;
    u16 say_seq = 0;

    /// Takes in a `PartyState` or a list of `Heard`. False for any other tag, and for one that does not decode.
    bool on_packet(Tag tag, Reader& in);

private:
    void on_party(PartyState received);
    void on_heard(std::vector<Heard> messages);
};

}  // namespace brisvane
