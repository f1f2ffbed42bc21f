# The core loop of the game, as a Godot 3 scene built in code, with the game's bodies and work: a night
# sky, a column of ten carpets two units apart that slide from side to side, each a one-way landing with a
# potion trigger and a game-over trigger on either side (40 bodies); Pello as a body of his own riding the
# carpet under him, and in the air moved by gravity and stopped by a carpet from above; the camera's three
# game-over triggers (bottom, left, right). A bot jumps when the carpet above will be under him as he
# comes down, and now and then at the wrong moment, as the game's bot slips; a fall, or a carpet's end
# that he comes down on, ends the run, and after a result's pause the next starts from the bottom.
# Carpets are recycled above the view as he climbs, the camera follows each landing, and the score is
# drawn.
# `--frames=N` after the engine's own flags quits after N frames, so a run has a known length; the last
# line says what it did.
extends Node2D

const UNIT = 100.0             # pixels to a world unit, as in the game
const CARPET_GAP = 2.0 * UNIT
const CARPETS = 10
const CARPET_SIZE = Vector2(172, 24)
const SIDE_BOX = Vector2(12, 20)
const POTION_BOX = Vector2(40, 46)
const PELLO_SIZE = Vector2(56, 120)
const PELLO_ABOVE = 72.0       # Pello's centre over his carpet's when he stands on it
const JUMP_SPEED = 1600.0      # 16 units a second
const GRAVITY_SCALE = 5.365
const VIEW = Vector2(640, 1136)
const SLIP_ODDS_FRAMES = 240    # one frame in this many on a carpet, the bot jumps whatever comes
const RESULT_FRAMES = 90       # a run's end shows its result this long before the next run starts

var frame_limit = 0
var frames = 0
var carpets = []
var carpet_speed = []
var potions = []
var pello
var camera
var score_label
var landings = 0
var restarts = 0
var potions_taken = 0
var riding = null
var in_air = false
var fall_speed = 0.0
var top_step = 0
var game_over = false
var run_frames = 0             # frames since the run started, or since it ended

func _ready():
	for arg in OS.get_cmdline_args():
		if arg.begins_with("--frames="):
			frame_limit = int(arg.substr(9, arg.length() - 9))
	seed(7)
	_add_sky()
	for i in range(CARPETS):
		_add_carpet()
	_add_pello()
	camera = Camera2D.new()
	camera.current = true
	add_child(camera)
	_add_trigger(camera, Vector2(VIEW.x + 400, 20), Vector2(0, VIEW.y / 2 + 40), "_on_fell")
	_add_trigger(camera, Vector2(20, VIEW.y + 400), Vector2(-VIEW.x / 2 - 30, 0), "_on_fell")
	_add_trigger(camera, Vector2(20, VIEW.y + 400), Vector2(VIEW.x / 2 + 30, 0), "_on_fell")
	score_label = Label.new()
	camera.add_child(score_label)
	score_label.rect_position = Vector2(-20, -VIEW.y / 2 + 40)
	_start_run()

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
	var sky = _sprite(Vector2(VIEW.x, VIEW.y + 300), Color("0b0a2c"), Color("4fc4b8"))
	sky.position = Vector2(VIEW.x / 2, 0)
	add_child(sky)
	# The sky stays behind the view, as the game's scrolls with the camera.
	set_meta("sky", sky)

# A trigger box under `parent`: `handler` is told of each body that enters it.
func _add_trigger(parent, size, offset, handler):
	var area = Area2D.new()
	var shape = CollisionShape2D.new()
	var box = RectangleShape2D.new()
	box.extents = size / 2
	shape.shape = box
	area.add_child(shape)
	area.position = offset
	area.connect("body_entered", self, handler, [area])
	parent.add_child(area)
	return area

func _add_carpet():
	var body = KinematicBody2D.new()
	var shape = CollisionShape2D.new()
	# A box where the game has a capsule: a turned shape would turn its one-way side too.
	var box = RectangleShape2D.new()
	box.extents = CARPET_SIZE / 2
	shape.shape = box
	shape.one_way_collision = true  # landed on from above, passed through from below
	body.add_child(shape)
	body.add_child(_sprite(CARPET_SIZE, Color("3a6ad0"), Color("1c2f70")))
	_add_trigger(body, SIDE_BOX, Vector2(-CARPET_SIZE.x / 2 - SIDE_BOX.x / 2, 0), "_on_side")
	_add_trigger(body, SIDE_BOX, Vector2(CARPET_SIZE.x / 2 + SIDE_BOX.x / 2, 0), "_on_side")
	var potion = _add_trigger(body, POTION_BOX, Vector2(0, -50), "_on_potion")
	potion.add_child(_sprite(Vector2(44, 52), Color("f0a0ff"), Color("7020a0")))
	add_child(body)
	carpets.append(body)
	carpet_speed.append(0.0)
	potions.append(potion)

