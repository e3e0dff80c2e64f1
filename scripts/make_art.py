#!/usr/bin/env python3
"""Writes data/art.json: which picture, animation frame and sound of the installed art set
(Debian's wesnoth-1.16-data and -music, read in place at run time) each hero, map and sound id
uses. Run it on a machine with the set installed after changing the table below:

    scripts/make_art.py [/usr/share/games/wesnoth/1.16]

Only file names go into art.json; nothing of the set is copied into the repository."""
import json
import os
import re
import sys

ROOT = sys.argv[1] if len(sys.argv) > 1 else "/usr/share/games/wesnoth/1.16"
UNITS = "data/core/images/units"
PORTRAITS = "data/core/images/portraits"
SOUNDS = "data/core/sounds"

# hero type: (unit folder/base name, portrait, projectile frames, attack sound, hit sound, death sound)
HEROES = {
    "Aurora": ("elves-wood/sylph", "elves/sylph.png", "projectiles/whitemissile-ne.png", "magic-faeriefire.ogg", "human-female-hit-1.ogg", "human-female-die-1.ogg"),
    "GiantBat": ("undead/bat-se", "monsters/bat.png", "projectiles/darkmissile-ne.png", "bat-flapping.wav", "bat-hit-1.ogg", "bat-hit-3.ogg"),
    "JungleTroll": ("trolls/grunt", "trolls/troll.png", None, "fist.ogg", "troll-hit-1.ogg", "troll-die-1.ogg"),
    "Mon_GoblinWizard": ("goblins/rouser", "goblins/rouser.png", None, "spear.ogg", "goblin-hit-1.ogg", "goblin-die-1.ogg"),
    "TrollBerserker": ("trolls/warrior", "trolls/troll-warrior.png", None, "mace.ogg", "troll-hit-2.ogg", "troll-die-2.ogg"),
    "HeavySpear_C_SKEL": ("undead-skeletal/revenant/revenant", "undead/revenant.png", None, "axe.ogg", "skeleton-hit-1.ogg", "skeleton-die-1.ogg"),
    "TwoAxeGuard": ("dwarves/steelclad", "dwarves/guard.png", None, "axe.ogg", "dwarf-hit-1.ogg", "dwarf-die-1.ogg"),
    "VelluaArcher_SKEL": ("undead-skeletal/archer/archer", "undead/archer.png", "projectiles/missile-ne.png", "bow.ogg", "skeleton-hit-2.ogg", "skeleton-die-2.ogg"),
    "Vulture": ("monsters/falcon/falcon", "monsters/falcon.png", "projectiles/missile-ne.png", "claws.ogg", "gryphon-hit-1.ogg", "gryphon-die-1.ogg"),
    "DiamondLord": ("drakes/enforcer", "drakes/enforcer.png", None, "sword-1.ogg", "drake-hit-1.ogg", "drake-die.ogg"),
    "Yeti": ("monsters/yeti", "monsters/yeti.png", None, "fist.ogg", "yeti-hit.ogg", "yeti-die.ogg"),
    "Lich": ("undead-necromancers/lich", "undead/lich.png", "projectiles/darkmissile-ne.png", "magic-dark.ogg", "lich-hit-1.ogg", "lich-die.ogg"),
    "Mermaid_Unique": ("merfolk/priestess", "merfolk/priestess.png", None, "staff.ogg", "mermaid-hit.ogg", "mermaid-die.ogg"),
    "NightSinger": ("merfolk/siren", "merfolk/enchantress.png", "projectiles/whitemissile-ne.png", "magic-faeriefire.ogg", "mermaid-hit.ogg", "mermaid-die.ogg"),
    "Barbarian_Mage": ("human-magi/red-mage", "humans/mage-red.png", None, "staff.ogg", "human-hit-1.ogg", "human-die-1.ogg"),
    "Barbarian_Shaman": ("human-magi/white-mage", "humans/mage-white.png", "projectiles/whitemissile-ne.png", "magic-holy-1.ogg", "human-old-hit-1.ogg", "human-old-die-1.ogg"),
    "Berserker": ("dwarves/berserker/berserker", "dwarves/ulfserker.png", None, "axe.ogg", "dwarf-hit-2.ogg", "dwarf-die-2.ogg"),
    "DemonBladeLord": ("drakes/blademaster", "drakes/blademaster.png", None, "sword-1.ogg", "drake-hit-2.ogg", "drake-die.ogg"),
    "Wolf": ("monsters/direwolf", "monsters/direwolf.png", None, "bite.ogg", "wolf-hit-1.ogg", "wolf-die-1.ogg"),
    "Gargoyle": ("drakes/glider", "drakes/glider.png", None, "claws.ogg", "drake-hit-3.ogg", "drake-die.ogg"),
    "Harpy": ("monsters/gryphon", "monsters/gryphon.png", "projectiles/spear-ne.png", "gryphon-shriek-1.ogg", "gryphon-hit-2.ogg", "gryphon-die-2.ogg"),
    "Manticore": ("monsters/wyvern/wild-wyvern", "monsters/wyvern.png", None, "tail.ogg", "drake-hit-1.ogg", "drake-die.ogg"),
    "RockGolem": ("trolls/lobber", "trolls/troll-rocklobber.png", None, "club.ogg", "troll-hit-3.ogg", "troll-die-3.ogg"),
    "Sarracenia": ("woses/wose-shaman", "woses/ancient-wose.png", "projectiles/thorns-ne.png", "magic-thorns-1.ogg", "wose-hit.ogg", "wose-die.ogg"),
    "Scorpion": ("monsters/scorpion/scorpion", "monsters/scorpion.png", "projectiles/web.png", "pincers.ogg", "hiss-hit.wav", "hiss-die.wav"),
    "StoneMan": ("trolls/shaman", "trolls/troll-shaman.png", "projectiles/stone.png", "fire.wav", "troll-hit-4.ogg", "troll-die-1.ogg"),
    "HarpyScout": ("human-outlaws/assassin", "humans/assassin.png", "projectiles/dagger-ne.png", "throwing-knife.ogg", "human-hit-2.ogg", "human-die-2.ogg"),
    "DarkEvilQueen": ("undead-necromancers/dark-sorcerer+female", "humans/dark-adept+female.png", "projectiles/darkmissile-ne.png", "magic-dark-big.ogg", "human-female-hit-2.ogg", "human-female-die-2.ogg"),
    "CrystalQueen": ("elves-wood/enchantress", "elves/sorceress.png", "projectiles/icemissile-ne-1.png", "magic-faeriefire.ogg", "elf-hit-1.ogg", "human-female-die-3.ogg"),
    "ElfArcher": ("elves-wood/archer", "elves/archer.png", "projectiles/missile-ne.png", "bow.ogg", "elf-hit-2.ogg", "human-die-3.ogg"),
    "WaterElement": ("merfolk/diviner", "merfolk/initiate.png", "projectiles/water-spray.png", "water-blast.wav", "mermaid-hit.ogg", "mermaid-die.ogg"),
    "TreeHammerWarrior": ("woses/wose", "woses/wose.png", None, "wose-attack.ogg", "wose-hit.ogg", "wose-die.ogg"),
    "DreamWorld": ("undead/spectre", "undead/spectre.png", None, "wail-sml.wav", "ghoul-hit.wav", "wail.wav"),
    "IceMage": ("human-magi/silver-mage", "humans/mage-silver.png", "projectiles/icemissile-ne-1.png", "magic-missile-1.ogg", "human-hit-3.ogg", "human-die-1.ogg"),
    "CentaurWarLord": ("human-loyalists/grand-knight/grand-knight", "humans/grand-knight.png", None, "spear.ogg", "horse-hit-1.ogg", "horse-die.ogg"),
    "BanditPack_E_SKEL": ("undead-skeletal/chocobone", "undead/skeleton.png", None, "spear.ogg", "skeleton-hit-3.ogg", "skeleton-die-1.ogg"),
    "SkeletonBlade": ("undead-skeletal/skeleton/skeleton", "undead/skeleton.png", None, "axe.ogg", "skeleton-hit-1.ogg", "skeleton-die-2.ogg"),
    "Gorgos": ("undead-skeletal/draug", "undead/draug.png", None, "mace.ogg", "skeleton-big-hit-1.ogg", "skeleton-big-die.ogg"),
    "VelluaMagician_A_SKEL": ("undead-necromancers/dark-sorcerer", "humans/dark-adept.png", "projectiles/darkmissile-ne.png", "magic-dark.ogg", "human-hit-4.ogg", "human-die-2.ogg"),
    "DemonFighter": ("drakes/fighter", "drakes/fighter.png", None, "sword-1.ogg", "drake-hit-2.ogg", "drake-die.ogg"),
    "ShadowFlyDemon": ("undead/nightgaunt", "undead/nightgaunt.png", None, "claws.ogg", "ghoul-hit.wav", "wail-sml.wav"),
    "WarChimera": ("monsters/fire-dragon", "monsters/fire-dragon.png", None, "flame-big.ogg", "drake-hit-3.ogg", "drake-die.ogg"),
}

