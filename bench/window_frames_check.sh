#!/usr/bin/env bash
# bench/window_frames.sh on the title at 800 × 500: the real-window run is
# drawn by SDL's x11 driver and the other offscreen, both count mallocs per
# steady frame, the window's with the window system's apart, and a steady
# title frame allocates nothing of the game's own in either.
#   window_frames_check.sh BUILD_DIR
set -euo pipefail
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cpu=$(taskset -pc $$ | sed "s/.*: //; s/[,-].*//")  # the first core this run may use
WINDOW_FRAMES_CPUS="$cpu $cpu $cpu" WINDOW_FRAMES_SIZE=w:800/h:500 WINDOW_FRAMES_VIEWS=BM_GarageTitleFrame \
  bash "$(dirname "$0")/window_frames.sh" "$1" "$scratch" >/dev/null 2>"$scratch/errors" ||
  { cat "$scratch/errors" >&2; exit 1; }
python3 - "$scratch/offscreen.json" "$scratch/window.json" <<'PY'
import json, sys
fail = False
for path, driver in zip(sys.argv[1:], ("offscreen", "x11")):
    runs = [r for r in json.load(open(path))["benchmarks"] if r.get("aggregate_name") == "median"]
    if not runs:
        print(f"{path}: no median run"); fail = True
    for r in runs:
        problems = []
        if r.get("label") != driver:
            problems.append(f"drawn by {r.get('label')!r}, not {driver}")
        if "window_system_mallocs_per_frame" not in r:
            problems.append("no count of the window system's mallocs")
        if r.get("mallocs_per_frame") != 0:
            problems.append(f"{r.get('mallocs_per_frame')} of the game's own mallocs per steady frame")
        if problems:
            print(f"{r['name']}: " + "; ".join(problems)); fail = True
sys.exit(1 if fail else 0)
PY
