## What the player sees: the battlefield, the other soldiers and a few figures.
extends Node3D

const Battlefield := preload("battlefield.gd")
const MapKey := preload("map_key.gd")

const KEYS := "WASD walk, mouse look, Space jump, Shift sprint, C crouch, Esc quit. Walk into a yellow ladder to climb."
const SOLDIER_HEIGHT_M := 1.8
## How fast a soldier is drawn toward his newest position. A game would interpolate between snapshots.
const CATCH_UP_PER_S := 15.0

var client: NetClient
var camera := Camera3D.new()
var overlay := Label.new()
var soldiers: Dictionary[int, Node3D] = {}


func _init(shown: NetClient, map: MapKey) -> void:
	client = shown
	camera.far = 2500.0
	overlay.position = Vector2(12, 8)
	overlay.add_theme_constant_override("outline_size", 5)
	for child: Node in [Battlefield.new(client, map), camera, overlay]:
		add_child(child)


func show_frame(feet: Vector3, yaw: float, pitch: float, delta: float) -> void:
	camera.position = MapKey.to_engine(feet.x, feet.y, feet.z + client.eye_height())
	camera.rotation = Vector3(pitch, yaw - PI / 2, 0)
	show_soldiers(delta)
	var stamina := client.kit_info().slice(15)
	overlay.text = "%s\nround trip %.0f ms    prediction error %.2f m    replays %d    stamina %.1f of %.0f s" % [
			KEYS, client.rtt_ms(), client.prediction_error(), client.move_info()[2],
			absi(stamina[0]) / 100.0, stamina[1] / 100.0]


func show_soldiers(delta: float) -> void:
	for soldier: Node3D in soldiers.values():
		soldier.hide()
	for i in client.entity_count():
		var entity := client.entity(i)
		var id := int(entity[0])
		if id == client.my_soldier():
			continue
		var centre := MapKey.to_engine(entity[1], entity[2], entity[3] + SOLDIER_HEIGHT_M / 2)
		if id not in soldiers:
			soldiers[id] = new_soldier(centre)
		soldiers[id].position = soldiers[id].position.lerp(centre, minf(CATCH_UP_PER_S * delta, 1))
		soldiers[id].show()


func new_soldier(centre: Vector3) -> Node3D:
	var capsule := CapsuleMesh.new()
	capsule.radius = 0.3
	capsule.height = SOLDIER_HEIGHT_M
	capsule.material = Battlefield.paint(Color.ROYAL_BLUE)
	var soldier := MeshInstance3D.new()
	soldier.mesh = capsule
	soldier.position = centre
	add_child(soldier)
	return soldier