MELEE = ("melee", "attack", "pincer", "fist", "axe", "sword", "blade", "hammer", "bite", "claws", "spear", "mace",
         "staff", "club", "slash", "tail", "attack-melee", "scimitar", "sword")
RANGED = ("ranged", "attack-ranged", "bow", "magic", "lightning", "throw", "throwknife", "crossbow", "sling", "spit",
          "breath", "fire", "heal", "healing", "shoot", "gaze")
IDLE = ("idle", "bob", "soar", "blink")
STAND = ("bob", "soar")
MOVE = ("moving", "run", "fly", "flying", "move")
HIT = ("defend", "hit")
DEATH = ("die", "death", "dying")

def frames_of(folder, base, words):
    """Frames named base-WORD[-]N.png (or base-WORD.png), in number order, first word found;
    the south-east facing set (base-se-WORDN.png, drawn by the directional macros) first."""
    names = os.listdir(os.path.join(ROOT, UNITS, folder))
    for w in words:
        for facing in ("-se-", "-"):
            pat = re.compile(re.escape(base) + facing + re.escape(w) + r"-?(\d*)\.png$")
            found = sorted((int(m.group(1) or 0), n) for n in names if (m := pat.match(n)))
            if found:
                return [f"{UNITS}/{folder}/{n}" for _, n in found]
    return []


