#!/usr/bin/env bash
# What the hover animation costs the editor's main thread while the pointer rests on a
# photograph, in the real window: the share of a core the main thread runs (its schedstat)
# and its wake-ups (voluntary context switches) over a stretch of seconds, first with the
# pointer resting on the empty canvas (what the window costs at rest), then on the
# photograph with the comets circling it. Builds nothing.
#
#   bench/hover-cost.sh EDITOR DISPLAY [--load N] [--seconds S] [--document FILE] [--xwrites]
#
# EDITOR    the editor's executable (a Release build: build-rel/tessaline)
# DISPLAY   a running X server, e.g. :73 (Xvfb :73 -screen 0 1600x1200x24)
# --load N  N busy loops (not pinned) run through each measurement and are ended after it
# --seconds S  the length of each measurement (10)
# --document FILE  a document whose canvas shows a photograph; by default the logo sample
#           made by tools/make_sample_document next to EDITOR (build-rel/tools/)
# --xwrites also counts the main thread's writes to the X server and their bytes while the
#           comets circle (a stretch of its own under strace, after the figures above)
#
# The editor runs with settings of its own (the comets' defaults: three, the fastest pace),
# so the user's settings neither change nor matter.
set -euo pipefail

usage() { sed -n '8,18p' "$0" >&2; exit 2; }
[ $# -ge 2 ] || usage
EDITOR=$(readlink -f "$1")
DISPLAY_NAME=$2
shift 2
LOAD=0
SECONDS_RUN=10
DOCUMENT=
XWRITES=0
while [ $# -gt 0 ]; do
  case $1 in
    --load) LOAD=$2; shift 2 ;;
    --seconds) SECONDS_RUN=$2; shift 2 ;;
    --document) DOCUMENT=$(readlink -f "$2"); shift 2 ;;
    --xwrites) XWRITES=1; shift ;;
    *) usage ;;
  esac
done
for tool in xdotool import convert; do
  command -v $tool >/dev/null || { echo "hover-cost: $tool is needed" >&2; exit 1; }
done
[ -x "$EDITOR" ] || { echo "hover-cost: no editor at $EDITOR" >&2; exit 1; }
export DISPLAY=$DISPLAY_NAME
xdotool getmouselocation >/dev/null 2>&1 || { echo "hover-cost: no X server on $DISPLAY_NAME" >&2; exit 1; }

WORK=$(mktemp -d /tmp/hover-cost.XXXXXX)
EDITOR_PID=
LOAD_PIDS=()
end_load() {
  for p in "${LOAD_PIDS[@]}"; do kill "$p" 2>/dev/null || true; done
  for p in "${LOAD_PIDS[@]}"; do wait "$p" 2>/dev/null || true; done
  LOAD_PIDS=()
}
cleanup() {
  end_load
  if [ -n "$EDITOR_PID" ]; then kill "$EDITOR_PID" 2>/dev/null || true; wait "$EDITOR_PID" 2>/dev/null || true; fi
  rm -rf "$WORK"
}
trap cleanup EXIT

mkdir -p "$WORK/config" "$WORK/tmp" "$WORK/cache" "$WORK/runtime"
chmod 700 "$WORK/runtime"
if [ -z "$DOCUMENT" ]; then
  MAKER=$(dirname "$EDITOR")/tools/make_sample_document
  [ -x "$MAKER" ] || { echo "hover-cost: no $MAKER (ninja make_sample_document) and no --document" >&2; exit 1; }
  DOCUMENT=$WORK/logo.tqz
  QT_QPA_PLATFORM=offscreen "$MAKER" "$DOCUMENT" logo >/dev/null
fi

# The main thread's time on a core (ns) and its voluntary context switches.
cpu_ns() { awk '{print $1}' "/proc/$EDITOR_PID/task/$EDITOR_PID/schedstat"; }
wakeups() { awk '/^voluntary_ctxt_switches/ {print $2}' "/proc/$EDITOR_PID/task/$EDITOR_PID/status"; }

# Runs N busy loops, not pinned, so that the load is the machine's.
start_load() {
  local k
  for ((k = 0; k < LOAD; k++)); do
    ( while :; do :; done ) &
    LOAD_PIDS+=($!)
  done
}

# One measurement of S seconds under the load: "percent-of-a-core wakeups-per-second".
measure() {
  start_load
  sleep 1 # the loops running before the count starts
  local c0 w0 c1 w1 t0 t1
  t0=$(date +%s%N); c0=$(cpu_ns); w0=$(wakeups)
  sleep "$SECONDS_RUN"
  t1=$(date +%s%N); c1=$(cpu_ns); w1=$(wakeups)
  local load_now
  load_now=$(cut -d' ' -f1 /proc/loadavg)
  end_load
  awk -v c=$((c1 - c0)) -v w=$((w1 - w0)) -v t=$((t1 - t0)) -v l="$load_now" \
    'BEGIN { printf "%.2f %.1f %s\n", 100 * c / t, w * 1e9 / t, l }'
}

