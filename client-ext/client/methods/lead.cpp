// The platoon leader's block, and the fixed rules that his screens draw with.
#include "client/net_client.h"
#include "sim/leadership.h"
#include "sim/pacing.h"

namespace brisvane {

// Reads the last lead block and its feed from the match state, and adds names, footprints and
// timing rules that do not depend on a match. The block's first value tells whether one has been
// seen. The feed is drawn from a queue, so its reader is not const, whereas the others can be
// repeated freely.
FixedInts<14> NetClient::lead_info() const {
    const LeadBlock& b = match.lead_block;
    return ints(match.lead_block_seen, b.value_1, b.value_2, b.values_3_to_13);
}

Floats NetClient::assets() const {
    return records(match.lead_block.assets, [](const LeadAsset& a) {
        return floats(a.value_1, a.value_2, a.pos, content::percent(a.hundredths));
    });
}

Ints NetClient::take_lead_feed() {
    return match.lead_feed_queue.take([](const LeadEvent& event) { return ints(event.values_1_to_2, event.value_3); });
}

// The cast keeps the low byte, where item_name clamps: 256 asks for code 0 here, not for 255.
Text NetClient::asset_name(i32 kind) const { return name_of_code<AssetKind>(static_cast<u8>(kind)); }

FixedFloats<3> NetClient::asset_footprint(i32 kind) const {
    // An unknown kind gets the footprint of AssetKind::Aaa, so callers need no error case.
    const auto [half_x, half_y, height] =
        AssetKind::from_code(static_cast<u8>(kind)).value_or(AssetKind::Aaa).footprint();
    return {half_x, half_y, height};
}

Text NetClient::power_name(i32 code) const { return name_of_code<Power>(static_cast<u8>(code)); }

FixedFloats<5> NetClient::lead_rules() const {
    const Pacing& p = pacing::p();
    // 75 is a literal, so a change to the pacing settings does not reach it.
    return {75, p.oic_sweep_s, p.oic_jam_s, p.oic_slow_s, p.oic_slow_delay_s};
}

FixedFloats<13> NetClient::explosive_rules() const {
    const Pacing& p = pacing::p();
    const auto& deploy = skills::tree().deploy;
    const auto mortar =
        floats(p.mortar_warn_s, p.mortar_shells, p.mortar_shell_gap_s, p.mortar_spread_m, p.mortar_radius_m);
    const auto grenade = floats(18, p.grenade_fuse_s, p.grenade_radius_m, 9.81f);
    // The order is five mortar values, four for the grenade, two for the UAV, and one radius each
    // for mine and C4.
    return floats(mortar, grenade, p.uav_radius_m, p.uav_time_s, deploy[skills::MINE].radius,
                  deploy[skills::C4].radius);
}

}  // namespace brisvane
