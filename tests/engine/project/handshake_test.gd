extends "suite.gd"


func test_a_peer_welcomes_the_client_and_sends_a_snapshot() -> void:
	var peer := new_peer()
	expect(greet(client, peer, "Zoë"), hex("01 04 5a6fc3ab 01 0c00"))
	peer.put_packet(hex(WELCOME))
	peer.put_packet(hex("82 00000000 e8030000" + "00".repeat(44) + "01 0700 0a00 1400 0604 00 64 01"))
	expect(client.poll(), 1)
	expect([client.is_connected(), client.server_seed(), client.server_tick()], [true, 1007, 1000])
	expect(client.entity(0), PackedFloat32Array([7, 1, 2, 3, 0, 100, 1, 0, 0, 0, 0]))
	expect(client.predicted_pos(0.0), Vector3(1, 2, 3))
	expect(heard.lines, PackedStringArray(["NetClient: welcome, client 258 soldier 7, mode 2, map seed 1007"]))


func test_a_peer_rejects_the_client() -> void:
	var peer := new_peer()
	greet(client, peer)
	peer.put_packet(hex("84 01 0b00 04 66756c6c"))
	client.poll()
	expect([client.is_connected(), client.reject_message()], [false, "full"])
	var warning := expect_logged("NetClient: server rejected us: full (server protocol 11, ours 12)")
	expect([warning.type, warning.function], [Logger.ERROR_TYPE_WARNING, "poll"])

	peer.put_packet(hex("84 00 0b00 04 6c617465"))
	client.poll()
	expect([client.reject_message(), heard.problems.size()], ["late", 0])


func test_an_odd_reason_reaches_the_script_and_the_log_whole() -> void:
	var peer := new_peer()
	greet(client, peer)
	peer.put_packet(hex("84 00 0b00 0a efbbbf 00 ff 61 f09f9880"))
	client.poll()
	expect(client.reject_message().to_utf32_buffer().to_int32_array(),
			PackedInt32Array([0xfeff, 0xfffd, 0xfffd, 0x61, 0x1f600]))
	expect_logged("\ufffd\ufffda\U01f600 (server protocol 11, ours 12)")


func test_an_error_names_its_function_and_its_file() -> void:
	expect(client.connect_to("127.0.0.1", "Ann"), false)
	var error := expect_logged("NetClient: cannot resolve 127.0.0.1")
	expect([error.type, error.function], [Logger.ERROR_TYPE_ERROR, "connect_to"])
	expect(error.file.begins_with("client-ext/") and error.line > 0)
