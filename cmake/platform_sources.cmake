# Which files of platform/ a build compiles. Most are the same everywhere; the back ends that differ by
# platform are files of their own: the desktop's listed here, the browser's in a web/ folder of their
# module. platform/runtime/back_ends.cpp and platform/storage/platform_files.cpp choose among them, and
# each platform has its own pair.
set(PLATFORM_DESKTOP_SOURCES
  platform/audio/alsa_library.cpp         # the ALSA probe before SDL opens the sound output
  platform/audio/desktop_audio_device.cpp
  platform/core/shared_library.cpp        # dlopen, for the libraries loaded on first use
  platform/device/desktop_browser.cpp     # xdg-open, started with posix_spawnp
  platform/device/sdl_clipboard.cpp
  platform/net/http_exchange.cpp          # HTTP/1.1 over POSIX sockets, with libssl loaded on first use
  platform/net/http_request_text.cpp
  platform/net/http_response_reader.cpp
  platform/net/http_url.cpp
  platform/net/name_lookup.cpp            # getaddrinfo, on threads of its own
  platform/net/socket_transport.cpp
  platform/net/tcp_connection.cpp
  platform/net/tls_context.cpp
  platform/net/tls_library.cpp
  platform/net/tls_session.cpp
  platform/render/ttf_library.cpp         # SDL_ttf, loaded on first use
  platform/render/x11_window_watch.cpp    # Xlib
  platform/runtime/back_ends.cpp
  platform/runtime/blocking_main_loop.cpp
  platform/runtime/frame_pacer.cpp        # sleeps between frames
  platform/runtime/program_end.cpp
  platform/storage/image_library.cpp      # SDL_image, loaded on first use
  platform/storage/local_file_store.cpp   # flock and fsync on the local disk
  platform/storage/platform_files.cpp)

# The sources of the engine module MODULE for the platform being built (EMSCRIPTEN: the browser).
function(pello_platform_sources MODULE OUT_VAR)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/platform/${MODULE}/*.cpp)
  if(EMSCRIPTEN)
    foreach(file ${PLATFORM_DESKTOP_SOURCES})
      list(REMOVE_ITEM sources ${CMAKE_SOURCE_DIR}/${file})
    endforeach()
  else()
    list(FILTER sources EXCLUDE REGEX "/platform/[a-z_]+/web/")
  endif()
  set(${OUT_VAR} ${sources} PARENT_SCOPE)
endfunction()
