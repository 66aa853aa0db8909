/*
 * Builds the datagrams that show a match to a client: snapshots and score pages. A snapshot is a
 * header, a run of soldiers and a tail of blocks. The tail is made first, because its size decides
 * how many soldiers fit. Movement, stamina, progress and class come from the player, while most
 * other block contents are samples placed where the player stands.
 */
#include "stand_in/snapshots.h"

#include "net/content.h"
#include "net/kit.h"
#include "net/play.h"
#include "net/scoreboard.h"
#include "net/writer.h"

namespace brisvane::stand_in {
namespace {

// Must cover all that `snapshot_for` writes ahead of the soldiers, or `room` comes out too large.
constexpr size_t HEADER_BYTES = 1 + 53;
// One soldier in `snapshot_for`: 2 bytes of id, 6 of position, and one each for the yaw and the
// two constants.
constexpr size_t ENTITY_BYTES = 11;
constexpr size_t ROWS_PER_PAGE = 32;
constexpr u16 SQUAD_SIZE = 8;

WirePos3 on_wire(Vec3 p) {
    const auto decimetres = [](f32 metres) { return saturate<u16>(std::round(metres * 10)); };
    return {decimetres(p.x), decimetres(p.y), decimetres(p.z + 100)};
}

OwnState own_state(const MoveState& body) {
    // The shifts bind tighter than the `|`, so each bool lands on its own bit. `ALIVE` is set
    // unconditionally, as nobody is hurt here.
    const auto flags = static_cast<u8>(body.on_ground << OwnState::ON_GROUND | body.crouched << OwnState::CROUCHED |
                                       body.jump_held << OwnState::JUMP_HELD | 1 << OwnState::ALIVE);
    return {body.pos, body.vel, body.air_time, body.jump_buffer, body.mantle_target, WALKING_SPEED, flags};
}

/// Everything after the entities.
Bytes shots_and_blocks(const Player& player, bool with_events) {
    const WirePos3 here = on_wire(player.body.pos);
    const WirePos2 spot{here.x, here.y};
    ContentBlock content{.soldier_class = player.soldier_class,
                         .strikes = {{spot}},
                         .grenades = {here},
                         .spots = {spot},
                         .carriers = {{spot}},
                         .vehicles = {{here}}};
    LeadBlock lead{.assets = {{.pos = spot, .hundredths = 100}}};
    // Outside event ticks these lists stay empty, but their blocks are still written.
    if (with_events) {
        content.awards = {{100}};
        content.blasts = {{here}};
        content.kill_feed = {{player.id}};
        lead.feed = {LeadEvent{}};
    }
    const KitBlock kit{.progress = player.progress,
                       .loadout = Loadout::preset(player.soldier_class).bytes(),
                       .stamina = player.stamina,
                       .deployables = {{.pos = here, .hundredths = 100}}};
    const ModeBlock mode{.zone_progress = {0, 0}, .escorts = {{spot}}, .bot_mix = 1};
    const PlayBlock play{.killer = {PlayBlock::NO_KILLER},
                         .spotted = {{.pos = here}},
                         .gadgets = {{.pos = here}},
                         .spawn_choices = {{.pos = spot}}};

    Writer out(protocol::MAX_DATAGRAM_BYTES);
    out.write(u8{1}, player.id, true);  // one shot record
    // Puts each block's marker before it, in the order of the arguments.
    const auto write_blocks = [&out](const auto&... blocks) { (out.write(blocks.MARKER, blocks), ...); };
    write_blocks(own_state(player.body), content, lead, kit, mode, play);
    return std::move(out).finish();
}

}  // namespace

Bytes snapshot_for(const Player& player, std::span<const Soldier* const> soldiers, u32 tick) {
    const Bytes tail = shots_and_blocks(player, tick % protocol::SERVER_TICKS_PER_S == 0);
    // The sizes are unsigned, so header and tail must together fit in a datagram. If they leave
    // 560 bytes, 50 soldiers fit and 10 bytes stay unused.
    const size_t room = (protocol::MAX_DATAGRAM_BYTES - HEADER_BYTES - tail.size()) / ENTITY_BYTES;
    // Keeps the front of the span, so the caller's order decides who is left out.
    const auto shown = soldiers.first(std::min(soldiers.size(), room));

    Writer out(protocol::MAX_DATAGRAM_BYTES);
    out.write(Tag::Snapshot, SnapshotHeader{.server_tick = tick,
                                            .acked_input_seq = player.input.seq,
                                            .acked_input_time_us = player.input.client_time_us,
                                            .judged_shot_seq = player.judged_shot_seq,
                                            .entity_count = static_cast<u8>(shown.size())});
    for (const Soldier* soldier : shown) {
        out.write(soldier->id, on_wire(soldier->body.pos), soldier->input.yaw, u8{100}, u8{1});
    }
    out.bytes(tail);
    return std::move(out).finish();
}

std::vector<Bytes> score_pages(std::span<const Soldier* const> soldiers) {
    // Rounds up: 33 soldiers make two pages, and none make no page at all.
    const auto page_count = static_cast<u8>((soldiers.size() + ROWS_PER_PAGE - 1) / ROWS_PER_PAGE);
    std::vector<Bytes> pages;
    for (u8 page = 0; page < page_count; ++page) {
        const auto rows = soldiers.first(std::min(soldiers.size(), ROWS_PER_PAGE));
        // Drops the rows just taken, so the next page starts at the front again.
        soldiers = soldiers.subspan(rows.size());
        Writer out(protocol::MAX_DATAGRAM_BYTES);
        out.write(Tag::ScorePage, page, page_count, static_cast<u8>(rows.size()));
        for (const Soldier* soldier : rows) {
            // Squads follow from ids alone: 0 to 7 are squad 0, and 17 is in squad 2.
            const auto squad = static_cast<u8>(soldier->id / SQUAD_SIZE);
            out.write(ScoreEntry::Row{soldier->id, 1 << ScoreEntry::NAME_FOLLOWS_BIT, squad},
                      byte_cut(soldier->name, 32));
        }
        pages.push_back(std::move(out).finish());
    }
    return pages;
}

}  // namespace brisvane::stand_in
