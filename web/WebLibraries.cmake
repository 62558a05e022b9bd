# The browser build's libraries, built by web/build-libs.sh into ZEPHYX_WEB_PREFIX, under the
# target names the desktop build gets from pkg-config and pugixml's package.
set(ZEPHYX_WEB_PREFIX "" CACHE PATH "Prefix holding the libraries built by web/build-libs.sh")
if(NOT EXISTS "${ZEPHYX_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "ZEPHYX_WEB_PREFIX (${ZEPHYX_WEB_PREFIX}) holds no libSDL2.a: build through scripts/build-web.sh")
endif()

# Full paths on purpose: emcc turns -lSDL2_mixer into its download-only port.
add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
# SDL2's own folder first, or <SDL.h> finds emscripten's bundled SDL 1 headers.
target_include_directories(PkgConfig::SDL2 INTERFACE
  "${ZEPHYX_WEB_PREFIX}/include/SDL2" "${ZEPHYX_WEB_PREFIX}/include")
target_link_libraries(PkgConfig::SDL2 INTERFACE
  "${ZEPHYX_WEB_PREFIX}/lib/libSDL2_mixer.a"
  "${ZEPHYX_WEB_PREFIX}/lib/libSDL2_image.a"
  "${ZEPHYX_WEB_PREFIX}/lib/libSDL2_ttf.a"
  "${ZEPHYX_WEB_PREFIX}/lib/libfreetype.a"
  "${ZEPHYX_WEB_PREFIX}/lib/libSDL2.a")

add_library(pugixml::pugixml INTERFACE IMPORTED)
target_include_directories(pugixml::pugixml INTERFACE "${ZEPHYX_WEB_PREFIX}/include")
target_link_libraries(pugixml::pugixml INTERFACE "${ZEPHYX_WEB_PREFIX}/lib/libpugixml.a")
