#!/usr/bin/env bash
# Every garage view's steady frame at one window size, offscreen and in a
# real X window (SDL's x11 driver under Xvfb, the renderer the game picks),
# side by side: time per frame and mallocs per frame, the game's own and the
# window system's (event pumping, present) apart.
#
#   bench/window_frames.sh [BUILD_DIR] [OUT_DIR]
#
# Both runs go at once, each pinned to a core of its own, Xvfb to a third
# (WINDOW_FRAMES_CPUS="offscreen window xvfb", default "10 11 12");
# WINDOW_FRAMES_SIZE picks the size (default w:1280/h:800), WINDOW_FRAMES_VIEWS
# the benchmarks (a pattern, default every BM_Garage view). Writes
# offscreen.json, window.json and the table window_frames.md into OUT_DIR.
set -euo pipefail

build=${1:-build}
out=${2:-$(mktemp -d /tmp/lomberhal-window-frames-XXXXXX)}
read -r cpu_offscreen cpu_window cpu_xvfb <<<"${WINDOW_FRAMES_CPUS:-10 11 12}"
size=${WINDOW_FRAMES_SIZE:-w:1280/h:800}
bench="$build/bench/lomberhal_bench"
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$out"

# An X server of its own (1280 × 800: a larger window reaches past its
# edge, where X draws nothing), on its own core.
source "$here/../tests/app/own_display.sh"
trap 'kill "${x_pid:-}" 2>/dev/null || true' EXIT
own_display "$out"
taskset -pc "$cpu_xvfb" "$x_pid" >/dev/null
window_display=$DISPLAY
unset DISPLAY

filter="${WINDOW_FRAMES_VIEWS:-BM_Garage.*}/$size(/|$)"
run() {  # cpu, json, environment...
  local cpu=$1 json=$2
  shift 2
  env "$@" taskset -c "$cpu" "$bench" --benchmark_filter="$filter" --benchmark_min_time=0.2 \
    --benchmark_out="$json" --benchmark_out_format=json >/dev/null
}
run "$cpu_offscreen" "$out/offscreen.json" LOMBERHAL_BENCH_WINDOW= &
offscreen=$!
run "$cpu_window" "$out/window.json" DISPLAY="$window_display" LOMBERHAL_BENCH_WINDOW=1 &
window=$!
wait "$offscreen"
wait "$window"

python3 "$here/side_by_side.py" --window "$out/offscreen.json" "$out/window.json" >"$out/window_frames.md"
cat "$out/window_frames.md"
echo "written to $out" >&2
