"""A map while it is being drawn up: its directives so far, and the rules for adding one."""

from typing import NamedTuple

from dice import Dice
from geometry import Rect
from ground import BASE_HEIGHT, WATER_LEVEL, Claims, Relief

TIER_CAPS = {"TINY": 32, "SMALL": 64, "MEDIUM": 128, "BIG": 256, "HUGE": 256}
LAYOUT, COVER, CAMPS = "Layout", "Cover", "Home camps"

_ELBOW_ROOM = 1.2  # any two things placed separately leave a soldier room to pass
_DRY_BANK = WATER_LEVEL + 0.9
_MOST_TILT = 1.7  # a box is as tall as it says at its highest corner, and this much taller at its lowest


class Directive(NamedTuple):
    keyword: str
    arguments: tuple
    place: str
    section: str | None  # None: filed under its keyword
    footprint: Rect | None


class PlanError(Exception):
    """The plan asks for something that the ground has no room for."""


class Draft:
    def __init__(self, key, description, size, core, tier, curve_step=None):
        """`curve_step` is the length of the straight pieces that winding roads and rails are made of."""
        self.key = key
        self.description = description
        self.extent = Rect(0, 0, *size)
        self.curve_step = curve_step
        self.directives = []
        self.relief = Relief()
        self.solids = Claims()
        self.clearings = Claims()
        self.lanes = []
        self.stages = []
        self.roads = []
        self.begin("The ground", LAYOUT)
        self.write("size", *size)
        self.write("base", BASE_HEIGHT)
        self.write("core", *core)
        self.write("tier", tier, TIER_CAPS[tier])

    def begin(self, place, section=None):
        """Names what follows. Each place has dice of its own, so that editing one does not reshuffle the rest."""
        self.place, self.section = place, section
        self.dice = Dice(f"{self.key}/{place}")

    def write(self, keyword, *arguments, footprint=None):
        self.directives.append(Directive(keyword, arguments, self.place, self.section, footprint))

    def is_taken(self, rect):
        return self.solids.touch(rect) or self.clearings.touch(rect)

    def has_room(self, rect):
        """Whether a box may stand here: on the map, clear of everything else, dry and about level."""
        if self.is_taken(rect.grown(_ELBOW_ROOM)) or not all(map(self.extent.grown(-3).holds, rect.corners())):
            return False
        heights = self.relief.heights_under(rect)
        return min(heights) > _DRY_BANK and max(heights) - min(heights) < _MOST_TILT

    def build(self, keyword, rect, *details):
        """Writes the directive that fills the rectangle, and takes its ground."""
        self.write(keyword, *_placement(keyword, rect), *details, footprint=rect)
        self.solids.add(rect)

    def build_if_room(self, keyword, rect, *details):
        if fits := self.has_room(rect):
            self.build(keyword, rect, *details)
        return fits

    def fail(self, what, where):
        raise PlanError(f"{self.key}, {self.place}: {what} at ({where[0]:.0f}, {where[1]:.0f})")


def _placement(keyword, rect):
    if keyword in ("wall", "sand", "pipe"):
        start, end = rect.spine()
        return *start, *end
    if keyword in ("tank", "stack"):
        return *rect.centre, rect.width
    if keyword == "tree":
        return rect.centre
    return *rect.centre, rect.width, rect.depth
