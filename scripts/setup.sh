#!/usr/bin/env bash
# Installs those of the Debian packages in scripts/packages.txt that are
# missing. With all of them there it asks apt nothing and needs no sudo, so
# that a start of the game goes straight to the build.
set -euo pipefail
mapfile -t packages < <(sed -e 's/#.*//' -e '/^[[:space:]]*$/d' "$(dirname "$0")/packages.txt")

# dpkg-query tells each package's state; of one it has never seen it says
# nothing but a complaint, which is not for the player.
declare -A state
while read -r status package; do
  state[$package]="$status"
done < <(dpkg-query -W -f='${db:Status-Status} ${Package}\n' "${packages[@]}" 2>/dev/null || true)
missing=()
for package in "${packages[@]}"; do
  [ "${state[$package]:-}" = installed ] || missing+=("$package")
done
[ ${#missing[@]} -gt 0 ] || exit 0

echo "Installing the missing packages: ${missing[*]}"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
# env, as sudo would drop the variable.
apt=("${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -q)

# Another apt may be at work, as a fresh desktop's automatic updates are after
# boot: install waits for its hold on the package database by itself, but
# update gives up at once on its hold on the package lists, so it is tried
# again here. Both wait 5 minutes at most.
errors="$(mktemp)"
trap 'rm -f "$errors"' EXIT
for ((try = 1; ; try++)); do
  if "${apt[@]}" update 2>"$errors"; then
    cat "$errors" >&2
    break
  fi
  if ! grep -q "/var/lib/apt/lists/lock" "$errors" || ((try == 60)); then
    cat "$errors" >&2
    exit 1
  fi
  ((try > 1)) || echo "Another apt holds the package lists: waiting for it, 5 minutes at most" >&2
  sleep 5
done
"${apt[@]}" install -y --no-install-recommends -o DPkg::Lock::Timeout=300 "${missing[@]}"
