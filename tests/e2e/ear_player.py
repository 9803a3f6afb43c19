"""Plays whole games of Zarimbo by ear, as a blind player does.

The player hears only what the screen reader said, the lines of the speech
server's file, and plays with the keys that reach across the table: F3 and
Shift+F3 to the next and the previous free pyramid card, Home to the stock
place, Page Down to turn the stock, Space to press the place with the
focus, Escape to let go of the card chosen, and Ctrl+N to deal. From what it
heard it keeps its own picture of the table: which pyramid cards are gone
and which are free, the names it heard, the stock card and where the focus
stands. It takes a king or a pair when it knows of one, goes to a free card
it has not heard yet when it does not, and turns the stock when it knows
every free card; a game ends when the pyramid is cleared, or when the stock
has come round to a card heard since the last removal with nothing to take.

Before each key the player works out from its picture what Orca must say
after it, with the names it has not heard yet left open, and fails when
Orca says anything else as a notification, or does not say it in time.
After each change to the table a referee reads the table off the screen,
which the player never does, and holds the player's picture against it.

It prints, for each game, the keys pressed, the removals and the presses
each removal took, and the median of those over all games; prints
"FAIL: ..." and exits 1 when something is not as it must be, and when the
median is above the bound given.
"""

import argparse
import collections
import copy
import re
import statistics
import subprocess
import sys
import time

from card_names import RANKS, SUITS, VALUE_OF, card_name

PYRAMID = 28
ROWS = 7
STOCK_CARDS = 52 - PYRAMID
PAIR_SUM = 13
# The places off the pyramid that the focus stands on.
STOCK = "stock"
DECK = "deck"
EMPTY = "Empty card place"

# The keys, as xdotool names them.
NEXT_FREE = "F3"
PREVIOUS_FREE = "shift+F3"
TO_STOCK = "Home"
TURN = "Page_Down"
PRESS = "space"
DROP = "Escape"
DEAL = "ctrl+n"
DIRECTION = {NEXT_FREE: 1, PREVIOUS_FREE: -1}
# What the games of a run come to, each kind at least once: the deals are
# the game's own, at random, and four games have each of them.
EVERY_KIND = [
    f"{NEXT_FREE} to a free card",
    f"{PREVIOUS_FREE} to a free card",
    "Home to the stock place",
    "Page Down turning the stock",
    "Space choosing a card",
    "Space removing a king",
    "Space removing a pair",
    "a removal freeing cards",
    "a removal of the stock card",
    "the focus passing on from a removed card",
    "Escape letting go of a card",
    "Escape with no card chosen",
    "Ctrl+N dealing",
]

CARD = f"(?:{'|'.join(RANKS)}) of (?:{'|'.join(SUITS)})"
# What ends one sentence of a result and starts the next.
SENTENCE = r"\. "
# The most presses a game may take before the player gives up on it.
MOST_PRESSES = 1000
# Seconds for the screen to show what the game has said it did.
SHOW_SECONDS = 10


def fail(message):
    """Ends the run as a failure that says what was wrong."""
    raise Failure(message)


class Failure(Exception):
    """Something was not as a player must find it."""


def row_of(slot):
    """The row, 1..7, of pyramid slot 0..27."""
    row = 1
    while slot >= row * (row + 1) // 2:
        row += 1
    return row


def card_in_row(slot):
    """The place of pyramid slot 0..27 in its row, from 1 at the left."""
    row = row_of(slot)
    return slot - row * (row - 1) // 2 + 1


def covers(slot):
    """The two slots of the row below that lie on a slot; none for the bottom row."""
    row = row_of(slot)
    return () if row == ROWS else (slot + row, slot + row + 1)


def free_in(removed, slot):
    """Whether a slot's card is on the table and free, with the slots given gone."""
    return slot not in removed and all(cover in removed for cover in covers(slot))


def listed(items):
    """Items spoken as a list: "A", "A and B", "A, B and C"."""
    return items[0] if len(items) == 1 else f"{', '.join(items[:-1])} and {items[-1]}"


def said(name, group):
    """A card's name as a pattern: the name when it is known, else any card's, kept as group."""
    return re.escape(name) if name else f"(?P<{group}>{CARD})"


def notification(*sentences):
    """A result as Orca says it, its sentences given as patterns."""
    return f"notification {SENTENCE.join(sentences)}\\."


