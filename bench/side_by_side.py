#!/usr/bin/env python3
"""Two runs of lomberhal_bench (--benchmark_out JSON) side by side as a
Markdown table: every benchmark's median time before and after, their
ratio, and what a steady frame allocated (mallocs, operator new) and made.

    side_by_side.py BEFORE.json AFTER.json > table.md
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


def main():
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
