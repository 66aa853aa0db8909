extends "suite.gd"


## Plays a tick, and answers `done`.
func tick(done: bool) -> bool:
	client.send_input()
	client.poll()
	return done


func test_a_short_match_against_the_stand_in() -> void:
	client.set_callsign("Fox")
	join_stand_in()
	var start := client.predicted_pos(0.0)

	client.set_input(0.0, 1.0, PI / 2, 0.0, true, true, false, false)
	until(func() -> bool: return tick(client.predicted_pos(0.0).y > start.y + 6))
	expect(client.take_land_impact() > 5 and client.kit_info()[15] < 1000 and client.rtt_ms() >= 20)

	var shot := client.fire()
	expect(client.last_shot_dir().distance_to(Vector3.FORWARD) < 0.1)
	until(func() -> bool: return tick(client.last_shot_seq() == shot))

	client.set_class(3)
	until(func() -> bool: return tick(client.content_info()[1] == 3))
	expect(client.kit_weapon()[0], 20.0)

	until(func() -> bool: return tick(client.score_name(client.my_soldier()) == "Fox"))
	expect([client.entity_count(), client.scoreboard().size()], [17, 17 * 14])
	for feed: Callable in [client.take_awards, client.take_kill_feed, client.take_blasts, client.take_lead_feed]:
		expect([feed.call().is_empty(), feed.call().is_empty()], [false, true])
