#!/usr/bin/env python3
"""Searches the wave peaks of scripts/make_content.py against target win rates of a bot.

    scripts/tune_content.py [--bot smart] [--seeds 60] [--steps 5] [--jobs 6] [--binary PATH]

Each step writes the content with the current guess of every level's peak into a scratch
directory, plays every level with the balance simulator and halves every level's bracket toward
its target win rate. It prints the peaks to paste into PEAKS; it changes no file of the project.
"""
import argparse
import json
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
TARGETS = [0.99, 0.92, 0.78, 0.58, 0.35]          # win rate per level, level 1 first
BRACKETS = [(5, 14), (10, 26), (12, 30), (14, 34), (16, 38)]
MAPS = ["Zelphy", "Crystal", "RangeOfFire"]


def measure(binary, content, bot, seeds, jobs):
    out = Path(content) / "sim.json"
    subprocess.run([binary, "sim", "--bot", bot, "--maps", "all", "--levels", "1-5", "--seeds", str(seeds),
                    "--jobs", str(jobs), "--content", content, "--json", str(out)],
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    rows = json.loads(out.read_text())["rows"]
    return {(r["map"], r["level"]): r["winRate"] for r in rows}


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--bot", default="smart")
    ap.add_argument("--seeds", type=int, default=60)
    ap.add_argument("--steps", type=int, default=5)
    ap.add_argument("--jobs", type=int, default=6)
    ap.add_argument("--binary", default=str(ROOT / "build" / "release" / "crystal-tactics"))
    args = ap.parse_args()
    bracket = {(m, lv): list(BRACKETS[lv - 1]) for m in MAPS for lv in range(1, 6)}
    with tempfile.TemporaryDirectory() as scratch:
        for step in range(args.steps):
            peaks = {m: [round(sum(bracket[(m, lv)]) / 2, 2) for lv in range(1, 6)] for m in MAPS}
            (Path(scratch) / "peaks.json").write_text(json.dumps(peaks))
            content = Path(scratch) / "content"
            subprocess.run([sys.executable, str(ROOT / "scripts" / "make_content.py"), str(content),
                            str(Path(scratch) / "peaks.json")], check=True)
            for extra in ("settings.json", "version.json"):
                (content / extra).write_text((ROOT / "data" / extra).read_text())
            rates = measure(args.binary, str(content), args.bot, args.seeds, args.jobs)
            for (m, lv), b in bracket.items():
                mid = peaks[m][lv - 1]
                if rates[(m, lv)] > TARGETS[lv - 1]:
                    b[0] = mid  # too easy: harder from here
                else:
                    b[1] = mid
            print(f"step {step + 1}: " + "  ".join(
                f"{m} " + " ".join(f"{peaks[m][i]}:{rates[(m, i + 1)]:.2f}" for i in range(5)) for m in MAPS), flush=True)
    final = {m: [round(sum(bracket[(m, lv)]) / 2, 1) for lv in range(1, 6)] for m in MAPS}
    print(json.dumps(final))


if __name__ == "__main__":
    main()
