## What the player wants in this tick, whoever the player is.
extends Node

## x is forward, and y to the left.
var move := Vector2.ZERO
## Radians from east toward north.
var yaw := 0.0
var pitch := 0.0
var jump := false
var sprint := false
var crouch := false
var trigger := false


## Called before every movement tick.
func update() -> void:
	pass


## Called every frame of the match.
func observe(_feet: Vector3, _snapshots: int) -> void:
	pass