# Waits until the main thread stays below 2 % of a core for a second (the work after
# opening done), at most 60 s.
settle() {
  local k c0 c1
  for ((k = 0; k < 60; k++)); do
    c0=$(cpu_ns); sleep 1; c1=$(cpu_ns)
    [ $((c1 - c0)) -lt 20000000 ] && return 0
  done
  echo "hover-cost: the editor did not settle" >&2
  return 1
}

env QT_QPA_PLATFORM=xcb TESSALINE_CONFIG_DIR="$WORK/config" TMPDIR="$WORK/tmp" XDG_CACHE_HOME="$WORK/cache" \
  XDG_RUNTIME_DIR="$WORK/runtime" "$EDITOR" "$DOCUMENT" >"$WORK/editor.log" 2>&1 &
EDITOR_PID=$!
xdotool search --sync --onlyvisible --pid "$EDITOR_PID" >/dev/null
settle

# The photograph: its sun, a round patch of one colour (within the pictures' noise), the
# one nearest the screen's top left.
import -window root "$WORK/shot.png"
SUN=$(convert "$WORK/shot.png" -fuzz 4% -fill black -opaque white -fuzz 12% -fill white -opaque 'rgb(255,230,150)' \
  -fuzz 0 -fill black +opaque white -define connected-components:verbose=true \
  -define connected-components:area-threshold=100 -connected-components 8 null: |
  awk '$NF == "srgb(255,255,255)" { split($2, g, /[x+]/); w = g[1]; h = g[2]
         if (w >= 40 && h >= 40 && (w - h) * (w - h) * 64 <= w * w) print g[3] + int(w / 2), g[4] + int(h / 2), g[3] + g[4] }' |
  sort -k3 -n | head -1)
[ -n "$SUN" ] || { echo "hover-cost: no photograph on the screen" >&2; exit 1; }
read -r SUN_X SUN_Y _ <<<"$SUN"

echo "editor: $EDITOR"
echo "document: $DOCUMENT, pointer on the photograph at ($SUN_X, $SUN_Y) of $DISPLAY_NAME"
echo "busy loops: $LOAD, ${SECONDS_RUN} s each; before: $(uptime)"

# At rest on the empty canvas left of the photograph (which lies 160 pixels left of the
# sun, with the canvas's edge 60 pixels further).
xdotool mousemove $((SUN_X - 131)) $((SUN_Y + 100)) mousemove $((SUN_X - 130)) $((SUN_Y + 100))
sleep 1
read -r IDLE_CPU IDLE_WAKE IDLE_LOAD <<<"$(measure)"

# Resting on the photograph: the comets start on the pointer's motion and keep circling.
xdotool mousemove $((SUN_X - 1)) "$SUN_Y" mousemove "$SUN_X" "$SUN_Y"
STARTED=0
for ((k = 0; k < 20; k++)); do
  w0=$(wakeups); sleep 0.5; w1=$(wakeups)
  if [ $((w1 - w0)) -gt 10 ]; then STARTED=1; break; fi
done
[ $STARTED = 1 ] || { echo "hover-cost: the comets did not start" >&2; exit 1; }
read -r HOVER_CPU HOVER_WAKE HOVER_LOAD <<<"$(measure)"

printf 'pointer at rest on the canvas:     %5s %% of a core, %6s wake-ups/s (load %s)\n' "$IDLE_CPU" "$IDLE_WAKE" "$IDLE_LOAD"
printf 'pointer resting on the photograph: %5s %% of a core, %6s wake-ups/s (load %s)\n' "$HOVER_CPU" "$HOVER_WAKE" "$HOVER_LOAD"

if [ $XWRITES = 1 ]; then
  command -v strace >/dev/null || { echo "hover-cost: strace is needed for --xwrites" >&2; exit 1; }
  timeout -s INT "$SECONDS_RUN" strace -qq -e trace=writev -p "$EDITOR_PID" -o "$WORK/writes" || true
  # The main thread writes to no socket but the X server's with writev.
  awk -v s="$SECONDS_RUN" '/^writev/ { n++; b += $NF } END {
         printf "main thread writes to the X server while the comets circle: %.1f/s, %.0f bytes/s\n", n / s, b / s }' "$WORK/writes"
fi
echo "after: $(uptime)"