def readable(pattern):
    """A pattern as a line, any card it leaves open said as <a card>."""
    return re.sub(r"\(\?P<\w+>" + re.escape(CARD) + r"\)", "<a card>", pattern).replace("\\", "")


class Picture:
    """The table as the player heard it."""

    def __init__(self, focus):
        self.removed = set()
        self.names = {}  # pyramid slot: the name heard of its card
        self.stock = None  # the stock card's name, None while the stock place is empty
        self.stock_left = STOCK_CARDS
        self.chosen = None  # the place of the card chosen towards a pair
        self.focus = focus  # a slot, STOCK or DECK
        self.turned = []  # the stock cards heard since the last removal
        self.come_round = False  # whether the stock showed one of them again

    def free_slots(self):
        return [slot for slot in range(PYRAMID) if free_in(self.removed, slot)]

    def name(self, place):
        return self.stock if place == STOCK else self.names.get(place)

    def cards_left(self):
        return PYRAMID - len(self.removed)

    def next_free(self, place, direction):
        """Where F3 (direction 1) or Shift+F3 (-1) takes the focus: from a
        place off the pyramid the search starts at the apex, or at the last
        card going back."""
        start = place if isinstance(place, int) else -1 if direction > 0 else PYRAMID
        for step in range(1, PYRAMID + 1):
            slot = (start + direction * step) % PYRAMID
            if free_in(self.removed, slot):
                return slot
        return place

    def keys_between(self, start, target):
        """The fewest keys from one place to another: Home to the stock place,
        F3 or Shift+F3 round the free cards to a pyramid card."""
        if target == start:
            return []
        if target == STOCK:
            return [TO_STOCK]
        ways = []
        for key, direction in DIRECTION.items():
            place, keys = start, []
            while place != target and len(keys) < PYRAMID:
                place = self.next_free(place, direction)
                keys.append(key)
            if place == target:
                ways.append(keys)
        return min(ways, key=len)

    def keys_for(self, places):
        """The keys that press the places given in turn, from the focus."""
        keys, at = [], self.focus
        for place in places:
            keys += self.keys_between(at, place) + [PRESS]
            at = place
        return keys

    def removals(self):
        """The places to press, in turn, for each removal the player knows of."""
        known = [slot for slot in self.free_slots() if slot in self.names] + ([STOCK] if self.stock else [])
        values = {place: VALUE_OF[self.name(place)] for place in known}
        if self.chosen is not None:
            return [[place] for place in known if values[place] + values[self.chosen] == PAIR_SUM]
        kings = [[place] for place in known if values[place] == 0]
        pairs = [[a, b] for a in known for b in known if values[a] != 0 and values[a] + values[b] == PAIR_SUM]
        return kings + pairs

    def next_key(self):
        """The key to press next, or None when the game is over."""
        if self.cards_left() == 0:
            return None
        plans = [self.keys_for(places) for places in self.removals()]
        if plans:
            return min(plans, key=len)[0]
        unheard = [self.keys_between(self.focus, slot) for slot in self.free_slots() if slot not in self.names]
        if unheard:
            return min(unheard, key=len)[0]
        if self.stock_left == 0 or self.come_round:
            return None
        return TURN

    def freed_by(self, gone):
        """The slots that the slots given leave free, and were not, from the
        apex down: the result names the cards freed in that order, but not
        where they lie."""
        after = self.removed | set(gone)
        return [slot for slot in range(PYRAMID) if free_in(after, slot) and not free_in(self.removed, slot)]

    def after_in_tab_order(self, slot):
        """The place that Tab leads to from a slot."""
        return next((later for later in range(slot + 1, PYRAMID) if later not in self.removed), DECK)


