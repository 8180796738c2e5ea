#!/usr/bin/env bash
# Configures a build folder with the tests, whatever an earlier run left in
# its cache: the game's and the test command share build/, in either order.
#   scripts/configure.sh FOLDER [sanitizer: address, thread or nothing]
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B "$1" -DBUILD_TESTING=ON -DASHGRAVE_SANITIZE="${2:-}"
