// From the bytes of a snapshot to the arrays that scripts read.
#include "client_fixture.h"

namespace brisvane {
namespace {

// Delivers hand-made snapshots to a client that has joined and reads them back through the methods
// that scripts use. deliver() hands over its datagrams in one poll and returns how many snapshots
// were taken. Plain readers show the latest state, and a block that is absent leaves the old one
// standing, so the order of deliveries within a test matters. The take_ methods empty a queue as
// they read it. WeaponInHand builds on the same fixture and recognises the current gun by its
// recoil.
class Snapshots : public ClientTest {
protected:
    Snapshots() { join(); }
};

TEST_F(Snapshots, TheCore) {
    EXPECT_EQ(deliver(sample::SNAPSHOT), 1);
    // The hits come back as a signed 32-bit number, so a set top bit alone reads as -2147483648.
    EXPECT_THAT(ints(client.server_tick(), client.last_shot_seq(), client.last_verdict(), client.hits()),
                ElementsAre(1000, 5, 6, -2147483648));
    EXPECT_THAT(client.match_state(), ElementsAre(1, 514, 3, 4, 0, 6));
    // Zones run from 0 to 31; the neighbours on either side answer 0.
    for (const auto& [zone, state] : {std::pair(-1, 0), {0, 1}, {1, 2}, {31, 3}, {32, 0}}) {
        EXPECT_EQ(client.zone_state(zone), state);
    }
    EXPECT_THAT(client.entity(0), ElementsAre(7, 123.4f, 5.6f, 0, TAU, 100, 1, 2, 1, 0, 1));
    EXPECT_THAT(client.entity(1), ElementsAre(9, 6553.5f, 0, -100, 0, 1, 0, 1, 0, 1, 0));
    for (const i32 outside : {-1, 2}) EXPECT_THAT(client.entity(outside), testing::Each(0));
    EXPECT_THAT(client.shots(), ElementsAre(7, 1, 9, 0));
    // This is the position from the player's own state, not that of entity 0, which stands at
    // 123.4, 5.6.
    EXPECT_EQ(client.predicted_pos(0), (Vec3{10, 20, 5}));
    EXPECT_THAT(client.move_info(), ElementsAre(5, 1, 0));
    EXPECT_EQ(client.eye_height(), 1.0666667f);
}

TEST_F(Snapshots, TheContentAndLeaderBlocks) {
    deliver(sample::SNAPSHOT);
    EXPECT_THAT(client.content_info(),
                ElementsAreArray({1, 1, 2, 3, -1, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22}));
    EXPECT_THAT(client.take_awards(), ElementsAre(257, 2, 3));
    EXPECT_THAT(client.strikes(), ElementsAre(1, 2, 2.5f, 4));
    EXPECT_THAT(client.take_blasts(), ElementsAre(3, 4, -100, 5));
    EXPECT_THAT(client.grenades_flying(), ElementsAre(5, 6, 1));
    EXPECT_THAT(client.spots(), ElementsAre(7, 8, 9, 10));
    EXPECT_THAT(client.apcs(), ElementsAre(11, 12, TAU, 0.5f, 0, 1));
    EXPECT_THAT(client.vehicles(), ElementsAre(13, 14, 2, 0, 0.25f, 1, 0, -1));
    // Six values for each kill, so these are two kills.
    EXPECT_THAT(client.take_kill_feed(), ElementsAre(1, 2, 1, 5, 1, 0, 3, 4, 0, 2, 0, 1));
    EXPECT_THAT(floats(client.hurt_from(), client.death_cause(), client.enemy_uav()),
                ElementsAre(7, 15, 16, 8, 12.5f, 9, 17, 18));
    EXPECT_EQ(client.my_vehicle(), -1);

    EXPECT_THAT(client.lead_info(), ElementsAre(1, 1, 514, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13));
    EXPECT_THAT(client.assets(), ElementsAre(2, 3, 1, 2, 0.5f));
    EXPECT_THAT(client.take_lead_feed(), ElementsAre(4, 5, 262));
}

TEST_F(Snapshots, TheKitBlock) {
    // Before any kit block the first value, which tells whether one has come, is 0 and the item
    // slots hold -1, because 0 is a real item.
    EXPECT_THAT(client.kit_info(), ElementsAre(0, 0, 0, 0, 0, 0, -1, -1, -1, -1, -1, 0, 0, 0, 0, 0, 1000));
    deliver(sample::SNAPSHOT);
    EXPECT_THAT(client.kit_info(), ElementsAre(1, 0, 1, 1, 0, 0, 1, 2, 3, 4, 1, 11, 12, 13, 4, -250, 1000));
    EXPECT_THAT(client.deploys(), ElementsAre(258, 3, 4, 1, 2, 0, TAU, 0.5f));
    // The plain gun of this team and class has 30 rounds, 150 in reserve and a 2.6 s reload (see
    // the Guns test). The kit changes these to 45, 225 and 2.6 * 1.12. The product is left
    // unfolded because the floats are compared exactly.
    EXPECT_THAT(client.kit_weapon(), ElementsAre(45, 7.5f, 2.6f * (1 + 0.12f), 28, 220, 225, 1));
    EXPECT_THAT(client.prog_info(),
                ElementsAreArray({1, 9, 0, 11, 2, 42, 4, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 2, 0, 0, 0, 1}));

    deliver(sample::SNAPSHOT);
    EXPECT_EQ(client.prog_info()[8], 1) << "the same progress is no new version";
    // Primary 3 gives no gun to describe, so the array is emptied instead of keeping the previous
    // gun.
    deliver(snapshot({}, ContentBlock{}, KitBlock{.loadout = {{3}}}));
    EXPECT_THAT(client.kit_weapon(), IsEmpty());
}

TEST_F(Snapshots, TheModeAndPlayBlocks) {
    EXPECT_THAT(client.killer(), ElementsAre(-1, 0, 0, 0));
    deliver(sample::SNAPSHOT);
    EXPECT_THAT(ints(client.mode_state(), client.stage_state()),
                ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13));
    // A zone below the list still gets a progress, 30, while one past its end gets 0.
    EXPECT_THAT(ints(client.zone_progress(-7), client.zone_progress(1), client.zone_progress(2)),
                ElementsAre(30, 40, 0));
    EXPECT_THAT(client.escorts(), ElementsAre(1, 2, TAU, 3, 4));
    EXPECT_EQ(client.bot_label(), "NORMAL mix");

