"""Draws a finished draft from above, north at the top."""

from functools import cache

from canvas import Canvas
from geometry import Path, Rect
from ground import BASE_HEIGHT, WATER_LEVEL

_colour = bytes.fromhex

_WATER, _SHALLOWS, _FORD, _BANK = _colour("5b8fb5"), _colour("7eaac6"), _colour("a9c6d6"), _colour("c9c39b")
_LOWLAND, _UPLAND = _colour("b4c08e"), _colour("b59f74")
_ATTACKERS, _DEFENDERS, _MARK = _colour("d92b2b"), _colour("1f4fd9"), _colour("ffffff")
_STAGES = [_colour("ffe600"), _colour("ff8a00"), _colour("e600c8"), _colour("7a1fd9")]

# In painting order: what lies on the ground first, then what stands on it.
_SCENERY = {keyword: _colour(value) for keyword, value in {
    "road": "ece6d6", "bridge": "a8794a", "rail": "55504a", "rock": "8a8780", "tree": "3f7040", "deck": "b98d58",
    "pile": "7d6845", "cont": "c2562e", "tent": "5c6b2f", "car": "8c1f1f", "bld": "4a4a52", "fans": "2f8f9d",
    "hall": "63769a", "wall": "2e2a28", "sand": "6f5a00", "pipe": "14707c", "tank": "f7f7f7", "stack": "1a1a1a",
    "crane": "f2c200",
}.items()}


def picture(draft, longer_side):
    canvas = Canvas(draft.extent, longer_side)
    _paint_ground(canvas, draft.relief)
    for keyword in _SCENERY:
        for directive in draft.directives:
            if directive.keyword == keyword:
                _paint_scenery(canvas, directive, draft.relief)
    for directive in draft.directives:
        _paint_mark(canvas, directive)
    return canvas.png()


def _paint_ground(canvas, relief):
    """Tinted by height and lit from the north-west."""
    pixel = canvas.metres(1)
    heights = [[relief.height((column + 0.5) * pixel, (row + 0.5) * pixel) for column in range(canvas.columns + 1)]
               for row in range(canvas.rows + 1)]
    for row in range(canvas.rows):
        canvas.paint_row(row, (_ground_colour(here, (east - north) / pixel)
                               for here, east, north in zip(heights[row], heights[row][1:], heights[row + 1])))


def _ground_colour(height, slope_to_light):
    if height < WATER_LEVEL + 0.6:
        return _WATER if height < WATER_LEVEL - 0.4 else _SHALLOWS if height < WATER_LEVEL else _BANK
    return _land_colour(int(max(height - BASE_HEIGHT, 0) / 2), round(min(max(slope_to_light, -1.2), 0.7) * 12))


@cache
def _land_colour(contour, light):
    upland = min(contour / 8, 1)
    return bytes(min(round((low + (high - low) * upland) * (1 + light * 0.032)), 255)
                 for low, high in zip(_LOWLAND, _UPLAND))


def _paint_scenery(canvas, directive, relief):
    colour = _SCENERY[directive.keyword]
    match directive.keyword, directive.arguments:
        case "road", (x1, y1, x2, y2, width):
            for point, _ in Path([(x1, y1), (x2, y2)]).every(0.5):
                canvas.disc(point, width / 2, colour if relief.height(*point) > WATER_LEVEL else _FORD)
        case "bridge", (x1, y1, x2, y2, width):
            canvas.stroke([(x1, y1), (x2, y2)], width, colour)
        case "rail", (x1, y1, x2, y2):
            canvas.stroke([(x1, y1), (x2, y2)], 1.5, colour)
        case "tree" | "rock", (x, y, radius, *_):
            canvas.disc((x, y), float(radius), colour)
        case "tank" | "stack", (x, y, diameter, _):
            canvas.disc((x, y), diameter / 2 + canvas.metres(0.8), _SCENERY["bld"])
            canvas.disc((x, y), diameter / 2, colour)
        case _:
            canvas.rect(directive.footprint, colour)


def _paint_mark(canvas, directive):
    def ring(centre, radius, colour):
        canvas.circle(centre, max(radius, canvas.metres(radius / 2)), canvas.metres(2), colour)

    def dot(centre, pixels, colour):
        canvas.disc(centre, canvas.metres(pixels + 1), _SCENERY["stack"])
        canvas.disc(centre, canvas.metres(pixels), colour)

    match directive.keyword, directive.arguments:
        case "sector", (ax, ay, bx, by, *_):
            ring((ax, ay), 25, _ATTACKERS)
            ring((bx, by), 25, _DEFENDERS)
        case "obj", (stage, _, x, y, *_):
            dot((x, y), 4.5, _STAGES[stage - 1])
        case "fwd", (_, x, y):
            canvas.rect(Rect.square((x, y), max(10, canvas.metres(5))), _DEFENDERS)
        case "mspawn", (_, side, _, x, y):
            ring((x, y), 4, _DEFENDERS if side == "d" else _ATTACKERS)
        case "mzone", (_, _, x, y):
            dot((x, y), 1.5, _MARK)
        case ("pad", (_, x, y, _)) | ("aaa" | "battery" | "sensor", (*_, x, y)):
            ring((x, y), 4, _MARK)
