"""Roads, bridges and railways."""

from itertools import pairwise

from geometry import Path, Point, Rect, distance
from vocabulary import land

_JUNCTION_REACH = 20
_RAMP_RADIUS = 20
_TRACK_WIDTH = 3
_CAR_LENGTH, _CAR_WIDTH, _COUPLING = 12, 2.9, 1.5


def keep_clear(draft, path, width):
    for point, _ in path.every(width / 3):
        ground = Rect.square(point, width)
        if draft.solids.touch(ground):
            draft.fail("something stands in the way", point)
        draft.clearings.add(ground)


def _lay(draft, keyword, path, width, *details):
    for a, b in pairwise(path.points):
        draft.write(keyword, *a, *b, *details)
    keep_clear(draft, path, width)
    return path


def _pave(draft, keyword, path, width):
    draft.roads.append(_lay(draft, keyword, path, width, width))
    return path


def _joined(draft, points):
    """The points with each end moved onto a road that passes close by, so that a plan need not be exact."""
    def junction(end):
        nearest = min((other.nearest(end) for other in draft.roads), key=lambda at: distance(at, end), default=end)
        return nearest if distance(nearest, end) < _JUNCTION_REACH else end

    return Path([junction(points[0]), *points[1:-1], junction(points[-1])])


def road(draft, width, *points):
    return _pave(draft, "road", _joined(draft, points), width)


def winding_road(draft, width, *points):
    return _pave(draft, "road", _joined(draft, points).smoothed(draft.curve_step), width)


def bridge(draft, width, a, b):
    """The deck is level with the higher end, so the lower end gets a ramp of earth."""
    (low, low_end), (high, _) = sorted((draft.relief.height(*end), end) for end in (a, b))
    land.hills(draft, (*low_end, _RAMP_RADIUS, high - low))
    return _pave(draft, "bridge", Path([a, b]), width)


def street_grid(draft, width, xs, ys):
    """Streets along each x and each y, out to the outermost of the others."""
    return ([_pave(draft, "road", Path([(x, ys[0]), (x, ys[-1])]), width) for x in xs]
            + [_pave(draft, "road", Path([(xs[0], y), (xs[-1], y)]), width) for y in ys])


def track(draft, *points):
    return _lay(draft, "rail", Path(points), _TRACK_WIDTH)


def winding_track(draft, *points):
    return track(draft, *Path(points).smoothed(draft.curve_step).points)


def train(draft, west_end, cars):
    """Cars of the given types, coupled on a track that runs east from this point."""
    for index, car_type in enumerate(cars.split()):
        centre = Point(_CAR_LENGTH / 2 + index * (_CAR_LENGTH + _COUPLING), 0) + west_end
        draft.build("car", Rect.around(centre, _CAR_LENGTH, _CAR_WIDTH), car_type)
