#!/usr/bin/env bash
# The first zoom notch, wheel notch and press 50 ms, 500 ms and 4 s after the window showed
# a document, each case in a program of its own (a case run after another would find what
# the one before made the first time), RUNS times, beside the steady cases of the same
# actions, and beside the 4 s case the same action after the same wait when it was done a
# few times before it (what idle alone adds: the "Again" case). Prints each case's median
# wall time, the median of its main thread's time, the longest slice of work done ahead any
# run saw, how many runs the action came while work ahead was left, and the median of the
# main thread's page faults during the action (memory it found not yet in place). Builds
# nothing.
#
#   bench/first-actions.sh BENCH DISPLAY [RUNS]
#
# BENCH     build-rel/bench/InteractionBench (a Release build)
# DISPLAY   a running X server, e.g. :77 (Xvfb :77 -screen 0 1920x1080x24)
# RUNS      runs of each first case (5)
set -euo pipefail

[ $# -ge 2 ] || { sed -n '12,16p' "$0" >&2; exit 2; }
BENCH=$(readlink -f "$1")
export DISPLAY=$2 QT_QPA_PLATFORM=xcb
RUNS=${3:-5}

median() { sort -g | awk '{v[NR]=$1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
counter() { tr ' ' '\n' | sed -n "s/^$1=//p" | sed 's/k$/e3/; s/m$/e-3/; s/u$/e-6/'; }

echo "load: $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-44s %9s %9s %9s %6s %7s\n' case wall_ms main_ms slice_ms left faults
for scene in LogoFull CanvasPicture; do
    for action in ZoomNotch WheelNotch Press; do
        for at in 50 500 4000 Again; do
            name="BM_First${action}At/$scene/$at/"
            [ "$at" = Again ] && name="BM_First${action}At/${scene}Again/4000/"
            out=$(for _ in $(seq "$RUNS"); do "$BENCH" --benchmark_filter="$name" 2>/dev/null | grep '^BM_'; done)
            [ -n "$out" ] || { echo "$name: no result" >&2; exit 1; }
            wall=$(awk '{print $2}' <<<"$out" | median)
            main=$(counter main_thread_ms <<<"$out" | median)
            slice=$(counter longest_ahead_slice_ms <<<"$out" | sort -g | tail -1)
            left=$(counter ahead_left <<<"$out" | awk '{s += $1} END {print s}')
            faults=$(counter page_faults <<<"$out" | median)
            printf '%-44s %9.2f %9.2f %9.2f %3d/%d %7g\n' "$name" "$wall" "$main" "$slice" "$left" "$RUNS" "$faults"
        done
    done
    # A first press comes with nothing selected, as BM_PressSelectsNodeFromNone's do. The
    # steady cases' medians on both clocks: a first action's wall time is compared with
    # the steady wall time, its main thread's with the steady main thread's.
    for steady in CtrlWheelZoomNotch WheelScrollNotch PressSelectsNode PressSelectsNodeFromNone; do
        name="BM_$steady/$scene/"
        out=$("$BENCH" --benchmark_filter="$name" --benchmark_repetitions=3 --benchmark_report_aggregates_only=true 2>/dev/null \
            | grep '_median')
        printf '%-44s %9.2f %9.2f\n' "$name (steady median)" "$(counter wall_ms <<<"$out")" "$(counter main_thread_ms <<<"$out")"
    done
done