func _add_pello():
	pello = KinematicBody2D.new()
	var shape = CollisionShape2D.new()
	var box = RectangleShape2D.new()
	box.extents = PELLO_SIZE / 2
	shape.shape = box
	pello.add_child(shape)
	pello.add_child(_sprite(PELLO_SIZE, Color("ffe0b0"), Color("d04050")))
	add_child(pello)

# A new run: the column from the bottom again, Pello on its first carpet.
func _start_run():
	for i in range(CARPETS):
		_place_carpet(i, i)
	top_step = CARPETS - 1
	riding = carpets[0]
	in_air = false
	game_over = false
	run_frames = 0
	pello.position = riding.position - Vector2(0, PELLO_ABOVE)
	camera.position = Vector2(VIEW.x / 2, riding.position.y - VIEW.y / 2 + 2 * CARPET_GAP)

func _place_carpet(i, step):
	carpets[i].position = Vector2(rand_range(120, VIEW.x - 120), -step * CARPET_GAP)
	carpet_speed[i] = rand_range(150, 300) * (1 if randi() % 2 == 0 else -1)
	# Every third carpet carries a potion.
	potions[i].visible = step % 3 == 2
	potions[i].monitoring = potions[i].visible

func _land(carpet):
	in_air = false
	riding = carpet
	landings += 1
	score_label.text = str(landings)

# The triggers' first reports of a run may still see where everything stood before it began.
func _in_play(body):
	return body == pello and not game_over and run_frames > 1

# A carpet's end that Pello comes down on, rather than its top, ends the run.
func _on_side(body, _area):
	if _in_play(body) and in_air and fall_speed > 0:
		_end_run()

func _on_fell(body, _area):
	if _in_play(body) and in_air:
		_end_run()

func _on_potion(body, area):
	if body == pello and area.visible:
		potions_taken += 1
		area.set_deferred("monitoring", false)
		area.visible = false

func _end_run():
	game_over = true
	run_frames = 0
	restarts += 1

func _physics_process(delta):
	run_frames += 1
	if game_over:
		if run_frames >= RESULT_FRAMES:
			_start_run()
		return
	for i in range(CARPETS):
		var carpet = carpets[i]
		carpet.position.x += carpet_speed[i] * delta
		if carpet.position.x < 86 or carpet.position.x > VIEW.x - 86:
			carpet_speed[i] = -carpet_speed[i]
	if not in_air:
		# Pello rides his carpet: its motion carries him.
		pello.position = riding.position - Vector2(0, PELLO_ABOVE)
		var above = _carpet_above(riding)
		if above and _should_jump(above):
			in_air = true
			fall_speed = -JUMP_SPEED
	else:
		# As in the game, Pello flies straight up and down; a carpet's top stops him on his way down.
		fall_speed += 981.0 * GRAVITY_SCALE * delta
		var hit = pello.move_and_collide(Vector2(0, fall_speed * delta))
		if hit and fall_speed > 0 and hit.collider in carpets:
			_land(hit.collider)
	# Carpets that fell below the view start again at the top of the column.
	for i in range(CARPETS):
		if carpets[i].position.y > camera.position.y + VIEW.y / 2 + CARPET_SIZE.y and carpets[i] != riding:
			top_step += 1
			_place_carpet(i, top_step)

# Jump when the carpet above will be under Pello as he comes down on it; now and then at any moment.
func _should_jump(above):
	if randi() % SLIP_ODDS_FRAMES == 0:
		return true
	var gravity = 981.0 * GRAVITY_SCALE
	var rise = riding.position.y - above.position.y
	var time = (JUMP_SPEED + sqrt(max(0.0, JUMP_SPEED * JUMP_SPEED - 2.0 * gravity * rise))) / gravity
	var there = above.position.x + carpet_speed[carpets.find(above)] * time
	return abs(there - pello.position.x) < 80 and there > 86 and there < VIEW.x - 86

func _carpet_above(carpet):
	var best = null
	for other in carpets:
		if other.position.y < carpet.position.y and (best == null or other.position.y > best.position.y):
			best = other
	return best

func _process(delta):
	camera.position.y = lerp(camera.position.y, riding.position.y - VIEW.y / 2 + 2 * CARPET_GAP,
			min(1.0, delta * 4.0))
	get_meta("sky").position.y = camera.position.y
	frames += 1
	if frame_limit > 0 and frames >= frame_limit:
		print("frames ", frames, " landings ", landings, " restarts ", restarts, " potions ", potions_taken,
				" bodies ", _bodies())
		get_tree().quit()

func _bodies():
	var count = 0
	for node in [self, camera] + carpets:
		for child in node.get_children():
			if child is CollisionObject2D:
				count += 1
	return count
