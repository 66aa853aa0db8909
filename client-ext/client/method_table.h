// Every script method with its parameter names, in the order in which they are registered. The types and the const
// flag come from the signature. `methods` is the engine binding's registry, or the fuzzer's.
#pragma once

#include "client/net_client.h"

namespace brisvane {

// Works with any registry that has a fitting `add`: the member pointer goes in as a template
// argument, the names as ordinary ones. The word `template` is needed because the type of
// `methods` is unknown until instantiation; without it, `<` would be read as less-than. This group
// registers 91 methods, and a line inserted in the middle moves every later method back by one
// place.
void add_core_methods(auto& methods) {
    // The first string names the method and the rest name its parameters from left to right, here
    // `server` and `name`. To the compiler they are only text, so after a change of the member's
    // signature they have to be brought in line by hand.
    methods.template add<&NetClient::connect_to>("connect_to", "server", "name");
    // A method without parameters passes its own name alone.
    methods.template add<&NetClient::start_loading_heartbeat>("start_loading_heartbeat");
    methods.template add<&NetClient::stop_loading_heartbeat>("stop_loading_heartbeat");
    methods.template add<&NetClient::reject_message>("reject_message");
    methods.template add<&NetClient::protocol_version>("protocol_version");
    // The first four names follow `InputState::steer`, with its vector split into `move_x` and
    // `move_y`; the last four follow `InputState::press`. Two swapped strings would still compile,
    // and a script would then read the wrong meaning into an argument.
    methods.template add<&NetClient::set_input>("set_input", "move_x", "move_y", "yaw", "pitch", "jump", "sprint",
                                                "crouch", "use_pressed");
    methods.template add<&NetClient::set_ads>("set_ads", "on");
    methods.template add<&NetClient::set_give_up>("set_give_up", "on");
    methods.template add<&NetClient::send_input>("send_input");
    methods.template add<&NetClient::send_cmd>("send_cmd", "kind", "a", "b");
    // `class` is possible only as a string: it is a C++ keyword, so the member's own parameter
    // must be called something else. The names given here need not equal those in the C++
    // declaration.
    methods.template add<&NetClient::set_class>("set_class", "class");
    methods.template add<&NetClient::set_callsign>("set_callsign", "name");
    methods.template add<&NetClient::content_info>("content_info");
    methods.template add<&NetClient::take_awards>("take_awards");
    methods.template add<&NetClient::take_kill_feed>("take_kill_feed");
    methods.template add<&NetClient::hurt_from>("hurt_from");
    methods.template add<&NetClient::death_cause>("death_cause");
    methods.template add<&NetClient::enemy_uav>("enemy_uav");
    methods.template add<&NetClient::take_blasts>("take_blasts");
    methods.template add<&NetClient::strikes>("strikes");
    methods.template add<&NetClient::grenades_flying>("grenades_flying");
    methods.template add<&NetClient::apcs>("apcs");
    methods.template add<&NetClient::spots>("spots");
    methods.template add<&NetClient::scoreboard>("scoreboard");
    methods.template add<&NetClient::score_name>("score_name", "id");
    methods.template add<&NetClient::rank_info>("rank_info", "xp");
    methods.template add<&NetClient::rank_name>("rank_name", "level");
    methods.template add<&NetClient::reason_name>("reason_name", "code");
    methods.template add<&NetClient::lead_info>("lead_info");
    methods.template add<&NetClient::assets>("assets");
    methods.template add<&NetClient::take_lead_feed>("take_lead_feed");
    // These three names stand in the order of the parameters of `map_cached`. Every later entry
    // that takes this key keeps it as its first three arguments and puts anything extra behind it,
    // so a new map method should do the same.
    methods.template add<&NetClient::map_assets>("map_assets", "sectors", "sector_m", "seed");
    methods.template add<&NetClient::asset_footprint>("asset_footprint", "kind");
    methods.template add<&NetClient::asset_name>("asset_name", "kind");
    methods.template add<&NetClient::power_name>("power_name", "code");
    methods.template add<&NetClient::lead_rules>("lead_rules");
    methods.template add<&NetClient::explosive_rules>("explosive_rules");
    methods.template add<&NetClient::class_weapon>("class_weapon", "team", "class");
    methods.template add<&NetClient::hmg_weapon>("hmg_weapon");
    methods.template add<&NetClient::take_land_impact>("take_land_impact");
    methods.template add<&NetClient::eye_height>("eye_height");
    methods.template add<&NetClient::aim_spread>("aim_spread");
    methods.template add<&NetClient::move_info>("move_info");
    methods.template add<&NetClient::last_shot_dir>("last_shot_dir");
    methods.template add<&NetClient::set_map>("set_map", "sectors", "sector_m", "seed");
    methods.template add<&NetClient::predicted_pos>("predicted_pos", "dt");
    methods.template add<&NetClient::my_vehicle>("my_vehicle");
    methods.template add<&NetClient::vehicles>("vehicles");
    methods.template add<&NetClient::prediction_error>("prediction_error");
    methods.template add<&NetClient::oldest_view_tick>("oldest_view_tick", "clock_tick");
    // `clock_tick` comes second here but is the sole argument of `oldest_view_tick`.
    methods.template add<&NetClient::set_view_tick>("set_view_tick", "tick", "clock_tick");
    methods.template add<&NetClient::fire>("fire");
    methods.template add<&NetClient::poll>("poll");
    methods.template add<&NetClient::is_connected>("is_connected");
    methods.template add<&NetClient::server_mode>("server_mode");
    methods.template add<&NetClient::server_seed>("server_seed");
    methods.template add<&NetClient::my_squad>("my_squad");
    methods.template add<&NetClient::mode_state>("mode_state");
    methods.template add<&NetClient::stage_state>("stage_state");
    methods.template add<&NetClient::bot_label>("bot_label");
    methods.template add<&NetClient::escorts>("escorts");
    methods.template add<&NetClient::zone_progress>("zone_progress", "i");
    methods.template add<&NetClient::my_soldier>("my_soldier");
    methods.template add<&NetClient::rtt_ms>("rtt_ms");
    methods.template add<&NetClient::hits>("hits");
    methods.template add<&NetClient::last_verdict>("last_verdict");
    methods.template add<&NetClient::last_shot_seq>("last_shot_seq");
    methods.template add<&NetClient::server_tick>("server_tick");
    methods.template add<&NetClient::kbps>("kbps");
    methods.template add<&NetClient::entity_count>("entity_count");
    methods.template add<&NetClient::zone_state>("zone_state", "i");
    methods.template add<&NetClient::match_state>("match_state");
    methods.template add<&NetClient::shots>("shots");
    methods.template add<&NetClient::entity>("entity", "i");
    methods.template add<&NetClient::map_obstacles>("map_obstacles", "sectors", "sector_m", "seed");
    // Takes the same arguments as `map_obstacles` under a name of its own. Members that share one
    // name could not be told apart here, because `add` receives just the address and reads the
    // types from it.
    methods.template add<&NetClient::map_obstacles_v2>("map_obstacles_v2", "sectors", "sector_m", "seed");
    methods.template add<&NetClient::map_ladders>("map_ladders", "sectors", "sector_m", "seed");
    methods.template add<&NetClient::terrain_grid>("terrain_grid", "sectors", "sector_m", "seed");
    // Seven names: the map key first, then four that belong to the mesh alone.
    methods.template add<&NetClient::terrain_mesh>("terrain_mesh", "sectors", "sector_m", "seed", "skirt", "coarse",
                                                   "far_h", "ease");
    // Neither this nor `ray_hit` takes a map key, so a script cannot choose the map in the call,
    // as it does with `terrain_grid`.
    methods.template add<&NetClient::terrain_height>("terrain_height", "x", "y");
    methods.template add<&NetClient::ray_hit>("ray_hit", "ax", "ay", "az", "bx", "by", "bz");
    methods.template add<&NetClient::map_info>("map_info", "sectors", "sector_m", "seed");
    methods.template add<&NetClient::map_features>("map_features", "sectors", "sector_m", "seed");
    // From here on `mode` follows the key as a fourth argument, except in `map_stage_bunkers` and
    // `map_zones`, which take the key alone.
    methods.template add<&NetClient::map_zones_mode>("map_zones_mode", "sectors", "sector_m", "seed", "mode");
    methods.template add<&NetClient::map_zone_roles>("map_zone_roles", "sectors", "sector_m", "seed", "mode");
    methods.template add<&NetClient::map_zone_labels>("map_zone_labels", "sectors", "sector_m", "seed", "mode");
    methods.template add<&NetClient::map_stages>("map_stages", "sectors", "sector_m", "seed", "mode");
    methods.template add<&NetClient::map_stage_bunkers>("map_stage_bunkers", "sectors", "sector_m", "seed");
    methods.template add<&NetClient::map_mode_spawns>("map_mode_spawns", "sectors", "sector_m", "seed", "mode");
    methods.template add<&NetClient::map_camps>("map_camps", "sectors", "sector_m", "seed", "mode");
    methods.template add<&NetClient::map_zones>("map_zones", "sectors", "sector_m", "seed");
}

// Twelve methods. `add_all_methods` runs this after the 91 of the core group, so `recoil_kick` is
// the 92nd to be registered and `gadget_state` the 103rd.
void add_play_methods(auto& methods) {
    methods.template add<&NetClient::recoil_kick>("recoil_kick", "n");
    methods.template add<&NetClient::suppression>("suppression");
    methods.template add<&NetClient::killer>("killer");
    methods.template add<&NetClient::spotted>("spotted");
    methods.template add<&NetClient::gadgets>("gadgets");
    methods.template add<&NetClient::spawn_choices>("spawn_choices");
    methods.template add<&NetClient::set_spawn>("set_spawn", "kind", "id");
    // Yaw comes before pitch, as in `set_input`. `drop_gadget`, `fire_rocket` and `use_gear` keep
    // that order, so a script can pass one pair of view angles to all of them.
    methods.template add<&NetClient::spot>("spot", "yaw", "pitch");
    methods.template add<&NetClient::drop_gadget>("drop_gadget", "yaw", "pitch");
    methods.template add<&NetClient::fire_rocket>("fire_rocket", "yaw", "pitch");
    methods.template add<&NetClient::set_gadget_held>("set_gadget_held", "on");
    methods.template add<&NetClient::gadget_state>("gadget_state");
}

// Twelve methods, at places 104 to 115 of the whole table. The first three start with `server` and
// `name`, as `connect_to` does, and put what is particular to the request behind them.
void add_lobby_methods(auto& methods) {
    methods.template add<&NetClient::lobby_query>("lobby_query", "server", "name");
    methods.template add<&NetClient::set_favourite>("set_favourite", "server", "name", "fav");
    methods.template add<&NetClient::set_preferred_maps>("set_preferred_maps", "server", "name", "map_seeds");
    methods.template add<&NetClient::profile_info>("profile_info");
    methods.template add<&NetClient::map_list_info>("map_list_info");
    methods.template add<&NetClient::map_entry>("map_entry", "i");
    methods.template add<&NetClient::map_entry_name>("map_entry_name", "i");
    methods.template add<&NetClient::map_name_for_seed>("map_name_for_seed", "seed");
    methods.template add<&NetClient::map_votes_for>("map_votes_for", "seed", "mode");
    methods.template add<&NetClient::tier_name>("tier_name", "sectors");
    // `tier` comes first here, so `sectors`, the sole argument of `tier_name`, moves to second
    // place.
    methods.template add<&NetClient::tier_label>("tier_label", "tier", "sectors");
    methods.template add<&NetClient::map_shape>("map_shape", "i");
}

// Twenty-three methods, at places 116 to 138.
void add_kit_methods(auto& methods) {
    methods.template add<&NetClient::skill_count>("skill_count");
    methods.template add<&NetClient::skill_meta>("skill_meta", "i");
    methods.template add<&NetClient::skill_text>("skill_text", "i");
    methods.template add<&NetClient::branch_name>("branch_name", "b");
    // `kind` and `i` together select an item. The two entries below take the same pair in the same
    // order, so a script can reuse it for the name, the description and the unlocking skill.
    methods.template add<&NetClient::item_name>("item_name", "kind", "i");
    methods.template add<&NetClient::item_desc>("item_desc", "kind", "i");
    methods.template add<&NetClient::item_unlock_skill>("item_unlock_skill", "kind", "i");
    // Shares its first three arguments with `loadout_fixed`, which takes no `team`.
    methods.template add<&NetClient::loadout_stats>("loadout_stats", "l", "skills_lo", "skills_hi", "team");
    methods.template add<&NetClient::loadout_fixed>("loadout_fixed", "l", "skills_lo", "skills_hi");
    methods.template add<&NetClient::points_for_level>("points_for_level", "level");
    methods.template add<&NetClient::class_preset>("class_preset", "c");
    methods.template add<&NetClient::loadout_class>("loadout_class", "l");
    methods.template add<&NetClient::prog_info>("prog_info");
    methods.template add<&NetClient::beta_unlocked>("beta_unlocked");
    methods.template add<&NetClient::prog_message>("prog_message");
    methods.template add<&NetClient::skill_status>("skill_status", "i");
    methods.template add<&NetClient::kit_info>("kit_info");
    methods.template add<&NetClient::deploys>("deploys");
    methods.template add<&NetClient::kit_weapon>("kit_weapon");
    methods.template add<&NetClient::skills_query>("skills_query", "server", "name");
    // `server` and `name` lead, as in `skills_query`; `op` and `arg` follow as in `party_op`, and
    // `l` comes last.
    methods.template add<&NetClient::skill_edit>("skill_edit", "server", "name", "op", "arg", "l");
    methods.template add<&NetClient::menu_poll>("menu_poll");
    // The view angles come last, behind `slot` and `detonate`.
    methods.template add<&NetClient::use_gear>("use_gear", "slot", "detonate", "yaw", "pitch");
}

// Eleven methods, at places 139 to 149.
void add_squad_methods(auto& methods) {
    methods.template add<&NetClient::party_op>("party_op", "server", "name", "op", "arg");
    methods.template add<&NetClient::party_info>("party_info");
    methods.template add<&NetClient::party_code>("party_code");
    methods.template add<&NetClient::party_member>("party_member", "i");
    methods.template add<&NetClient::party_message>("party_message");
    methods.template add<&NetClient::say>("say", "scope", "text");
    methods.template add<&NetClient::commo>("commo", "kind", "x", "y");
    methods.template add<&NetClient::take_heard>("take_heard");
    methods.template add<&NetClient::heard_name>("heard_name", "i");
    methods.template add<&NetClient::heard_text>("heard_text", "i");
    methods.template add<&NetClient::dm_to_m>("dm_to_m", "v");
}

// Five methods, at places 150 to 154, the end of the table. `report_pack` takes the parts and no
// server, while `report_send` takes a server and one `payload`, so a script makes two separate
// calls.
void add_report_methods(auto& methods) {
    methods.template add<&NetClient::report_pack>("report_pack", "fields", "shot", "log");
    methods.template add<&NetClient::report_max_bytes>("report_max_bytes");
    methods.template add<&NetClient::report_send>("report_send", "server", "name", "payload");
    methods.template add<&NetClient::report_status>("report_status");
    methods.template add<&NetClient::report_message>("report_message");
}

// A group that is not called here is missing from a registry filled through this function. The
// order of the calls fixes each method's place: 91, 12, 12, 23, 11 and 5 make 154. One more method
// at the end of the core group moves the other 63 by one, while one at the end of the report group
// moves none.
void add_all_methods(auto& methods) {
    add_core_methods(methods);
    add_play_methods(methods);
    add_lobby_methods(methods);
    add_kit_methods(methods);
    add_squad_methods(methods);
    add_report_methods(methods);
}

}  // namespace brisvane
