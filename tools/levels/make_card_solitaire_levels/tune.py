#!/usr/bin/env python3
"""Tunes the pots of the card solitaire's levels from the bots' results, and records for each
level a seed that the expert wins, which the tests replay. Run it in the repository after a build;
it rewrites pots.json and the levels.

    tools/levels/make_card_solitaire_levels/tune.py [FIRST [LAST]]

Levels up to 10 must be won 9 times in 10 by the expert, and levels up to 15 7 times in 10 by the
novice; later levels lose pot cards while the expert still wins 9 in 10, down to a floor that falls with
the level, and gain them back below 4 in 10."""

import concurrent.futures
import json
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
POTS = os.path.join(HERE, "pots.json")
SEEDS = "tests/card_solitaire/winning_seeds"
DRIVE = os.environ.get("DRIVE", "build/dev/drive")
TRIES = 10
SMALLEST_POT = 3
# From level 16 the smallest pot falls by one every four levels, so that difficulty rises gently.
FIRST_FREE_LEVEL = 16


def play(level, seed, skill=""):
    script = f"set onboarding_state int 9\nstart\nlevel 7 {level}\nplay {skill}\n"
    result = subprocess.run([DRIVE, "--seed", str(seed)], input=script, capture_output=True,
                            text=True, timeout=300)
    return result.stdout.strip().endswith("won")


def wins(level, skill=""):
    with concurrent.futures.ThreadPoolExecutor(3) as pool:
        results = list(pool.map(lambda seed: play(level, seed, skill), range(1, TRIES + 1)))
    return [seed for seed, won in zip(range(1, TRIES + 1), results) if won]


def smallest_pot(level):
    return max(SMALLEST_POT, 8 - (level - FIRST_FREE_LEVEL) // 4)


def remake(pots):
    with open(POTS, "w") as out:
        json.dump(pots, out, indent=1, sort_keys=True)
        out.write("\n")
    subprocess.run([sys.executable, os.path.join(HERE, "make_levels.py")], check=True)


def pot_of(level):
    with open(f"data/levels/card_solitaire/{level:03}.json") as file:
        return json.load(file)["tilesInThePot"]


def tune(level, pots):
    for _ in range(5):
        won = wins(level)
        pot = pot_of(level)
        rate = len(won) / TRIES
        print(f"level {level}: pot {pot}, expert {len(won)}/{TRIES}", flush=True)
        if level <= 15:
            novice = len(wins(level, "novice"))
            if (level <= 10 and rate < 0.9) or novice < 7:
                pots[str(level)] = pot + 2
                remake(pots)
                continue
        elif rate >= 0.9 and pot - 2 >= smallest_pot(level):
            pots[str(level)] = pot - 2
            remake(pots)
            continue
        elif rate < 0.4:
            pots[str(level)] = pot + 1
            remake(pots)
            continue
        break
    won = wins(level)
    os.makedirs(SEEDS, exist_ok=True)
    with open(f"{SEEDS}/{level:03}", "w") as out:
        out.write(f"{won[0]}\n")


def main():
    first = int(sys.argv[1]) if len(sys.argv) > 1 else 1
    last = int(sys.argv[2]) if len(sys.argv) > 2 else 40
    pots = json.load(open(POTS)) if os.path.exists(POTS) else {}
    for level in range(first, last + 1):
        tune(level, pots)


if __name__ == "__main__":
    main()
