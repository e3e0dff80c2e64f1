#!/usr/bin/env python3
"""Searches the wave peaks of scripts/make_content.py against target win rates of a bot.

    scripts/tune_content.py [--bot smart] [--seeds 100] [--steps 6] [--jobs 6] [--binary PATH]
                            [--levels 2-5] [--base FILE.json] [--targets 0.99,0.96,...]

Each step writes the content with the current guess of every tuned level's peak into a scratch
directory, plays those levels with the balance simulator and halves every level's bracket toward
its target win rate. Levels outside --levels keep the peaks of --base, or else the script's (level 1
stays as written: the first level is there to be won, by the simple bot too). --base adds other
wave parameters (RISE, ...) the way make_content.py reads them; --targets other win rates. The
targets keep levels 2-4 comfortably won: the median match of a level won barely is a narrow win
that lost its worst round in full. It prints the peaks to paste into PEAKS; it changes no file of
the project.
"""
import argparse
import json
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ROOT / "scripts"))
import make_content  # noqa: E402  (the peaks as committed)

TARGETS = [0.99, 0.96, 0.90, 0.76, 0.38]          # win rate per level, level 1 first
BRACKET = (3, 30)
MAPS = list(make_content.PEAKS)


def measure(binary, content, scratch, bot, seeds, jobs, levels):
    out = Path(scratch) / "sim.json"
    subprocess.run([binary, "sim", "--bot", bot, "--maps", "all", "--levels", f"{levels[0]}-{levels[-1]}", "--seeds", str(seeds),
                    "--jobs", str(jobs), "--content", content, "--data-dir", str(Path(scratch) / "store"), "--json", str(out)],
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    rows = json.loads(out.read_text())["rows"]
    return {(r["map"], r["level"]): r["winRate"] for r in rows}


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--bot", default="smart")
    ap.add_argument("--seeds", type=int, default=100)
    ap.add_argument("--steps", type=int, default=6)
    ap.add_argument("--jobs", type=int, default=6)
    ap.add_argument("--levels", default="2-5")
    ap.add_argument("--base", help="a JSON object of other wave parameters, as make_content.py takes it")
    ap.add_argument("--targets", help="five win rates, level 1 first, comma-separated (default: TARGETS)")
    ap.add_argument("--binary", default=str(ROOT / "build" / "release" / "crystal-tactics"))
    args = ap.parse_args()
    first, last = (int(x) for x in args.levels.split("-"))
    levels = list(range(first, last + 1))
    targets = [float(t) for t in args.targets.split(",")] if args.targets else TARGETS
    if len(targets) != 5:
        sys.exit("tune_content.py: --targets takes five win rates, level 1 first")
    base = json.loads(Path(args.base).read_text()) if args.base else {}
    bracket = {(m, lv): list(BRACKET) for m in MAPS for lv in levels}
    fixed = {m: base.get(m, make_content.PEAKS[m]) for m in MAPS}

    def peaks():
        return {m: [round(sum(bracket[(m, lv)]) / 2, 2) if lv in levels else fixed[m][lv - 1] for lv in range(1, 6)]
                for m in MAPS}

    with tempfile.TemporaryDirectory() as scratch:
        for step in range(args.steps):
            guess = peaks()
            (Path(scratch) / "tuning.json").write_text(json.dumps({**base, **guess}))
            content = Path(scratch) / "content"
            subprocess.run([sys.executable, str(ROOT / "scripts" / "make_content.py"), str(content),
                            str(Path(scratch) / "tuning.json")], check=True)
            for extra in ("settings.json", "version.json", "art.json"):
                (content / extra).write_text((ROOT / "data" / extra).read_text())
            rates = measure(args.binary, str(content), scratch, args.bot, args.seeds, args.jobs, levels)
            for (m, lv), b in bracket.items():
                if rates[(m, lv)] > targets[lv - 1]:
                    b[0] = guess[m][lv - 1]  # too easy: harder from here
                else:
                    b[1] = guess[m][lv - 1]
            print(f"step {step + 1}: " + "  ".join(
                f"{m} " + " ".join(f"{guess[m][lv - 1]}:{rates[(m, lv)]:.2f}" for lv in levels) for m in MAPS), flush=True)
    print(json.dumps({m: [round(v, 1) for v in row] for m, row in peaks().items()}))


if __name__ == "__main__":
    main()
