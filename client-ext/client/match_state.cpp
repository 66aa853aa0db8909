/*
 * Each handler takes over one kind of decoded message. State is replaced by the newest, while
 * events are appended to queues, so that a later block does not overwrite those still waiting
 * there.
 */
#include "client/match_state.h"

namespace brisvane {

void MatchState::on_header(const SnapshotHeader& header, u64 now_us) {
    snapshot_tick = header.server_tick;
    sample_round_trip(header, now_us);
    hit_count = header.hits;
    match_values = header.match_values;
    zone_bits = header.zone_bits;
    // The verdict is taken only when the shot number changes.
    if (header.judged_shot_seq != judged_shot_seq) {
        judged_shot_seq = header.judged_shot_seq;
        shot_verdict = header.shot_verdict;
    }
}

void MatchState::sample_round_trip(const SnapshotHeader& header, u64 now_us) {
    constexpr f64 LONGEST_SAMPLE_MS = 5000;
    // Only the first acknowledgement of an input measures the way there and back.
    if (header.acked_input_time_us == 0 || header.acked_input_seq <= rtt_ack_seq) return;
    // Stored before the range check, so an input whose sample is rejected is not measured again by
    // a later acknowledgement.
    rtt_ack_seq = header.acked_input_seq;

    // Both times become f64 before the subtraction, since an unsigned difference would wrap to a
    // huge number if the input's time lay ahead of `now_us`.
    const f64 sample = (static_cast<f64>(now_us) - static_cast<f64>(header.acked_input_time_us)) / 1000;
    if (sample < 0 || sample >= LONGEST_SAMPLE_MS) return;
    // The first sample is taken whole. After that, a sample of 200 on a value of 100 gives 20 + 90
    // = 110.
    smoothed_rtt_ms = smoothed_rtt_ms == 0 ? sample : 0.1 * sample + 0.9 * smoothed_rtt_ms;
}

void MatchState::on_content(ContentBlock block) {
    // The events are queued before the block is moved away below.
    award_queue.append(block.awards);
    blast_queue.append(block.blasts);
    kill_feed_queue.append(block.kill_feed);
    content_block = std::move(block);
    content_block_seen = true;
}

void MatchState::on_lead(LeadBlock block) {
    lead_feed_queue.append(block.feed);
    lead_block = std::move(block);
    lead_block_seen = true;
}

void MatchState::on_play(PlayBlock block) {
    play_block = std::move(block);
    play_block_seen = true;
}

void MatchState::on_score_page(ScorePage page) {
    // Pages already received survive while the count stays the same. With a count of 3, pages 0 to
    // 2 are accepted.
    score_pages.resize(page.pages);
    if (page.page < page.pages) score_pages[page.page] = std::move(page.entries);
}

const Ent* MatchState::find_entity(u16 id) const {
    const auto found = std::ranges::find(entities, id, &Ent::id);
    return found != entities.end() ? &*found : nullptr;
}

const ScoreEntry* MatchState::find_score(i32 soldier_id) const {
    for (const std::vector<ScoreEntry>& page : score_pages) {
        for (const ScoreEntry& entry : page) {
            if (entry.row.soldier_id == soldier_id) return &entry;
        }
    }
    return nullptr;
}

}  // namespace brisvane
