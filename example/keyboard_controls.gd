## A person at the keyboard and mouse.
extends "controls.gd"

const RADIANS_PER_PIXEL := 0.0025
const STEEPEST_PITCH := 1.5


func _ready() -> void:
	Input.mouse_mode = Input.MOUSE_MODE_CAPTURED


func _unhandled_input(event: InputEvent) -> void:
	var motion := event as InputEventMouseMotion
	if motion:
		yaw -= motion.relative.x * RADIANS_PER_PIXEL
		pitch = clampf(pitch - motion.relative.y * RADIANS_PER_PIXEL, -STEEPEST_PITCH, STEEPEST_PITCH)
	elif event.is_action_pressed("ui_cancel"):
		get_tree().quit()


func update() -> void:
	move = Vector2(axis(KEY_S, KEY_W), axis(KEY_D, KEY_A)).limit_length()
	jump = Input.is_physical_key_pressed(KEY_SPACE)
	sprint = Input.is_physical_key_pressed(KEY_SHIFT)
	crouch = Input.is_physical_key_pressed(KEY_C)


func axis(negative: Key, positive: Key) -> float:
	return float(Input.is_physical_key_pressed(positive)) - float(Input.is_physical_key_pressed(negative))
