#!/usr/bin/env bash
# Sets up, builds and starts the game in its window.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/configure.sh build
cmake --build build -j"$(nproc)" --target ashgrave
exec build/adventure/ashgrave
