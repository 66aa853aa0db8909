extends "suite.gd"


## FNV-1a, in 64 bits.
func hash_of(values: PackedFloat32Array) -> String:
	var value := 0xcbf29ce4 << 32 | 0x84222325
	for byte in values.to_byte_array():
		value = (value ^ byte) * 0x100000001b3
	return String.num_uint64(value, 16)


func test_scripts_get_the_same_bits_as_the_server() -> void:
	expect(hash_of(client.terrain_grid(4, 400.0, 12345)), "e94b3f2c2eddad7")
	expect(hash_of(client.map_obstacles_v2(4, 400.0, 12345)), "3bb1e697fb74498b")
	expect(hash_of(client.map_ladders(4, 400.0, 12345)), "ec540b9430591fe1")
	expect(hash_of(client.map_zones(4, 400.0, 12345)), "6e31a1c2d6da5565")
	expect(hash_of(client.map_assets(4, 400.0, 12345)), "a21225bacd914f0d")
	expect(client.map_camps(1, 500.0, 7, 0), PackedFloat32Array([0, 475, 250, 25, 50, 1, 140, 250, 25, 50]))
	expect(client.map_zone_labels(0, 0.0, 1007, 0), PackedStringArray(["A", "B", "C", "HQ"]))


func test_the_terrain_makes_an_array_mesh_that_rays_agree_with() -> void:
	var terrain := client.terrain_mesh(1, 500.0, 7, 100.0, 25.0, 0.0, 50.0)
	var arrays := []
	arrays.resize(Mesh.ARRAY_MAX)
	var slots := [Mesh.ARRAY_VERTEX, Mesh.ARRAY_NORMAL, Mesh.ARRAY_TANGENT, Mesh.ARRAY_TEX_UV, Mesh.ARRAY_INDEX]
	for i in slots.size():
		arrays[slots[i]] = terrain[i]
	var mesh := ArrayMesh.new()
	mesh.add_surface_from_arrays(Mesh.PRIMITIVE_TRIANGLES, arrays)
	expect(mesh.surface_get_array_len(0), 134 * 134)
	expect(mesh.get_aabb().size.x, 700.0)

	client.set_map(1, 500.0, 7)
	var vertex: Vector3 = terrain[0][20 * 134 + 9]
	expect(vertex, Vector3(20, client.terrain_height(20, 64), -64))
	var hit := client.ray_hit(20, 64, vertex.y + 1, 20, 64, vertex.y - 1)
	expect(is_equal_approx(hit[0], 0.5) and hit[1] == 1)


func test_a_refused_map_changes_nothing() -> void:
	client.set_map(1, 500.0, 7)
	var height := client.terrain_height(0, 0)
	client.set_map(3, 500.0, 7)
	expect_logged("NetClient.set_map: sectors must be 1, 2, 4 or 8")
	expect(client.terrain_grid(1, NAN, 7), PackedFloat32Array())
	expect_logged("NetClient.terrain_grid: the map size")
	expect(client.terrain_mesh(1, 500.0, 7, -4.0, -4.0, 0.0, 0.0), [])
	expect_logged("without a normal")
	expect(client.terrain_height(0, 0), height)
