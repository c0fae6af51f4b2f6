#!/usr/bin/env python3
"""Writes the card solitaire's authored levels and its pool of layouts, with the README's format,
and the pots of pots.json, which tune.py finds.

Run it in the repository. Every board is a stack of centred grids, each upper grid one cell
narrower and lower than the grid below it and shifted by half a cell, so that each card lies
across up to four below it."""

import json
import os
import random

FOLDER = "data/levels/card_solitaire"
HALF_X = 0.652
HALF_Y = 0.625
TUTORIALS = {10: 4, 11: 1, 12: 2, 13: 3, 14: 5}  # host level: Streak, Increase, Decrease, Random, Curtain


def grid(width, height, lift, name, marks=None, features=None, bombs=None):
    rows = []
    for y in range(height):
        row = []
        for x in range(width):
            row.append((marks or {}).get((x, height - 1 - y), "r"))
        rows.append(" ".join(row))
    tiles = {"r": {}, "i": {"special": 0}, "d": {"special": 1}, "q": {"special": 2}}
    g = {"name": name, "offsetX": round(lift * HALF_X, 3), "offsetY": round(lift * HALF_Y, 3),
         "tiles": tiles, "board": rows}
    if features:
        g["tiles"].update({"#": {"curtain": True}, "!": {"bomb": True}})
        g["features"] = [[" ".join(features.get((x, height - 1 - y), ".") for x in range(width))
                          for y in range(height)]]
        g["bombs"] = bombs or []
    return g


def layout(width, height, layers, top_marks=None, top_features=None, bombs=None):
    grids = []
    for k in range(layers):
        lift = layers - 1 - k
        marks = top_marks if k == 0 else None
        features = top_features if k == 0 else None
        grids.append(grid(width - lift, height - lift, lift, f"layer {k}", marks, features,
                          bombs if k == 0 else None))
    return {"grids": grids}


def tutorial_level():
    return {
        "randomColors": [0, 1, 2, 3],
        "tilesInThePot": 5,
        "playablePercentage": 100,
        "board": {"maxSize": 2, "startGenerationAt": 0, "reserveCardAmount": 0},
        "boardsWithin": [
            {"maxSize": 2, "startGenerationAt": 0, "useCustomIndexes": True, "levelIndexes": [1],
             "reserveCardAmount": 0},
            # Dealt so that no board card matches the pile: the pot has to be used.
            {"maxSize": 2, "startGenerationAt": 0, "reserveCardAmount": 6},
        ],
    }


def level(number, rng):
    if number == 1:
        return tutorial_level()
    colors = min(2 + number // 8, 6)
    share = max(45, 75 - number)
    layers = 2 if number < 6 else 3 if number < 26 else 4
    width = 4 + min(2, number // 10) + (1 if layers == 4 else 0)
    height = 3 + (1 if number >= 16 else 0)
    pot = 14 - min(6, number // 6)
    top_w, top_h = width - (layers - 1), height - (layers - 1)
    cells = [(x, y) for x in range(top_w) for y in range(top_h)]
    rng.shuffle(cells)
    marks, features, bombs = {}, {}, []
    kind = TUTORIALS.get(number, 0)
    specials = {1: "i", 2: "d", 3: "q"}
    if kind in specials:
        marks[cells.pop()] = specials[kind]
    elif number > 11:
        for symbol in rng.sample(["i", "d", "q"], k=min(3, 1 + number // 15, len(cells) - 1)):
            marks[cells.pop()] = symbol
    if kind == 5 or number > 14:
        for _ in range(min(len(cells) - 1, 1 if kind == 5 else 1 + number // 25)):
            features[cells.pop()] = "#"
    if number >= 18 and number % 3 == 0 and cells:
        at = cells.pop()
        features[at] = "!"
        bombs.append({"x": at[0], "y": at[1], "amount": 12 - min(4, number // 10)})
    data = {
        "randomColors": rng.sample(range(12), colors),
        "tilesInThePot": pot,
        "playablePercentage": share,
        "tutorial": kind,
        "layout": layout(width, height, layers, marks, features, bombs),
    }
    if number % 7 == 0:
        data["boardsWithin"] = [{"reserveCardAmount": pot}]
    return data


def main():
    rng = random.Random(23)
    pots_file = os.path.join(os.path.dirname(os.path.abspath(__file__)), "pots.json")
    pots = json.load(open(pots_file)) if os.path.exists(pots_file) else {}
    os.makedirs(f"{FOLDER}/pool", exist_ok=True)
    for number in range(1, 41):
        data = level(number, rng)
        # The pots that the tuner found from the bots' results.
        if str(number) in pots:
            data["tilesInThePot"] = pots[str(number)]
            for board in data.get("boardsWithin", []):
                board["reserveCardAmount"] = pots[str(number)]
        with open(f"{FOLDER}/{number:03}.json", "w") as out:
            json.dump(data, out, indent=1)
            out.write("\n")
    shapes = [(5, 3, 3), (6, 4, 3), (6, 3, 2), (5, 4, 4), (6, 4, 4), (4, 3, 2)]
    for number, (width, height, layers) in enumerate(shapes, 1):
        with open(f"{FOLDER}/pool/{number:03}.json", "w") as out:
            json.dump(layout(width, height, layers), out, indent=1)
            out.write("\n")


if __name__ == "__main__":
    main()
