"""The shape of the ground: hills, cliffs, rocks and water."""

from geometry import Path, Rect, polygon_holds
from ground import POND_DEPTH

_BEND_STEP = 10
_HOLLOW_DEPTH = 3.2


def _bump(draft, keyword, centre, radius, peak):
    draft.write(keyword, *centre, radius, peak)
    draft.relief.add_bump(centre, radius, peak)


def _pond(draft, centre, radius):
    draft.write("pond", *centre, radius)
    draft.relief.add_bump(centre, radius, -POND_DEPTH)


def _along(points, count):
    return [point for point, _ in Path(points).smoothed(_BEND_STEP).stations(count)]


def hills(draft, *summits):
    """Single hills, each (x, y, radius, height). One higher than 0.45 of its radius is too steep to walk up."""
    for x, y, radius, height in summits:
        _bump(draft, "hill", (x, y), radius, height)


def ridge(draft, points, count, radius, height):
    """A chain of hills close enough to share one crest."""
    for centre in _along(points, count):
        _bump(draft, "hill", centre, draft.dice.near(radius, 0.12), draft.dice.near(height, 0.04))


def downs(draft, points, count, radius, height):
    """Rolling country along a line: hills of many sizes, with saddles and dead ground between them."""
    for station in _along(points, count):
        size = draft.dice.near(1, 0.35)
        _bump(draft, "hill", station + draft.dice.offset(radius * 0.7), radius * size, height * size * size)


def spur(draft, points, count, radius, height):
    """A ridge that sinks and narrows towards its last point."""
    for index, centre in enumerate(_along(points, count)):
        left = 1 - 0.6 * index / (count - 1)
        _bump(draft, "hill", centre, radius * (0.4 + 0.6 * left), height * left)


def cliffs(draft, points, count, radius, height):
    """A wall of crags that nobody can climb. It opens into a pass wherever a road already runs."""
    for station in _along(points, count):
        centre, size = station + draft.dice.offset(radius * 0.45), draft.dice.near(radius, 0.3)
        if not draft.is_taken(Rect.square(centre, 2 * size)):
            _bump(draft, "cliff", centre, size, draft.dice.near(height, 0.2) * size / radius)


def rocks(draft, points, count, spread):
    """Boulders in a band along a line, such as a shore or the foot of a slope."""
    for station in _along(points, count):
        for attempt in range(40):
            centre, radius = station + draft.dice.offset(spread + attempt / 2), draft.dice.between(2.2, 4.6)
            ground = Rect.square(centre, 2 * radius)
            if draft.extent.holds(centre) and not draft.is_taken(ground):
                _bump(draft, "rock", centre, radius, radius * draft.dice.between(0.5, 0.8))
                draft.solids.add(ground)
                break


def river(draft, points, count, radius):
    """A chain of ponds. A road laid across it dips through as a ford."""
    for centre in _along(points, count):
        _pond(draft, centre, draft.dice.near(radius, 0.08))


def channel(draft, points, count, radius):
    """A river's bed dug with sunken hills, for a map that has no ponds."""
    for centre in _along(points, count):
        _bump(draft, "hill", centre, radius, -_HOLLOW_DEPTH)


def open_water(draft, outline, radius):
    """A lake or sea, whose waterline lies about 0.7 of the ponds' radius outside the outline."""
    rim = [point for point, _ in Path([*outline, outline[0]]).every(radius * 0.7)[1:]]
    bounds = Rect.spanning(*outline)
    cells = bounds.cells(round(bounds.width / radius), round(bounds.depth / radius))
    for centre in rim + [cell.centre for cell in cells if polygon_holds(outline, cell.centre)]:
        if draft.extent.grown(radius / 2).holds(centre):
            _pond(draft, centre, radius)