class Ears:
    """What Orca said, line by line, from the speech server's file; each line
    is heard once, after the key it came after."""

    def __init__(self, spoken, seconds):
        self.spoken = spoken
        self.seconds = seconds
        self.heard = len(self.lines())

    def lines(self):
        """The whole lines said so far."""
        with open(self.spoken, encoding="utf-8", errors="replace") as file:
            text = file.read()
        return text[: text.rfind("\n") + 1].splitlines()

    def hear(self, patterns):
        """Waits for lines that match the patterns, in order (other lines may
        come between them, but no notification), and gives the groups they
        matched. The lines heard since the call are in self.said."""
        deadline = time.monotonic() + self.seconds
        groups, matched, self.said = {}, 0, []
        while True:
            fresh = self.lines()[self.heard :]
            self.heard += len(fresh)
            for line in fresh:
                self.said.append(line)
                match = re.fullmatch(patterns[matched], line) if matched < len(patterns) else None
                if match:
                    groups.update({name: value for name, value in match.groupdict().items() if value})
                    matched += 1
                elif line.startswith("notification "):
                    awaited = readable(patterns[matched]) if matched < len(patterns) else "nothing more"
                    fail(f"Orca said {line!r} where it must say {awaited!r}")
            if matched == len(patterns):
                return groups
            if time.monotonic() > deadline:
                awaited = [readable(pattern) for pattern in patterns[matched:]]
                fail(f"Orca did not say {awaited} within {self.seconds} s; it said {self.said}")
            time.sleep(0.1)


class Hands:
    """Types keys into the game's window, each on its own and KEY_GAP_MS apart at least."""

    def __init__(self, window, gap_ms):
        self.window = window
        self.gap = gap_ms / 1000
        self.last = 0.0

    def press(self, key):
        time.sleep(max(0.0, self.last + self.gap - time.monotonic()))
        command = ["xdotool", "windowfocus", "--sync", self.window, "key", "--clearmodifiers", key]
        try:
            subprocess.run(command, check=True, timeout=30)
        except (subprocess.SubprocessError, OSError) as error:
            fail(f"could not type {key} into the game: {error}")
        self.last = time.monotonic()


class Referee:
    """Reads the table off the screen, which the player never does, and holds
    the player's picture against it."""

    def __init__(self, command):
        self.command = command  # prints the faces seen at the 29 places

    def seen(self):
        """The card seen at each pyramid slot and at the stock place, 0 for none."""
        try:
            out = subprocess.run(self.command, check=True, timeout=60, capture_output=True, text=True).stdout
        except (subprocess.SubprocessError, OSError) as error:
            fail(f"could not read the table off the screen: {error}")
        return [int(number) for number in out.split()]

    def check(self, picture):
        """Fails unless the screen shows what the player's picture holds, once it has been drawn."""
        deadline = time.monotonic() + SHOW_SECONDS
        while problems := self.differences(picture, self.seen()):
            if time.monotonic() > deadline:
                fail(f"the player's picture is not the table: {'; '.join(problems)}")
            time.sleep(0.2)

    @staticmethod
    def differences(picture, seen):
        removed = {slot for slot in range(PYRAMID) if seen[slot] == 0}
        free = [slot for slot in range(PYRAMID) if free_in(removed, slot)]
        problems = []
        if removed != picture.removed:
            problems.append(f"slots {sorted(removed)} are gone, the player heard {sorted(picture.removed)}")
        if free != picture.free_slots():
            problems.append(f"free slots {free}, the player heard {picture.free_slots()}")
        for slot, name in sorted(picture.names.items()):
            if slot not in picture.removed and seen[slot] and card_name(seen[slot]) != name:
                problems.append(f"slot {slot} shows {card_name(seen[slot])}, the player heard {name}")
        stock = card_name(seen[PYRAMID]) if seen[PYRAMID] else None
        if stock != picture.stock:
            problems.append(f"the stock place shows {stock}, the player heard {picture.stock}")
        return problems


