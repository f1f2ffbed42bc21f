# The game's folders, bottom up. Each is one library that links only the folders below it; the list is
# also what the include check holds every #include against (cmake/check_includes.cmake).
#   platform <- common <- manager <- online <- ui <- gameplay <- scenes <- app
#                      <- assets ------------------------------/
set(PELLO_MODULE_DEPS_platform "")
set(PELLO_MODULE_DEPS_common   "platform")
set(PELLO_MODULE_DEPS_assets   "common")
set(PELLO_MODULE_DEPS_manager  "common")
set(PELLO_MODULE_DEPS_online   "manager")
set(PELLO_MODULE_DEPS_ui       "online")
set(PELLO_MODULE_DEPS_gameplay "ui")
set(PELLO_MODULE_DEPS_scenes   "gameplay;assets")
set(PELLO_MODULE_DEPS_app      "scenes")
set(PELLO_MODULES platform common assets manager online ui gameplay scenes app)

# Every module a module may include: its own folder and everything below it.
function(pello_module_reach MODULE OUT_VAR)
  set(reach ${MODULE})
  foreach(dep ${PELLO_MODULE_DEPS_${MODULE}})
    pello_module_reach(${dep} dep_reach)
    list(APPEND reach ${dep_reach})
  endforeach()
  list(REMOVE_DUPLICATES reach)
  set(${OUT_VAR} ${reach} PARENT_SCOPE)
endfunction()
