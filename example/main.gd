## Joins the server that --server=HOST:PORT names, and drives the NetClient: input every tick, poll every frame.
extends Node

const Controls := preload("controls.gd")
const KeyboardControls := preload("keyboard_controls.gd")
const Autopilot := preload("autopilot.gd")
const MapKey := preload("map_key.gd")
const View := preload("view.gd")

const PLAYER_NAME := "Newcomer"
const WELCOME_PATIENCE_MS := 10_000
const SERVER_TICKS_PER_MS := 0.03

var client := NetClient.new()
var controls: Controls
var view: View
var in_match := false


func _ready() -> void:
	add_child(client)
	var server := ""
	for argument in OS.get_cmdline_user_args():
		if argument.begins_with("--server="):
			server = argument.trim_prefix("--server=")

	var headless := DisplayServer.get_name() == "headless"
	controls = Autopilot.new(client, server, PLAYER_NAME) if headless else KeyboardControls.new()
	add_child(controls)
	if not client.connect_to(server, PLAYER_NAME):
		give_up("Cannot reach '%s'." % server)


## One movement tick. Until the welcome, send_input repeats the greeting instead.
func _physics_process(_delta: float) -> void:
	controls.update()
	var move := controls.move.rotated(controls.yaw)  # the server wants map axes
	client.set_input(move.x, move.y, controls.yaw, controls.pitch, controls.jump, controls.sprint, controls.crouch, false)
	client.send_input()
	if controls.trigger:
		# We show the last snapshot, and the server's clock is half a round trip ahead of that.
		var shown := client.server_tick()
		client.set_view_tick(shown, shown + client.rtt_ms() / 2 * SERVER_TICKS_PER_MS)
		client.fire()


## One frame: take in what the server said, and then read it back.
func _process(delta: float) -> void:
	var snapshots := client.poll()
	if not in_match:
		await_welcome()
		return
	var feet := client.predicted_pos(delta)
	controls.observe(feet, snapshots)
	if view:
		view.show_frame(feet, controls.yaw, controls.pitch, delta)


func await_welcome() -> void:
	if client.is_connected():
		enter_match()
	elif not client.reject_message().is_empty():
		give_up(client.reject_message())
	elif Time.get_ticks_msec() > WELCOME_PATIENCE_MS:
		give_up("The server did not answer.")


func enter_match() -> void:
	var map := MapKey.new(client.server_seed())
	client.start_loading_heartbeat()  # nothing else is sent while the scene is built
	client.set_map(map.sectors, map.sector_m, map.id)
	if controls is KeyboardControls:
		view = View.new(client, map)
		add_child(view)
	client.stop_loading_heartbeat()

	var lane := client.map_info(map.sectors, map.sector_m, map.id).slice(2, 6)
	controls.yaw = Vector2(lane[2] - lane[0], lane[3] - lane[1]).angle()
	in_match = true


func give_up(reason: String) -> void:
	printerr(reason)
	get_tree().quit(1)
