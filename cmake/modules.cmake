# The game's folders, bottom up. Each is one library that links only the folders below it; the list is
# also what the include check holds every #include against (cmake/check_includes.cmake). A module may be
# a folder inside another (screens/home); such an outer folder holds nothing but modules.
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
