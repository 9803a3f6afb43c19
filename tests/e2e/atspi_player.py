"""Plays Zarimbo through AT-SPI alone, as a screen reader's user does.

It finds the game on the accessibility bus, tells the card places apart by
their role, names and places on the screen, deals through the menu, presses
a free king and a pair and sees them go, turns the stock and reads the card
turned up, listens to the count label being rewritten, reads the rules box
and closes it with its OK button, and leaves by File > Exit. Not one pointer
or key event is sent. Prints "FAIL: ..." and exits 1 when something is not
as a player must find it.
"""

import sys
import time

import pyatspi
from card_names import VALUE_OF
from gi.repository import Gio, GLib

# Seconds for any one thing to happen: long enough for a slow, busy machine,
# short enough that a game that does not answer fails the test.
WAIT = 20
DEALS = 100

EMPTY = "Empty card place"
PYRAMID = 28
BOTTOM_ROW = range(21, 28)


def fail(message):
    """Ends the run as a failure that says what was wrong."""
    print(f"FAIL: {message}", flush=True)
    sys.exit(1)


def note(message):
    """Says what the run is doing, for the test's log."""
    print(f"--- {message}", flush=True)


def pump():
    """Hands the events that came in to their listeners."""
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def wait_for(what, check):
    """The first true answer of check(), asked again as events come in; a
    failure when none comes in time."""
    deadline = time.monotonic() + WAIT
    while True:
        pump()
        result = check()
        if result:
            return result
        if time.monotonic() > deadline:
            fail(f"{what}: not within {WAIT} s")
        time.sleep(0.05)


def states(accessible):
    """The states AT-SPI reports of the accessible, as a set."""
    return set(accessible.getState().getStates())


def showing(accessible):
    """Whether the accessible is in sight, as a screen reader is told."""
    return pyatspi.STATE_SHOWING in states(accessible)


def press_action(accessible):
    """The index of the accessible's press action."""
    action = accessible.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        fail(f"'{accessible.name}' has no press action, only {names}")
    return names.index("Press")


def press(accessible):
    """Presses the accessible as a screen reader does, through its action."""
    accessible.queryAction().doAction(press_action(accessible))


def accessibility_bus():
    """A connection of its own to the accessibility bus, whose address the
    session bus gives out."""
    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    reply = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                              GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, -1, None)
    flags = Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION
    return Gio.DBusConnection.new_for_address_sync(reply.unpack()[0], flags, None, None)


def press_without_waiting(accessible, bus):
    """Presses without waiting for the game's answer. The game answers once
    the command has run, and a command that opens a modal box runs until
    the box is closed: waiting would wait for ever."""
    bus.call(accessible.app.bus_name, accessible.path, "org.a11y.atspi.Action", "DoAction",
             GLib.Variant("(i)", (press_action(accessible),)), None, Gio.DBusCallFlags.NONE, -1, None, None)


def corner(accessible):
    """The top and left edges of the accessible on the screen."""
    extents = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return extents.y, extents.x


def descendants(root, role, name=None):
    """Everything under root of the role, and of the name if one is given."""
    return pyatspi.findAllDescendants(root, lambda a: a.getRole() == role and (name is None or a.name == name))


def the_one(root, role, name):
    """The one accessible under root of the role and name; a failure when
    there is none or more than one."""
    found = descendants(root, role, name)
    if len(found) != 1:
        fail(f"{len(found)} {pyatspi.Role(role).value_nick}s named '{name}', not one")
    return found[0]


class Table:
    """The game's window as AT-SPI shows it, with the card places by slot."""

    def __init__(self, application):
        self.application = application
        frame = the_one(application, pyatspi.ROLE_FRAME, "Zarimbo")
        buttons = descendants(frame, pyatspi.ROLE_PUSH_BUTTON)
        self.deck = the_one(frame, pyatspi.ROLE_PUSH_BUTTON, "Deck")
        # The stock place stands in the deck's row; the pyramid's slots run
        # row by row from the apex, left to right.
        top = corner(self.deck)[0]
        beside = [b for b in buttons if b is not self.deck and corner(b)[0] == top]
        if len(beside) != 1:
            fail(f"{len(beside)} card places beside the deck, not one: the stock place")
        self.stock = beside[0]
        self.slots = sorted((b for b in buttons if corner(b)[0] != top), key=corner)
        if len(self.slots) != PYRAMID:
            fail(f"{len(self.slots)} card places in the pyramid, not {PYRAMID}")
        self.places = self.slots + [self.stock]
        self.label = the_one(frame, pyatspi.ROLE_LABEL, "Cards Left")
        self.menu = {name: the_one(frame, pyatspi.ROLE_MENU_ITEM, name) for name in ("New Game", "Rules", "Exit")}

    def names(self):
        """What the pyramid's places are called, slot by slot."""
        return [slot.name for slot in self.slots]


def heard_label(table, heard):
    """Writes down what the count label says each time its name changes."""
    def listener(event):
        if event.source.getRole() == pyatspi.ROLE_LABEL:
            heard.append(event.source.name)
    pyatspi.Registry.registerEventListener(listener, "object:property-change:accessible-name")


