"""Walls and trenches, which run along the compass directions and stop short of whatever is in their way."""

from itertools import groupby, pairwise

from geometry import Path, Point, Rect, distance

_THICKNESS = 0.6
_FIELD_WALL = 1.2
_GATE = 4
_SHORTEST_RUN = 4
_BAY, _TRAVERSE = 9, 3


def fence(draft, points, height, panel=45):
    """A wall with a gate after every panel, so that it steers soldiers without shutting them out."""
    runs = [run for a, b in pairwise(points) for start, end in _panels(Point(*a), Point(*b), panel)
            for run in _free_runs(draft, start, end)]
    for run in runs:  # only now, or each side would keep the next away from their shared corner
        draft.build("wall", run, height)


def compound(draft, area, height, panel=45):
    corners = area.corners()
    fence(draft, [*corners, corners[0]], height, min(panel, area.width / 2))


def fields(draft, area, columns, rows):
    """Low walls between fields, with a gate where they meet."""
    width, depth = area.width / columns, area.depth / rows
    for y in (area.south + row * depth for row in range(rows + 1)):
        fence(draft, [(area.west, y), (area.east, y)], _FIELD_WALL, panel=width)
    for x in (area.west + column * width for column in range(columns + 1)):
        fence(draft, [(x, area.south), (x, area.north)], _FIELD_WALL, panel=depth)


def trench(draft, points):
    """Sandbagged fire bays along a line that runs roughly east and west, set alternately forward and back."""
    for index, (point, _) in enumerate(Path(points).every(_BAY + _TRAVERSE)):
        draft.build_if_room("sand", Rect.around(point + (0, _TRAVERSE * (index % 2)), _BAY, 0.8))


def _panels(a, b, panel):
    count = max(1, round(distance(a, b) / panel))
    half_gate = (b - a).unit() * (_GATE / 2)
    posts = [point for point, _ in Path([a, b]).stations(count + 1)]
    return [(start if index == 0 else start + half_gate, end if index == count - 1 else end - half_gate)
            for index, (start, end) in enumerate(pairwise(posts))]


def _free_runs(draft, start, end):
    steps = [point for point, _ in Path([start, end]).every(1)]
    for is_free, stretch in groupby(steps, lambda point: draft.has_room(Rect.square(point, _THICKNESS))):
        run = Rect.spanning(*stretch).grown(_THICKNESS / 2)
        if is_free and max(run.width, run.depth) >= _SHORTEST_RUN and draft.has_room(run):
            yield run