class Player:
    """Plays games by ear, and counts the presses each removal took."""

    def __init__(self, ears, hands, referee):
        self.ears = ears
        self.hands = hands
        self.referee = referee
        self.picture = Picture(STOCK)  # where the focus starts
        self.heard = collections.Counter()  # how often each kind of result came, over all games
        self.transcript = []  # the game's keys, each with what Orca said after it
        self.presses = 0  # this game's
        self.since_removal = 0
        self.removal_presses = []  # the presses each removal of the game took

    def play_game(self, try_escape):
        """Deals and plays one game to its end; with try_escape, lets go of
        the first card chosen and chooses it again."""
        self.transcript, self.presses, self.since_removal, self.removal_presses = [], 0, 0, []
        self.play(DEAL)
        while (key := self.picture.next_key()) is not None:
            if self.presses >= MOST_PRESSES:
                fail(f"the game did not end within {MOST_PRESSES} presses")
            self.play(key)
            if try_escape and key == PRESS and self.picture.chosen is not None:
                try_escape = False
                self.play(DROP)  # lets go of the card chosen
                self.play(DROP)  # has nothing to let go of

    def play(self, key):
        """Presses a key and hears that Orca says what the picture expects."""
        patterns, then = self.expect(key)
        self.hands.press(key)
        self.presses += 1
        self.since_removal += 1
        try:
            groups = self.ears.hear(patterns)
        finally:
            self.transcript.append((key, self.ears.said))
        then(groups)

    def expect(self, key):
        """What Orca must say after the key, as patterns of lines, and what
        the player learns from it, as a function of the groups they matched."""
        if key in DIRECTION:
            self.heard[f"{key} to a free card"] += 1
            return self.expect_landing(self.picture.next_free(self.picture.focus, DIRECTION[key]))
        if key == TO_STOCK:
            self.heard["Home to the stock place"] += 1
            return self.expect_landing(STOCK)
        if key == TURN:
            return self.expect_turn()
        if key == PRESS:
            return self.expect_press()
        if key == DROP:
            return self.expect_drop()
        return self.expect_deal()

    def expect_landing(self, place, picture=None):
        """What Orca says of the place the focus comes to, on the table as
        picture will hold it."""
        picture = picture or self.picture
        if place == DECK:
            patterns = [r"Deck push button\."]
        elif place == STOCK:
            patterns = [f"{re.escape(picture.stock or EMPTY)} push button\\.", r"Stock place\."]
        else:
            state = "Free" if free_in(picture.removed, place) else "Covered"
            patterns = [
                f"{said(picture.names.get(place), 'landed')} push button\\.",
                f"{state}, row {row_of(place)}, card {card_in_row(place)}\\.",
            ]

        def then(groups):
            self.picture.focus = place
            if "landed" in groups:
                self.picture.names[place] = groups["landed"]

        return patterns, then

    def expect_turn(self):
        picture = self.picture
        if picture.stock_left == 0:
            sentences = ["The stock is empty"]
        else:
            sentences = [f"Stock: (?P<stock>{CARD})"]
        sentences += self.letting_go()
        self.heard["Page Down turning the stock"] += 1

        def then(groups):
            picture.chosen = None
            if "stock" in groups:
                picture.stock = groups["stock"]
                picture.come_round = picture.stock in picture.turned
                picture.turned.append(picture.stock)
            self.referee.check(picture)

        return [notification(*sentences)], then

    def letting_go(self):
        """What is said of the card chosen as it is let go of."""
        chosen = self.picture.chosen
        return [] if chosen is None else [f"{re.escape(self.picture.name(chosen))} no longer chosen"]

    def expect_press(self):
        picture = self.picture
        place, chosen = picture.focus, picture.chosen
        value = VALUE_OF[picture.name(place)]
        if chosen is None and value == 0:
            return self.expect_removal([place])
        if chosen is None:
            self.heard["Space choosing a card"] += 1

            def then(groups):
                picture.chosen = place

            return [notification(f"{re.escape(picture.name(place))} chosen")], then
        if value + VALUE_OF[picture.name(chosen)] == PAIR_SUM:
            return self.expect_removal([chosen, place])
        fail(f"the player pressed {picture.name(place)} with {picture.name(chosen)} chosen")

    def expect_removal(self, places):
        """What a king or a pair that leaves the table says: the cards, the
        count, the cards it frees and the stock card it leaves; then the
        place the focus passes to, if it had the focus."""
        picture = self.picture
        after = copy.deepcopy(picture)
        gone = [place for place in places if place != STOCK]
        freed = picture.freed_by(gone)
        after.removed |= set(gone)
        sentences = [
            f"{' and '.join(re.escape(picture.name(place)) for place in places)} removed",
            f"{after.cards_left()} of {PYRAMID} cards left",
        ]
        self.heard["Space removing a king" if len(places) == 1 else "Space removing a pair"] += 1
        if freed:
            sentences.append(f"Frees {listed([said(picture.names.get(slot), f'freed{slot}') for slot in freed])}")
            self.heard["a removal freeing cards"] += 1
        if STOCK in places:
            sentences.append(f"(?:Stock: (?P<stock>{CARD})|The stock place is empty)")
            self.heard["a removal of the stock card"] += 1
        patterns = [notification(*sentences)]
        land = None
        if picture.focus in gone:
            land = after.after_in_tab_order(picture.focus)
            landing, land_then = self.expect_landing(land, after)
            patterns += landing
            self.heard["the focus passing on from a removed card"] += 1

        def then(groups):
            picture.removed = after.removed
            picture.chosen = None
            picture.names.update({slot: groups[f"freed{slot}"] for slot in freed if f"freed{slot}" in groups})
            if STOCK in places:
                picture.stock_left -= 1
                picture.stock = groups.get("stock")
            if land is not None:
                land_then(groups)
            picture.turned = [picture.stock] if picture.stock else []
            picture.come_round = False
            self.removal_presses.append(self.since_removal)
            self.since_removal = 0
            self.referee.check(picture)

        return patterns, then

    def expect_drop(self):
        picture = self.picture
        sentences = self.letting_go()
        self.heard["Escape letting go of a card" if sentences else "Escape with no card chosen"] += 1

        def then(groups):
            picture.chosen = None

        return ([notification(*sentences)] if sentences else []), then

    def expect_deal(self):
        """New Game says where the focus stands, on the table as dealt."""
        focus = self.picture.focus
        if focus == DECK:
            place = ["Deck"]
        elif focus == STOCK:
            place = [EMPTY, "Stock place"]
        else:
            state = "Free" if row_of(focus) == ROWS else "Covered"
            place = [said(None, "focused"), f"{state}, row {row_of(focus)}, card {card_in_row(focus)}"]
        self.heard["Ctrl+N dealing"] += 1

        def then(groups):
            self.picture = Picture(focus)
            if "focused" in groups:
                self.picture.names[focus] = groups["focused"]
            self.referee.check(self.picture)

        return [notification("New game", f"{PYRAMID} cards", *place)], then

    def transcript_lines(self):
        """The game's keys, one a line, each with what Orca said after it but
        its echo of the key, which it says with a space after."""
        return [
            f"{key} -> {' | '.join(line for line in lines if not line.endswith(' '))}" for key, lines in self.transcript
        ]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--games", type=int, required=True)
    parser.add_argument("--window", required=True, help="the game's window, as xdotool knows it")
    parser.add_argument("--spoken", required=True, help="the speech server's file")
    parser.add_argument("--hear-seconds", type=float, required=True)
    parser.add_argument("--key-gap-ms", type=int, required=True)
    parser.add_argument("--most-presses", type=int, required=True, help="the most a removal may take in the median")
    parser.add_argument("--transcript", default="", help="a file for the first game's transcript")
    parser.add_argument("table", nargs="+", help="the command that prints the faces seen on the table")
    args = parser.parse_args()

    player = Player(Ears(args.spoken, args.hear_seconds), Hands(args.window, args.key_gap_ms), Referee(args.table))
    every_removal = []
    try:
        for game in range(1, args.games + 1):
            start = time.monotonic()
            player.play_game(try_escape=game == 1)
            every_removal += player.removal_presses
            report_game(game, player, time.monotonic() - start)
            if game == 1 and args.transcript:
                write_transcript(args.transcript, player.transcript_lines())
        print("heard:", ", ".join(f"{kind} {count}" for kind, count in sorted(player.heard.items())))
        if missing := [kind for kind in EVERY_KIND if not player.heard[kind]]:
            fail(f"the games never came to: {', '.join(missing)}")
    except Failure as failure:
        print(f"FAIL: {failure}", flush=True)
        print("--- the last presses of the game, and what Orca said after each:")
        print(*player.transcript_lines()[-20:], sep="\n")
        if args.transcript:
            write_transcript(args.transcript, player.transcript_lines() + [f"FAIL: {failure}"])
        return 1
    median = statistics.median(every_removal)
    print(f"median presses per removal: {median:g} over {len(every_removal)} removals", flush=True)
    if median > args.most_presses:
        print(f"FAIL: a removal took {median:g} presses in the median, more than {args.most_presses}")
        return 1
    return 0


def report_game(game, player, seconds):
    removals = player.removal_presses
    print(
        f"game {game}: {player.presses} presses, {len(removals)} removals, "
        f"{player.presses / max(1, len(removals)):.1f} presses per removal, "
        f"{player.presses - sum(removals)} presses after the last one, "
        f"{player.picture.cards_left()} cards left, {seconds:.0f} s; "
        f"presses of each removal: {' '.join(map(str, removals))}",
        flush=True,
    )


def write_transcript(path, lines):
    with open(path, "w", encoding="utf-8") as file:
        file.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    sys.exit(main())
