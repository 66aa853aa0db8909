// The player's input, and his predicted body.
#include "client/net_client.h"

namespace brisvane {

void NetClient::set_input(f32 move_x, f32 move_y, f32 yaw, f32 pitch, bool jump, bool sprint, bool crouch,
                          bool use_pressed) {
    input.steer({move_x, move_y}, yaw, pitch);
    input.press(jump, sprint, crouch, use_pressed);
}

void NetClient::set_ads(bool on) { input.ads_held = on; }

void NetClient::set_give_up(bool on) { input.give_up_held = on; }

void NetClient::set_gadget_held(bool on) { input.gadget_held = on; }

// Each call carries one tick through the whole chain: the held input becomes a numbered message,
// the kit may alter it, and the result is sent, predicted and kept for a later replay.
void NetClient::send_input() {
    const Instant now = clock();
    // Returning before next_message means that no input is taken and nothing is predicted until
    // the server has welcomed the client.
    if (!connection.welcomed) return connection.greet_again(now);

    InputMsg message = input.next_message(connection.client_id, connection.now_us(now));
    // A refusal by the kit clears the button in the message itself. This has to come before encode
    // and to_move, so that the server and the prediction work from the same buttons.
    if (prediction.alive && kit.has_block && !kit.step(message.seq, message.wants_sprint(), message.is_moving())) {
        message.buttons &= ~button::SPRINT;
    }
    connection.send(message.encode());
    prediction.predict(message.seq, message.to_move(), match.seated());
    held.weapon.advance(MOVE_TICK_S);
    commands.sync_if_due(connection, now);
}

Vec3 NetClient::predicted_pos(f32 dt) {
    // When seated, dt plays no part: the position is carried on by the clock instead.
    return match.seated() ? prediction.seated_position(clock()) : prediction.display_position(dt);
}

f32 NetClient::prediction_error() const { return prediction.prediction_error_offset.len(); }

FixedFloats<3> NetClient::move_info() const {
    return floats(prediction.horizontal_speed(), prediction.predicted_state.on_ground, prediction.replay_count);
}

f32 NetClient::eye_height() const { return prediction.predicted_state.crouched ? 1.0666667f : 1.6f; }

// Reading resets it, so a landing is reported once.
f32 NetClient::take_land_impact() { return std::exchange(prediction.landing_impact, 0.f); }

i32 NetClient::my_vehicle() const {
    const std::optional<u8> seat = match.content_block.my_seat();
    return seat ? *seat : -1;
}

}  // namespace brisvane
