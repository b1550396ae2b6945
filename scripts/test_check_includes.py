#!/usr/bin/env python3
"""The include check on small planted trees: each wrong include fails it, the sound tree passes."""
import os
import subprocess
import sys
import tempfile
import unittest

SCRIPTS = os.path.dirname(os.path.abspath(__file__))
CHECK = os.path.join(SCRIPTS, 'check_includes.py')
sys.path.insert(0, SCRIPTS)
import check_includes  # noqa: E402

# A small tree that follows the floors.
SOUND = {
    'platform/data/Database.h': '#include <QSqlDatabase>\n',
    'platform/controls/Grid.h': '#include "platform/data/Database.h"\n#include <QTableView>\n',
    'services/Module1.h': '#include "platform/data/Database.h"\n',
    'services/engine/LoginCheck.h': '#include "platform/data/Database.h"\n',
    'kit/RecordCommandBar.h': '#include "services/Module1.h"\n#include "platform/controls/Grid.h"\n',
    'kit/engine/CodeCheck.h': '#include "services/engine/LoginCheck.h"\n',
    'attendance/Form3.h': '#include "kit/RecordCommandBar.h"\n',
    'attendance/engine/OvertimeFromPunches.h': '#include "kit/engine/CodeCheck.h"\n',
    'attendance/engine/DayEvaluator.h': '#include "kit/engine/CodeCheck.h"\n',
    'overtime/Form6.cpp': '#include "attendance/engine/OvertimeFromPunches.h"\n#include "kit/RecordCommandBar.h"\n',
    'overtime/engine/OvertimeBatch.h': '#include "kit/engine/CodeCheck.h"\n',
    'leave/Form4.h': '#include "kit/RecordCommandBar.h"\n#include "LocalPart.h"\n',
    'app/MDI.h': '#include "leave/Form4.h"\n',
}

UP = '#include "app/MDI.h"\n'  # an include up the floors from any file below app/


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
            'an area includes the app': ('leave/Bad.cpp', UP),
            'an area includes an area it does not use': ('leave/Bad.cpp',
                                                         '#include "attendance/engine/OvertimeFromPunches.h"\n'),
            'the allowed use the other way round': ('attendance/Bad.cpp', '#include "overtime/Form6.cpp"\n'),
            'the allowed file from another file of the area': ('overtime/engine/OvertimeBatch.cpp',
                                                               '#include "attendance/engine/OvertimeFromPunches.h"\n'),
            'another file of the used area from the allowed file': (
                'overtime/Form6.cpp',
                '#include "attendance/engine/OvertimeFromPunches.h"\n#include "attendance/engine/DayEvaluator.h"\n'),
            'a window of the used area from the allowed file': ('overtime/Form6.cpp', '#include "attendance/Form3.h"\n'),
            'an engine file includes a window file': ('leave/engine/Bad.h', '#include "kit/RecordCommandBar.h"\n'),
            'platform data includes a control': ('platform/data/Bad.h', '#include "platform/controls/Grid.h"\n'),
            'an engine file includes a widget module': ('kit/engine/Bad.h', '#include <QtWidgets/QWidget>\n'),
            'in angle brackets': ('platform/controls/Bad.h', '#include <services/Module1.h>\n'),
            'relative to the including file': ('platform/controls/Bad.h', '#include "../../services/Module1.h"\n'),
            'relative, through a folder and back': ('kit/Bad.h', '#include "../kit/../leave/./Form4.h"\n'),
            'relative, into a window from an engine': ('services/engine/Bad.h', '#include "../Module1.h"\n'),
            # the root is searched for angle brackets, never the including file's folder
            'in angle brackets beside a file of that name': ('platform/controls/Bad.h', '#include <app/MDI.h>\n'),
            'spaced and after a comment on its line': ('leave/Bad.cpp', '/* earlier */ #  include   "app/MDI.h"\n'),
            'after a string holding a comment opening': ('leave/Bad.cpp', 'const char* s = "/*";\n' + UP + '// */\n'),
            'after a string with an escaped quote': ('leave/Bad.cpp', 'const char* s = "\\"/*";\n' + UP),
            'after a raw string holding quotes': ('leave/Bad.cpp', 'auto s = R"x(a "/*" b)x";\n' + UP),
            'after a character literal of a quote': ('leave/Bad.cpp', 'char q = \'"\'; const char* s = "/*";\n' + UP),
            'after a number with digit separators': ('leave/Bad.cpp', 'int n = 1\'0; const char* s = "\'/*";\n' + UP),
            'after a comment that closes': ('leave/Bad.cpp', '/* #include "kit/RecordCommandBar.h"\n */\n' + UP),
        }
        for name, (path, text) in cases.items():
            with self.subTest(name):
                # A file of the platform named like the app's: a quoted include finds it beside.
                result = run_check({'platform/controls/app/MDI.h': '', path: text})
                self.assertEqual(result.returncode, 1, result.stdout)
                self.assertIn(path, result.stdout)

    def test_includes_the_compiler_does_not_read_or_reads_from_below_pass(self):
        cases = {
            'in a block comment': ('leave/Old.cpp', '/* #include "app/MDI.h" */\n'),
            'in a block comment over lines': ('leave/Old.cpp', '/*\n' + UP + '*/\n'),
            'in a line comment': ('leave/Old.cpp', '// ' + UP),
            'in a line comment carried on by a backslash': ('leave/Old.cpp', '// was: \\\n' + UP),
            'in a string': ('leave/Old.cpp', 'const char* s = "#include \\"app/MDI.h\\"";\n'),
            'in a raw string over lines': ('leave/Old.cpp', 'auto s = R"(\n' + UP + ')";\n'),
            'relative, down the floors': ('kit/Fine.h', '#include "../services/Module1.h"\n'),
            'beside the including file first': ('platform/controls/Fine.h', '#include "app/MDI.h"\n'),
            'a library header of a widget module in a window': ('kit/Fine.h', '#include <QtWidgets/QWidget>\n'),
        }
        for name, (path, text) in cases.items():
            with self.subTest(name):
                result = run_check({'platform/controls/app/MDI.h': '', path: text})
                self.assertEqual(result.returncode, 0, result.stdout)

    def test_real_tree_passes(self):
        result = subprocess.run([sys.executable, CHECK], capture_output=True, text=True)
        self.assertEqual(result.returncode, 0, result.stdout)

    def test_each_allowed_use_is_an_include_of_the_real_tree(self):
        # An allowed use nothing needs any more would let the next one in unchecked.
        root = os.path.dirname(SCRIPTS)
        for user, used in check_includes.AREA_USES:
            with self.subTest(user):
                with open(os.path.join(root, user), encoding='utf-8') as f:
                    text = f.read()
                targets = [check_includes.resolve(root, user, bracket, name)
                           for _, bracket, name in check_includes.includes_of(text)]
                self.assertIn(used, targets)


if __name__ == '__main__':
    unittest.main()
