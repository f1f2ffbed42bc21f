# The core loop of the game, as a Godot 3 scene built in code: a night sky, a column of carpets two
# units apart that slide from side to side, Pello as a rigid body riding the carpet under him, a bot
# that jumps when the next carpet passes over him, carpets recycled above the view as he climbs, a
# camera that follows each landing, and a score. `--frames=N` after the engine's own flags quits after
# N frames, so a run has a known length.
extends Node2D

const UNIT = 100.0             # pixels to a world unit, as in the game
const CARPET_GAP = 2.0 * UNIT
const CARPETS = 10
const CARPET_SIZE = Vector2(172, 24)
const JUMP_IMPULSE = 1600.0    # 16 units a second
const GRAVITY_SCALE = 5.365

var frame_limit = 0
var frames = 0
var carpets = []
var carpet_speed = []
var pello
var camera
var score_label
var landings = 0
var riding = null
var in_air = false
var top_step = 0

func _ready():
	for arg in OS.get_cmdline_args():
		if arg.begins_with("--frames="):
			frame_limit = int(arg.substr(9, arg.length() - 9))
	seed(7)
	_add_sky()
	for i in range(CARPETS):
		_add_carpet(i)
	_add_pello()
	camera = Camera2D.new()
	camera.current = true
	camera.position = Vector2(320, -400)
	add_child(camera)
	score_label = Label.new()
	score_label.rect_position = Vector2(300, -900)
	add_child(score_label)

func _sprite(size, top, bottom):
	# A vertical gradient, one pixel wide and stretched over the picture's size.
	var gradient = Gradient.new()
	gradient.set_color(0, top)
	gradient.set_color(1, bottom)
	var texture = GradientTexture.new()
	texture.gradient = gradient
	texture.width = 256
	var sprite = Sprite.new()
	sprite.texture = texture
	sprite.rotation_degrees = 90
	sprite.scale = Vector2(size.y / 256.0, size.x)
	return sprite

func _add_sky():
	var sky = _sprite(Vector2(640, 1400), Color("0b0a2c"), Color("4fc4b8"))
	sky.position = Vector2(320, -400)
	add_child(sky)

func _add_carpet(step):
	var body = KinematicBody2D.new()
	var shape = CollisionShape2D.new()
	var box = RectangleShape2D.new()
	box.extents = CARPET_SIZE / 2
	shape.shape = box
	body.add_child(shape)
	body.add_child(_sprite(CARPET_SIZE, Color("3a6ad0"), Color("1c2f70")))
	body.position = Vector2(rand_range(120, 520), -step * CARPET_GAP)
	add_child(body)
	carpets.append(body)
	carpet_speed.append(rand_range(80, 160) * (1 if randi() % 2 == 0 else -1))
	top_step = max(top_step, step)

func _add_pello():
	pello = RigidBody2D.new()
	pello.gravity_scale = GRAVITY_SCALE
	pello.mode = RigidBody2D.MODE_CHARACTER
	pello.contact_monitor = true
	pello.contacts_reported = 4
	var shape = CollisionShape2D.new()
	var capsule = CapsuleShape2D.new()
	capsule.radius = 20
	capsule.height = 60
	shape.shape = capsule
	pello.add_child(shape)
	pello.add_child(_sprite(Vector2(80, 146), Color("ffe0b0"), Color("d04050")))
	pello.position = carpets[0].position + Vector2(0, -70)
	pello.connect("body_entered", self, "_on_landed")
	add_child(pello)
	riding = carpets[0]

func _on_landed(body):
	if not in_air or not (body in carpets) or pello.linear_velocity.y < 0:
		return
	in_air = false
	riding = body
	landings += 1
	score_label.text = str(landings)

func _physics_process(delta):
	for i in range(carpets.size()):
		var carpet = carpets[i]
		if carpet == riding or not in_air:
			carpet.position.x += carpet_speed[i] * delta
			if carpet.position.x < 86 or carpet.position.x > 554:
				carpet_speed[i] = -carpet_speed[i]
	if not in_air:
		# Pello rides his carpet: its motion carries him.
		pello.linear_velocity = Vector2.ZERO
		pello.position = Vector2(riding.position.x, riding.position.y - 70)
		var above = _carpet_above(riding)
		if above and abs(above.position.x - riding.position.x) < 40:
			in_air = true
			pello.apply_central_impulse(Vector2(0, -JUMP_IMPULSE))
	# Carpets that fell below the view start again at the top of the column.
	for carpet in carpets:
		if carpet.position.y > camera.position.y + 800:
			top_step += 1
			carpet.position = Vector2(rand_range(120, 520), -top_step * CARPET_GAP)
	if pello.position.y > camera.position.y + 700:
		# A fall: back on the lowest carpet in view, as a new run would start.
		in_air = false
		riding = _lowest_carpet()

func _carpet_above(carpet):
	var best = null
	for other in carpets:
		if other.position.y < carpet.position.y and (best == null or other.position.y > best.position.y):
			best = other
	return best

func _lowest_carpet():
	var best = carpets[0]
	for other in carpets:
		if other.position.y > best.position.y and other.position.y < camera.position.y + 600:
			best = other
	return best

func _process(delta):
	camera.position.y = lerp(camera.position.y, riding.position.y - 400, min(1.0, delta * 4.0))
	frames += 1
	if frame_limit > 0 and frames >= frame_limit:
		print("frames ", frames, " landings ", landings)
		get_tree().quit()
