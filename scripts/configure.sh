#!/usr/bin/env bash
# Configures a build folder with the tests, whatever an earlier run left in
# its cache: the game's and the test command share build/, in either order.
# A folder already configured so is left to its build, which configures it
# again by itself when a CMakeLists.txt changes.
#   scripts/configure.sh FOLDER [sanitizer: address, thread or nothing]
set -euo pipefail
cd "$(dirname "$0")/.."
cache="$1/CMakeCache.txt"
if [ -f "$1/Makefile" ] && grep -qsx "BUILD_TESTING:BOOL=ON" "$cache" &&
  grep -qsx "ASHGRAVE_SANITIZE:STRING=${2:-}" "$cache"; then
  exit 0
fi
cmake -S . -B "$1" -DBUILD_TESTING=ON -DASHGRAVE_SANITIZE="${2:-}"
