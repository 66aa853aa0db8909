extends "suite.gd"

const CLIENTS := 10_000
## A welcomed client starts a heartbeat, which holds a socket for a second. All of them at once would be too many.
const WELCOMED_ONE_IN := 20

var peer := new_peer()


func argument_for(parameter: Dictionary) -> Variant:
	match parameter.type:
		TYPE_STRING: return address_of(peer)
		TYPE_PACKED_STRING_ARRAY: return ["key", "value"]
		TYPE_PACKED_BYTE_ARRAY, TYPE_PACKED_INT32_ARRAY: return [0, 1, 1, 0, 0]
	return 1


func use_and_free_clients(count: int) -> void:
	var calls := {}
	for method in ClassDB.class_get_method_list("NetClient", true):
		calls[method.name] = method.args.map(argument_for)
	calls.erase("connect_to")  # greet calls it
	for i in count:
		var used := NetClient.new()
		used.lobby_query(address_of(peer), "Ann")
		greet(used, peer)
		if i % WELCOMED_ONE_IN == 0:
			peer.put_packet(hex(WELCOME))
			used.poll()
		for method: String in calls:
			used.callv(method, calls[method])
		used.free()
		heard.lines.clear()


func open_files() -> int:
	return DirAccess.get_files_at("/proc/self/fd").size()


func resident_bytes() -> int:
	return FileAccess.open("/proc/self/statm", FileAccess.READ).get_line().get_slice(" ", 1).to_int() * 4096


func test_ten_thousand_clients_leave_nothing_behind() -> void:
	var files := open_files()
	use_and_free_clients(CLIENTS / 4)  # fills the allocators' pools
	var engine_memory := OS.get_static_memory_usage()
	var process_memory := resident_bytes()

	use_and_free_clients(CLIENTS)
	until(func() -> bool: return open_files() == files)
	var engine_growth := OS.get_static_memory_usage() - engine_memory
	var process_growth := resident_bytes() - process_memory
	print("Grown by %d bytes in the engine's allocator, and %d in the process." % [engine_growth, process_growth])
	# The smallest allocation, lost once per client, exceeds the first; the second leaves room for thread stacks.
	expect(engine_growth < CLIENTS * 4)
	expect(process_growth < CLIENTS * 100)
