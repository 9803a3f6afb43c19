"""The cards as the game names them in English, and what a name says of its card."""

RANKS = ["Ace", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine", "Ten", "Jack", "Queen", "King"]
SUITS = ["Clubs", "Diamonds", "Hearts", "Spades"]
# What each card's name says of its value: the king's is 0, and two cards
# whose values add up to 13 are a pair.
VALUE_OF = {f"{rank} of {suit}": (i + 1) % 13 for i, rank in enumerate(RANKS) for suit in SUITS}


def card_name(number):
    """The name of card 1..52, numbered as the game's card files are."""
    return f"{RANKS[(number - 1) % 13]} of {SUITS[(number - 1) // 13]}"
