"""Tank farms, pipelines, container yards, piers and ships."""

from itertools import pairwise

from geometry import Path, Point, Rect
from vocabulary import walls

_PIPE_WIDTH = 1.2
_HEAD_HIGH, _OVERHEAD = 3.2, 5.5  # a soldier passes under a pipe of the first height, a truck under the second
_PIPE_SPAN = 170
_BUND_HEIGHT = 1.3
_CONTAINER_WIDTH = 2.5
_BAY_OF_CONTAINERS = 4
_PIER_STEP = 0.3


def _pipe(draft, a, b, height):
    draft.build("pipe", Rect.spanning(a, b).grown(_PIPE_WIDTH / 2), height)


def pipeline(draft, *points):
    """An overhead pipe along the compass directions. It crosses roads, so it need not ask for room."""
    for leg in pairwise(points):
        for (a, _), (b, _) in pairwise(Path(leg).every(_PIPE_SPAN)):
            _pipe(draft, a, b, _OVERHEAD)


def tank_farm(draft, area, columns, rows, diameter, height):
    """Rows of tanks inside a bund, each row strung on a pipe, and the rows on a header down the west side."""
    plots = [Rect.square(cell.centre, diameter) for cell in area.cells(columns, rows)]
    for plot in plots:
        draft.build_if_room("tank", plot, height)
    header_x = area.west + 3
    row_ends = [plot.centre for plot in plots[columns - 1::columns]]
    for end in row_ends:
        _pipe(draft, (header_x, end.y), end, _HEAD_HIGH)
    if rows > 1:
        _pipe(draft, (header_x, row_ends[0].y), (header_x, row_ends[-1].y), _HEAD_HIGH)
    walls.compound(draft, area, _BUND_HEIGHT, panel=40)


def container_yard(draft, area, length=12.2, fill=0.85, lengthwise=True):
    """Rows of containers, east-west if lengthwise and else north-south, with a truck aisle after every few rows."""
    along, across = (area.width, area.depth) if lengthwise else (area.depth, area.width)
    slot, pitch = length + 2.5, _CONTAINER_WIDTH + 1.8
    for row in range(int(across / pitch)):
        for column in range(int(along / slot)):
            if row % (_BAY_OF_CONTAINERS + 2) < _BAY_OF_CONTAINERS and draft.dice.fraction() < fill:
                offset, size = ((column + 0.5) * slot, (row + 0.5) * pitch), (length, _CONTAINER_WIDTH)
                if not lengthwise:
                    offset, size = offset[::-1], size[::-1]
                draft.build_if_room("cont", Rect.around(area.corners()[0] + offset, *size))


def pier(draft, root, tip, width, spans, keyword="deck"):
    """Spans from dry land out over the water, their tops level with one another and one step above the root."""
    top = draft.relief.height(*root) + _PIER_STEP
    for (a, heading), (b, _) in pairwise(Path([root, tip]).stations(spans + 1)):
        edge = heading.right() * (width / 2)
        deck = Rect.spanning(a - edge, b + edge)
        draft.build(keyword, deck, top - max(draft.relief.height(*corner) for corner in deck.corners()))


def tanker(draft, stern):
    """A ship moored with her bow to the north: funnel, bridge house, hull and a bow that narrows in two steps."""
    at = Point(*stern)
    draft.build("stack", Rect.square(at - (0, 3), 6), 24)
    for length, beam, height in (18, 22, 20), (110, 26, 9), (12, 18, 10), (8, 9, 11):
        draft.build("bld", Rect.around(at + (0, length / 2), beam, length), height, "rust")
        at += (0, length)
