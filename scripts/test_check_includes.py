#!/usr/bin/env python3
"""The include check on small planted trees: each wrong include fails it, the sound tree passes."""
import os
import subprocess
import sys
import tempfile
import unittest

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'check_includes.py')

# A small tree that follows the floors.
SOUND = {
    'platform/data/Database.h': '#include <QSqlDatabase>\n',
    'platform/controls/Grid.h': '#include "platform/data/Database.h"\n#include <QTableView>\n',
    'services/Module1.h': '#include "platform/data/Database.h"\n',
    'services/engine/LoginCheck.h': '#include "platform/data/Database.h"\n',
    'kit/RecordCommandBar.h': '#include "services/Module1.h"\n#include "platform/controls/Grid.h"\n',
    'kit/engine/CodeCheck.h': '#include "services/engine/LoginCheck.h"\n',
    'attendance/engine/OvertimeFromPunches.h': '#include "kit/engine/CodeCheck.h"\n',
    'overtime/engine/OvertimeBatch.h': '#include "attendance/engine/OvertimeFromPunches.h"\n',
    'leave/Form4.h': '#include "kit/RecordCommandBar.h"\n#include "LocalPart.h"\n',
    'app/MDI.h': '#include "leave/Form4.h"\n',
}


def run_check(extra):
    with tempfile.TemporaryDirectory() as root:
        for path, text in {**SOUND, **extra}.items():
            os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(root, path), 'w', encoding='utf-8') as f:
                f.write(text)
        return subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)


class CheckIncludes(unittest.TestCase):
    def test_sound_tree_passes(self):
        result = run_check({})
        self.assertEqual(result.returncode, 0, result.stdout)

    def test_each_wrong_include_fails(self):
        cases = {
            'platform includes services': ('platform/controls/Bad.h', '#include "services/Module1.h"\n'),
            'services includes kit': ('services/Bad.cpp', '#include "kit/RecordCommandBar.h"\n'),
            'kit includes an area': ('kit/Bad.cpp', '#include "leave/Form4.h"\n'),
            'an area includes the app': ('leave/Bad.cpp', '#include "app/MDI.h"\n'),
            'an area includes an area it does not use': ('leave/Bad.cpp',
                                                         '#include "attendance/engine/OvertimeFromPunches.h"\n'),
            'the allowed use the other way round': ('attendance/Bad.cpp', '#include "overtime/engine/OvertimeBatch.h"\n'),
            'an engine file includes a window file': ('leave/engine/Bad.h', '#include "kit/RecordCommandBar.h"\n'),
            'platform data includes a control': ('platform/data/Bad.h', '#include "platform/controls/Grid.h"\n'),
            'an engine file includes a widget module': ('kit/engine/Bad.h', '#include <QtWidgets/QWidget>\n'),
        }
        for name, (path, text) in cases.items():
            with self.subTest(name):
                result = run_check({path: text})
                self.assertEqual(result.returncode, 1, result.stdout)
                self.assertIn(path, result.stdout)

    def test_real_tree_passes(self):
        result = subprocess.run([sys.executable, CHECK], capture_output=True, text=True)
        self.assertEqual(result.returncode, 0, result.stdout)


if __name__ == '__main__':
    unittest.main()
