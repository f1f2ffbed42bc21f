# The engine's modules (the folders of platform/), bottom up. Each is one library that links only the
# modules it uses; the list is also what the include check holds every #include inside platform/ against
# (cmake/check_includes.cmake).
#   core  crypto  routine
#   input  storage  vector               <- core
#   scene                                <- core routine
#   render                               <- scene storage
#   audio  physics                       <- scene
#   net                                  <- crypto routine storage
#   device                               <- net
#   ui                                   <- input render
#   fx                                   <- render
#   anim  native                         <- ui
#   services                             <- ui
#   runtime (the Engine)                 <- audio device native net physics services
#
# A module's headers come in three kinds:
#   platform/<module>/*.h           public: for the game and for the modules above; no third-party header
#   platform/<module>/internal/*.h  for the engine modules above only, never for the game
#   platform/<module>/private/*.h   for the module's own files only
set(ENGINE_MODULE_DEPS_core     "")
set(ENGINE_MODULE_DEPS_crypto   "")
set(ENGINE_MODULE_DEPS_routine  "")
set(ENGINE_MODULE_DEPS_input    "core")
set(ENGINE_MODULE_DEPS_storage  "core")
set(ENGINE_MODULE_DEPS_vector   "core")
set(ENGINE_MODULE_DEPS_scene    "core;routine")
set(ENGINE_MODULE_DEPS_render   "scene;storage")
set(ENGINE_MODULE_DEPS_audio    "scene")
set(ENGINE_MODULE_DEPS_physics  "scene")
set(ENGINE_MODULE_DEPS_net      "crypto;routine;storage")
set(ENGINE_MODULE_DEPS_device   "net")
set(ENGINE_MODULE_DEPS_ui       "input;render")
set(ENGINE_MODULE_DEPS_fx       "render")
set(ENGINE_MODULE_DEPS_anim     "ui")
set(ENGINE_MODULE_DEPS_native   "ui")
set(ENGINE_MODULE_DEPS_services "ui")
set(ENGINE_MODULE_DEPS_runtime  "audio;device;native;net;physics;services")
set(ENGINE_MODULES core crypto routine input storage vector scene render audio physics net device ui fx anim
    native services runtime)

# module_reach(ENGINE ...) in cmake/modules.cmake gives what each module may include.

# Third-party headers, which only .cpp files and the headers of internal/ and private/ may include.
set(ENGINE_THIRD_PARTY_HEADERS "SDL|box2d/|openssl/|nlohmann/|X11/|alsa/")
