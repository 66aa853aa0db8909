#pragma once

#include "client/event_queue.h"
#include "net/content.h"
#include "net/play.h"
#include "net/scoreboard.h"

namespace brisvane {

/// The match as the server last told it. A new connection keeps all of it until datagrams replace it.
struct MatchState {
    u32 snapshot_tick = 0;
    /// 0 until the first sample.
    f64 smoothed_rtt_ms = 0;
    /// The newest input that gave a round-trip sample.
    u32 rtt_ack_seq = 0;
    /// Of this connection.
    u64 snapshot_bytes = 0;
    u32 hit_count = 0;
    u32 judged_shot_seq = 0;
    u8 shot_verdict = 0;
    MatchValues match_values;
    u64 zone_bits = 0;
    /// Of the last snapshot.
    std::vector<Ent> entities;
    /// Of all snapshots of the last `poll` that took any in.
    std::vector<Shot> shots;

    ContentBlock content_block;
    bool content_block_seen = false;
    LeadBlock lead_block;
    bool lead_block_seen = false;
    ModeBlock mode_block;
    PlayBlock play_block;
    bool play_block_seen = false;

    EventQueue<Award, 64> award_queue;
    EventQueue<Blast, 64> blast_queue;
    EventQueue<Kill, 32> kill_feed_queue;
    EventQueue<LeadEvent, 32> lead_feed_queue;

    std::vector<std::vector<ScoreEntry>> score_pages;

    void on_header(const SnapshotHeader& header, u64 now_us);
    void on_content(ContentBlock block);
    void on_lead(LeadBlock block);
    void on_play(PlayBlock block);
    void on_score_page(ScorePage page);

    bool seated() const { return content_block.my_seat().has_value(); }

    /// The round trip as the wire carries it.
    u16 whole_rtt_ms() const { return saturate<u16>(std::round(smoothed_rtt_ms)); }

    /// The first with this id, or null.
    const Ent* find_entity(u16 id) const;
    const ScoreEntry* find_score(i32 soldier_id) const;

private:
    void sample_round_trip(const SnapshotHeader& header, u64 now_us);
};

}  // namespace brisvane
