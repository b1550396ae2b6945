#!/usr/bin/env python3
"""Fails when an include points up the floors of the program.

Usage: check_includes.py [ROOT]    (ROOT defaults to the repository holding this script)

The floors, bottom to top, by folder:
  platform/   database, values, controls, report engine
  services/   shared state, login, settings, the working-window base, lookups, dialogs
  kit/        the window kit the areas share
  areas       masterdata/ attendance/ leave/ cancellations/ overtime/ reports/
  app/        the application: main window, start-up, window factory
A file may include files of its own floor and of the floors below. A file of one area includes a
file of another area only where it uses that area's rule, and only the files AREA_USES names.
Files that compute without widgets -- platform/data/, platform/values/, platform/report/model/ and
every engine/ folder -- include only such files: they are built without the Gui and Widgets
libraries.

Every include is found as the compiler finds it, since the repository root is on every include
path: one in quotes first beside the including file, then from the root; one in angle brackets from
the root. So "../../services/Module1.h" and <services/Module1.h> are checked like
"services/Module1.h". Includes inside comments are not includes.
"""
import os
import re
import sys

FLOORS = ['platform', 'services', 'kit', 'area', 'app']
AREAS = ['masterdata', 'attendance', 'leave', 'cancellations', 'overtime', 'reports']
# Which file of an area may include which file of another area, and why.
AREA_USES = {
    ('overtime/Form6.cpp', 'attendance/engine/OvertimeFromPunches.h'):
        'the overtime entry counts the hours between its times as the punch import counts them',
}
WIDGET_FREE_PLATFORM = ('platform/data/', 'platform/values/', 'platform/report/model/')
QT_WIDGET_MODULES = ('QtGui/', 'QtWidgets/', 'QtPrintSupport/')

# A directive, from its '#' at the start of a line: the bracket and the name between.
DIRECTIVE = re.compile(r'#[ \t]*include[ \t]*([<"])([^>"\n]*)[>"]')
RAW_PREFIXES = ('R', 'u8R', 'uR', 'UR', 'LR')


def floor_of(path):
    """(floor, area or None) of a repository path, or None when it is outside the program."""
    top = path.split('/', 1)[0]
    if top in AREAS:
        return 'area', top
    if top in FLOORS:
        return top, None
    return None


def widget_free(path):
    return path.startswith(WIDGET_FREE_PLATFORM) or '/engine/' in path


def word_before(text, i):
    """The identifier or number that ends just before position i."""
    start = i
    while start > 0 and (text[start - 1].isalnum() or text[start - 1] in "_.'"):
        start -= 1
    return text[start:i]


def end_of_quoted(text, i, quote):
    """Position after the literal opened at i: its closing quote, or the end of its line."""
    i += 1
    while i < len(text):
        c = text[i]
        if c == '\\':
            i += 2
            continue
        if c == quote:
            return i + 1
        if c == '\n':
            return i
        i += 1
    return i


def end_of_raw(text, i):
    """Position after the raw string literal whose opening quote is at i."""
    opening = text.find('(', i + 1)
    if opening < 0:
        return len(text)
    closing = text.find(')' + text[i + 1:opening] + '"', opening)
    return len(text) if closing < 0 else closing + opening - i + 1


def includes_of(text):
    """(line, bracket, name) of each #include directive, passing over comments and literals."""
    found = []
    i, n = 0, len(text)
    line_start = True  # nothing but blanks and comments since the line began
    while i < n:
        c = text[i]
        if text.startswith('//', i):
            while i < n and text[i] != '\n':
                i += 2 if text.startswith('\\\n', i) else 1  # a backslash carries the comment on
        elif text.startswith('/*', i):
            closing = text.find('*/', i + 2)
            i = n if closing < 0 else closing + 2
        elif c == '\n':
            line_start = True
            i += 1
        elif c in ' \t\r\f\v' or text.startswith('\\\n', i):
            i += 2 if c == '\\' else 1
        elif c == '#' and line_start:
            directive = DIRECTIVE.match(text, i)
            if directive:
                found.append((text.count('\n', 0, i) + 1, directive.group(1), directive.group(2)))
                i = directive.end()
            else:
                i += 1
            line_start = False
        elif c == '"':
            i = end_of_raw(text, i) if word_before(text, i) in RAW_PREFIXES else end_of_quoted(text, i, '"')
            line_start = False
        elif c == "'":
            number = word_before(text, i)
            if number[:1].isdigit() or (number[:1] == '.' and number[1:2].isdigit()):
                i += 1  # a digit separator
            else:
                i = end_of_quoted(text, i, "'")
            line_start = False
        else:
            i += 1
            line_start = False
    return found


def resolve(root, path, bracket, name):
    """The repository path of the file the compiler reads for this include, or None when it reads
    none of the tree's (a library's header, a generated file, a missing one)."""
    places = [os.path.join(os.path.dirname(path), name)] if bracket == '"' else []
    places.append(name)
    for place in places:
        full = os.path.normpath(os.path.join(root, place))
        if os.path.isfile(full):
            inside = os.path.relpath(full, root).replace(os.sep, '/')
            return None if inside.startswith('../') else inside
    return None


def problems_of(root):
    problems = []
    for top in FLOORS + AREAS:
        for dirpath, _, filenames in os.walk(os.path.join(root, top)):
            for name in sorted(filenames):
                if not name.endswith(('.h', '.cpp')):
                    continue
                path = os.path.relpath(os.path.join(dirpath, name), root).replace(os.sep, '/')
                with open(os.path.join(root, path), encoding='utf-8') as f:
                    text = f.read()
                problems += problems_of_file(root, path, text)
    return problems


def problems_of_file(root, path, text):
    problems = []
    floor, area = floor_of(path)
    for line, bracket, name in includes_of(text):
        where = f'{path}:{line}'
        target = resolve(root, path, bracket, name)
        if target is None:
            if widget_free(path) and name.startswith(QT_WIDGET_MODULES):
                problems.append(f'{where}: includes {name}, a widget library, in a file built without widgets')
            continue
        target_place = floor_of(target)
        if target_place is None:
            continue
        target_floor, target_area = target_place
        if FLOORS.index(target_floor) > FLOORS.index(floor):
            problems.append(f'{where}: includes {target} of the higher floor {target_floor}/')
        elif area and target_area and area != target_area and (path, target) not in AREA_USES:
            problems.append(f'{where}: area {area} includes {target} of area {target_area}, not an allowed use')
        if widget_free(path) and not widget_free(target):
            problems.append(f'{where}: a file built without widgets includes {target}, which is not')
    return problems


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    problems = problems_of(root)
    for problem in problems:
        print(problem)
    if problems:
        print(f'{len(problems)} include(s) against the floors')
        return 1
    print('includes follow the floors')
    return 0


if __name__ == '__main__':
    sys.exit(main())
