#!/usr/bin/env python3
"""Writes the game's configuration assets into data/.

    scripts/make_content.py [DATA_DIR [TUNING.json]]     (default: data/ next to this script's folder)

The catalogue table below is the authored part: species, class, rank and range of every hero
type, plus a few hand-tuned numbers. Level-1 stats follow from rank and class; level 2 is 1.8x and
level 3 3.2x level 1 (armor +1 and +2). The level table, the phase lengths and the maps are
written as they stand here. The enemy waves are generated per level from a difficulty that
rises with the round toward the level's peak (PEAKS and the shape below, tuned with the balance
simulator); every enemy of a level draws from its own seeded generator, so running the script
again gives the same files. TUNING.json (used by scripts/tune_content.py) tries other peaks or
wave parameters without editing this file. The JSON files are committed; edit this script and
re-run it rather than hand-editing the waves.
"""
import json
import math
import random
import sys
from pathlib import Path

# type, display name, species, class, rank, range (ranged types 2..4, melee 1)
HEROES = [
    ("Aurora", "Aurora", "Elemental", "Mage", 4, 3),
    ("GiantBat", "Giant Bat", "Darkness", "Hunter", 1, 2),
    ("JungleTroll", "Jungle Troll", "Giant", "Warrior", 1, 1),
    ("Mon_GoblinWizard", "Goblin Wizard", "Demon", "Warlock", 1, 1),
    ("TrollBerserker", "Troll Berserker", "Giant", "Warrior", 2, 1),
    ("HeavySpear_C_SKEL", "Heavy Spear", "Undead", "Guardian", 1, 1),
    ("TwoAxeGuard", "Two Axe Guard", "Human", "Guardian", 2, 1),
    ("VelluaArcher_SKEL", "Vellua Archer", "Undead", "Hunter", 1, 3),
    ("Vulture", "Vulture", "Nature", "Hunter", 1, 2),
    ("DiamondLord", "Diamond Lord", "Elemental", "Guardian", 4, 1),
    ("Yeti", "Yeti", "Giant", "Knight", 2, 1),
    ("Lich", "Lich", "Undead", "Warlock", 4, 3),
    ("Mermaid_Unique", "Mermaid", "Elemental", "Priest", 3, 1),
    ("NightSinger", "Night Singer", "Darkness", "Priest", 2, 3),
    ("Barbarian_Mage", "Barbarian Mage", "Human", "Mage", 2, 1),
    ("Barbarian_Shaman", "Barbarian Shaman", "Human", "Priest", 1, 2),
    ("Berserker", "Berserker", "Human", "Warrior", 1, 1),
    ("DemonBladeLord", "Demon Blade Lord", "Demon", "Assassin", 4, 1),
    ("Wolf", "Wolf", "Nature", "Hunter", 1, 1),
    ("Gargoyle", "Gargoyle", "Demon", "Guardian", 2, 1),
    ("Harpy", "Harpy", "Elemental", "Hunter", 3, 3),
    ("Manticore", "Manticore", "Demon", "Warrior", 4, 1),
    ("RockGolem", "Rock Golem", "Giant", "Guardian", 3, 1),
    ("Sarracenia", "Sarracenia", "Nature", "Mage", 2, 2),
    ("Scorpion", "Scorpion", "Darkness", "Assassin", 3, 2),
    ("StoneMan", "Stone Man", "Giant", "Priest", 2, 3),
    ("HarpyScout", "Harpy Scout", "Human", "Assassin", 1, 3),
    ("DarkEvilQueen", "Dark Evil Queen", "NightMare_Queen", "Warlock", 4, 3),
    ("CrystalQueen", "Crystal Queen", "NightMare_Queen", "Mage", 4, 3),
    ("ElfArcher", "Elf Archer", "Human", "Hunter", 2, 4),
    ("WaterElement", "Water Element", "Elemental", "Priest", 2, 3),
    ("TreeHammerWarrior", "Tree Hammer Warrior", "Giant", "Warrior", 3, 1),
    ("DreamWorld", "Dream World", "Darkness", "Warlock", 3, 1),
    ("IceMage", "Ice Mage", "Human", "Mage", 3, 3),
    ("CentaurWarLord", "Centaur War Lord", "Giant", "King", 4, 1),
    ("BanditPack_E_SKEL", "Bandit Pack", "Undead", "Assassin", 2, 1),
    ("SkeletonBlade", "Skeleton Blade", "Undead", "Knight", 1, 1),
    ("Gorgos", "Gorgos", "Forgotten", "Knight", 4, 1),
    ("VelluaMagician_A_SKEL", "Vellua Magician", "Undead", "Warlock", 3, 3),
    ("DemonFighter", "Demon Fighter", "Demon", "Knight", 3, 1),
    ("ShadowFlyDemon", "Shadow Fly Demon", "Demon", "Assassin", 3, 1),
    ("WarChimera", "War Chimera", "Demon", "Warrior", 4, 1),
]

