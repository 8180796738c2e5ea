#!/usr/bin/env bash
# Installs the Debian packages the game and its tests need.
set -euo pipefail
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends \
  g++ cmake make libgtest-dev clang-format git \
  freeglut3-dev libglew-dev libgl1-mesa-dri libx11-dev \
  console-setup-linux gzip \
  xvfb xauth xdotool x11-apps imagemagick strace openbox
