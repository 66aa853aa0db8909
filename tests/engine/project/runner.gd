## Runs every test_ function of the suite that --suite=NAME names, and quits with status 1 if any fails.
extends SceneTree

const Suite := preload("suite.gd")


func _initialize() -> void:
	quit(1)  # takes effect afterwards, and stands if an error ends this function
	var script: GDScript = load("res://%s_test.gd" % Suite.option("suite"))
	var passed := 0
	var failed := 0
	for method in script.get_script_method_list():
		if not method.name.begins_with("test_"):
			continue
		var ok: bool = script.new().run(method.name)
		print("ok    " if ok else "FAIL  ", method.name)
		passed += int(ok)
		failed += int(not ok)
	quit(0 if passed > 0 and failed == 0 else 1)
