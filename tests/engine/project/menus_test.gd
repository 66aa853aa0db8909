extends "suite.gd"

var server := option("server")


## Waits for what is asked for here, with `drain` as the way in.
func use_the_menus(drain: Callable, skill: int, favourite: int) -> void:
	client.skill_edit(server, "Ann", 1, skill, [])
	client.set_favourite(server, "Ann", favourite)
	client.skills_query(server, "Ann")
	client.lobby_query(server, "Ann")
	client.party_op(server, "Ann", 1, "K7QZ")
	until(func() -> bool:
		drain.call()
		return client.party_code() == "K7QZ")

	expect([client.prog_info()[1], client.skill_status(skill)], [5, 1])
	expect(client.prog_message(), "Learned %s." % client.skill_text(skill)[1])
	expect(client.profile_info()[2], favourite)
	expect([client.map_list_info()[1], client.map_entry_name(6)], [8, "Murk Front"])
	expect(client.party_member(0), "Ann")


func test_the_menus_outside_a_match() -> void:
	use_the_menus(client.menu_poll, 0, 1)


func test_the_menus_and_chat_inside_a_match() -> void:
	join_stand_in()
	use_the_menus(client.poll, 1, 2)
	client.say(1, " Grüß\tdich ")
	until(func() -> bool:
		client.poll()
		return not client.take_heard().is_empty())
	expect([client.heard_name(0), client.heard_text(0)], ["Ann", "Grüß dich"])


func test_a_report_is_uploaded() -> void:
	var shot := Crypto.new().generate_random_bytes(100_000)
	expect(client.report_send(server, "Ann", client.report_pack(["what", "a test"], shot, "log".to_utf8_buffer())))
	until(func() -> bool: return client.report_status()[0] != 1)
	expect(client.report_status(), PackedInt32Array([2, 1, 1]))
	expect(heard.lines, PackedStringArray(["report: saved on the server as " + client.report_message()]))