def check_as_opened(table):
    """Checks the table as the window opens, before anything is dealt."""
    note("the table as it opens: empty places, a deck that cannot be pressed yet")
    for place in table.places:
        if place.name != EMPTY:
            fail(f"a place named '{place.name}' before the first deal")
        missing = {pyatspi.STATE_FOCUSABLE, pyatspi.STATE_ENABLED, pyatspi.STATE_SENSITIVE,
                   pyatspi.STATE_SHOWING} - states(place)
        if missing:
            fail(f"a card place lacks the states {sorted(s.value_nick for s in missing)}")
    if pyatspi.STATE_SENSITIVE in states(table.deck):
        fail("the deck can be pressed before the first deal")
    # The window manager gave the window the focus; the first place that
    # takes it, the stock place, has it.
    wait_for("the stock place focused", lambda: pyatspi.STATE_FOCUSED in states(table.stock))
    others = [p for p in table.places + [table.deck] if p is not table.stock and pyatspi.STATE_FOCUSED in states(p)]
    if others:
        fail(f"{len(others)} other places focused as well")


def deal(table):
    """Deals by File > New Game and gives the names of the pyramid's cards."""
    before = table.names()
    press(table.menu["New Game"])

    def dealt():
        names = table.names()
        return names != before and all(name in VALUE_OF for name in names)
    wait_for("28 card names in the pyramid after New Game", dealt)
    names = table.names()
    if len(set(names)) != PYRAMID:
        fail(f"the pyramid names only {len(set(names))} different cards: {names}")
    if table.stock.name != EMPTY:
        fail(f"the stock place is named '{table.stock.name}' after a deal")
    return names


def plays_in_bottom_row(names):
    """A king's slot and a pair's two slots in the bottom row, or None."""
    values = {slot: VALUE_OF[names[slot]] for slot in BOTTOM_ROW}
    kings = [s for s in BOTTOM_ROW if values[s] == 0]
    pairs = [(a, b) for a in BOTTOM_ROW for b in BOTTOM_ROW if a < b and values[a] and values[a] + values[b] == 13]
    return (kings[0], pairs[0]) if kings and pairs else None


def expect_label(table, heard, caption):
    """Waits for the count label to read the caption and to have said so."""
    wait_for(f"the label reading '{caption}'", lambda: table.label.name == caption)
    wait_for(f"the label's rewrite to '{caption}' announced", lambda: caption in heard)


def expect_gone(table, slot):
    """Waits for the card in the slot to leave the table."""
    wait_for(f"slot {slot} ('{table.slots[slot].name}') out of sight", lambda: not showing(table.slots[slot]))
    if pyatspi.STATE_SENSITIVE in states(table.slots[slot]):
        fail(f"the removed card in slot {slot} can still be pressed")


def read_rules(table):
    """Opens the rules by Help > Rules, reads them and closes the box."""
    note("the rules box is read with its text and closed with its OK button")
    bus = accessibility_bus()
    press_without_waiting(table.menu["Rules"], bus)
    box = wait_for("the rules box", lambda: [w for w in table.application
                                              if w is not None and w.name == "Zarimbo Rules" and showing(w)])[0]
    # An alert: the kind of dialog that a screen reader reads out whole as it
    # opens.
    if box.getRole() != pyatspi.ROLE_ALERT:
        fail(f"the rules box is a {box.getRoleName()}, not an alert")
    texts = [label.name for label in descendants(box, pyatspi.ROLE_LABEL)]
    if not any(text.startswith("The rules are simple, Click two cards,") and text.count("\n") == 9 for text in texts):
        fail(f"the rules box reads {texts}")
    press(the_one(box, pyatspi.ROLE_PUSH_BUTTON, "OK"))
    wait_for("the rules box closed", lambda: not any(w is not None and w.name == "Zarimbo Rules" and showing(w)
                                                      for w in table.application))


def main():
    """Plays the game through, check by check."""
    def game():
        return [a for a in pyatspi.Registry.getDesktop(0) if a is not None and a.name == "Zarimbo"]
    table = Table(wait_for("the game on the accessibility bus", game)[0])
    heard = []
    heard_label(table, heard)
    check_as_opened(table)

    note("dealing until the bottom row holds a king and a pair")
    for deals in range(1, DEALS + 1):
        names = deal(table)
        plays = plays_in_bottom_row(names)
        if plays:
            break
    else:
        fail(f"{DEALS} deals without a king and a pair in the bottom row")
    king, (pair_a, pair_b) = plays
    note(f"deal {deals}: king in slot {king}, pair in slots {pair_a} and {pair_b}")
    if pyatspi.STATE_SENSITIVE not in states(table.deck):
        fail("the deck cannot be pressed after New Game")

    note("a king goes alone")
    press(table.slots[king])
    expect_gone(table, king)
    expect_label(table, heard, "Cards left 27")

    note("a pair goes together")
    press(table.slots[pair_a])
    press(table.slots[pair_b])
    expect_gone(table, pair_a)
    expect_gone(table, pair_b)
    expect_label(table, heard, "Cards left 25")

    note("the deck turns up a stock card")
    press(table.deck)
    turned = wait_for("a card on the stock place", lambda: table.stock.name if table.stock.name in VALUE_OF else None)
    if turned in names:
        fail(f"the stock shows the {turned}, which is in the pyramid")
    note(f"the stock shows the {turned}")

    read_rules(table)
    if [table.slots[s].name for s in (king, pair_a, pair_b)] != [names[s] for s in (king, pair_a, pair_b)]:
        fail("the removed cards lost their names")

    note("File > Exit ends the game")
    press(table.menu["Exit"])


if __name__ == "__main__":
    main()