# class -> (hp factor, damage factor, armor, attack interval)
ROLES = {
    "Guardian": (1.25, 0.85, 7, 1.3),
    "Knight": (1.15, 0.9, 6, 1.2),
    "Warrior": (1.1, 1.0, 5, 1.1),
    "King": (1.2, 1.05, 6, 1.2),
    "Assassin": (0.85, 1.2, 3, 0.9),
    "Hunter": (0.9, 1.0, 3, 1.0),
    "Mage": (0.8, 1.2, 2, 1.4),
    "Priest": (0.95, 0.85, 3, 1.3),
    "Warlock": (0.9, 1.05, 3, 1.3),
}

# Hand-tuned level-1 numbers: (hp, damageMin, damageMax, armor, interval)
OVERRIDES = {
    "Wolf": (600, 38, 47, 5, 1.1),
}


def clamp(v, lo, hi):
    return max(lo, min(hi, v))


def level1_stats(name, cls, rank, ranged):
    if name in OVERRIDES:
        return OVERRIDES[name]
    hp_f, dmg_f, armor, interval = ROLES[cls]
    hp = clamp(round((480 + 110 * (rank - 1)) * hp_f / 10) * 10, 450, 900)
    mid = (38 + 10 * (rank - 1)) * dmg_f
    dmin = clamp(round(mid * 0.9), 35, 80)
    dmax = clamp(round(mid * 1.1), dmin + 1, 80)
    armor = clamp(armor + (rank - 1) // 2, 2, 8)
    if ranged:
        interval += 0.1
    return hp, dmin, dmax, armor, round(clamp(interval, 0.8, 1.6), 2)


def hero_record(entry):
    name, display, species, cls, rank, rng = entry
    ranged = rng > 1
    hp, dmin, dmax, armor, interval = level1_stats(name, cls, rank, ranged)
    levels = {}
    for level, (factor, extra_armor) in enumerate([(1.0, 0), (1.8, 1), (3.2, 2)], start=1):
        levels[f"_level{level}"] = {
            "_hero": {
                "_hp": round(hp * factor),
                "_damageMax": round(dmax * factor),
                "_damageMin": round(dmin * factor),
                "_armor": armor + extra_armor,
            }
        }
    return {
        "_heroID": name,
        "_heroName": display,
        "m_icon": "icon_" + name,
        "_mana": 100,
        "_attackSpeed": interval,
        "_bulletTime": 0.4 if ranged else 0.3,
        "_range": rng,
        "_resistanceMagicel": 20 if species == "Elemental" else (10 if cls == "Mage" else 0),
        "_rank": rank,
        "_priceBuy": rank,
        "_class": cls,
        "_species": species,
        **levels,
    }


# exp to reach the level from the one before, rank weights 1..4, board limit = level
EXP_ROWS = [
    (0, (100, 0, 0, 0)),
    (2, (80, 20, 0, 0)),
    (2, (65, 30, 5, 0)),
    (4, (50, 35, 15, 0)),
    (8, (40, 35, 20, 5)),
    (12, (33, 32, 25, 10)),
    (18, (28, 30, 28, 14)),
    (26, (24, 28, 28, 20)),
    (34, (22, 26, 26, 26)),
    (44, (20, 25, 25, 30)),
]


def exp_table():
    rows, total = [], 0
    for i, (exp, ratios) in enumerate(EXP_ROWS):
        total += exp
        rows.append({
            "name": f"Level {i + 1}",
            "level": i + 1,
            "exp": exp,
            "totalExp": total,
            "ratioHeroRank1": ratios[0],
            "ratioHeroRank2": ratios[1],
            "ratioHeroRank3": ratios[2],
            "ratioHeroRank4": ratios[3],
            "maxHero": i + 1,
        })
    return {"passRound": 1, "numberCoinToBuy": 4, "numberExpReceive": 4, "data": rows}


TIMES = {
    "_timeStart": 5,
    "_timePrepare": 30,
    "_timeReady": 5,
    "_timeBattle": 50,
    "_timeEndRound": 5,
    "_timeWaitingMin": 2,
    "_timeWaitingMax": 10,
}

# id, title, description, species the map's enemies are mostly drawn from
MAPS = [
    ("Zelphy", "Zelphy", "Green valleys where trolls, beasts and raiders test young commanders.",
     ["Nature", "Human", "Giant", "Undead"]),
    ("Crystal", "Crystal", "Caverns of living crystal, haunted by spirits and the queens of nightmares.",
     ["Elemental", "Darkness", "Undead", "NightMare_Queen"]),
    ("RangeOfFire", "Range of Fire", "Burning peaks held by demon legions and the forgotten.",
     ["Demon", "Giant", "Darkness", "Forgotten"]),
]
LEVEL_ROUNDS = [10, 15, 20, 25, 30]
COLUMNS = [3, 4, 2, 5, 1, 6, 0, 7]  # centre first


def strength(hero):
    h = hero["_level1"]["_hero"]
    return h["_hp"] * (h["_damageMin"] + h["_damageMax"]) / hero["_attackSpeed"]


def step(rng, x):
    """x rounded down or up with the odds of its fraction, so a wave's expected strength rises
    evenly with its difficulty instead of jumping where a count or a rank would tip over."""
    whole = math.floor(x)
    return whole + (1 if rng.random() < x - whole else 0)


def wave(seed, heroes, pool_species, s, weak, floor, most):
    """One round: count, ranks and levels follow difficulty s; types are drawn from the pool.
    `most` caps the count: the player's board is small in the opening rounds.
    `seed` names the level, not the round: unit i draws the same numbers in every round of it, so
    as s rises each unit only ever gains rank or level and keeps its type until its rank moves.
    The army of a level grows round by round instead of being dealt anew. `floor` is the last
    round's (count, rank sum, level sum): no round is weaker than the one before it."""
    count = max(floor[0], clamp(1 + step(random.Random(f"{seed}-count"), s / COUNT_STEP), 1, most))
    # Ranks and levels spread around a mean that rises with s: the first units of a wave are the
    # strongest, the last the weakest. The opening rounds stay at rank and level 1.
    mean_rank = 1 + s / RANK_STEP
    mean_level = max(0.0, (s - LEVEL_START) / LEVEL_STEP)
    units = []
    for i in range(count):
        rank_rng, level_rng = random.Random(f"{seed}-{i}-rank"), random.Random(f"{seed}-{i}-level")
        spread = 0.5 - i / (count - 1) if count > 1 else 0.0
        rank = 1 if weak else clamp(step(rank_rng, mean_rank + spread), 1, 4)
        level = 1 if weak or mean_level == 0 else clamp(1 + step(level_rng, mean_level + spread), 1, 3)
        units.append([rank, level, i])
    # Lift the weakest units until the wave is at least as strong as the last one.
    for field, top, least in ((0, 4, floor[1]), (1, 3, floor[2])):
        while sum(u[field] for u in units) < least and any(u[field] < top for u in units):
            min(units, key=lambda u: u[field])[field] += 1

    melee = [(4, c) for c in COLUMNS] + [(5, c) for c in COLUMNS]
    ranged = [(6, c) for c in COLUMNS] + [(7, c) for c in COLUMNS]
    taken, entries = set(), []
    for rank, level, i in units:
        candidates = weak if weak else [h for h in heroes if h["_rank"] == rank and h["_species"] in pool_species]
        if not candidates:
            candidates = [h for h in heroes if h["_rank"] == rank]
        hero = random.Random(f"{seed}-{i}-type-{rank}").choice(candidates)
        cells = ranged + melee if hero["_range"] > 1 else melee + ranged
        x, y = next(c for c in cells if c not in taken)
        taken.add((x, y))
        entries.append({"_type": hero["_heroID"], "_node": {"x": x, "y": y}, "_level": level})
    return {"_dataHeros": entries}, (count, sum(u[0] for u in units), sum(u[1] for u in units))


# The tuning of the waves, measured with the simulator (`crystal-tactics sim --bot smart`):
# the difficulty of each level's last round, per map, level 1 first. The maps' enemy pools differ
# in strength (Crystal's spirits bring traits that do little in a fight, Range of Fire's demons
# weaken the player), so each map has its own row. The waves of a level rise to that peak along
# x = ((r - 1) / (R - 1)) ** RISE, steeply up to the knee and slowly after it (difficulty below),
# so the rounds feel like a climb rather than a wall.
PEAKS = {
    "Zelphy": [5.0, 6.0, 8.2, 11.6, 16.4],
    "Crystal": [5.0, 6.8, 10.0, 16.2, 20.8],
    "RangeOfFire": [5.0, 10.5, 10.75, 12.6, 18.6],
}
RISE = 1.0
# Where the climb flattens: this share of the rounds reaches this share of the peak.
KNEE_ROUND, KNEE_SHARE = 0.7, 0.9
# Difficulty per rank step of the mean enemy, where levels start and per level step above that.
# Every enemy left standing costs the crystal 1 for rank 1-2 at level 1, up to 7, and a level
# multiplies its stats by 1.8 or 3.2 for 2 or 4 more: a lost round against a few levelled enemies
# takes half the crystal at once. So the waves grow mostly by count, a rank now and then, and
# LEVEL_START above every peak keeps the enemies at level 1; a narrow defeat then costs a few points.
RANK_STEP, LEVEL_START, LEVEL_STEP = 20, 22, 14
# Difficulty per extra enemy, and the most enemies a wave holds (the enemy rows have 32 cells).
COUNT_STEP, MAX_COUNT = 1, 32
TUNABLE = ("RISE", "KNEE_ROUND", "KNEE_SHARE", "RANK_STEP", "LEVEL_START", "LEVEL_STEP", "COUNT_STEP", "MAX_COUNT")


def difficulty(peak, r, rounds):
    # Steep to the knee, then a slow climb to the peak: a player who falls behind late loses a
    # little each round instead of meeting one crushing last wave.
    x = ((r - 1) / (rounds - 1)) ** RISE
    if x <= KNEE_ROUND:
        return peak * KNEE_SHARE * x / KNEE_ROUND
    return peak * (KNEE_SHARE + (1 - KNEE_SHARE) * (x - KNEE_ROUND) / (1 - KNEE_ROUND))


def levels_of(map_index, map_id, pool_species, heroes):
    rank1 = sorted((h for h in heroes if h["_rank"] == 1), key=strength)
    weakest = rank1[:2]
    levels = []
    for level_index, rounds in enumerate(LEVEL_ROUNDS):
        peak = PEAKS[map_id][level_index]
        data, floor = [], (0, 0, 0)
        for r in range(1, rounds + 1):
            s = difficulty(peak, r, rounds)
            # No more enemies than rounds played before: the player's board grows about that fast.
            most = min(MAX_COUNT, max(1, r - 1))
            entry, floor = wave(f"{map_id}-{level_index}", heroes, pool_species, s, weakest if s < 3 else None, floor, most)
            data.append(entry)
        levels.append({
            "m_background": f"level_{map_id}_{level_index + 1}",
            "m_description": f"{rounds} rounds",
            "m_rewardCoin": 100 + 50 * level_index + 100 * map_index,
            "m_rewardCash": 5 + 5 * level_index + 5 * map_index,
            "m_matchDataConfig": {"data": data},
        })
    return {"m_levels": levels}


def write(path, obj):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(obj, indent=1) + "\n")


