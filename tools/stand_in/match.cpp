#include "stand_in/match.h"

#include "base/text.h"
#include "net/handshake.h"
#include "net/squad.h"
#include "net/writer.h"
#include "stand_in/snapshots.h"

namespace brisvane::stand_in {
namespace {

void obey(Player& player, Reader& in) {
    CmdMsg command;
    if (!in.read(command.client_id, command.seq, command.kind, command.a, command.b, command.text)) return;
    if (command.kind == CmdMsg::Kind::Class) player.soldier_class = Class::clamped(saturate<i32>(command.a));
    if (command.kind == CmdMsg::Kind::Callsign) player.name = command.text;
}

}  // namespace

// Members are initialised in the order of their declaration, and spawn reads map, so map has to be
// declared before it.
Match::Match(const MatchOptions& options)
    : map_seed(options.map_seed),
      map(MapDef::build(options.sectors, options.sector_m, options.map_seed)),
      spawn(options.spawn.value_or(map.sectors.front().lane_a)) {
    for (u16 i = 1; i <= options.wanderers; ++i) {
        wanderers.push_back(new_soldier(concat("Wanderer ", i), spawn + Vec2{rng.range(-20, 20), rng.range(-20, 20)}));
    }
}

std::vector<Packet> Match::on_request(const Address& sender, Tag tag, Reader& in) {
    if (tag == Tag::Hello) return {{sender, greet(sender, in)}};
    Player* player = player_at(sender);
    if (!player) return {};
    if (tag == Tag::Say) return pass_on_chat(*player, in);

    if (InputMsg input; tag == Tag::Input && in.read(input)) player->apply(map, input);
    // A shot is only noted as judged here, without working out what it hit.
    if (FireMsg shot; tag == Tag::Fire && in.read(shot)) player->judged_shot_seq = shot.seq;
    if (tag == Tag::Cmd) obey(*player, in);
    return {};
}

std::vector<Packet> Match::advance(const Progress& progress) {
    constexpr int MOVES_PER_TICK = 2;
    ++tick;
    // All wanderers move before the first snapshot is made, so every player is shown the same
    // moment. The pointers are used only within this call, which adds no soldiers.
    std::vector<const Soldier*> soldiers;
    for (const Player& player : joined) soldiers.push_back(&player);
    for (Soldier& wanderer : wanderers) {
        for (int move = 0; move < MOVES_PER_TICK; ++move) wander(map, wanderer, spawn, rng);
        soldiers.push_back(&wanderer);
    }

    std::vector<Packet> packets;
    for (Player& player : joined) {
        player.progress = progress;
        packets.push_back({player.address, snapshot_for(player, soldiers, tick)});
        // Score pages go out only on every SERVER_TICKS_PER_S-th tick.
        if (tick % protocol::SERVER_TICKS_PER_S != 0) continue;
        for (const Bytes& page : score_pages(soldiers)) packets.push_back({player.address, page});
    }
    return packets;
}

Player* Match::player_at(const Address& address) {
    const auto found = std::ranges::find(joined, address, &Player::address);
    return found != joined.end() ? &*found : nullptr;
}

Soldier Match::new_soldier(std::string name, Vec2 near) {
    // Ids start at 1 and follow the order of creation: with 16 wanderers, the first player gets
    // 17.
    const auto id = static_cast<u16>(joined.size() + wanderers.size() + 1);
    return {id, std::move(name), MoveState::at(map.nearest_standing(near.x, near.y))};
}

Bytes Match::greet(const Address& sender, Reader& in) {
    Hello hello;
    if (!in.read(hello.name, hello.flag, hello.protocol) || hello.protocol != protocol::VERSION) {
        return datagram_of(Tag::Reject, Reject::FINAL, protocol::VERSION, "Another protocol version.");
    }
    // A repeated Hello does not join twice. It gets another Welcome with the same id, and the name
    // from the first one stays.
    if (!player_at(sender)) joined.push_back({new_soldier(hello.name, spawn), sender});
    const u16 id = player_at(sender)->id;
    return datagram_of(Tag::Welcome, id, id, u8{0}, u8{0}, MatchMode::Domination, map_seed, u8{0}, Welcome::NO_SQUAD);
}

std::vector<Packet> Match::pass_on_chat(Player& speaker, Reader& in) {
    SayMsg said;
    if (!in.read(said.client_id, said.seq, said.scope, said.kind, said.x, said.y, said.text)) return {};
    // A message with the same number as the speaker's last one is a repeat and is not passed on
    // again.
    if (std::exchange(speaker.say_seq, said.seq) == said.seq) return {};

    // Positions travel in tenths of a metre, so 12.3 becomes 123, and saturating keeps them within
    // a u16.
    const WirePos2 pos{saturate<u16>(said.x * 10), saturate<u16>(said.y * 10)};
    const std::vector<Heard> heard{{++messages_heard, said.scope, said.kind, speaker.id, pos, speaker.name, said.text}};
    std::vector<Packet> packets;
    for (const Player& listener : joined) packets.push_back({listener.address, datagram_of(Tag::HeardList, heard)});
    return packets;
}

}  // namespace brisvane::stand_in
