#!/usr/bin/env python3
"""Fails when an include points up the floors of the program.

Usage: check_includes.py [ROOT]    (ROOT defaults to the repository holding this script)

The floors, bottom to top, by folder:
  platform/   database, values, controls, report engine
  services/   shared state, login, settings, the working-window base, lookups, dialogs
  kit/        the window kit the areas share
  areas       masterdata/ attendance/ leave/ cancellations/ overtime/ reports/
  app/        the application: main window, start-up, window factory
A file may include files of its own floor and of the floors below. An area includes another area
only where it uses that area's rule (AREA_USES below). Files that compute without widgets --
platform/data/, platform/values/, platform/report/model/ and every engine/ folder -- include only
such files: they are built without the Gui and Widgets libraries.
"""
import os
import re
import sys

FLOORS = ['platform', 'services', 'kit', 'area', 'app']
AREAS = ['masterdata', 'attendance', 'leave', 'cancellations', 'overtime', 'reports']
# Which area may include which other area's files, and why.
AREA_USES = {
    ('overtime', 'attendance'): 'the overtime hours of a day computed from its punches',
}
WIDGET_FREE_PLATFORM = ('platform/data/', 'platform/values/', 'platform/report/model/')
QT_WIDGET_MODULES = ('QtGui/', 'QtWidgets/', 'QtPrintSupport/')

INCLUDE = re.compile(r'^\s*#\s*include\s+([<"])([^>"]+)[>"]', re.MULTILINE)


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
    for bracket, target in INCLUDE.findall(text):
        if bracket == '<':
            if widget_free(path) and target.startswith(QT_WIDGET_MODULES):
                problems.append(f'{path}: includes <{target}>, a widget library, in a file built without widgets')
            continue
        if not os.path.exists(os.path.join(root, target)):
            continue  # a file beside it or a generated one
        target_place = floor_of(target)
        if target_place is None:
            continue
        target_floor, target_area = target_place
        if FLOORS.index(target_floor) > FLOORS.index(floor):
            problems.append(f'{path}: includes {target} of the higher floor {target_floor}/')
        elif area and target_area and area != target_area and (area, target_area) not in AREA_USES:
            problems.append(f'{path}: area {area} includes {target} of area {target_area}, not an allowed use')
        if widget_free(path) and not widget_free(target):
            problems.append(f'{path}: a file built without widgets includes {target}, which is not')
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
