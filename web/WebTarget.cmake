# How the game executable links for the browser: zephyx.js and zephyx.wasm, our own page
# (web/index.html) around them, the resources packaged apart by scripts/build-web.sh.
set_target_properties(zephyx PROPERTIES SUFFIX ".js")
target_link_options(zephyx PRIVATE
  # emcc links its own JS SDL 1 by default; 0 turns that off, so nothing is fetched and the
  # SDL2 we build from Debian's source is the one linked.
  -sUSE_SDL=0
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=67108864
  # The resource packages load apart from the code, so the file system must be in.
  -sFORCE_FILESYSTEM=1
  -lidbfs.js
  "-sEXPORTED_RUNTIME_METHODS=['FS','ccall','UTF8ToString']"
  # A self-built SDL2 calls these from its JS; without them opening audio throws at run time.
  # Through a file, because CMake mangles the dollar signs on a command line.
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/library-funcs.json"
  -sMIN_WEBGL_VERSION=1
  -sMAX_WEBGL_VERSION=2)
