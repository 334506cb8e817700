#!/usr/bin/env bash
# Installs a build into a temporary prefix, as a user does with --prefix ~/.local, and checks what the
# desktop's menu relies on: a valid desktop entry whose command, the launcher, starts the installed
# tool (offscreen), which finds its control in the installed program folder and ends cleanly when asked.
set -euo pipefail

[ $# -eq 1 ] || { echo "usage: $0 BUILD_FOLDER" >&2; exit 2; }
build=$1
command -v socat >/dev/null || { echo "socat is missing: install it (.ci/setup --tests lists it)" >&2; exit 1; }
command -v desktop-file-validate >/dev/null ||
  { echo "desktop-file-validate is missing: install desktop-file-utils (.ci/setup --tests lists it)" >&2; exit 1; }

work=$(mktemp -d)
tool=
line=
stop() {
  for pid in $tool $line; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap stop EXIT

fail() {
  echo "$*" >&2
  exit 1
}

# A blank in the prefix, as in a user's home folder, must survive the launcher and the entry.
prefix="$work/home of user/.local"
cmake --install "$build" --prefix "$prefix" >"$work/install.log" || { cat "$work/install.log" >&2; exit 1; }

for file in bin/quorvex lib/quorvex/quorvex lib/quorvex/libvarbex.so lib/quorvex/QELT200.CFX \
            lib/quorvex/LINE2.QELT200 share/applications/quorvex.desktop \
            share/icons/hicolor/scalable/apps/quorvex.svg; do
  [ -e "$prefix/$file" ] || fail "not installed: $file"
done
entry="$prefix/share/applications/quorvex.desktop"
desktop-file-validate "$entry" || fail "the desktop entry is not valid"
command=$(sed -n 's/^Exec="\(.*\)"$/\1/p' "$entry")
[ "$command" = "$prefix/bin/quorvex" ] || fail "the desktop entry starts \"$command\", not the launcher"

# Started as the menu starts it: by the entry's command, from another folder, with settings of its own,
# in which port 1 is a pseudo-terminal of the test's own, so that the control's probe finds a free port
# whatever serial devices this machine has and whoever holds them.
export XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=offscreen
socat pty,link="$work/com1",raw pty,link="$work/far",raw &
line=$!
deadline=$((SECONDS + 20))
until [ -e "$work/com1" ]; do
  [ $SECONDS -lt $deadline ] || fail "socat made no pseudo-terminal"
  sleep 0.1
done
mkdir -p "$XDG_CONFIG_HOME/Varbex"
printf '[Ports]\nCom1=%s\n' "$work/com1" >"$XDG_CONFIG_HOME/Varbex/Varbex.ini"
(cd / && exec "$command") &
tool=$!

# The tool registers its control, from the program folder it found, once it has created it.
components="$XDG_CONFIG_HOME/Components/Components.ini"
deadline=$((SECONDS + 60))
until grep -qF "Path=$prefix/lib/quorvex/libvarbex.so" "$components" 2>/dev/null; do
  kill -0 "$tool" 2>/dev/null || fail "the tool ended before it created its control"
  [ $SECONDS -lt $deadline ] || fail "the tool did not create its control from $prefix/lib/quorvex"
  sleep 0.2
done
# Up and waiting for the user, not ended by an error: it takes a SIGTERM as a close request once its
# window is up, which /proc tells by the signals it catches (SIGTERM is bit 14 of SigCgt).
catches_sigterm() {
  local mask
  mask=$(sed -n 's/^SigCgt:[[:space:]]*//p' "/proc/$1/status" 2>/dev/null) || return 1
  [ -n "$mask" ] && (( (16#$mask >> 14) & 1 ))
}
until catches_sigterm "$tool"; do
  kill -0 "$tool" 2>/dev/null || fail "the tool ended on its own"
  [ $SECONDS -lt $deadline ] || fail "the tool did not come up to take a close request"
  sleep 0.2
done

kill -TERM "$tool"
status=0
wait "$tool" || status=$?
tool=
[ $status -eq 0 ] || fail "the tool ended with status $status when asked to close"
# It closed through its unload: the window's placement is written.
grep -q "^Width=" "$XDG_CONFIG_HOME/Quorvex/Quorvex.ini" || fail "the tool did not close through its unload"
echo "Installed, started from the desktop entry and closed cleanly: $prefix"
