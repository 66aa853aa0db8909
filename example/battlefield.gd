## The map, drawn from the same model that movement collides with.
extends Node3D

const MapKey := preload("map_key.gd")

enum Feature { ROAD = 0, TREE = 5, RAIL = 7 }

## By obstacle kind: buildings, walls, bunkers, cover, roofs and decks, shelving.
const BOX_COLOURS: Array[Color] = [
	Color("b8a58c"), Color("8a8d8f"), Color("55613f"), Color("b5532f"), Color("5d6b7a"), Color("7a5c3a")]
const SKY_COLOUR := Color("b9cde0")
const ROAD_STEP_M := 2.0
const TRUNK_HEIGHT_M := 6.0

var client: NetClient
var map: MapKey


func _init(source: NetClient, key: MapKey) -> void:
	client = source
	map = key
	add_daylight()
	add_terrain()
	add_boxes()
	add_ladders()
	add_roads_and_trees()
	add_zones()


static func paint(colour: Color) -> StandardMaterial3D:
	var material := StandardMaterial3D.new()
	material.albedo_color = colour
	material.metallic_specular = 0.0
	return material


func add_daylight() -> void:
	var sun := DirectionalLight3D.new()
	sun.rotation_degrees = Vector3(-38, 62, 0)
	sun.light_energy = 0.4
	sun.shadow_enabled = true
	add_child(sun)
	var air := WorldEnvironment.new()
	air.environment = Environment.new()
	air.environment.background_mode = Environment.BG_COLOR
	air.environment.background_color = SKY_COLOUR
	air.environment.ambient_light_source = Environment.AMBIENT_SOURCE_COLOR
	air.environment.ambient_light_color = SKY_COLOUR
	air.environment.ambient_light_energy = 0.7
	air.environment.fog_enabled = true
	air.environment.fog_light_color = SKY_COLOUR
	air.environment.fog_density = 0.0015
	add_child(air)


func add_terrain() -> void:
	var terrain := client.terrain_mesh(map.sectors, map.sector_m, map.id, 600.0, 50.0, 4.0, 200.0)
	var slots: Array[int] = [Mesh.ARRAY_VERTEX, Mesh.ARRAY_NORMAL, Mesh.ARRAY_TANGENT, Mesh.ARRAY_TEX_UV, Mesh.ARRAY_INDEX]
	var arrays := []
	arrays.resize(Mesh.ARRAY_MAX)
	for i in slots.size():
		arrays[slots[i]] = terrain[i]
	var mesh := ArrayMesh.new()
	mesh.add_surface_from_arrays(Mesh.PRIMITIVE_TRIANGLES, arrays)

	var grass := NoiseTexture2D.new()
	grass.noise = FastNoiseLite.new()
	grass.seamless = true
	grass.color_ramp = Gradient.new()
	grass.color_ramp.colors = [Color("566b3a"), Color("6c8047")]
	var material := paint(Color.WHITE)
	material.albedo_texture = grass
	add_mesh(mesh, material).cast_shadow = GeometryInstance3D.SHADOW_CASTING_SETTING_OFF


func add_boxes() -> void:
	var boxes := client.map_obstacles_v2(map.sectors, map.sector_m, map.id)
	for kind in BOX_COLOURS.size():
		var places: Array[Transform3D] = []
		for i in range(0, boxes.size(), 7):
			if boxes[i + 6] == kind:
				var low := MapKey.to_engine(boxes[i], boxes[i + 1], boxes[i + 4])
				places.append(spanning(low, MapKey.to_engine(boxes[i + 2], boxes[i + 3], boxes[i + 5])))
		add_copies(BoxMesh.new(), BOX_COLOURS[kind], places)


func add_ladders() -> void:
	var ladders := client.map_ladders(map.sectors, map.sector_m, map.id)
	var places: Array[Transform3D] = []
	for i in range(0, ladders.size(), 5):
		var facing := Vector2(ladders[i + 2], ladders[i + 3])
		var on_wall := Vector2(ladders[i], ladders[i + 1]) + facing * 0.5
		var half := facing * 0.05 + facing.orthogonal() * 0.3
		var top := on_wall + half
		places.append(spanning(on_ground(on_wall - half, 0), MapKey.to_engine(top.x, top.y, ladders[i + 4] + 0.02)))
	add_copies(BoxMesh.new(), Color.GOLD, places)


