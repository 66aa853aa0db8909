// From script calls to the bytes that the server gets.
#include "client_fixture.h"

namespace brisvane {
namespace {

// Calls the client the way a script does and compares the datagrams that reach the test server
// with bytes written out by hand. join() brings a test past the welcome, before which such calls
// send nothing. The stamps and repeat times follow the fixture's now, which a test moves forward
// itself, so they come out exact. Reading server.received() also empties it, and tests use that to
// keep the datagrams of one step apart from those of the next.
class Requests : public ClientTest {
protected:
    /// The button bytes of the next inputs.
    std::vector<int> buttons_of(int inputs) {
        std::vector<int> buttons;
        for (int i = 0; i < inputs; ++i) {
            client.send_input();
            // Byte 18 is the last one of an input: the kind (1 byte), client id (2), input number
            // (4), time (8), movement (2) and yaw (1) come before it. Reading on every turn keeps
            // at(0) the input that was just sent.
            buttons.push_back(server.received().at(0).at(18));
        }
        return buttons;
    }

    // The number is pasted in as the low byte of a little-endian u16 with a zero high byte, so seq
    // must be a single digit.
    static Bytes command(int seq, std::string_view rest) { return hex(concat("05 0201 0", seq, "00", rest)); }
};

TEST_F(Requests, NothingIsSentOrCountedBeforeTheWelcome) {
    connect();
    EXPECT_EQ(client.fire(), 0u);
    client.spot(0, 0);
    client.use_gear(0, false, 0, 0);
    client.say(0, "hi");
    client.start_loading_heartbeat();
    EXPECT_EQ(server.await(50ms), std::nullopt);

    deliver(sample::WELCOME);
    // Numbers outside the range are brought into it: gear 3 goes out as 1, channel 7 as 3 and call
    // 12 as 8. Gear counts by itself, while say and commo share one count, so commo is number 2.
    // That each count starts at 1 shows that the calls before the welcome used up no number.
    client.use_gear(3, false, 1, 2);
    EXPECT_EQ(server.received(), twice(hex("0c 0201 0100 01 00 0000803f 00000040")));
    client.say(7, " hi\n");
    EXPECT_EQ(server.received(), twice(hex("0f 0201 0100 03 00 00000000 00000000 02 'hi'")));
    client.commo(12, 1, 2);
    EXPECT_EQ(server.received(), twice(hex("0f 0201 0200 00 08 0000803f 00000040 00")));
    EXPECT_EQ(client.fire(), 1u);
}

TEST_F(Requests, AnInputCarriesTheControls) {
    join();
    now += 258us;
    // Half a step is 0.5 * 127 = 63 (3f), and -3 is clamped to -1, which is -127 (81). The yaw
    // wraps to three quarters of a turn, 0.75 * 255 = 191 (bf). The 258 us are 0x0102, hence the
    // stamp 02 01.
    client.set_input(0.5f, -3, -HALF_PI, 0, false, true, true, false);
    client.set_ads(true);
    client.set_give_up(true);
    client.set_gadget_held(true);
    client.send_input();
    EXPECT_THAT(server.received(), ElementsAre(hex("02 0201 01000000 0201000000000000 3f 81 bf bc")));
}

TEST_F(Requests, APressIsCarriedBySeveralInputsAndNotExtended) {
    join();
    client.set_input(0, 0, 0, 0, true, false, false, true);
    EXPECT_THAT(buttons_of(2), ElementsAre(0x42, 0x42));
    // The second press comes while the first is still being carried. Counted from the first press,
    // 0x40 goes out in 4 inputs and 0x02 in 6; a restarted count would have given two more of
    // each.
    client.set_input(0, 0, 0, 0, true, false, false, true);
    EXPECT_THAT(buttons_of(5), ElementsAre(0x42, 0x42, 0x02, 0x02, 0));
}

TEST_F(Requests, SprintEndsWithThePredictedStamina) {
    join();
    client.set_input(0, 1, 0, 0, false, true, false, false);
    EXPECT_THAT(buttons_of(1), ElementsAre(0x04)) << "nothing is known of stamina yet";
    // Input 1 is acknowledged, so only the next inputs draw on the 0.03. It lasts for two of them,
    // and the third goes out without the sprint bit although the control is still held.
    deliver(snapshot({.acked_input_seq = 1}, ContentBlock{}, KitBlock{.stamina = 0.03f}));
    EXPECT_THAT(buttons_of(3), ElementsAre(0x04, 0x04, 0));
}

TEST_F(Requests, SprintCostsNoStaminaWhileAimingCrouchingOrStandingStill) {
    join();
    const struct {
        f32 move;
        bool aim, crouch, costs;
    } cases[] = {{1, false, false, true}, {1, true, false, false}, {1, false, true, false}, {0, false, false, false}};
    for (const auto& c : cases) {
        // 99 lies beyond any input sent here, so no earlier input is still open when the stamina
        // is set back to 5. kit_info gives it in hundredths, and it stays at 500 unless the one
        // input costs something.
        deliver(snapshot({.acked_input_seq = 99}, ContentBlock{}, KitBlock{.stamina = 5}));
        client.set_input(0, c.move, 0, 0, false, true, c.crouch, false);
        client.set_ads(c.aim);
        client.send_input();
        EXPECT_EQ(client.kit_info()[15] < 500, c.costs) << c.move << c.aim << c.crouch;
    }
}

TEST_F(Requests, AShotCarriesItsAimAndTheTickThatThePlayerSaw) {
    join();
    now += 150ms;
    // The round trip is 150 ms - 50.5 ms = 99.5 ms and goes out rounded, as 100 (6400). With no
    // view tick set, the shot names tick 998, two behind the newest snapshot.
    deliver(snapshot({.server_tick = 1000, .acked_input_seq = 1, .acked_input_time_us = 50'500}));
    // Half a turn becomes 0.5 * 65535 = 32767 (ff7f), and a pitch of -2 is clamped to a quarter
    // turn down, -32767 (0180).
    client.set_input(0, 0, TAU / 2, -2, false, false, false, false);
    EXPECT_EQ(client.fire(), 1u);
    client.set_view_tick(998.4, 1000);
    now += 50ms;
    EXPECT_EQ(client.fire(), 2u);
    EXPECT_THAT(server.received(), ElementsAre(hex("04 0201 01000000 f049020000000000 ff7f 0180 e6030000 6400"),
                                               hex("04 0201 02000000 400d030000000000 ff7f 0180 e7030000 6400")));
}

TEST_F(Requests, AShotGoesWhereTheServerWillDrawIt) {
    join();
    client.set_input(0, 0, 1, 0.5f, false, false, false, false);
    const f32 spread = 0.009f * 2.5f;  // team 0's rifle, and not yet on the ground
    client.fire();

    Rng servers(0xA5A55A5D12345679);  // soldier 7, shot 1
    // The spread is drawn around the angles as the datagram rounds them, not as they were set: 1 /
    // TAU * 65535 and 0.5 / HALF_PI * 32767 both give 10430. With the unrounded angles the
    // client's shot would differ slightly from the server's.
    const Vec3 d = ballistics::spread_dir(10430 / 65535.f * TAU, 10430 / 32767.f * HALF_PI, spread, servers);
    EXPECT_EQ(client.last_shot_dir(), (Vec3{d.x, d.z, -d.y}));
    EXPECT_GT(client.aim_spread(), spread);
    // The shot has widened the spread, and these inputs let it settle. The comparison is exact, so
    // the extra part must end at zero and not merely come near it.
    for (int tick = 0; tick < 60; ++tick) client.send_input();
    EXPECT_EQ(client.aim_spread(), spread);
}

TEST_F(Requests, TheSpreadFollowsTheBodyTheControlsAndSuppression) {
    join();
    deliver(sample::SNAPSHOT_CORE);
    const f32 crouched_rifle = 0.009f * 0.75f;
    const f32 motion = 0.6f;  // at 5 m/s
    EXPECT_FLOAT_EQ(client.aim_spread(), crouched_rifle * (1 + motion));

    client.set_ads(true);
    // Aiming makes movement count for more, 0.6 * 1.33, but then scales the whole spread by 0.35.
    const f32 aimed = crouched_rifle * (1 + motion * 1.33f) * 0.35f;
    EXPECT_FLOAT_EQ(client.aim_spread(), aimed);
    deliver(snapshot({}, ContentBlock{}, PlayBlock{.suppression = 51}));
    EXPECT_FLOAT_EQ(client.aim_spread(), aimed * 1.3f);
    // The crouch argument is false, yet the 0.75 remains in the result: it comes from the body in
    // the snapshot, not from this call. Aiming also lasts, because only set_ads changes it.
    client.set_input(0, 0, 0, 0, false, true, false, false);
    EXPECT_FLOAT_EQ(client.aim_spread(), aimed * 1.3f * 1.6f) << "sprinting";
}

TEST_F(Requests, EveryCommandGoesOutTwice) {
    join();
    client.spot(1, 2);
    EXPECT_EQ(server.received(), twice(command(1, "0a 0000803f 00000040 00")));
    client.drop_gadget(1, 2);
    EXPECT_EQ(server.received(), twice(command(2, "0c 0000803f 00000040 00")));
    client.fire_rocket(1, 2);
    EXPECT_EQ(server.received(), twice(command(3, "0d 0000803f 00000040 00")));
    client.send_cmd(-1, 1, 2);
    EXPECT_EQ(server.received(), twice(command(4, "ff 0000803f 00000040 00")));
}

TEST_F(Requests, StickyChoicesFollowAWelcomeAndRepeatEveryTwoSeconds) {
    client.set_class(7);
    client.set_callsign("Fox");
    client.set_spawn(9, 70000);
    join();
    // Class 7 is clamped to 3, which goes out as the float 3.0 (00004040). In the spawn below, 9
    // becomes 5.0 and 70000 becomes 65535.0.
    const Bytes soldier_class = command(1, "01 00004040 00000000 00");
    const Bytes callsign = command(2, "02 00000000 00000000 03 'Fox'");
    const Bytes spawn = command(3, "0b 0000a040 00ff7f47 00");
    EXPECT_THAT(server.received(), ElementsAre(soldier_class, soldier_class, callsign, callsign, spawn, spawn));

    const auto commands_after = [this](Clock::duration wait) {
        now += wait;
        // Drops what earlier steps sent. After that, one datagram is the input itself and the rest
        // are commands in pairs, hence (size - 1) / 2.
        server.received();
        client.send_input();
        return (server.received().size() - 1) / 2;
    };
    // Exactly 2 s is not enough; the repeat needs the 1 ms more.
    EXPECT_EQ(commands_after(2s), 0u);
    EXPECT_EQ(commands_after(1ms), 3u);
    EXPECT_EQ(commands_after(1s), 0u);
    // 261 is 5 + 256 and must not pass for 5. All three choices still repeat after it, while the
    // call with a real 5 below takes one of them out.
    client.skill_edit("", "Ann", 261, 0, {});
    EXPECT_EQ(commands_after(2s), 3u);
    client.skill_edit("", "Ann", 5, 0, {});
    EXPECT_EQ(commands_after(3s), 2u);
}

}  // namespace
}  // namespace brisvane
