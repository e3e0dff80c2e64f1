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
MOVE = ("moving", "run", "fly", "flying", "move")
HIT = ("defend", "hit")
DEATH = ("die", "death", "dying")


def frames_of(folder, base, words):
    """Frames named base-WORD[-]N.png (or base-WORD.png), in number order, first word found."""
    names = os.listdir(os.path.join(ROOT, UNITS, folder))
    for w in words:
        pat = re.compile(re.escape(base) + r"-" + re.escape(w) + r"-?(\d*)\.png$")
        found = sorted((int(m.group(1) or 0), n) for n in names if (m := pat.match(n)))
        if found:
            return [f"{UNITS}/{folder}/{n}" for _, n in found]
    return []


def hero_entry(hero, spec):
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
    idle = frames_of(folder, base, IDLE) or wings or [still]
    move = frames_of(folder, base, MOVE) or wings or [still]
    melee = frames_of(folder, base, MELEE) or [still]
    ranged = (frames_of(folder, base, RANGED) or melee) if projectile else []
    hurt = frames_of(folder, base, HIT) or [still]
    dead = frames_of(folder, base, DEATH) or [still]
    port = f"{PORTRAITS}/{portrait}"
    e = {
        "unit": still,
        "portrait": port if os.path.exists(os.path.join(ROOT, port)) else still,
        "idle": {"frames": idle, "seconds": 0.15},
        "move": {"frames": move, "seconds": 0.08},
        "melee": {"frames": melee, "impact": len(melee) // 2},
        "hit": {"frames": hurt, "seconds": 0.12},
        "death": {"frames": dead, "seconds": 0.1},
        "sounds": {"attack": f"{SOUNDS}/{attack}", "hit": f"{SOUNDS}/{hit}", "death": f"{SOUNDS}/{death}"},
    }
    if projectile:
        e["ranged"] = {"frames": ranged, "impact": max(len(ranged) - 1, 0) if len(ranged) < 3 else len(ranged) // 2}
        e["projectile"] = f"data/core/images/{projectile}"
    for k, v in e.items():
        paths = v if isinstance(v, str) else v.get("frames", []) if "frames" in v else list(v.values())
        for p in [paths] if isinstance(paths, str) else paths:
            if not os.path.exists(os.path.join(ROOT, p)):
                sys.exit(f"{hero}: {k}: {p} is not in the art set")
    return e


def main():
    art = {"heroes": {h: hero_entry(h, s) for h, s in HEROES.items()}}
    art["maps"] = {
        "Zelphy": {"landscape": "data/core/images/story/landscape-hills-01.jpg", "ground": "data/core/images/terrain/grass/green.png"},
        "Crystal": {"landscape": "data/core/images/story/landscape-mountains-02.jpg", "ground": "data/core/images/terrain/frozen/snow.png"},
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
                     "merge": "data/core/sounds/magic-holy-1.ogg", "crystalStruck": "data/core/sounds/explosion.ogg"}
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
