## Without a display: plays for ten seconds, uploads a report, says what happened and quits.
extends "controls.gd"

enum Upload { IDLE, SENDING, SAVED }

const PLAY_TICKS := 600
const SHOTS_EVERY_TICKS := 20

var client: NetClient
var server: String
var player_name: String

var ticks := 0
var shots := 0
var snapshots_seen := 0
var walked_m := 0.0
var last_feet := Vector3.INF


func _init(driven: NetClient, address: String, as_player: String) -> void:
	client = driven
	server = address
	player_name = as_player


func update() -> void:
	if not client.is_connected():
		return
	ticks += 1
	var playing := ticks < PLAY_TICKS
	move = Vector2(1.0, sin(ticks / 50.0) / 2).limit_length() if playing else Vector2.ZERO
	sprint = ticks > 180
	jump = playing and ticks % 120 == 0
	trigger = playing and ticks % SHOTS_EVERY_TICKS == 0
	shots += int(trigger)

	if ticks == PLAY_TICKS:
		var payload := client.report_pack(["what", "A walk with the example."], [], "All is well.".to_utf8_buffer())
		client.report_send(server, player_name, payload)
	elif ticks > PLAY_TICKS and client.report_status()[0] != Upload.SENDING:
		finish()


func observe(feet: Vector3, snapshots: int) -> void:
	snapshots_seen += snapshots
	if snapshots_seen == 0:
		return  # the soldier is nowhere yet
	if last_feet.is_finite():
		walked_m += feet.distance_to(last_feet)
	last_feet = feet


func finish() -> void:
	var saved := client.report_status()[0] == Upload.SAVED
	print("Map          %d" % client.server_seed())
	print("Snapshots    %d, with %d soldiers in the last" % [snapshots_seen, client.entity_count()])
	print("Walked       %.1f m" % walked_m)
	print("Shots        %d fired, and the server has judged number %d" % [shots, client.last_shot_seq()])
	print("Round trip   %.0f ms" % client.rtt_ms())
	print("Replays      %d" % client.move_info()[2])
	print("Report       %s %s" % ["saved as" if saved else "not saved:", client.report_message()])

	var checks: Dictionary[String, bool] = {
		"No snapshot came.": snapshots_seen > 0,
		"The soldier did not get anywhere.": walked_m > 10,
		"No shot was judged.": client.last_shot_seq() > 0,
		"The report was not saved.": saved,
	}
	var failure: Variant = checks.find_key(false)
	if failure:
		printerr(failure)
	get_tree().quit(1 if failure else 0)
