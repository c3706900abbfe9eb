#!/usr/bin/env python3
"""scripts/check-layers passes on the tree and fails, naming what is wrong, on each kind of fault
planted in a copy of it (never in the tree itself).

usage: CheckLayersTest.py TREE
"""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

TREE = os.path.abspath(sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", ".."))
SCRIPT = os.path.join(TREE, "scripts", "check-layers")


def run(tree):
    done = subprocess.run([sys.executable, SCRIPT, tree], capture_output=True, text=True)
    return done.returncode, done.stdout + done.stderr


def append(path, text):
    """Appends text to the file and answers the line number of its first line."""
    with open(path, encoding="utf-8") as file:
        lines = file.read().count("\n")
    with open(path, "a", encoding="utf-8") as file:
        file.write(text)
    return lines + 1


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as file:
        file.write(text)


class CheckLayersTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.copy = self.folder.name
        for part in ("src", "engine"):
            shutil.copytree(os.path.join(TREE, part), os.path.join(self.copy, part))

    def tearDown(self):
        self.folder.cleanup()

    def in_copy(self, relative):
        return os.path.join(self.copy, relative)

    def assertFailsWith(self, *messages):
        code, output = run(self.copy)
        self.assertEqual(code, 1, output)
        for message in messages:
            self.assertIn(message, output)

    def test_the_tree_and_its_copy_pass(self):
        for tree in (TREE, self.copy):
            code, output = run(tree)
            self.assertEqual(code, 0, output)
            self.assertIn("folders in order", output)

    def test_an_upward_include_names_the_file_its_line_and_both_folders(self):
        line = append(self.in_copy("src/util/Format.cpp"), '#include "app/Boot.h"\n')
        self.assertFailsWith(f"src/util/Format.cpp:{line}: includes app/Boot.h: util may not include app")

    def test_an_include_between_neighbours_in_the_wrong_direction_fails(self):
        line = append(self.in_copy("src/battle/core/BattleUtil.h"), '#include "battle/root/BattleModel.h"\n')
        self.assertFailsWith(f"src/battle/core/BattleUtil.h:{line}: includes battle/root/BattleModel.h: "
                             "battle/core may not include battle/root")

    def test_a_cycle_of_headers_in_one_folder_fails(self):
        write(self.in_copy("src/util/CycleA.h"), '#pragma once\n#include "util/CycleB.h"\n')
        write(self.in_copy("src/util/CycleB.h"), '#pragma once\n#include "util/CycleA.h"\n')
        self.assertFailsWith("include cycle: src/util/CycleA.h -> src/util/CycleB.h -> src/util/CycleA.h")

    def test_a_folder_missing_from_the_order_fails(self):
        write(self.in_copy("src/newscreen/NewScreenModel.h"), "#pragma once\n")
        self.assertFailsWith("src/newscreen/NewScreenModel.h: its folder newscreen is not in src/layers.txt")

    def test_a_file_directly_in_src_fails(self):
        write(self.in_copy("src/Loose.cpp"), "\n")
        self.assertFailsWith("src/Loose.cpp: its folder src/ itself is not in src/layers.txt")

    def test_engine_including_the_game_fails(self):
        line = append(self.in_copy("engine/core/App.cpp"), '#include "player/UserData.h"\n')
        self.assertFailsWith(f"engine/core/App.cpp:{line}: includes player/UserData.h: engine/ never includes src/")

    def test_an_include_of_nothing_in_src_or_engine_fails(self):
        line = append(self.in_copy("src/util/Format.cpp"), '#include "tools/battle-run/BattleRun.h"\n')
        self.assertFailsWith(f"src/util/Format.cpp:{line}: includes tools/battle-run/BattleRun.h, "
                             "which is in neither src/ nor engine/")

    def test_the_order_file_names_each_folder_once_and_only_folders_with_sources(self):
        line = append(self.in_copy("src/layers.txt"), "util\nnowhere\n")
        self.assertFailsWith(f"src/layers.txt:{line}: util is listed twice", "src/layers.txt: nowhere holds no source file")

    def test_moving_a_folder_down_the_order_breaks_what_it_included(self):
        order = self.in_copy("src/layers.txt")
        with open(order, encoding="utf-8") as file:
            lines = file.read().splitlines()
        lines.remove("app")
        lines.insert(lines.index("util"), "app")
        write(order, "\n".join(lines) + "\n")
        self.assertFailsWith("app may not include")


if __name__ == "__main__":
    unittest.main(verbosity=2)
