## What calls cost from typed GDScript, in a full match against the stand-in server.
extends SceneTree

const CALLS := 200_000
const ROUNDS := 25
const FRAMES := 90
const MURK_FRONT := 1006

var client := NetClient.new()


func _initialize() -> void:
	quit(1)  # takes effect afterwards, and stands if an error ends this function
	var server := OS.get_cmdline_user_args()[-1].get_slice("=", 1)
	client.set_map(0, 0.0, MURK_FRONT)
	if report_frames(server):
		report_calls()
		report_terrain()
		quit(0)
	client.free()


func report_frames(server: String) -> bool:
	# Between two live snapshots the caches go cold, and the send has to wake the server's process.
	client.connect_to(server, "Ann")
	var live_us := median_frame_us(func() -> void: pass)

	var peer := PacketPeerUDP.new()
	peer.bind(0, "127.0.0.1")
	var opening := first_datagrams_from(server)
	client.connect_to("127.0.0.1:%d" % peer.get_local_port(), "Ann")
	peer.get_packet()
	peer.set_dest_address("127.0.0.1", peer.get_packet_port())
	peer.put_packet(opening.welcome)
	var repeated_us := median_frame_us(peer.put_packet.bind(opening.snapshot))

	print("a frame with %d entities" % client.entity_count())
	print("  one right after another      %6d us" % repeated_us)
	print("  live, 30 a second            %6d us" % live_us)
	return client.is_connected() and repeated_us >= 0 and live_us >= 0


## The server's welcome, and a snapshot filled up to the largest size.
func first_datagrams_from(server: String) -> Dictionary:
	var visitor := PacketPeerUDP.new()
	visitor.connect_to_host("127.0.0.1", server.get_slice(":", 1).to_int())
	visitor.put_packet("0100010c00".hex_decode())
	OS.delay_msec(200)
	var welcome := visitor.get_packet()
	var snapshot := visitor.get_packet()
	snapshot.resize(2048)
	return {welcome = welcome, snapshot = snapshot}


func report_terrain() -> void:
	var grid := client.terrain_grid.bind(0, 0.0, MURK_FRONT)
	var mesh := client.terrain_mesh.bind(0, 0.0, MURK_FRONT, 400.0, 50.0, 0.0, 200.0)
	print("terrain_grid of murk-front     %6.1f ms" % (best_us(grid, 5) / 1000.0))
	print("terrain_mesh of murk-front     %6.1f ms" % (best_us(mesh, 5) / 1000.0))


func report_calls() -> void:
	var loops := {"get_process_priority": call_engine_getter, "server_tick": call_scalar_getter, "entity": call_entity}
	# Taking turns, so that a slow moment of the machine does not fall on one of them alone.
	var best := {}
	for round_number in ROUNDS:
		for name: String in loops:
			best[name] = minf(best.get(name, INF), best_us(loops[name].bind(client), 1) * 1000.0 / CALLS)
	for name: String in loops:
		print("%-30s %6.1f ns  %4.2f x" % [name, best[name], best[name] / best["get_process_priority"]])


func best_us(work: Callable, rounds: int) -> float:
	var best := INF
	for round_number in rounds:
		var start := Time.get_ticks_usec()
		work.call()
		best = minf(best, Time.get_ticks_usec() - start)
	return best


func call_engine_getter(c: NetClient) -> void:
	for i in CALLS:
		var _answer := c.get_process_priority()


func call_scalar_getter(c: NetClient) -> void:
	for i in CALLS:
		var _answer := c.server_tick()


func call_entity(c: NetClient) -> void:
	for i in CALLS:
		var _answer := c.entity(7)


## Of the frames that take in a snapshot; -1 if they do not come.
func median_frame_us(before_each: Callable) -> int:
	var times: Array[int] = []
	var deadline := Time.get_ticks_msec() + 30_000
	while times.size() < FRAMES and Time.get_ticks_msec() < deadline:
		before_each.call()
		var start := Time.get_ticks_usec()
		if client.poll() > 0:
			play_frame(client)
			times.append(Time.get_ticks_usec() - start)
	times.sort()
	return times[times.size() >> 1] if times.size() == FRAMES else -1


func play_frame(c: NetClient) -> void:
	c.set_input(0.0, 1.0, 0.0, 0.0, false, true, false, false)
	c.set_view_tick(c.server_tick() - 2.0, c.server_tick())
	c.send_input()
	var _body := [c.predicted_pos(0.016), c.prediction_error(), c.move_info(), c.eye_height(), c.take_land_impact(),
			c.my_vehicle(), c.aim_spread(), c.is_connected(), c.rtt_ms(), c.kbps()]
	var _match := [c.hits(), c.last_verdict(), c.last_shot_seq(), c.match_state(), c.shots(), c.mode_state(),
			c.stage_state(), c.escorts(), c.zone_state(0), c.zone_progress(0), c.my_squad()]
	var _content := [c.content_info(), c.take_awards(), c.take_kill_feed(), c.take_blasts(), c.hurt_from(),
			c.death_cause(), c.enemy_uav(), c.strikes(), c.grenades_flying(), c.apcs(), c.spots(), c.vehicles()]
	var _play := [c.lead_info(), c.assets(), c.take_lead_feed(), c.suppression(), c.killer(), c.spotted(), c.gadgets(),
			c.spawn_choices(), c.gadget_state(), c.kit_info(), c.deploys(), c.kit_weapon(), c.take_heard()]
	for i in c.entity_count():
		var _entity := c.entity(i)