func add_roads_and_trees() -> void:
	var features := client.map_features(map.sectors, map.sector_m, map.id)
	var roads := SurfaceTool.new()
	roads.begin(Mesh.PRIMITIVE_TRIANGLES)
	roads.set_normal(Vector3.UP)
	var crowns: Array[Transform3D] = []
	for i in range(0, features.size(), 7):
		var a := Vector2(features[i + 1], features[i + 2])
		var size := features[i + 5]
		match int(features[i]):
			Feature.ROAD, Feature.RAIL:
				lay_road(roads, a, Vector2(features[i + 3], features[i + 4]), size)
			Feature.TREE:
				crowns.append(Transform3D(Basis.from_scale(Vector3.ONE * size * 2), on_ground(a, TRUNK_HEIGHT_M + size / 2)))
	add_mesh(roads.commit(), paint(Color("77705f"))).cast_shadow = GeometryInstance3D.SHADOW_CASTING_SETTING_OFF
	var crown := SphereMesh.new()
	crown.radial_segments = 8
	crown.rings = 4
	add_copies(crown, Color("35552f"), crowns)


## A ribbon that lies just above the terrain.
func lay_road(roads: SurfaceTool, a: Vector2, b: Vector2, width: float) -> void:
	var right := a.direction_to(b).orthogonal() * width / 2
	var steps := ceili(a.distance_to(b) / ROAD_STEP_M)
	for step in steps:
		var near := a.lerp(b, float(step) / steps)
		var far := a.lerp(b, float(step + 1) / steps)
		for corner: Vector2 in [near - right, far - right, near + right, near + right, far - right, far + right]:
			roads.add_vertex(on_ground(corner, 0.08))


func add_zones() -> void:
	var zones := client.map_zones_mode(map.sectors, map.sector_m, map.id, client.server_mode())
	var labels := client.map_zone_labels(map.sectors, map.sector_m, map.id, client.server_mode())
	var masts: Array[Transform3D] = []
	for i in labels.size():
		var zone := Vector2(zones[4 * i + 2], zones[4 * i + 3])
		masts.append(spanning(on_ground(zone - Vector2.ONE * 0.1, 0), on_ground(zone + Vector2.ONE * 0.1, 18)))
		var flag := Label3D.new()
		flag.text = labels[i]
		flag.position = on_ground(zone, 22)
		flag.billboard = BaseMaterial3D.BILLBOARD_ENABLED
		flag.fixed_size = true
		flag.pixel_size = 0.0015
		add_child(flag)
	add_copies(BoxMesh.new(), Color.CRIMSON, masts)


func on_ground(point: Vector2, lift: float) -> Vector3:
	return MapKey.to_engine(point.x, point.y, client.terrain_height(point.x, point.y) + lift)


## Stretches a unit cube between two opposite corners.
func spanning(a: Vector3, b: Vector3) -> Transform3D:
	return Transform3D(Basis.from_scale((b - a).abs()), (a + b) / 2)


func add_mesh(mesh: Mesh, material: Material) -> MeshInstance3D:
	var instance := MeshInstance3D.new()
	instance.mesh = mesh
	instance.material_override = material
	add_child(instance)
	return instance


func add_copies(mesh: Mesh, colour: Color, places: Array[Transform3D]) -> void:
	var copies := MultiMeshInstance3D.new()
	copies.multimesh = MultiMesh.new()
	copies.multimesh.transform_format = MultiMesh.TRANSFORM_3D
	copies.multimesh.mesh = mesh
	copies.multimesh.instance_count = places.size()
	for i in places.size():
		copies.multimesh.set_instance_transform(i, places[i])
	copies.material_override = paint(colour)
	add_child(copies)
