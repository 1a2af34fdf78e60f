"""Aggregation of the balance report: rebuilding the build from the shopping
and the per-gate numbers over seeds. Run: python3 -m unittest discover tests/balance"""

import os
import sys
import unittest
from collections import Counter

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))

from balance_stats import apply_shopping, build_text, end_build_matches, gate_rows, seed_gates  # noqa: E402


def played(gate, attempt, result, actions=(), seconds=30.0, coins=100, after=0):
    return {"gate": gate, "attempt": attempt, "result": result, "gameSeconds": seconds, "coinsEarned": coins,
            "shopping": {"coinsBefore": 0, "coinsAfter": after, "actions": list(actions)}}


def act(action, item, level):
    return {"action": action, "item": item, "level": level, "price": 0}


class BuildFromShopping(unittest.TestCase):
    def test_actions_change_the_build(self):
        start = Counter({("ShortLazer", 1): 2, ("Rocket", 3): 1})
        cases = [
            ("buy adds one", [act("buy", "Rocket", 1)], {("ShortLazer", 1): 2, ("Rocket", 3): 1, ("Rocket", 1): 1}),
            ("sell removes one at its level", [act("sell", "ShortLazer", 1)], {("ShortLazer", 1): 1, ("Rocket", 3): 1}),
            ("upgrade moves one up a level", [act("upgrade", "Rocket", 4)], {("ShortLazer", 1): 2, ("Rocket", 4): 1}),
            ("skins leave weapons alone", [act("buySkin", "Two", 1), act("levelSkin", "One", 2)], dict(start)),
            ("sold out weapon disappears", [act("sell", "Rocket", 3)], {("ShortLazer", 1): 2}),
        ]
        for name, actions, want in cases:
            with self.subTest(name):
                self.assertEqual(apply_shopping(start, actions), Counter(want))

    def test_build_text_puts_most_mounted_and_higher_levels_first(self):
        build = Counter({("Rocket", 4): 1, ("FollowLazer", 4): 1, ("FollowLazer", 5): 3})
        self.assertEqual(build_text(build), "3×FollowLazer L5, 1×FollowLazer L4, 1×Rocket L4")
        self.assertEqual(build_text(Counter()), "none")

    def test_rebuilt_build_is_checked_against_the_end_loadout(self):
        report = {"played": [played(1, 1, "won", [act("buy", "Ray", 1)]), played(2, 1, "won", [act("upgrade", "Ray", 2)])],
                  "loadoutAtEnd": [{"kind": "Ray", "level": 2}]}
        _, build = seed_gates(report)
        self.assertTrue(end_build_matches(report, build))
        report["loadoutAtEnd"] = [{"kind": "Ray", "level": 1}]
        self.assertFalse(end_build_matches(report, build))


class GateRows(unittest.TestCase):
    def test_rows_count_attempts_over_seeds_and_medians_only_over_winners(self):
        one = {"played": [played(1, 1, "won", [act("buy", "Ray", 1)], seconds=20, coins=200, after=50),
                          played(2, 1, "lost", seconds=40, coins=10),
                          played(2, 2, "won", seconds=50, coins=300)]}
        two = {"played": [played(1, 1, "won", [act("buy", "Ray", 1)], seconds=30, coins=100, after=70),
                          played(2, 1, "lost", seconds=60, coins=20),
                          played(2, 2, "lost", seconds=61, coins=20)]}
        gates_one, _ = seed_gates(one)
        self.assertEqual((gates_one[1]["balance"], gates_one[2]["attempts"]), (50, 2))
        rows = gate_rows([gates_one, seed_gates(two)[0]])
        self.assertEqual([r["gate"] for r in rows], [1, 2])
        first, second = rows
        self.assertEqual((first["attempts"], first["wins"], first["win rate per attempt"]), (2, 2, 1.0))
        self.assertEqual((first["median seconds"], first["median coins earned"]), (25, 150))
        self.assertEqual(first["most common build"], "1×Ray L1")
        self.assertEqual((second["attempts"], second["wins"], second["win rate per attempt"]), (4, 1, 0.25))
        self.assertEqual(second["median attempts to win"], 2)  # the seed that never won is left out
        self.assertEqual(second["median seconds"], 55)

    def test_gate_nobody_won_has_no_median_attempts(self):
        rows = gate_rows([seed_gates({"played": [played(5, 1, "lost")]})[0]])
        self.assertEqual((rows[0]["wins"], rows[0]["median attempts to win"]), (0, ""))


if __name__ == "__main__":
    unittest.main()
