#!/usr/bin/env bash
# Wake-ups of the tool at rest: the real program, offscreen, with no document open and the traffic
# monitor hidden, its settings in a folder of its own. A wake-up is a voluntary context switch of any
# of its threads, counted over 10 s once the start has settled.
# Usage: bench/idle_wakeups.sh [program, by default build-release/bin/quorvex]
# Build the targets quorvex and varbex first.
set -euo pipefail

program=${1:-build-release/bin/quorvex}
# Without its control the program only shows why it cannot start, which would measure as at rest.
control=$(dirname "$program")/libvarbex.so
if [[ ! -e $control ]]; then
  echo "No $control beside the program: build the target varbex too" >&2
  exit 1
fi
settleSeconds=3
spanSeconds=10

config=$(mktemp -d)
QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$config" "$program" >/dev/null 2>&1 &
pid=$!
trap 'kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; rm -rf "$config"' EXIT

wakeUps() {
  cat /proc/"$pid"/task/*/status 2>/dev/null | awk '/^voluntary_ctxt_switches/ { sum += $2 } END { print sum }'
}

sleep "$settleSeconds"
kill -0 "$pid"
first=$(wakeUps)
sleep "$spanSeconds"
last=$(wakeUps)

awk -v count=$((last - first)) -v span="$spanSeconds" 'BEGIN {
  rate = count / span
  printf "Idle wake-ups: %.1f a second (%d over %d s); goal: at most 1 wake-up a second: %s\n",
         rate, count, span, rate <= 1 ? "MET" : "MISSED"
}'
