"""Reads a running program's windows through the AT-SPI bus, as a screen reader does.

Started by the screen-reader test with the program's process id. Each line it reads on stdin
is a request: "tree" prints every object of the program's active window that the keyboard can
reach, "focus" the object that has the focus; one object a line, as ROLE<TAB>NAME<TAB>STATES
(the states comma-separated), then a line "end". "quit" ends it.
"""
import sys

import pyatspi

WATCHED = (pyatspi.STATE_FOCUSABLE, pyatspi.STATE_FOCUSED, pyatspi.STATE_CHECKABLE,
           pyatspi.STATE_CHECKED, pyatspi.STATE_ENABLED, pyatspi.STATE_SHOWING)


def application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        try:
            if app is not None and app.get_process_id() == pid:
                return app
        except Exception:  # an application that went away meanwhile
            continue
    return None


def walk(node, depth=0):
    if node is None or depth > 40:
        return
    yield node
    # A combo box's items are read as its value, not as controls of their own.
    if node.getRole() == pyatspi.ROLE_COMBO_BOX:
        return
    for i in range(node.childCount):
        yield from walk(node.getChildAtIndex(i), depth + 1)


def line(node):
    states = node.getState()
    names = [pyatspi.stateToString(s) for s in WATCHED if states.contains(s)]
    name = (node.name or "").replace("\t", "\\t").replace("\n", "\\n")
    return "%s\t%s\t%s" % (node.getRoleName(), name, ",".join(names))


def window(app):
    for i in range(app.childCount):
        w = app.getChildAtIndex(i)
        if w is not None and w.getState().contains(pyatspi.STATE_ACTIVE):
            return w
    return app.getChildAtIndex(0) if app.childCount else None


def main():
    pid = int(sys.argv[1])
    app = application(pid)
    print("ready" if app is not None else "no application %d on the bus" % pid, flush=True)
    if app is None:
        return 1
    # The window's objects that the keyboard can reach, read once a "tree" request: the focus
    # is looked for among them only (every call is a round trip on the bus).
    reachable = []
    for request in sys.stdin:
        request = request.strip()
        if request == "quit":
            break
        if request == "tree" or not reachable:
            reachable = [n for n in walk(window(app))
                         if n.getState().contains(pyatspi.STATE_FOCUSABLE)]
        for node in reachable:
            states = node.getState()
            if not states.contains(pyatspi.STATE_SHOWING):
                continue
            if request == "tree" or states.contains(pyatspi.STATE_FOCUSED):
                print(line(node))
        print("end", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
