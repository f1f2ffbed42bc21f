# The browser build of the game (configured by tools/web/build-game.sh with emcmake, in the environment
# of tools/web/emsdk-env.sh), written to build/web/: the page of app/web/, the program (pello.js,
# pello.wasm, pello.worker.js) and its files (pello.data: the fonts, where the game looks for them).
set(PELLO_WEB_OUTPUT ${CMAKE_SOURCE_DIR}/build/web CACHE PATH "Where the browser build's page and files go")
set(PELLO_WEB_FONTS ${CMAKE_BINARY_DIR}/fonts)

# Fonts: the system's paths inside the page's file system, so the game opens them as on a desktop. The
# Latin faces whole; the CJK collections cut down to the game's texts (tools/web/subset_fonts.py).
set(latin_fonts /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
set(cjk_fonts /usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc /usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc)
foreach(font ${latin_fonts} ${cjk_fonts})
  if(NOT EXISTS ${font})
    message(FATAL_ERROR "${font} is missing: install fonts-dejavu-core and fonts-noto-cjk")
  endif()
endforeach()
file(GLOB text_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/resources/JsonData/*.json)
set(subset_fonts "")
foreach(font ${cjk_fonts})
  get_filename_component(name ${font} NAME)
  list(APPEND subset_fonts ${PELLO_WEB_FONTS}/${name})
endforeach()
add_custom_command(OUTPUT ${subset_fonts}
  COMMAND /usr/bin/python3 ${CMAKE_SOURCE_DIR}/tools/web/subset_fonts.py --out ${PELLO_WEB_FONTS}
          --texts ${text_files} --collection ${cjk_fonts}
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/web/subset_fonts.py ${text_files} ${cjk_fonts}
  COMMENT "Cutting the CJK fonts down to the game's texts")
add_custom_target(web_fonts DEPENDS ${subset_fonts})
add_dependencies(pello web_fonts)
set(font_packaging "")
foreach(font ${latin_fonts})
  list(APPEND font_packaging "SHELL:--preload-file ${font}@${font}")
endforeach()
foreach(font ${cjk_fonts})
  get_filename_component(name ${font} NAME)
  list(APPEND font_packaging "SHELL:--preload-file ${PELLO_WEB_FONTS}/${name}@${font}")
endforeach()

# The page, beside the program.
set(page_files index.html page.js page.css)
set(page_outputs "")
foreach(file ${page_files})
  add_custom_command(OUTPUT ${PELLO_WEB_OUTPUT}/${file}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_SOURCE_DIR}/app/web/${file} ${PELLO_WEB_OUTPUT}/${file}
    DEPENDS ${CMAKE_SOURCE_DIR}/app/web/${file})
  list(APPEND page_outputs ${PELLO_WEB_OUTPUT}/${file})
endforeach()
add_custom_target(web_page ALL DEPENDS ${page_outputs})

# The engine's modules that bring JavaScript of their own: the fetch transport's side of the page, and the
# data folder's storage, set up before the program starts.
set(net_js ${CMAKE_SOURCE_DIR}/platform/net/web/fetch_transport.js)
set(storage_js ${CMAKE_SOURCE_DIR}/platform/storage/web/browser_storage.js)
target_link_options(pello_platform_net INTERFACE "SHELL:--js-library ${net_js}")
target_link_options(pello_platform_storage INTERFACE "SHELL:--pre-js ${storage_js}" -lidbfs.js)
# The page's functions that SDL's Web Audio output calls: the one that resumes its audio context on the
# first tap or key, as browsers ask, and the one it feeds the sound through. One a line, so that no
# "$" passes through a shell.
set(audio_functions ${CMAKE_SOURCE_DIR}/platform/audio/web/sdl_audio_functions.txt)
target_link_options(pello_platform_audio INTERFACE "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${audio_functions}")

set_target_properties(pello PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${PELLO_WEB_OUTPUT}
                      LINK_DEPENDS "${subset_fonts};${net_js};${storage_js};${audio_functions}")
target_link_options(pello PRIVATE
  # Workers ready before main: a frame never waits for one the browser has still to start.
  -sPTHREAD_POOL_SIZE=16
  -sINITIAL_MEMORY=128MB -sALLOW_MEMORY_GROWTH=1 -sMAXIMUM_MEMORY=1GB
  -sENVIRONMENT=web,worker
  -sEXPORTED_RUNTIME_METHODS=FS
  ${font_packaging})
