#!/usr/bin/env python3
"""The program's windows as a screen reader reads them, over the real AT-SPI
bridge: run inside a private D-Bus session (dbus-run-session), it starts the
windows (accessible_windows, on an Xvfb of its own), reads their tree with
pyatspi and checks a table of windows and what each must say; presses 起卦
through its accessible action and hears the cast figure's lines come.

Usage: dbus-run-session -- python3 accessibility_tree_test.py ACCESSIBLE_WINDOWS
"""
import re
import subprocess
import sys
import time

import pyatspi

# Window title pattern -> (role, name) pairs that must be in its tree. A list's
# name on Linux is its current item; what it is for is its description, which
# the name here may match instead.
WINDOWS = [
    (r"^ Orlenta$", [("text", "查卦"), ("list", "查得的卦"), ("push button", "确定"),
                     ("push button", "起卦"), ("push button", "记录")]),
    (r"本卦", [("panel", "卦象"), ("image", "初九 阳爻"), ("image", "上六 阴爻"),
               ("text", "初九 爻辞"), ("text", "卦辞"), ("label", "上卦"), ("push button", "经传")]),
    (r"^起卦$", [("panel", "卦象"), ("radio button", "三枚硬币"), ("text", "所问"),
                 ("push button", "掷硬币")]),
    (r"^记录$", [("text", "筛选记录"), ("table", "起卦记录"), ("push button", "打开")]),
    (r"经传|經傳", [("combo box", "卦与篇"), ("combo box", "所附之注"), ("push button", "打印或导出")]),
]

LINE = re.compile(r"^(初|上)?[九六][二三四五]?(初|上)? (阳爻|阴爻|老阳 动|老阴 动)$")


def walk(node):
    yield node
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            yield from walk(child)


def find(root, role, name):
    for node in walk(root):
        if node.getRoleName() == role and name in (node.name, node.description):
            return node
    return None


def wait_for(what, seconds=60):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = what()
        if found:
            return found
        time.sleep(0.2)
    return None


def application_of(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def windows_of(app):
    return {app.getChildAtIndex(i).name: app.getChildAtIndex(i) for i in range(app.childCount)}


def check(failures, condition, message):
    if not condition:
        failures.append(message)


def main():
    program = subprocess.Popen([sys.argv[1]], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
    failures = []
    try:
        if program.stdout.readline().strip() != "ready":
            print("the windows did not start", file=sys.stderr)
            return 1
        app = wait_for(lambda: application_of(program.pid))
        if app is None:
            print("the program is not on the accessibility bus", file=sys.stderr)
            return 1
        windows = windows_of(app)

        for title, expected in WINDOWS:
            matching = [w for name, w in windows.items() if re.search(title, name)]
            check(failures, matching, f"no window titled {title!r} in {sorted(windows)}")
            for window in matching:
                for role, name in expected:
                    if find(window, role, name) is None:
                        roles = [n.getRoleName() for n in walk(window) if name in (n.name, n.description)]
                        failures.append(f"{window.name!r}: no {role} named {name!r} (found as {roles})")

        # No node that takes the focus is nameless, in any window.
        for window in windows.values():
            for node in walk(window):
                states = node.getState()
                if states.contains(pyatspi.STATE_FOCUSABLE) and states.contains(pyatspi.STATE_SHOWING):
                    check(failures, node.name.strip(),
                          f"{window.name!r}: a nameless focusable {node.getRoleName()}")

        # The 本卦 window's six lines, bottom first.
        ben = next(w for name, w in windows.items() if "本卦" in name)
        figure = find(ben, "panel", "卦象")
        lines = [figure.getChildAtIndex(i).name for i in range(figure.childCount)] if figure else []
        check(failures, lines == ["初九 阳爻", "六二 阴爻", "九三 阳爻", "六四 阴爻", "九五 阳爻", "上六 阴爻"],
              f"本卦 lines: {lines}")

        # 起卦 pressed through its action; the cast figure grows a line per toss.
        main_window = next(w for name, w in windows.items() if re.search(WINDOWS[0][0], name))
        cast = find(main_window, "push button", "起卦")
        cast.queryAction().doAction(0)
        casting = next(w for name, w in windows_of(app).items() if name == "起卦")
        toss = find(casting, "push button", "掷硬币")
        figure = find(casting, "panel", "卦象")
        if toss is None or figure is None:
            failures.append("no 掷硬币 button or 卦象 figure")
        else:
            before = figure.childCount
            toss.queryAction().doAction(0)
            grown = wait_for(lambda: figure.childCount == before + 1)
            check(failures, grown, f"the figure has {figure.childCount} lines after a toss, not {before + 1}")
            names = [figure.getChildAtIndex(i).name for i in range(figure.childCount)]
            check(failures, all(LINE.match(n) for n in names), f"cast lines: {names}")
            if names:
                check(failures, names[0].startswith("初"), f"the first line is not the bottom one: {names}")
    finally:
        program.stdin.close()
        try:
            program.wait(timeout=30)
        except subprocess.TimeoutExpired:
            program.kill()

    for failure in failures:
        print("FAIL:", failure, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
