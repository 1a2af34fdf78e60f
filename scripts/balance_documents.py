"""Numbers the balance report takes from the shipped documents: each gate's
enemy health, a build's nominal damage per second, what a level-5 weapon
costs, and the mixed level-5 loadout that compares the kinds."""

import json
import os
import re
import struct

KINDS = ("ShortLazer", "Swirling", "Rocket", "Ray", "FollowLazer", "LightLink", "CoinCollection", "SpeedUp",
         "Suriken", "SnowSlow")
# The damaging kinds the hangar sells, and where each sits on the frame (as the bot's all5 loadout places them).
SOLD_DAMAGING = {"ShortLazer": (-0.3, 0.7), "Rocket": (-0.3, 0.0), "FollowLazer": (-1.0, 0.4),
                 "LightLink": (1.0, 0.4), "Suriken": (0.3, 0.0)}
# The craft's own guns at their base power: 8 shots a second of 10 damage (the craft template).
CRAFT_GUNS_DPS = 80.0
TOP_LEVEL = 5


def load_documents(folder):
    """The crash-wave, dance-wave and weapon records of the documents in `folder`."""
    def records(name):
        with open(os.path.join(folder, name)) as f:
            return json.load(f)["ConfigList"]
    return {"crash": records("EnemyCrashConfig.json"), "dance": records("EnemyDanceConfig.json"),
            "weapons": {KINDS[r["weaponType"]]: r for r in records("WeaponConfig.json")}}


def gate_health(docs):
    """{gate: total health of every enemy the gate sends}."""
    def total(r, counts):
        return sum(n * h for n, h in zip(r[counts], r["health"]))
    health = {r["ID"]: total(r, "enemyCrashAmountsPerWeave") for r in docs["crash"]}
    for r in docs["dance"]:
        health[r["ID"]] = health.get(r["ID"], 0) + total(r, "enemyDancePerWave")
    return health


def build_dps(text, weapons):
    """Nominal damage per second (damage × rate at each level) of a build_text() build."""
    dps = 0.0
    for n, kind, level in re.findall(r"(\d+)×(\w+) L(\d)", text):
        w = weapons[kind]
        dps += int(n) * w["damage"][int(level) - 1] * w["shootRate"][int(level) - 1]
    return dps


def damage_share(health, text, seconds, weapons):
    """The share of what the build and the craft guns could deal over the gate that its enemies need."""
    return round(health / ((build_dps(text, weapons) + CRAFT_GUNS_DPS) * seconds), 2)


def f32(x):
    return struct.unpack("f", struct.pack("f", x))[0]


def level5_cost(weapon):
    """Purchase plus the four upgrades, priced as the hangar does (single precision, truncated)."""
    base = weapon["startLevelPrice"]
    return weapon["startPurchasePrice"] + sum(int(f32(f32(base) * f32(1.5 ** (level - 1))))
                                              for level in range(1, TOP_LEVEL))


def mixed_level5_loadout():
    """A weapon-item document with one level-5 weapon of each sold damaging kind."""
    records = []
    for kind, name in enumerate(KINDS):
        r = {"ID": kind + 1, "NickName": "", "weaponType": kind, "flag": [], "leveList": [], "postion": [],
             "scale": []}
        if name in SOLD_DAMAGING:
            x, y = SOLD_DAMAGING[name]
            r.update(flag=[1], leveList=[TOP_LEVEL], postion=[{"x": x, "y": y, "z": 6}],
                     scale=[{"x": 23 / 120, "y": 24 / 120, "z": 5 / 120}])
        records.append(r)
    return {"ConfigList": records}


def damage_per_coin(reports, weapons):
    """Rows per sold damaging kind: damage over the reports, level-5 cost and damage per coin."""
    rows = []
    for kind in SOLD_DAMAGING:
        damage = sum(r["weapons"][kind]["damage"] for r in reports)
        cost = level5_cost(weapons[kind])
        rows.append({"kind": kind, "damage": damage, "level-5 cost": cost, "damage per coin": round(damage / cost, 1)})
    return rows