    EXPECT_EQ(client.suppression(), 0.2f);
    EXPECT_THAT(client.killer(), ElementsAre(12, 123.4f, 5.6f, 0));
    EXPECT_THAT(client.spotted(), ElementsAre(9, 1, 2, 1));
    EXPECT_THAT(client.gadgets(), ElementsAre(5, 0, 1, 3, 4, 2));
    EXPECT_THAT(client.spawn_choices(), ElementsAre(1, 2, 1, 2, 3, 0, 4, 5, 3, 4, 6, 1));
    EXPECT_THAT(client.gadget_state(), ElementsAre(7, 8, 1, 0, 1));

    // 0xFFFF stands for no killer. The position that comes with it is dropped too, so the answer
    // is the same as before any snapshot.
    deliver(snapshot({}, ContentBlock{}, PlayBlock{.killer = {0xFFFF, {1, 2, 3}}}));
    EXPECT_THAT(client.killer(), ElementsAre(-1, 0, 0, 0));
    EXPECT_EQ(client.bot_label(), "NORMAL mix") << "a missing block leaves the old one";
}

TEST_F(Snapshots, ASnapshotCutAtAnyByteIsTakenAsFarAsItIsWhole) {
    const size_t header_end = sample::HEADER.size() + 1;
    const size_t content_end = sample::SNAPSHOT_CORE.size() + sample::CONTENT.size();
    const size_t lead_end = content_end + sample::LEAD.size();
    // The lengths must go upwards. A missing block leaves the old one, so after one longer
    // delivery the flags below would stay at 1 for every shorter one.
    for (size_t length = 0; length <= sample::SNAPSHOT.size(); ++length) {
        SCOPED_TRACE(length);
        // The snapshot counts from the byte after the header on; anything shorter is refused as a
        // whole.
        EXPECT_EQ(deliver(cut(sample::SNAPSHOT, length)), length >= header_end);
        // The count rises to 1 two bytes further on and to 2 eleven bytes after that, so a cut
        // within the list keeps the entities before it.
        EXPECT_EQ(client.entity_count(), (length >= header_end + 2) + (length >= header_end + 13));
        EXPECT_EQ(client.content_info()[0], length >= content_end);
        EXPECT_EQ(client.lead_info()[0], length >= lead_end);
        EXPECT_EQ(client.kit_info()[0], length >= lead_end + sample::KIT.size());
        // The play block comes last, so its suppression shows only when not a single byte is
        // missing.
        EXPECT_EQ(client.suppression() > 0, length == sample::SNAPSHOT.size());
    }
}

TEST_F(Snapshots, BlocksDependOnTheOwnStateAndTheLeaderOnTheContent) {
    // The 00 says that there is no own state. The content and kit bytes behind it are then left
    // unread, although they are complete.
    deliver(sample::HEADER + sample::ENTITIES_AND_SHOTS + hex("00") + sample::CONTENT + sample::KIT);
    EXPECT_THAT(ints(client.content_info()[0], client.kit_info()[0]), ElementsAre(0, 0));
    EXPECT_EQ(client.predicted_pos(0), (Vec3{123.4f, 5.6f, 0})) << "the player's entity stands in";

    // Here the own state is there and the 00 says that no content follows. Leader bytes are then
    // not taken, but a kit block is, as it does not need the content.
    deliver(sample::SNAPSHOT_CORE + hex("00") + sample::LEAD, sample::SNAPSHOT_CORE + hex("00") + sample::KIT);
    EXPECT_THAT(ints(client.lead_info()[0], client.kit_info()[0]), ElementsAre(0, 1));
}

TEST_F(Snapshots, ShotsGatherOverOnePollAndFullQueuesDropTheNewest) {
    EXPECT_EQ(deliver(sample::SNAPSHOT_CORE, sample::SNAPSHOT_CORE), 2);
    // A poll without a snapshot leaves the shots alone: 2 snapshots * 2 shots * 2 values are still
    // 8. The next poll that brings a snapshot replaces them, which is why they are empty below.
    EXPECT_EQ(deliver(), 0);
    EXPECT_EQ(client.shots().size(), 8u);

    const auto flood = [](u16 mark) {
        // 40 of each kind fit into any of the queues or overfill it at once, and two floods make
        // 80, more than any of them holds. The mark tells the awards of the two apart.
        return snapshot({}, ContentBlock{.awards = {40, {mark}}, .blasts = {40, Blast{}}, .kill_feed = {40, Kill{}}},
                        LeadBlock{.feed = {40, LeadEvent{}}});
    };
    deliver(flood(1), flood(2));
    EXPECT_THAT(client.shots(), IsEmpty());
    const Ints awards = client.take_awards();
    EXPECT_EQ(std::ranges::count(awards, 1), 40);
    // The awards queue holds 64: all 40 of the first snapshot and 64 - 40 = 24 of the second.
    EXPECT_EQ(std::ranges::count(awards, 2), 24);
    EXPECT_THAT(client.take_awards(), IsEmpty());
    EXPECT_THAT(
        ints(client.take_blasts().size() / 4, client.take_kill_feed().size() / 6, client.take_lead_feed().size() / 3),
        ElementsAre(64, 32, 32));
}

TEST_F(Snapshots, EachInputGivesAtMostOneRoundTripSample) {
    now += 10s;
    const struct {
        u32 seq;
        u64 stamp_ms;
        // The expected value after the step. The first sample, 10000 - 9920 = 80, is taken as it
        // is; the next, 100, moves it by a tenth of the difference, to 82. A stamp of 0, one 5 s
        // old and one from the future give no sample. Input 3 gets no second try after its bad
        // stamp, but input 1 does after a stamp of 0.
        f64 rtt;
    } steps[] = {{1, 0, 0}, {1, 9920, 80}, {1, 9000, 80}, {2, 9900, 82}, {3, 5000, 82}, {3, 9900, 82}, {4, 10001, 82}};
    for (const auto& step : steps) {
        deliver(snapshot({.acked_input_seq = step.seq, .acked_input_time_us = step.stamp_ms * 1000}));
        EXPECT_DOUBLE_EQ(client.rtt_ms(), step.rtt) << step.seq;
    }
}

TEST_F(Snapshots, AVerdictComesOnlyWithAnotherShot) {
    // Both snapshots judge shot 5, so the verdict 1 of the second is ignored and the 6 stays.
    deliver(sample::SNAPSHOT, snapshot({.judged_shot_seq = 5, .shot_verdict = 1}));
    EXPECT_EQ(client.last_verdict(), 6);
}

TEST_F(Snapshots, TheScoreboardIsKeptPageByPage) {
    // The short second message neither adds rows nor removes any. The one further down differs
    // from it in the second and third bytes, and it empties the board and changes the squad.
    deliver(sample::SCORE_PAGE, hex("85 00 02 00"));
    EXPECT_THAT(client.scoreboard(), ElementsAreArray({9, 1, 2, 1, 0, 1, 0, 1,   2, 3, 4, 5, 6, 7,  //
                                                       7, 0, 1, 2, 1, 0, 1, 255, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(client.score_name(7), "Ann");
    // The id must not be cut to 16 bits, or this would find soldier 7 again.
    EXPECT_EQ(client.score_name(7 + 65536), "");
    EXPECT_EQ(client.my_squad(), 255);

    deliver(hex("85 03 01 00"));
    EXPECT_THAT(client.scoreboard(), IsEmpty());
    EXPECT_EQ(client.my_squad(), 3);
}

/// The first shot's vertical kick tells which gun is in hand.
class WeaponInHand : public Snapshots {
protected:
    // The gunner sits in the second vehicle, index 1; the first is left empty so that the index is
    // tested too. Without kit_primary the snapshot has no kit block, and team and class alone
    // decide.
    f32 kick_after(u8 team, u8 class_byte, bool gunner, std::optional<Primary> kit_primary = {}) {
        const SnapshotHeader header{.match_values = {.team = team}};
        const ContentBlock content{.soldier_class = class_byte,
                                   .vehicles = {{}, {.flags = gunner ? u8{2 << 2} : u8{0}}}};
        deliver(kit_primary ? snapshot(header, content, KitBlock{.loadout = {{*kit_primary}}})
                            : snapshot(header, content));
        return client.recoil_kick(1)[0];
    }

    static constexpr f32 TEAM_0_RIFLE = 1.8f * 0.0105f;
    static constexpr f32 TEAM_1_RIFLE = 1.4f * 0.0065f;
    // The brackets fix the order of the multiplications. The tests compare floats exactly, and
    // another order could round differently.
    static constexpr f32 TEAM_1_LMG = 1.2f * (0.0065f * 0.8f);
    static constexpr f32 DMR = 0.018f;
    static constexpr f32 MOUNTED = 0.004f;
};

TEST_F(WeaponInHand, FollowsTeamClassAndKit) {
    EXPECT_EQ(kick_after(0, 0, false), TEAM_0_RIFLE);
    // Team 2 has the same rifle as team 1, and class 7 below the same gun as class 3.
    EXPECT_EQ(kick_after(2, 0, false), TEAM_1_RIFLE);
    EXPECT_EQ(kick_after(2, 3, false), DMR);
    EXPECT_EQ(kick_after(1, 3, false), DMR) << "the same class counts anew in another team";
    EXPECT_EQ(kick_after(1, 7, false), DMR);
    EXPECT_EQ(kick_after(1, 7, false, Primary::Lmg), TEAM_1_LMG);
}

TEST_F(WeaponInHand, AMountedGunGivesBackTheOldGunAsItWas) {
    kick_after(0, 0, false);
    client.fire();
    // No input is sent between here and the last comparison, so the spread has no occasion to
    // settle. A gun that was built anew on dismounting would show the narrower spread of a fresh
    // one.
    const f32 bloomed = client.aim_spread();
    EXPECT_EQ(kick_after(0, 0, true), MOUNTED);
    EXPECT_EQ(client.my_vehicle(), 1);
    kick_after(0, 0, false);
    EXPECT_EQ(client.aim_spread(), bloomed);
}

TEST_F(WeaponInHand, AChangeWhileMountedWaitsForTheDismount) {
    const struct {
        u8 team, class_byte;
        std::optional<Primary> primary;
        f32 afterwards;
    } changes[] = {{1, 0, {}, TEAM_1_RIFLE}, {1, 3, {}, DMR}, {1, 3, Primary::Lmg, TEAM_1_LMG}};
    kick_after(0, 0, true);
    for (const auto& c : changes) {
        EXPECT_EQ(kick_after(c.team, c.class_byte, true, c.primary), MOUNTED);
        EXPECT_EQ(kick_after(c.team, c.class_byte, false, c.primary), c.afterwards);
        // Mounts again with unchanged values, so that the change in the next row also happens at
        // the mounted gun.
        kick_after(c.team, c.class_byte, true, c.primary);
    }
}

}  // namespace
}  // namespace brisvane
