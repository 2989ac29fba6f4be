# The browser page: velandra.js and velandra.wasm from the game's sources, velandra.data with
# everything the game reads (the content, the baked pictures and sounds, the Japanese face cut
# to the characters the game writes), and the page itself. The baked files come from a desktop
# build tree (VELANDRA_WEB_BAKED): the baker is a desktop program.
set(VELANDRA_WEB_BAKED "${CMAKE_SOURCE_DIR}/build/release/baked" CACHE PATH
  "The baked folder of a desktop build tree")
find_file(VELANDRA_WEB_FONT ipag.ttf PATHS /usr/share/fonts/opentype/ipafont-gothic
  /usr/share/fonts/truetype/fonts-japanese-gothic NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH
  DOC "The Japanese face to cut down (IPA Gothic, from fonts-ipafont-gothic)" REQUIRED)
find_program(VELANDRA_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
find_program(VELANDRA_OGGENC oggenc NO_CMAKE_FIND_ROOT_PATH REQUIRED)
find_program(VELANDRA_PNGQUANT pngquant NO_CMAKE_FIND_ROOT_PATH REQUIRED)

set(_stage "${CMAKE_BINARY_DIR}/stage")
file(GLOB_RECURSE _content CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/content/*")
file(GLOB_RECURSE _texts CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/src/*.cpp" "${CMAKE_SOURCE_DIR}/src/*.h")
add_custom_command(
  OUTPUT "${_stage}.stamp"
  COMMAND ${VELANDRA_PYTHON} "${CMAKE_SOURCE_DIR}/tools/web/stage.py"
    --content "${CMAKE_SOURCE_DIR}/content" --baked "${VELANDRA_WEB_BAKED}"
    --font "${VELANDRA_WEB_FONT}" --texts "${CMAKE_SOURCE_DIR}/src" "${CMAKE_SOURCE_DIR}/content"
    --oggenc "${VELANDRA_OGGENC}" --pngquant "${VELANDRA_PNGQUANT}" --out "${_stage}"
  COMMAND ${CMAKE_COMMAND} -E touch "${_stage}.stamp"
  DEPENDS "${CMAKE_SOURCE_DIR}/tools/web/stage.py" ${_content} ${_texts}
    "${VELANDRA_WEB_BAKED}/img/gameparts.json" "${VELANDRA_WEB_BAKED}/textures.json"
    "${VELANDRA_WEB_BAKED}/Audio/clips.json"
  COMMENT "Staging the page's data: content, baked files, the font cut to the game's texts"
  VERBATIM)
add_custom_target(web_stage DEPENDS "${_stage}.stamp")

# src/app's session brings the window, sound, input and the game up as on the desktop; the
# loop and main are the page's own.
file(GLOB VELANDRA_WEB_SOURCES CONFIGURE_DEPENDS src/web/*.cpp)
add_executable(velandra ${VELANDRA_WEB_SOURCES} src/app/DesktopSession.cpp)
set_target_properties(velandra PROPERTIES SUFFIX ".js")
target_link_libraries(velandra PRIVATE velandra_sdl)
add_dependencies(velandra web_stage)
target_link_options(velandra PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=2
  -sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString,FS -sEXIT_RUNTIME=0
  -lidbfs.js -lGL
  "SHELL:--js-library ${CMAKE_SOURCE_DIR}/packaging/web/library.js"
  "SHELL:--preload-file ${_stage}@/velandra")
set_property(TARGET velandra APPEND PROPERTY LINK_DEPENDS "${_stage}.stamp"
  "${CMAKE_SOURCE_DIR}/packaging/web/library.js")

# The page beside the script.
add_custom_command(TARGET velandra POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy "${CMAKE_SOURCE_DIR}/packaging/web/index.html"
    "${CMAKE_BINARY_DIR}/index.html"
  COMMENT "Copying the page" VERBATIM)
