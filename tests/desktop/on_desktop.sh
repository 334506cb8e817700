#!/usr/bin/env bash
# Runs a test program on a private X server (Xvfb) with a small window manager (openbox), so that
# what only a managed window shows (frames, placement, minimising) can be tested. The server
# takes a free display of its own; both are stopped afterwards, whatever the program did.
set -euo pipefail

[ $# -ge 1 ] || { echo "usage: $0 PROGRAM [ARGS...]" >&2; exit 2; }
for tool in Xvfb openbox xprop; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: install it (.ci/setup lists it)" >&2; exit 1; }
done

work=$(mktemp -d)
server=
manager=
program=
stop() {
  for pid in $program $manager $server; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap stop EXIT
trap 'exit 143' TERM INT

# Xvfb writes the number of the display it took once it accepts clients.
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
server=$!
if ! read -r -t 20 number <"$work/display"; then
  echo "Xvfb did not start:" >&2
  cat "$work/xvfb.log" >&2
  exit 1
fi
export DISPLAY=":$number"

openbox --sm-disable >"$work/openbox.log" 2>&1 &
manager=$!
# The window manager is up once it names itself on the root window.
deadline=$((SECONDS + 20))
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
  if [ $SECONDS -ge $deadline ] || ! kill -0 "$manager" 2>/dev/null; then
    echo "openbox did not start:" >&2
    cat "$work/openbox.log" >&2
    exit 1
  fi
  sleep 0.1
done

export QT_QPA_PLATFORM=xcb
# In the background, so that a signal to this script stops everything at once.
"$@" &
program=$!
wait "$program"
