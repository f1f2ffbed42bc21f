# The credits' list of libraries and fonts with their licences, generated from the packages' own copyright
# files: the rows of cmake/third_party_credits.txt for this build (a browser's when EMSCRIPTEN is set).
function(pello_third_party_credits OUT_VAR)
  set(TABLE ${CMAKE_SOURCE_DIR}/cmake/third_party_credits.txt)
  set(OUT ${CMAKE_BINARY_DIR}/generated/third_party_credits.cpp)
  if(EMSCRIPTEN)
    set(BUILD browser)
  else()
    set(BUILD desktop)
  endif()
  find_program(PELLO_DPKG_QUERY dpkg-query)
  set(versions "")
  if(PELLO_DPKG_QUERY)
    set(versions -DVERSIONS=${PELLO_DPKG_QUERY})
  endif()
  # A package's update brings a new copyright file, and the credits follow it.
  file(STRINGS ${TABLE} rows REGEX "^[^#]")
  set(copyrights "")
  foreach(row ${rows})
    string(REGEX MATCH "^[^|]*\\|[^|]*\\|[ \t]*([^| \t]+)" match "${row}")
    if(CMAKE_MATCH_1 AND EXISTS /usr/share/doc/${CMAKE_MATCH_1}/copyright)
      list(APPEND copyrights /usr/share/doc/${CMAKE_MATCH_1}/copyright)
    endif()
  endforeach()
  add_custom_command(OUTPUT ${OUT}
    COMMAND ${CMAKE_COMMAND} -DTABLE=${TABLE} -DBUILD=${BUILD} -DOUT=${OUT} ${versions}
            -P ${CMAKE_SOURCE_DIR}/cmake/credits_run.cmake
    DEPENDS ${TABLE} ${CMAKE_SOURCE_DIR}/cmake/credits_run.cmake ${copyrights}
    COMMENT "Gathering the credits' licences")
  set(${OUT_VAR} ${OUT} PARENT_SCOPE)
endfunction()
