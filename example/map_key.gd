## The three numbers that name a map. A welcome carries only the id, so the size of generated maps is agreed here.
extends RefCounted

var sectors := 1
var sector_m := 500.0
var id: int


func _init(map_id: int) -> void:
	id = map_id


## From the map's axes (x east, y north, z up) to the engine's.
static func to_engine(x: float, y: float, z: float) -> Vector3:
	return Vector3(x, z, -y)
