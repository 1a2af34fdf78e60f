"""Numbers the balance report takes from the documents: gate health, build
damage, level-5 cost and the mixed loadout. Run: python3 -m unittest discover tests/balance"""

import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))

from balance_documents import (CRAFT_GUNS_DPS, KINDS, SOLD_DAMAGING, build_dps, damage_per_coin,  # noqa: E402
                               damage_share, gate_health, level5_cost, mixed_level5_loadout)


def weapon(purchase=500, base=100, damage=(10, 20, 30, 40, 50), rate=(1, 1, 1, 1, 2)):
    return {"startPurchasePrice": purchase, "startLevelPrice": base, "damage": list(damage), "shootRate": list(rate)}


class DocumentNumbers(unittest.TestCase):
    def test_gate_health_adds_crash_and_dance_waves(self):
        docs = {"crash": [{"ID": 1, "enemyCrashAmountsPerWeave": [2, 3], "health": [10, 20]}],
                "dance": [{"ID": 1, "enemyDancePerWave": [4], "health": [5]}]}
        self.assertEqual(gate_health(docs), {1: 2 * 10 + 3 * 20 + 4 * 5})

    def test_build_damage_and_the_share_a_gate_needs(self):
        weapons = {"FollowLazer": weapon(), "Rocket": weapon(damage=(7, 7, 7, 7, 7))}
        self.assertEqual(build_dps("2×FollowLazer L5, 1×Rocket L1", weapons), 2 * 50 * 2 + 7)
        self.assertEqual(build_dps("none", weapons), 0)
        # 1000 health over 10 s of the craft guns alone.
        self.assertEqual(damage_share(1000, "none", 10, weapons), round(1000 / (CRAFT_GUNS_DPS * 10), 2))

    def test_level5_cost_is_the_purchase_and_the_hangars_four_upgrade_prices(self):
        self.assertEqual(level5_cost(weapon(purchase=500, base=100)), 500 + 100 + 150 + 225 + 337)

    def test_damage_per_coin_sums_the_seeds_for_every_sold_damaging_kind(self):
        weapons = {k: weapon(purchase=188, base=100) for k in SOLD_DAMAGING}  # 1000 coins to level 5
        report = {"weapons": {k: {"damage": 3000} for k in KINDS}}
        rows = damage_per_coin([report, report], weapons)
        self.assertEqual([r["kind"] for r in rows], list(SOLD_DAMAGING))
        self.assertTrue(all(r["damage per coin"] == 6.0 for r in rows))

    def test_mixed_loadout_mounts_one_level5_weapon_of_each_sold_damaging_kind(self):
        records = mixed_level5_loadout()["ConfigList"]
        self.assertEqual([r["ID"] for r in records], list(range(1, 11)))
        mounted = {KINDS[r["weaponType"]]: r["leveList"] for r in records if r["flag"]}
        self.assertEqual(mounted, {k: [5] for k in SOLD_DAMAGING})
        for r in records:
            self.assertEqual(len({len(r[f]) for f in ("flag", "leveList", "postion", "scale")}), 1)


if __name__ == "__main__":
    unittest.main()
