#!/usr/bin/env python3
"""Walks the Packs page of a running Tintwall through the accessibility bus, as a screen reader
does, and presses Next through the accessible action interface.

Usage: packs_page_atspi.py PID   (the program's process id; its window must be showing)
Exit status 0 when every check holds; the failures are printed otherwise.
"""
import sys
import time

try:
    import pyatspi
    from gi.repository import GLib
except ImportError as error:
    print(f"python3-pyatspi is not installed: {error}", file=sys.stderr)
    sys.exit(3)

PATIENCE = 15.0  # seconds for the window to appear and for the preview to follow Next

# The Packs page's controls with the first picture of a pack shown: role, name, whether it is
# enabled (Back is not, at the first picture), whether it takes the focus, and the description a
# screen reader reads where the caption does not say it all.
EXPECTED = [
    (pyatspi.ROLE_PAGE_TAB_LIST, "Packs", True, True, None),
    (pyatspi.ROLE_LIST, "Installed packs", True, True, "Select a pack to preview its pictures"),
    (pyatspi.ROLE_PUSH_BUTTON, "< Back", False, True, "Shows the pack's previous picture."),
    (pyatspi.ROLE_PUSH_BUTTON, "Next >", True, True, "Shows the pack's next picture."),
    (pyatspi.ROLE_PUSH_BUTTON, "Refresh!", True, True, "Composes the shown picture"),
    (pyatspi.ROLE_LABEL, "Status", True, False, None),
    (pyatspi.ROLE_LABEL, "Picture number", True, False, None),
    (pyatspi.ROLE_PAGE_TAB, "Packs", True, True, None),
    (pyatspi.ROLE_PAGE_TAB, "Options", True, True, None),
    (pyatspi.ROLE_PAGE_TAB, "About", True, True, None),
]

failures = []


def check(condition, text):
    if not condition:
        failures.append(text)
    return condition


def settle(root):
    """Lets the library take the program's change events, and forgets what it cached."""
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass
    root.clearCache()


def walk(node):
    yield node
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            yield from walk(child)


def find_program(pid):
    deadline = time.monotonic() + PATIENCE
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            application = desktop.getChildAtIndex(index)
            if application is None or application.get_process_id() != pid:
                continue
            # The window is a plain top-level widget: the application's showing child.
            for window in application:
                if window is not None and window.getState().contains(pyatspi.STATE_SHOWING):
                    return window
        time.sleep(0.2)
    return None


def showing(frame):
    nodes = []
    for node in walk(frame):
        if node.getState().contains(pyatspi.STATE_SHOWING):
            nodes.append(node)
    return nodes


def find(nodes, role, name):
    return [n for n in nodes if n.getRole() == role and n.name == name]


def check_controls(nodes):
    for role, name, enabled, focusable, description in EXPECTED:
        found = find(nodes, role, name)
        role_name = pyatspi.Accessible.getRoleName(found[0]) if found else str(role)
        if not check(len(found) == 1, f"{len(found)} showing controls with role {role} named "
                                      f"'{name}', not one"):
            continue
        states = found[0].getState()
        check(states.contains(pyatspi.STATE_ENABLED) == enabled,
              f"'{name}' ({role_name}) is {'not ' if enabled else ''}enabled")
        if focusable:
            check(states.contains(pyatspi.STATE_FOCUSABLE), f"'{name}' cannot take the focus")
        if description:
            check(description in found[0].description,
                  f"'{name}' is described as '{found[0].description}'")
    # Every control a user can reach has a name a screen reader can say.
    for node in nodes:
        if node.getState().contains(pyatspi.STATE_FOCUSABLE):
            check(node.name.strip() != "",
                  f"a focusable {node.getRoleName()} has no name (parent "
                  f"'{node.parent.name if node.parent else ''}')")
    # The current tab is the selected one (or the focused one, as some toolkits say it).
    for name, current in (("Packs", True), ("Options", False), ("About", False)):
        for tab in find(nodes, pyatspi.ROLE_PAGE_TAB, name):
            states = tab.getState()
            marked = states.contains(pyatspi.STATE_SELECTED) or states.contains(pyatspi.STATE_FOCUSED)
            check(marked == current, f"the {name} tab is {'not ' if current else ''}the current one")
    check(find(nodes, pyatspi.ROLE_PROGRESS_BAR, "Progress") == [],
          "the progress bar shows while nothing runs")


def pack_items(nodes):
    lists = find(nodes, pyatspi.ROLE_LIST, "Installed packs")
    if not lists:
        return None, []
    items = [lists[0].getChildAtIndex(i) for i in range(lists[0].childCount)]
    return lists[0], [item for item in items if item is not None]


def preview(frame):
    """The picture's label: the one label beside the status without a fixed name."""
    settle(frame)
    nodes = showing(frame)
    status = find(nodes, pyatspi.ROLE_LABEL, "Status")
    if not status:
        return []
    return [n for n in nodes if n.parent == status[0].parent and
            n.getRole() in (pyatspi.ROLE_LABEL, pyatspi.ROLE_IMAGE) and
            n.name not in ("Status", "Picture number")]


def press(control):
    """Runs the control's first action (Press for a button, Toggle for a list item)."""
    return control.queryAction().doAction(0)


def main():
    frame = find_program(int(sys.argv[1]))
    if frame is None:
        print("the program's window did not appear on the accessibility bus", file=sys.stderr)
        return 1
    packs, items = pack_items(showing(frame))
    check(len(items) >= 2, f"the pack list holds {len(items)} items")
    for item in items:
        check(item.getRole() == pyatspi.ROLE_LIST_ITEM and item.name.strip() != "",
              f"a pack list item ({item.getRoleName()}) has no name")
    if packs is not None and items:
        # Select the first pack through the selection interface, as a screen reader user does.
        # Select the first pack through its Toggle action, as a screen reader user does.
        if not items[0].getState().contains(pyatspi.STATE_SELECTED):
            check(press(items[0]), "the first pack's Toggle action was refused")
    time.sleep(0.3)
    pictures = preview(frame)
    check_controls(showing(frame))
    before = pictures[0].name if len(pictures) == 1 else ""
    check(len(pictures) == 1, f"{len(pictures)} picture labels beside the status, not one")
    check(before.strip() not in ("", "Get more packs!"),
          f"the preview is named '{before}', not after the selected pack's picture")
    nexts = find(showing(frame), pyatspi.ROLE_PUSH_BUTTON, "Next >")
    if not nexts or not pictures:
        print("\n".join(failures), file=sys.stderr)
        return 1
    check(press(nexts[0]), "Next's Press action was refused")
    deadline = time.monotonic() + PATIENCE
    after = before
    while after == before and time.monotonic() < deadline:
        time.sleep(0.2)
        pictures = preview(frame)
        after = pictures[0].name if pictures else ""
    check(after.strip() not in ("", before), f"the preview is still named '{before}' after Next")
    backs = find(showing(frame), pyatspi.ROLE_PUSH_BUTTON, "< Back")
    check(len(backs) == 1 and backs[0].getState().contains(pyatspi.STATE_ENABLED),
          "Back is not enabled at the second picture")
    print(f"pressed Next: the preview went from '{before}' to '{after}'")
    if failures:
        print("\n".join(failures), file=sys.stderr)
        return 1
    return 0


sys.exit(main())