def main():
    out = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "data"
    if len(sys.argv) > 2:
        # A tuning run tries other numbers: a JSON object with rows shaped like PEAKS (by map)
        # and any of the wave parameters below by name.
        for key, value in json.loads(Path(sys.argv[2]).read_text()).items():
            if key in PEAKS:
                PEAKS[key] = value
            elif key in TUNABLE:
                globals()[key] = value
            else:
                sys.exit(f"make_content.py: {sys.argv[2]}: unknown key '{key}'")
        if not 1 <= MAX_COUNT <= 32:
            sys.exit(f"make_content.py: {sys.argv[2]}: MAX_COUNT must be 1-32 (the enemy rows have 32 cells)")
    heroes = [hero_record(e) for e in HEROES]
    write(out / "heroes.json", {"_heroConfigs": heroes})
    write(out / "exp.json", exp_table())
    write(out / "time.json", TIMES)
    write(out / "maps.json", {"maps": [
        {"m_idType": m, "m_icon": f"map_{m}", "m_textTitle": t, "m_description": d, "m_backgrounIngame": f"bg_{m}"}
        for m, t, d, _ in MAPS]})
    for i, (m, _, _, pool) in enumerate(MAPS):
        write(out / "levels" / f"{m}.json", levels_of(i, m, pool, heroes))


if __name__ == "__main__":
    main()
