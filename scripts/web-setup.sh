#!/usr/bin/env bash
# Sets up the browser build from Debian's packages alone: the WebAssembly compiler, Chromium for
# the browser test, and SDL2, SDL2_ttf, SDL2_image, SDL2_mixer, freetype and Box2D built from
# their Debian sources for the browser. Everything it makes lives outside the clone, in
#   ${VELANDRA_WEB_CACHE:-${XDG_CACHE_HOME:-~/.cache}/velandra-web}
# (a writable copy of the compiler's library cache, our compiler config, the sources and the
# prefix with the built libraries), so a second run only checks and takes seconds.
# Prints the lines to eval for the build: eval "$(scripts/web-setup.sh)".
set -euo pipefail
cd "$(dirname "$0")/.."

cache="${VELANDRA_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/velandra-web}"
prefix="$cache/prefix"
say() { echo "velandra-web: $*" >&2; }

# --- Debian packages ------------------------------------------------------------------------
scripts/ensure-deps.sh emscripten chromium dpkg-dev ninja-build fonttools vorbis-tools pngquant nodejs >&2

# --- the compiler's config: the packaged cache is read-only, so it is copied once ------------
mkdir -p "$cache"
if [ ! -f "$cache/emcache/.copied" ]; then
  say "copying the compiler's library cache"
  rm -rf "$cache/emcache"
  cp -a /usr/share/emscripten/cache "$cache/emcache"
  touch "$cache/emcache/.copied"
fi
config="$cache/emscripten.py"
sed -e 's/^FROZEN_CACHE *=.*/FROZEN_CACHE = False/' /usr/share/emscripten/.emscripten >"$config.new"
printf "\nCACHE = '%s'\n" "$cache/emcache" >>"$config.new"
# Rewritten only when it changes: the compiler installs its headers anew when its config is
# newer, which would rebuild every object.
if cmp -s "$config.new" "$config"; then rm "$config.new"; else mv "$config.new" "$config"; fi
export EM_CONFIG="$config"
# The JavaScript optimiser loads acorn from Debian's module folder.
export NODE_PATH=/usr/share/nodejs

# --- Debian sources: a deb-src line on the mirror apt already uses ---------------------------
srcs=/etc/apt/sources.list.d/velandra-web-src.sources
if ! apt-get source --print-uris -qq libsdl2 >/dev/null 2>&1; then
  # The first deb822 entry's mirror and suites, or the first one-line "deb" entry's.
  mirror="" suites=""
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    mirror=$(awk '/^URIs:/ {print $2; exit}' /etc/apt/sources.list.d/debian.sources)
    suites=$(awk '/^Suites:/ {$1=""; print; exit}' /etc/apt/sources.list.d/debian.sources)
  fi
  if [ -z "$mirror" ] && [ -f /etc/apt/sources.list ]; then
    read -r mirror suites < <(awk '$1=="deb" && $2 !~ /^\[/ {print $2, $3; exit}' /etc/apt/sources.list)
  fi
  [ -n "$mirror" ] || { say "no Debian mirror configured for apt"; exit 1; }
  say "adding a deb-src entry for $mirror ($suites)"
  sudo=(); [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  printf 'Types: deb-src\nURIs: %s\nSuites: %s\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
    "$mirror" "$(echo $suites)" | "${sudo[@]}" tee "$srcs" >/dev/null
  "${sudo[@]}" apt-get update -q >&2
fi

# --- the libraries ----------------------------------------------------------------------------
jobs="${VELANDRA_WEB_JOBS:-6}"
mkdir -p "$cache/src" "$prefix" "$cache/stamps"
# build PACKAGE SUBDIR_GLOB cmake-options...: fetches the Debian source once, builds it
# statically into the prefix and leaves a stamp naming the version, so that a newer Debian
# version rebuilds and the same one is skipped.
build() {
  local pkg="$1"; shift
  local version
  version=$(apt-cache showsrc "$pkg" 2>/dev/null | awk '/^Version:/ {print $2; exit}')
  [ -n "$version" ] || { say "no source package $pkg"; exit 1; }
  local stamp="$cache/stamps/$pkg-$version"
  [ -f "$stamp" ] && return 0
  say "building $pkg $version for the browser"
  local work="$cache/src/$pkg"
  rm -rf "$work" && mkdir -p "$work"
  (cd "$work" && apt-get source -qq --download-only "$pkg=$version" >&2 &&
     dpkg-source -x ./*.dsc tree >/dev/null)
  emcmake cmake -S "$work/tree" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_SHARED_LIBS=OFF -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_FIND_ROOT_PATH="$prefix" "$@" >"$work/configure.log" 2>&1 ||
    { tail -30 "$work/configure.log" >&2; exit 1; }
  cmake --build "$work/build" -j "$jobs" >"$work/build.log" 2>&1 ||
    { tail -30 "$work/build.log" >&2; exit 1; }
  cmake --install "$work/build" >"$work/install.log" 2>&1 ||
    { tail -30 "$work/install.log" >&2; exit 1; }
  rm -rf "$work/tree" "$work/build"
  touch "$stamp"
}

build libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF
build freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
build libsdl2-ttf -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
build libsdl2-image -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_DEPS_SHARED=OFF \
  -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF \
  -DSDL2IMAGE_WEBP=OFF
build libsdl2-mixer -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_SAMPLES=OFF \
  -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
  -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF
build box2d -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF

# Header-only: the host's copy, where the browser compiler finds it (not all of /usr/include).
mkdir -p "$prefix/include"
if ! diff -rq /usr/include/nlohmann "$prefix/include/nlohmann" >/dev/null 2>&1; then
  rm -rf "$prefix/include/nlohmann" && cp -a /usr/include/nlohmann "$prefix/include/"
fi

printf 'export EM_CONFIG=%q NODE_PATH=%q VELANDRA_WEB_PREFIX=%q\n' "$EM_CONFIG" "$NODE_PATH" "$prefix"
