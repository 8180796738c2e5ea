#!/usr/bin/env bash
# scripts/setup.sh against a package database of the test's own, read by the
# real dpkg-query, and stand-ins for apt-get, sudo, id and sleep that write
# down how they were called.
#   setup_test.sh PATH_TO_SETUP_SH
set -euo pipefail
setup="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mapfile -t packages < <(sed -e 's/#.*//' -e '/^[[:space:]]*$/d' "$(dirname "$setup")/packages.txt")

mkdir "$work/bin" "$work/dpkg"
# apt-get writes down its command and packages, without options; its update
# finds the package lists held by another apt as many times as the file
# lists-held says, and fails for another reason while update-fails exists.
cat >"$work/bin/apt-get" <<EOF
#!/usr/bin/env bash
words=()
while ((\$#)); do
  case "\$1" in
    -o) shift 2 ;;
    -*) shift ;;
    *) words+=("\$1"); shift ;;
  esac
done
echo "apt-get \${words[*]}" >>"$work/calls"
[ "\${words[0]}" = update ] || exit 0
if [ -e "$work/update-fails" ]; then
  echo "E: Failed to fetch the package lists" >&2
  exit 100
fi
held=\$(cat "$work/lists-held" 2>/dev/null || echo 0)
if ((held > 0)); then
  echo \$((held - 1)) >"$work/lists-held"
  echo "E: Could not get lock /var/lib/apt/lists/lock. It is held by process 1 (apt-get)" >&2
  exit 100
fi
EOF
printf '#!/bin/sh\necho sudo >>"%s/calls"\nexec "$@"\n' "$work" >"$work/bin/sudo"
printf '#!/bin/sh\necho "$TEST_UID"\n' >"$work/bin/id"
printf '#!/bin/sh\necho sleep >>"%s/calls"\n' "$work" >"$work/bin/sleep"
chmod +x "$work/bin/"*

# Every package installed, but those given as NAME=STATE: a dpkg state such as
# config-files (removed, its configuration left), or absent (never seen).
write_database() {
  local -A states=()
  local entry package state wanted
  for entry in "$@"; do states[${entry%=*}]=${entry#*=}; done
  for package in "${packages[@]}"; do
    state=${states[$package]:-installed}
    [ "$state" != absent ] || continue
    wanted=install
    [ "$state" = installed ] || wanted=deinstall
    printf 'Package: %s\nStatus: %s ok %s\nVersion: 1\nArchitecture: all\nMaintainer: nobody\nDescription: stand-in\n\n' \
      "$package" "$wanted" "$state"
  done >"$work/dpkg/status"
}

failures=0
# Runs setup.sh as the user with id `uid` and checks its exit status, the
# stand-ins' calls, one a line, and that it says `saying` when that is given.
expect() {  # what, uid, status, calls, [saying]
  local what=$1 uid=$2 status=$3 calls=$4 saying=${5:-} got=0
  : >"$work/calls"
  TEST_UID=$uid DPKG_ADMINDIR="$work/dpkg" PATH="$work/bin:$PATH" bash "$setup" >"$work/said" 2>&1 || got=$?
  local wrong=""
  [ "$got" = "$status" ] || wrong+=" exit status $got, not $status;"
  [ "$(<"$work/calls")" = "$calls" ] || wrong+=" calls:"$'\n'"$(<"$work/calls")"$'\n'"not:"$'\n'"$calls"$'\n'
  [ -z "$saying" ] || grep -q "$saying" "$work/said" || wrong+=" it did not say \"$saying\";"
  if [ -n "$wrong" ]; then
    echo "FAILED: $what:$wrong"
    echo "It said:"
    cat "$work/said"
    failures=$((failures + 1))
  fi
}

write_database
expect "everything installed: no apt, no sudo" 1000 0 ""

write_database openbox=config-files xdotool=absent
expect "two missing: exactly those installed, through sudo" 1000 0 \
  $'sudo\napt-get update\nsudo\napt-get install xdotool openbox'

write_database xdotool=absent
expect "one missing, as root: no sudo" 0 0 $'apt-get update\napt-get install xdotool'

echo 2 >"$work/lists-held"
expect "package lists held by another apt: waits for them" 0 0 \
  $'apt-get update\nsleep\napt-get update\nsleep\napt-get update\napt-get install xdotool' "waiting"

touch "$work/update-fails"
expect "update failing otherwise: no wait, nothing installed" 0 1 "apt-get update"

echo "$((5 - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
