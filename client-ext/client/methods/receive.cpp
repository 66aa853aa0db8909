// The way of every received datagram to the state object that owns it.
#include "client/hand_over.h"
#include "client/net_client.h"

namespace brisvane {
namespace {

/// Far more than a socket's buffer holds, so only a flood reaches it. A flood must not keep the game's thread.
constexpr int MAX_READS_PER_POLL = 4096;

}  // namespace

/// What one `poll` has gathered so far.
struct NetClient::Drain {
    i32 snapshots = 0;
    bool welcomed = false;
    /// Only the last own state is reconciled, because a replay is the one costly step.
    std::optional<OwnState> own_state;
    u32 own_state_ack = 0;
};

i32 NetClient::poll() {
    if (!connection.match_socket) return 0;
    protocol::ReceiveBuffer buffer;
    Drain drain;
    for (int reads = 0; reads < MAX_READS_PER_POLL; ++reads) {
        const auto [status, datagram] = connection.match_socket->receive(buffer);
        if (status == Received::NothingWaiting || status == Received::Failed) break;
        take_datagram(datagram, drain);
    }
    if (drain.own_state) prediction.reconcile(*drain.own_state, drain.own_state_ack, match.seated(), clock());
    if (drain.welcomed) commands.sync_state(connection);
    return drain.snapshots;
}

bool NetClient::menu_poll() {
    if (!kit.menu_socket) return false;
    protocol::ReceiveBuffer buffer;
    bool handled = false;
    for (int reads = 0; reads < MAX_READS_PER_POLL; ++reads) {
        const auto [status, datagram] = kit.menu_socket->receive(buffer);
        if (status != Received::Datagram) break;
        Reader in(datagram);
        if (const auto tag = in.next<Tag>()) handled |= take_menu_reply(*tag, in);
    }
    return handled;
}

void NetClient::take_datagram(ByteView datagram, Drain& drain) {
    Reader in(datagram);
    const std::optional<Tag> tag = in.next<Tag>();
    if (!tag) return;
    switch (*tag) {
        case Tag::Welcome: drain.welcomed |= hand_over(Welcome::decode(in), connection, &Connection::on_welcome); break;
        case Tag::Reject: hand_over(Reject::decode(in), connection, &Connection::on_reject); break;
        case Tag::Snapshot: take_snapshot(in, datagram.size(), drain); break;
        case Tag::ScorePage: hand_over(content::decode_page(in), match, &MatchState::on_score_page); break;
        default: take_menu_reply(*tag, in);
    }
}

void NetClient::take_snapshot(Reader& in, size_t datagram_size, Drain& drain) {
    const std::optional<SnapshotHeader> header = SnapshotHeader::decode(in);
    if (!header) return;
    match.snapshot_bytes += datagram_size;
    match.on_header(*header, connection.now_us(clock()));
    read_entities(in, header->entity_count, match.entities);
    if (drain.snapshots++ == 0) match.shots.clear();
    read_shots(in, match.shots);
    held.follow_team(header->match_values.team);

    if (const auto own_state = OwnState::decode(in)) {
        drain.own_state = own_state;
        drain.own_state_ack = header->acked_input_seq;
        take_blocks(in, *header);
    } else if (const Ent* me = match.find_entity(connection.soldier_id)) {
        prediction.correct_from_entity(me->pos, header->acked_input_seq);
    }
}

/// A block that is missing or cut short leaves the one of an earlier snapshot in place.
void NetClient::take_blocks(Reader& in, const SnapshotHeader& header) {
    if (hand_over(ContentBlock::decode(in), match, &MatchState::on_content)) {
        held.follow_content(match.content_block);
        hand_over(LeadBlock::decode(in), match, &MatchState::on_lead);
    }
    const u8 team = header.match_values.team;
    if (auto block = KitBlock::decode(in); block && kit.on_block(std::move(*block), header.acked_input_seq, team)) {
        if (const auto gun = kit.weapon(team)) held.equip(*gun);
    }
    if (auto block = ModeBlock::decode(in)) match.mode_block = std::move(*block);
    hand_over(PlayBlock::decode(in), match, &MatchState::on_play);
}

bool NetClient::take_menu_reply(Tag tag, Reader& in) {
    if (tag == Tag::SkillState) return hand_over(SkillState::decode(in), kit, &KitState::on_skills);
    return lobby.on_packet(tag, in) || squad.on_packet(tag, in);
}

}  // namespace brisvane
