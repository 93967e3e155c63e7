#!/usr/bin/env bash
# Configures and builds into build/ (or $BRENVIK_BUILD_DIR). Extra arguments go to CMake.
# The options that decide what is built and tested are always passed (the program, its tests
# and the generator on; sanitizers and fuzz targets off) unless an argument sets them, so a
# folder configured once for something else builds the usual way again. --fresh configures
# from an empty cache.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BRENVIK_BUILD_DIR:-$root/build}
# The folder's own generator once it has one (its build files stay, even with --fresh).
generator=()
cached=""
[ -f "$build/CMakeCache.txt" ] && cached=$(sed -n 's/^CMAKE_GENERATOR:INTERNAL=//p' "$build/CMakeCache.txt")
if [ -n "$cached" ]; then
  generator=(-G "$cached")
elif [ -f "$build/build.ninja" ] || { [ ! -f "$build/Makefile" ] && command -v ninja >/dev/null 2>&1; }; then
  generator=(-G Ninja)
fi
cmake -S "$root" -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DBRENVIK_BUILD_UI=ON -DBRENVIK_BUILD_TESTS=ON -DBRENVIK_BUILD_TOOLS=ON \
  -DBRENVIK_SANITIZE=OFF -DBRENVIK_BUILD_FUZZ=OFF "$@"
cmake --build "$build" --parallel "$(nproc)"
