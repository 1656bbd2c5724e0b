#!/usr/bin/env python3
"""Two runs of lomberhal_bench (--benchmark_out JSON) side by side as a
Markdown table: every benchmark's median time before and after, their
ratio, and what a steady frame allocated (mallocs, operator new) and made.

    side_by_side.py BEFORE.json AFTER.json > table.md

With --window, OFFSCREEN.json beside WINDOW.json (bench/window_frames.sh):
every view's median time in both and its mallocs per frame, the game's own
and the window system's apart.

    side_by_side.py --window OFFSCREEN.json WINDOW.json > table.md
"""
import json
import re
import sys


def medians(path):
    with open(path) as f:
        runs = json.load(f)["benchmarks"]
    out = {}
    for run in runs:
        if run.get("aggregate_name") not in (None, "median"):
            continue
        if run.get("run_type") == "iteration" and run.get("repetitions", 1) > 1:
            continue
        name = re.sub(r"/(repeats|iterations):\d+|_median|/manual_time", "", run["run_name"] if "run_name" in run else run["name"])
        out[name] = run
    return out


def ms(run):
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[run.get("time_unit", "ns")]
    return run["real_time"] * scale


def counter(run, *names):
    for n in names:
        if n in run:
            v = run[n]
            return "0" if v == 0 else f"{v:.3g}"
    return ""


def offscreen_beside_window(offscreen, window):
    print("| view | offscreen ms | window ms | window / offscreen | mallocs/frame offscreen: own / window system "
          "| mallocs/frame window: own / window system | made in steady frames (window) | driver |")
    print("|---|---:|---:|---:|---:|---:|---:|---|")
    for name in window:
        w, o = window[name], offscreen.get(name)
        own = ("mallocs_per_frame", "mallocs_per_paint")
        system = ("window_system_mallocs_per_frame", "window_system_mallocs_per_paint")
        ratio = f"{ms(w) / ms(o):.2f}" if o and ms(o) > 0 else ""
        print(f"| {name} | {f'{ms(o):.2f}' if o else ''} | {ms(w):.2f} | {ratio} | "
              f"{counter(o, *own) if o else ''} / {counter(o, *system) if o else ''} | "
              f"{counter(w, *own)} / {counter(w, *system)} | "
              f"{counter(w, 'created_in_steady_frames', 'created_in_steady_paints')} | {w.get('label', '')} |")


def main():
    if sys.argv[1] == "--window":
        offscreen_beside_window(medians(sys.argv[2]), medians(sys.argv[3]))
        return
    before, after = medians(sys.argv[1]), medians(sys.argv[2])
    print("| benchmark | before ms | after ms | after / before | mallocs/frame before → after | news/frame after | made in steady frames after |")
    print("|---|---:|---:|---:|---:|---:|---:|")
    for name in after:
        a, b = after[name], before.get(name)
        ratio = f"{ms(a) / ms(b):.2f}" if b and ms(b) > 0 else ""
        mb = counter(b, "mallocs_per_frame", "mallocs_per_paint") if b else ""
        ma = counter(a, "mallocs_per_frame", "mallocs_per_paint")
        print(f"| {name} | {ms(b):.2f} | {ms(a):.2f} | {ratio} | {mb} → {ma} | "
              f"{counter(a, 'news_per_frame', 'news_per_paint')} | "
              f"{counter(a, 'created_in_steady_frames', 'created_in_steady_paints')} |" if b else
              f"| {name} | | {ms(a):.2f} | | {ma} | | |")


if __name__ == "__main__":
    main()
