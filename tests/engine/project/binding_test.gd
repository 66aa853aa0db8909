extends "suite.gd"


## A call error ends the function that makes the call, so this one stands between it and the test.
func goes_through(untyped_call: Callable) -> bool:
	var went_through: bool = untyped_call.call() == "went through"
	heard.problems.assign(heard.problems.filter(
			func(problem: Dictionary) -> bool: return problem.type != Logger.ERROR_TYPE_SCRIPT))
	return went_through


func signature_of(method: Dictionary) -> String:
	var parameters: Array = method.args.map(
			func(parameter: Dictionary) -> String: return "%s: %s" % [parameter.name, type_string(parameter.type)])
	var result := "void" if method.return.type == TYPE_NIL else type_string(method.return.type)
	return "%s(%s) -> %s" % [method.name, ", ".join(parameters), result]


func test_the_engine_lists_154_methods_of_which_119_are_const() -> void:
	var methods := ClassDB.class_get_method_list("NetClient", true)
	expect(methods.size(), 154)
	expect(methods.filter(func(method: Dictionary) -> bool: return method.flags & METHOD_FLAG_CONST != 0).size(), 119)
	expect([0, 91, 103, 115, 138, 149].map(func(i: int) -> String: return methods[i].name),
			["connect_to", "recoil_kick", "lobby_query", "skill_count", "party_op", "report_pack"])


func test_the_reference_has_every_method_as_the_engine_lists_it() -> void:
	var reference := FileAccess.get_file_as_string(option("reference"))
	var signatures: Array = ClassDB.class_get_method_list("NetClient", true).map(signature_of)
	expect(signatures.filter(func(signature: String) -> bool: return not reference.contains("`%s`" % signature)), [])


func test_it_is_a_node_that_a_script_can_extend() -> void:
	var script := GDScript.new()
	script.source_code = "extends NetClient\nfunc version() -> int: return protocol_version()"
	script.reload()
	var child: Node = script.new()
	client.add_child(child)
	expect(child.version(), 12)
	expect(client.is_connected(), false)


func test_every_type_crosses_on_both_paths() -> void:
	var untyped: Variant = client
	var packed := client.report_pack(["ké", "v", "odd"], [1], [])
	expect(packed, hex("42565231 01 03 6bc3a9 0100 76 01000000 01 00000000"))
	expect(untyped.report_pack(["ké", "v"], PackedByteArray([1]), []), packed)
	expect(client.loadout_fixed([1, 2, 1, 1, 1], 0, 0), PackedInt32Array([1, 2, 1, 0, 0]))
	expect(untyped.loadout_class([1, 0, 0, 0, 0]), 2)
	expect(client.oldest_view_tick(1e10 + 0.5), 1e10 - 1.75)
	expect(untyped.oldest_view_tick(100), 97.75)
	expect(untyped.rank_name(10.9), "Corporal")
	expect(untyped.skill_text(0), client.skill_text(0))
	expect(client.skill_text(0)[1], "Rifle foregrip")
	expect(untyped.predicted_pos(0), Vector3.ZERO)
	expect(untyped.beta_unlocked(), false)
	expect(untyped.hmg_weapon(), PackedFloat32Array([100, 10, 4, 25, 300]))
	untyped.set_callsign(&"Fox")
	expect(client.map_name_for_seed(1 << 40), "")


func test_an_answer_is_not_changed_by_the_next_call() -> void:
	var presets: Array[PackedInt32Array] = []
	var meshes: Array[Array] = []
	for i in 2:
		presets.append(client.class_preset(3 * i))
		meshes.append(client.terrain_mesh(1, 4.0 + 4.0 * i, 7, 0.0, 1.0, 0.0, 0.0))
	expect([presets[0][0], presets[1][0], meshes[0][0].size(), meshes[1][0].size()], [0, 2, 4, 9])


func test_a_bad_untyped_call_fails_with_the_reason() -> void:
	var bad_calls := [
		["rank_name", [], "NetClient.rank_name: takes 1 argument, not 0"],
		["poll", [1], "NetClient.poll: takes 0 arguments, not 1"],
		["connect_to", ["a", 5], "NetClient.connect_to: argument 'name' must be String, not int"],
		["loadout_class", [null], "NetClient.loadout_class: argument 'l' must be PackedInt32Array, not Nil"],
		["item_name", [0, 1 << 31], "NetClient.item_name: argument 'i' does not fit in 32 bits"],
		["map_info", [3, 500, 7], "NetClient.map_info: sectors must be 1, 2, 4 or 8"],
	]
	for bad: Array in bad_calls:
		var caller := GDScript.new()
		caller.source_code = "static func attempt(c):\n\tc.%s(%s)\n\treturn 'went through'" % [
				bad[0], ", ".join(bad[1].map(var_to_str))]
		caller.reload()
		expect(goes_through(caller.attempt.bind(client)), false)
		expect_logged(bad[2])
	expect(client.protocol_version(), 12)


func test_a_bad_typed_call_leaves_a_neutral_result() -> void:
	var answers := []
	for level: int in [60, -(1 << 31) - 1]:
		answers.append([client.rank_name(level), client.points_for_level(level), client.rank_info(level).size()])
	expect(answers, [["Colonel", 62, 3], ["", 0, 0]])
	for method in ["rank_name", "points_for_level", "rank_info"]:
		expect(expect_logged("NetClient.%s: argument" % method).function, method)
