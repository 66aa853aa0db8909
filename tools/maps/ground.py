"""What a draft knows of its ground: how high it is, and which of it is taken."""

import math
from collections import defaultdict

from geometry import Rect

BASE_HEIGHT = 4
LOWEST_HEIGHT = 0.3
WATER_LEVEL = 2
POND_DEPTH = 3

_BIN_SIDE = 32


def _bins_under(rect):
    columns = range(int(rect.west // _BIN_SIDE), int(rect.east // _BIN_SIDE) + 1)
    rows = range(int(rect.south // _BIN_SIDE), int(rect.north // _BIN_SIDE) + 1)
    return [(column, row) for column in columns for row in rows]


class Claims:
    """Rectangles of taken ground."""

    def __init__(self):
        self._bins = defaultdict(list)

    def add(self, rect):
        for key in _bins_under(rect):
            self._bins[key].append(rect)

    def touch(self, rect):
        return any(rect.overlaps(claim) for key in _bins_under(rect) for claim in self._bins[key])


class Relief:
    """The height that the simulation will give the ground, before it levels roads and objectives."""

    def __init__(self):
        self._bins = defaultdict(list)

    def add_bump(self, centre, radius, peak):
        for key in _bins_under(Rect.square(centre, 2 * radius)):
            self._bins[key].append((*centre, radius * radius, peak))

    def height(self, x, y):
        raised = dug = 0
        for bump_x, bump_y, radius_squared, peak in self._bins[x // _BIN_SIDE, y // _BIN_SIDE]:
            inside = 1 - ((x - bump_x) * (x - bump_x) + (y - bump_y) * (y - bump_y)) / radius_squared
            if inside > 0:
                lift = peak * (3 - 2 * inside) * inside * inside
                raised, dug = max(raised, lift), dug + min(lift, 0)
        return max(BASE_HEIGHT + 0.6 * math.sin(x / 37) * math.cos(y / 43) + raised + dug, LOWEST_HEIGHT)

    def heights_under(self, rect):
        return [self.height(*point) for point in (*rect.corners(), rect.centre)]
