# Embeds every file under a folder into the binary. A file "a/B.json" becomes the resource "a/B"
# (its path without the extension), as engines name their built-in resources.
function(pello_embed_resources OUT_VAR DIR)
  set(OUT ${CMAKE_BINARY_DIR}/generated/embedded_resources.cpp)
  file(GLOB_RECURSE FILES CONFIGURE_DEPENDS ${DIR}/*)
  add_custom_command(OUTPUT ${OUT}
    COMMAND ${CMAKE_COMMAND} -DDIR=${DIR} -DOUT=${OUT} -P ${CMAKE_SOURCE_DIR}/cmake/embed_run.cmake
    DEPENDS ${FILES} ${CMAKE_SOURCE_DIR}/cmake/embed_run.cmake
    COMMENT "Embedding resources")
  set(${OUT_VAR} ${OUT} PARENT_SCOPE)
endfunction()
