"""Seeded random numbers of our own, so that no Python release can change a map."""

import zlib

_MASK = (1 << 64) - 1


class Dice:
    """SplitMix64, seeded by a name."""

    def __init__(self, name):
        self._state = zlib.crc32(name.encode())

    def fraction(self):
        self._state = mixed = (self._state + 0x9E3779B97F4A7C15) & _MASK
        mixed = ((mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9) & _MASK
        mixed = ((mixed ^ (mixed >> 27)) * 0x94D049BB133111EB) & _MASK
        return ((mixed ^ (mixed >> 31)) >> 11) / (1 << 53)

    def between(self, low, high):
        return low + (high - low) * self.fraction()

    def near(self, value, share):
        """The value, give or take that share of it."""
        return value * self.between(1 - share, 1 + share)

    def offset(self, reach):
        return self.between(-reach, reach), self.between(-reach, reach)

    def pick(self, choices):
        return choices[int(self.fraction() * len(choices))]

    def shuffled(self, items):
        return sorted(items, key=lambda _: self.fraction())
