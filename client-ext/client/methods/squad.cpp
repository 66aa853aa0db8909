// The party screen, and chat.
#include "client/net_client.h"

namespace brisvane {

void NetClient::party_op(Text server, Text name, i32 op, Text arg) {
    // The op is squeezed into a byte: -1 is sent as 0, and 300 as 255.
    kit_send(server, PartyMsg{std::string(name), saturate<u8>(op), std::string(arg)}.encode());
}

Ints NetClient::party_info() const {
    const PartyState& p = squad.party;
    // Eight values come first, the last of them the number of members, and then two values for
    // each member. A reader finds member i at 8 + 2 * i.
    const auto head = ints(squad.has_party, squad.party_version, !p.code.empty(), p.bytes_1_to_2, p.value,
                           none_as_minus_one(p.byte_3), none_as_minus_one(p.byte_4), p.members.size());
    return records_after(head, p.members,
                         [](const PartyMember& m) { return ints(none_as_minus_one(m.byte_1), m.byte_2); });
}

Text NetClient::party_code() const { return squad.party.code; }

Text NetClient::party_member(i32 i) const {
    const PartyMember* member = item_at(squad.party.members, i);
    return member ? member->name : Text();
}

Text NetClient::party_message() const { return squad.party.message; }

void NetClient::say(i32 scope, Text text) {
    constexpr i32 LAST_SCOPE = 3;
    // A scope outside 0 to 3 is moved to the nearest end, so 7 is sent as 3.
    say_raw(static_cast<u8>(std::clamp(scope, 0, LAST_SCOPE)), SayMsg::CHAT_LINE, {}, text);
}

void NetClient::commo(i32 kind, f32 x, f32 y) {
    constexpr i32 QUICK_COMMANDS = 8;
    // The kind is kept within 1 to 8. The command goes out in scope 0 with a place on the map and
    // no text.
    say_raw(0, static_cast<u8>(std::clamp(kind, 1, QUICK_COMMANDS)), {x, y}, "");
}

void NetClient::say_raw(u8 scope, u8 kind, Vec2 pos, Text text) {
    if (!connection.welcomed) return;
    // The number is raised once, before both copies go out, so they carry the same say_seq and a
    // receiver can tell a repeat from a new message.
    connection.send_twice(
        SayMsg{connection.client_id, ++squad.say_seq, scope, kind, pos.x, pos.y, std::string(text)}.encode());
}

Ints NetClient::take_heard() {
    // The batch moves from the inbox to heard, where heard_name and heard_text look up their
    // index. The next call replaces it, so names and texts must be read before then.
    squad.heard = std::exchange(squad.inbox, {});
    return records(squad.heard, [](const Heard& h) {
        return ints(h.scope, h.kind, none_as_minus_one(h.source), h.pos.x, h.pos.y, h.id);
    });
}

Text NetClient::heard_name(i32 i) const {
    const Heard* message = item_at(squad.heard, i);
    return message ? message->name : Text();
}

Text NetClient::heard_text(i32 i) const {
    const Heard* message = item_at(squad.heard, i);
    return message ? message->text : Text();
}

// The value is first brought into the range of 16 bits: a negative one counts as 0, and 70000 as
// 65535.
f32 NetClient::dm_to_m(i32 v) const { return content::dq(saturate<u16>(v)); }

}  // namespace brisvane
