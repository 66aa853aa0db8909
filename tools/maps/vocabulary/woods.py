"""Trees: wild, in lines and in orchards."""

from geometry import Path, Rect

_TRUNK_ROOM = 1.6
_TRIES_PER_TREE = 60


def _plant(draft, at, crown):
    return draft.build_if_room("tree", Rect.square(at, _TRUNK_ROOM), draft.dice.near(crown, 0.2))


def forest(draft, points, reach, trees):
    """A wood that extends `reach` to either side of a line, thickest in the middle."""
    spine = Path(points)
    for _ in range(trees):
        for _ in range(_TRIES_PER_TREE):
            centre, _ = spine.at(draft.dice.between(0, spine.length))
            if _plant(draft, centre + draft.dice.offset(reach * 0.7) + draft.dice.offset(reach * 0.4), 4.2):
                break
        else:
            draft.fail("no room for the whole wood", points[0])


def tree_line(draft, points, spacing=11):
    """A windbreak or an overgrown hedge."""
    for point, _ in Path(points).every(spacing):
        _plant(draft, point + draft.dice.offset(1), 3.6)


def avenue(draft, road, spacing):
    for point, heading in road.every(spacing):
        for side in -9, 9:
            _plant(draft, point + heading.right() * side, 3.2)


def orchard(draft, area, columns, rows):
    for cell in area.cells(columns, rows):
        _plant(draft, cell.centre, 2.6)
