## What every suite has: a fresh NetClient for each test, expectations, and an ear on the engine's log.
## An error in the log that the test did not expect fails it, and that includes the script's own errors.
extends RefCounted

const WELCOME := "81 0201 0700 0000 02 ef030000 00 03"


class Listener:
	extends Logger

	var problems: Array[Dictionary] = []
	var lines: PackedStringArray = []

	func _log_error(function: String, file: String, line: int, code: String, _why: String, _notify: bool,
			type: int, _traces: Array[ScriptBacktrace]) -> void:
		problems.append({text = code, function = function, file = file, line = line, type = type})

	func _log_message(message: String, _error: bool) -> void:
		lines.append(message.strip_edges())


var client: NetClient
var heard := Listener.new()


static func option(name: String) -> String:
	for argument in OS.get_cmdline_user_args():
		if argument.begins_with("--%s=" % name):
			return argument.get_slice("=", 1)
	return ""


func run(test: String) -> bool:
	OS.add_logger(heard)
	client = NetClient.new()
	call(test)
	client.free()
	OS.remove_logger(heard)
	return heard.problems.is_empty()


func expect(actual: Variant, expected: Variant = true) -> void:
	if typeof(actual) != typeof(expected) or actual != expected:
		push_error("expected %s, got %s" % [var_to_str(expected), var_to_str(actual)])


## Takes the problem with this text off the list, and answers it.
func expect_logged(text: String) -> Dictionary:
	for problem in heard.problems:
		if problem.text.contains(text):
			heard.problems.erase(problem)
			return problem
	push_error("something was not logged")
	print("Missing: ", text)
	return {}


## Calls `attempt` once a tick until it answers true.
func until(attempt: Callable) -> void:
	for tick in 1200:
		if attempt.call():
			return
		OS.delay_msec(16)
	push_error("waited in vain")


func join_stand_in() -> void:
	expect(client.connect_to(option("server"), "Ann"))
	until(func() -> bool: return client.poll() > 0)
	client.set_map(1, 500.0, client.server_seed())


func new_peer() -> PacketPeerUDP:
	var peer := PacketPeerUDP.new()
	peer.bind(0, "127.0.0.1")
	return peer


func address_of(peer: PacketPeerUDP) -> String:
	return "127.0.0.1:%d" % peer.get_local_port()


## Connects a client to the peer, and answers the Hello that the peer gets.
func greet(who: NetClient, peer: PacketPeerUDP, name := "Ann") -> PackedByteArray:
	while peer.get_available_packet_count() > 0:
		peer.get_packet()
	expect(who.connect_to(address_of(peer), name))
	var datagram := peer.get_packet()
	while datagram[0] != 1:
		datagram = peer.get_packet()
	peer.set_dest_address("127.0.0.1", peer.get_packet_port())
	return datagram


func hex(digits: String) -> PackedByteArray:
	return digits.replace(" ", "").hex_decode()