# The unit .cfg files list each animation's frames with their times; files named by pattern are
# the fallback for what a .cfg builds through its macros.
CFG_ANIMS = {"standing_anim": "standing", "idle_anim": "idle", "movement_anim": "move", "attack_anim": "attack",
             "defend": "hit", "death": "death"}
TICK_MS = (50, 150)   # shortest and longest time one listed frame stands for
MAX_FRAMES = 40


def expand(text):
    """"a-[1~3,5].png" -> a-1, a-2, a-3, a-5; "[75*2,100]" -> 75, 75, 100."""
    m = re.search(r"\[([^\]]*)\]", text)
    if not m:
        return [text]
    out = []
    for part in m.group(1).split(","):
        if "~" in part:
            a, b = part.split("~")
            if a.isdigit() and b.isdigit():
                step = 1 if int(b) >= int(a) else -1
                out += [str(i) for i in range(int(a), int(b) + step, step)]
                continue
        if "*" in part:
            v, n = part.split("*")
            out += [v] * int(n)
            continue
        out.append(part)
    return [text[:m.start()] + o + text[m.end():] for o in out]


def frame_list(value, duration):
    """The (image, ms) pairs of one [frame]'s image= value."""
    value = value.strip().strip('"')
    times = None
    if ":" in value:
        value, t = value.rsplit(":", 1)
        times = [int(x) for x in expand(t) if x.isdigit()]
    images = [re.sub(r"~.*$", "", i) for i in expand(value)]
    if not times:
        # A frame's duration= spans all the pictures its image list expands to.
        times = [max((duration or 100 * len(images)) // len(images), 1)] * len(images)
    if len(times) == 1:
        times = times * len(images)
    return list(zip(images, times))


def parse_cfg(path):
    """Every animation block of a unit file: kind, attack range (attacks), direction, frames
    as (image, ms) and the start time (negative: the blow lands that long after the start)."""
    blocks, attacks, stack, current = [], {}, [], None
    attack_block = None
    for raw in open(path, encoding="utf-8", errors="replace"):
        line = raw.split("#", 1)[0].strip()
        if not line:
            continue
        if line.startswith("{DEFENSE_ANIM"):
            imgs = re.findall(r'"(units/[^"]+\.png)"', line)
            if "DIRECTIONAL" in line.split()[0]:
                imgs = imgs[:2]  # the south-east pair; the north-east one follows
            if imgs:
                blocks.append({"kind": "hit", "frames": [(i, 150) for i in imgs], "start": 0, "direction": ""})
            continue
        tag = re.match(r"^\[(/?)\+?([a-z_]+)\]$", line)
        if tag:
            closing, name = tag.groups()
            if not closing:
                stack.append(name)
                if name in CFG_ANIMS and current is None:
                    current = {"kind": CFG_ANIMS[name], "frames": [], "start": 0, "direction": "", "depth": len(stack),
                               "attack": None, "range": None, "frame": None}
                if name == "attack" and current is None and len(stack) == 2:
                    attack_block = {}
                if name == "frame" and current is not None and all(t in ("if", "frame") for t in stack[current["depth"]:]):
                    current["frame"] = {"image": None, "duration": None}
            else:
                if name == "frame" and current is not None and current.get("frame"):
                    f = current["frame"]
                    if f["image"]:
                        current["frames"] += frame_list(f["image"], f["duration"])
                    current["frame"] = None
                if current is not None and len(stack) == current["depth"] and name in CFG_ANIMS:
                    blocks.append(current)
                    current = None
                if name == "attack" and attack_block is not None and len(stack) == 2:
                    if "name" in attack_block:
                        attacks[attack_block["name"]] = attack_block.get("range", "melee")
                    attack_block = None
                if stack:
                    stack.pop()
            continue
        kv = re.match(r"^([a-z_]+)\s*=\s*(.*)$", line)
        if not kv:
            continue
        key, value = kv.groups()
        value = value.strip().strip('"')
        if attack_block is not None and stack and stack[-1] == "attack" and key in ("name", "range"):
            attack_block[key] = value
        if current is None:
            continue
        top = stack[-1] if stack else ""
        if current.get("frame") is not None and top == "frame":
            if key == "image":
                current["frame"]["image"] = value
            elif key == "duration" and value.isdigit():
                current["frame"]["duration"] = int(value)
        elif len(stack) == current["depth"]:
            if key == "start_time" and re.match(r"^-?\d+$", value):
                current["start"] = int(value)
            elif key == "direction":
                current["direction"] = value
        elif top == "filter_attack" and len(stack) == current["depth"] + 1:
            if key == "name":
                current["attack"] = value.split(",")
            elif key == "range":
                current["range"] = value
    for b in blocks:
        if b["kind"] == "attack" and not b.get("range"):
            names = b.get("attack") or []
            ranges = {attacks.get(n) for n in names} - {None}
            b["range"] = ranges.pop() if len(ranges) == 1 else ("ranged" if set(attacks.values()) == {"ranged"} else "melee")
    return blocks


def cfg_blocks():
    """Every animation block of the set's unit files, in file order."""
    found = []
    for folder, _, files in sorted(os.walk(os.path.join(ROOT, "data/core/units"))):
        for f in sorted(files):
            if f.endswith(".cfg"):
                found += parse_cfg(os.path.join(folder, f))
    return found


def belongs(image, folder, base):
    """Whether a frame is a picture of that unit (not of its female or other variant)."""
    d, name = os.path.split(image)
    stem = name[:-4] if name.endswith(".png") else name
    return d == f"units/{folder}" and (stem == base or stem.startswith(base + "-"))


def timed(frames):
    """Frames spaced evenly: each listed picture repeated for its share of the time. Returns
    the paths, the seconds each shows, and for each path the index of its listed frame."""
    listed = [(k, i, t) for k, (i, t) in enumerate(frames) if t > 0]
    if not listed:
        return [], 0.1, []
    tick = min(max(min(t for _, _, t in listed), TICK_MS[0]), TICK_MS[1])
    while True:
        out, sources = [], []
        for k, image, t in listed:
            n = round(t / tick)
            if n == 0 and t * 2 < tick:
                continue  # an instant between poses
            out += [f"data/core/images/{image}"] * max(n, 1)
            sources += [k] * max(n, 1)
        if len(out) <= MAX_FRAMES or tick >= TICK_MS[1]:
            return out, round(tick / 1000.0, 3), sources
        tick = min(tick * 1.5, TICK_MS[1])


def impact_of(block, count):
    """The frame on which the blow lands: the one showing at time 0 of a block that starts early."""
    start = block["start"]
    if start >= 0:
        return count // 2
    elapsed = start
    for i, (_, t) in enumerate(block["frames"]):
        elapsed += t
        if elapsed > 0:
            return i
    return len(block["frames"]) - 1


def pick(blocks, kind, attack_range=None):
    """The unit's block of that kind facing the camera's way (south-east, or no direction)."""
    best = None
    for b in blocks:
        if b["kind"] != kind or (attack_range and b.get("range") != attack_range) or not b["frames"]:
            continue
        dirs = [d.strip() for d in b["direction"].split(",") if d.strip()]
        score = 2 if not dirs or "se" in dirs else 1 if "s" in dirs or "sw" in dirs else 0
        if best is None or score > best[0]:
            best = (score, b)
    return best[1] if best and best[0] > 0 else None


def attack_anim(block):
    """An attack block as art.json's frames and impact index, spaced by its times."""
    frames, _, sources = timed(block["frames"])
    if not frames:
        return None
    landing = impact_of(block, len(block["frames"]))
    impact = next((i for i, k in enumerate(sources) if k >= landing), len(frames) - 1)
    return {"frames": frames, "impact": impact}


def looped(block):
    frames, seconds, _ = timed(block["frames"])
    return {"frames": frames, "seconds": seconds} if frames else None


def hero_entry(hero, spec, blocks):
    unit, portrait, projectile, attack, hit, death = spec
    folder, base = os.path.split(unit)
    still = f"{UNITS}/{folder}/{base}.png"
    if not os.path.exists(os.path.join(ROOT, still)):
        # Flyers without a still (the bat) take their first wing frame.
        alt = sorted(n for n in os.listdir(os.path.join(ROOT, UNITS, folder)) if re.match(re.escape(base) + r"-\d+\.png$", n))
        still = f"{UNITS}/{folder}/{alt[0]}"
        wings = [f"{UNITS}/{folder}/{n}" for n in sorted(alt, key=lambda n: int(re.findall(r"(\d+)\.png$", n)[0]))]
    else:
        wings = []
    mine = [b for b in blocks if all(belongs(i, folder, base) and os.path.exists(os.path.join(ROOT, "data/core/images", i))
                                     for i, _ in b["frames"])]

    def named(words, fallback, seconds):
        return {"frames": frames_of(folder, base, words) or fallback, "seconds": seconds}

    standing, fidget = pick(mine, "standing"), pick(mine, "idle")
    bob = frames_of(folder, base, STAND)
    if standing and len({i for i, _ in standing["frames"]}) > 1:
        idle = looped(standing)
    elif bob:
        idle = {"frames": bob, "seconds": 0.12}
    elif fidget:
        # The set plays its fidget now and then over the still pose: so does the loop.
        idle = looped({"frames": [(still[len("data/core/images/"):], 1500)] + fidget["frames"]})
    else:
        idle = named(IDLE, wings or [still], 0.15)
    move = pick(mine, "move")
    move = looped(move) if move else named(MOVE, wings or [still], 0.08)
    melee_block = pick(mine, "attack", "melee")
    melee = attack_anim(melee_block) if melee_block else None
    if not melee:
        frames = frames_of(folder, base, MELEE) or [still]
        melee = {"frames": frames, "impact": len(frames) // 2}
    hurt = pick(mine, "hit")
    hurt = looped(hurt) if hurt else named(HIT, [still], 0.12)
    dead = pick(mine, "death")
    dead = looped(dead) if dead else named(DEATH, [still], 0.1)
    port = f"{PORTRAITS}/{portrait}"
    e = {
        "unit": still,
        "portrait": port if os.path.exists(os.path.join(ROOT, port)) else still,
        "idle": idle,
        "move": move,
        "melee": melee,
        "hit": hurt,
        "death": dead,
        "sounds": {"attack": f"{SOUNDS}/{attack}", "hit": f"{SOUNDS}/{hit}", "death": f"{SOUNDS}/{death}"},
    }
    if projectile:
        shot = pick(mine, "attack", "ranged")
        ranged = attack_anim(shot) if shot else None
        if not ranged:
            frames = frames_of(folder, base, RANGED)
            ranged = {"frames": frames, "impact": max(len(frames) - 1, 0) if len(frames) < 3 else len(frames) // 2} if frames else melee
        e["ranged"] = ranged
        e["projectile"] = f"data/core/images/{projectile}"
    for k, v in e.items():
        paths = v if isinstance(v, str) else v.get("frames", []) if "frames" in v else list(v.values())
        for p in [paths] if isinstance(paths, str) else paths:
            if not os.path.exists(os.path.join(ROOT, p)):
                sys.exit(f"{hero}: {k}: {p} is not in the art set")
    return e


def main():
    blocks = cfg_blocks()
    art = {"heroes": {h: hero_entry(h, s, blocks) for h, s in HEROES.items()}}
    art["maps"] = {
        "Zelphy": {"landscape": "data/core/images/story/landscape-hills-01.jpg", "ground": "data/core/images/terrain/grass/green.png"},
        # The set's one portrait landscape: a card cut from its middle shows a wedge of sky in
        # its corner, so its cards keep the slope below the ridge.
        "Crystal": {"landscape": "data/core/images/story/landscape-mountains-02.jpg", "ground": "data/core/images/terrain/frozen/snow.png",
                    "focus": [0.5, 0.65]},
        "RangeOfFire": {"landscape": "data/core/images/story/landscape-battlefield.jpg", "ground": "data/core/images/terrain/sand/desert.png"},
    }
    art["menu"] = {"landscape": "data/core/images/story/landscape-castle.jpg"}
    art["music"] = {"BGM": "data/core/music/main_menu.ogg", "BGInGame": "data/core/music/battle.ogg",
                    "BattlePrepare": "data/core/music/knolls.ogg"}
    art["sounds"] = {"ButtonZoom": "sounds/button.wav", "CollectCoin": "data/core/sounds/gold.ogg",
                     "BattleLose": "data/core/sounds/human-die-1.ogg", "BattleWin": "data/core/sounds/fanfare-short.wav",
                     "BuyHero": "sounds/select-unit.wav", "NewWay": "sounds/bell.wav"}
    # Game events without a sound id of their own.
    art["events"] = {"sell": "data/core/sounds/gold.ogg", "levelUp": "data/core/sounds/heal.wav",
                     "merge": "data/core/sounds/magic-holy-1.ogg", "crystalStruck": "data/core/sounds/explosion.ogg",
                     "reroll": "data/core/sounds/open-chest.wav"}
    art["effects"] = {
        "levelUp": {"frames": [f"data/core/images/halo/holy/halo{i}.png" for i in (1, 2, 3, 4, 5, 6)], "seconds": 0.08},
        "hit": {"frames": [f"data/core/images/projectiles/whitemissile-impact-{i}.png" for i in range(1, 9)], "seconds": 0.04},
        "crit": {"frames": [f"data/core/images/halo/flame-burst-{i}.png" for i in range(1, 9)], "seconds": 0.05},
        "revival": {"frames": [f"data/core/images/halo/teleport-{i}.png" for i in range(1, 10)], "seconds": 0.07},
        "lifeSteal": {"frames": [f"data/core/images/halo/mage-halo{i}.png" for i in range(1, 6)], "seconds": 0.08},
        "merge": {"frames": [f"data/core/images/halo/saurian-magic-halo-{i}.png" for i in range(1, 8)], "seconds": 0.07},
    }
    art["crystal"] = "data/core/images/scenery/monolith3.png"
    art["coin"] = "data/core/images/items/gold-coins-medium.png"
    art["classIcons"] = {
        "Guardian": "data/core/images/attacks/heater-shield.png", "Hunter": "data/core/images/attacks/bow.png",
        "Warrior": "data/core/images/attacks/sword-human.png", "Assassin": "data/core/images/attacks/dagger-curved.png",
        "Mage": "data/core/images/attacks/staff-magic.png", "Priest": "data/core/images/attacks/lightbeam.png",
        "Warlock": "data/core/images/attacks/dark-missile.png",
        "King": "data/core/images/attacks/greatsword-human.png", "Knight": "data/core/images/attacks/lance.png",
    }
    for group in ("maps", "music", "sounds", "events", "classIcons"):
        for k, v in art[group].items():
            for p in v.values() if isinstance(v, dict) else [v]:
                if not os.path.exists(os.path.join(ROOT, p)):
                    sys.exit(f"{group}: {k}: {p} is not in the art set")
    for k, v in art["effects"].items():
        for p in v["frames"]:
            if not os.path.exists(os.path.join(ROOT, p)):
                sys.exit(f"effects: {k}: {p} is not in the art set")
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "art.json")
    with open(out, "w") as f:
        json.dump(art, f, indent=1)
        f.write("\n")


main()
