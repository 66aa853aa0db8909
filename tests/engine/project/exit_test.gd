## What is tested is the status with which the engine then exits.
extends "suite.gd"


func test_threads_are_still_running_when_the_engine_exits() -> void:
	var peer := new_peer()
	greet(client, peer)
	peer.put_packet(hex(WELCOME))
	client.poll()
	# Each heartbeat wakes a second after its start, so some thread wakes during every moment of the shutdown.
	for i in 500:
		client.start_loading_heartbeat()
		OS.delay_msec(2)

	var payload := PackedByteArray()
	payload.resize(client.report_max_bytes())
	expect(client.report_send(address_of(peer), "Ann", payload))
	expect(client.report_status()[0], 1)
