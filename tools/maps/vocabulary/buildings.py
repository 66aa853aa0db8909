"""Ways of arranging buildings: singly, in ranks, along a street and over a district."""

from geometry import COMPASS, NORTH, Point, Rect

_LANDMARK_SHIFTS = [Point(0, 0)] + [way * reach for reach in (2, 4, 6, 9, 12) for way in COMPASS]
_SETBACKS = (5, 6.5, 8, 10, 12)  # from the middle of the road: a wide or slanting road pushes a house further back


def landmark(draft, keyword, at, size, *details):
    """Something that the map must have, moved by a few metres if its ground is taken."""
    if not any(draft.build_if_room(keyword, Rect.around(shift + at, *size), *details) for shift in _LANDMARK_SHIFTS):
        draft.fail(f"no room for a {keyword}", at)


def hall(draft, at, size, height, doors, look="tin"):
    """A building that can be entered, through its north and south walls ("N") or its east and west walls ("E")."""
    landmark(draft, "hall", at, size, height, doors, look)
    doorway = (4, size[1] + 8) if doors == "N" else (size[0] + 8, 4)
    draft.clearings.add(Rect.around(draft.directives[-1].footprint.centre, *doorway))


def ranks(draft, keyword, area, columns, rows, size, *details):
    """Identical things in rank and file."""
    for cell in area.cells(columns, rows):
        draft.build_if_room(keyword, Rect.around(cell.centre, *size), *details)


def heaps(draft, area, columns, rows):
    """Tipped ore or spoil: in rows, but no two alike."""
    for cell in area.cells(columns, rows):
        width, depth = draft.dice.near(cell.width * 0.55, 0.3), draft.dice.near(cell.depth * 0.55, 0.3)
        draft.build_if_room("pile", Rect.around(cell.centre + draft.dice.offset(0.6), width, depth),
                            draft.dice.between(1.3, 2.8))


def street(draft, road, plots, gap=4):
    """Plots shoulder to shoulder along both sides of a road."""
    for side in 1, -1:
        along = 0
        while along + (plot := draft.dice.pick(plots)).frontage < road.length:
            point, heading = road.at(along + plot.frontage / 2)
            outward = heading.right() * side
            built = plot.set_down_at_first(draft, ((point + outward * setback, outward) for setback in _SETBACKS))
            along += plot.frontage + draft.dice.near(gap, 0.4) if built else 3


def lots(draft, kits, points, facings=COMPASS):
    """One of the kits at each point, taking turns."""
    for index, point in enumerate(points):
        spots = ((shift + point, draft.dice.pick(facings)) for shift in _LANDMARK_SHIFTS)
        kits[index % len(kits)].set_down_at_first(draft, spots)


def district(draft, kits, area, columns, rows, facings=(NORTH,)):
    lots(draft, kits, [cell.centre for cell in area.cells(columns, rows)], facings)
