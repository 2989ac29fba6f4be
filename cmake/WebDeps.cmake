# The browser build's libraries: static archives that scripts/web-setup.sh built from Debian's
# sources into VELANDRA_WEB_PREFIX, under the target names the desktop build gets from its
# packages. They are linked by full path: a bare -lSDL2 makes the compiler fetch its own copy.
set(VELANDRA_WEB_PREFIX "$ENV{VELANDRA_WEB_PREFIX}" CACHE PATH
  "Where scripts/web-setup.sh installed the browser libraries")
if(NOT EXISTS "${VELANDRA_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "No browser libraries in \"${VELANDRA_WEB_PREFIX}\": run "
    "eval \"$(scripts/web-setup.sh)\" first (or use scripts/web-build.sh)")
endif()

function(velandra_web_lib target archive)
  add_library(${target} STATIC IMPORTED GLOBAL)
  set_target_properties(${target} PROPERTIES
    IMPORTED_LOCATION "${VELANDRA_WEB_PREFIX}/lib/${archive}"
    INTERFACE_INCLUDE_DIRECTORIES "${VELANDRA_WEB_PREFIX}/include;${VELANDRA_WEB_PREFIX}/include/SDL2")
  if(ARGN)
    set_target_properties(${target} PROPERTIES INTERFACE_LINK_LIBRARIES "${ARGN}")
  endif()
endfunction()

velandra_web_lib(SDL2::SDL2 libSDL2.a)
velandra_web_lib(freetype_web libfreetype.a)
velandra_web_lib(SDL2_ttf::SDL2_ttf libSDL2_ttf.a SDL2::SDL2 freetype_web)
velandra_web_lib(SDL2_image::SDL2_image libSDL2_image.a SDL2::SDL2)
velandra_web_lib(SDL2_mixer::SDL2_mixer libSDL2_mixer.a SDL2::SDL2)
velandra_web_lib(box2d::box2d libbox2d.a)
# Header-only, copied into the prefix by the set-up script (the host's /usr/include is not
# for this compiler).
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES "${VELANDRA_WEB_PREFIX}/include")
# Fonts come in the data file; nothing to look them up with.
add_library(Fontconfig::Fontconfig INTERFACE IMPORTED GLOBAL)
