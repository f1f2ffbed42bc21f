# The game's folders, bottom up. Each is one library that links only the folders below it; the list is
# also what the include check holds every #include against (cmake/check_includes.cmake). A module may be
# a folder inside another (screens/home); such an outer folder holds nothing but modules.
#   platform <- base <- assets <- widgets <- screens/<name> <- play <- scenes <- replay <- app
# base/services (the request runner, ads, analytics, social, the promotion feeds) is part of base: the
# game manager starts the services, and they use its texts, alerts and saved data. A screen that opens
# another includes it: home the more-games, tip and settings screens, pause the settings, settings the
# credits, result the share, leaderboard and more-games screens. play drives home, pause, result and the
# banner; scenes assembles the rest.
set(PELLO_MODULE_DEPS_platform            "")
set(PELLO_MODULE_DEPS_base                "platform")
set(PELLO_MODULE_DEPS_assets              "base")
set(PELLO_MODULE_DEPS_widgets             "base;assets")
set(PELLO_MODULE_DEPS_screens/tip         "widgets")
set(PELLO_MODULE_DEPS_screens/credits     "widgets")
set(PELLO_MODULE_DEPS_screens/settings    "widgets;screens/credits")
set(PELLO_MODULE_DEPS_screens/pause       "widgets;screens/settings")
set(PELLO_MODULE_DEPS_screens/share       "widgets")
set(PELLO_MODULE_DEPS_screens/logo        "widgets")
set(PELLO_MODULE_DEPS_screens/loading     "widgets")
set(PELLO_MODULE_DEPS_screens/leaderboard "widgets")
set(PELLO_MODULE_DEPS_screens/more_games  "widgets")
set(PELLO_MODULE_DEPS_screens/banner      "widgets")
set(PELLO_MODULE_DEPS_screens/home        "widgets;screens/more_games;screens/tip;screens/settings")
set(PELLO_MODULE_DEPS_screens/result      "widgets;screens/share;screens/leaderboard;screens/more_games")
set(PELLO_MODULE_DEPS_play                "screens/home;screens/pause;screens/result;screens/banner")
set(PELLO_MODULE_DEPS_scenes              "play;screens/logo;screens/loading")
set(PELLO_MODULE_DEPS_replay              "scenes")
set(PELLO_MODULE_DEPS_app                 "replay")
set(PELLO_MODULES platform base assets widgets
    screens/tip screens/credits screens/settings screens/pause screens/share screens/logo screens/loading
    screens/leaderboard screens/more_games screens/banner screens/home screens/result play scenes replay app)

# Every module a module of GRAPH (PELLO: the game's folders, ENGINE: the engine's modules) may include:
# its own folder and everything below it in that graph.
function(module_reach GRAPH MODULE OUT_VAR)
  set(reach ${MODULE})
  foreach(dep ${${GRAPH}_MODULE_DEPS_${MODULE}})
    module_reach(${GRAPH} ${dep} dep_reach)
    list(APPEND reach ${dep_reach})
  endforeach()
  list(REMOVE_DUPLICATES reach)
  set(${OUT_VAR} ${reach} PARENT_SCOPE)
endfunction()

# A module's library: pello_ and the module's folder with "_" for "/" (pello_screens_home).
function(pello_module_target MODULE OUT_VAR)
  string(REPLACE "/" "_" name ${MODULE})
  set(${OUT_VAR} pello_${name} PARENT_SCOPE)
endfunction()

# The module a path relative to the source folder lies in; empty for none (a system or library header).
function(pello_module_of PATH OUT_VAR)
  set(found "")
  foreach(module ${PELLO_MODULES})
    string(FIND "${PATH}" "${module}/" at)
    if(at EQUAL 0)
      set(found ${module})
      break()
    endif()
  endforeach()
  set(${OUT_VAR} "${found}" PARENT_SCOPE)
endfunction()

# The folders that hold modules (screens for screens/home), each once.
function(pello_module_parents OUT_VAR)
  set(parents "")
  foreach(module ${PELLO_MODULES})
    get_filename_component(parent ${module} DIRECTORY)
    if(parent)
      list(APPEND parents ${parent})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES parents)
  set(${OUT_VAR} "${parents}" PARENT_SCOPE)
endfunction()
