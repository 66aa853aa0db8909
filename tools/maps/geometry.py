"""Points, rectangles and paths on the map: metres, x to the east, y to the north."""

import math
from bisect import bisect_right
from itertools import accumulate, pairwise
from typing import NamedTuple


class Point(NamedTuple):
    x: float
    y: float

    def __add__(self, other):
        return Point(self.x + other[0], self.y + other[1])

    def __sub__(self, other):
        return Point(self.x - other[0], self.y - other[1])

    def __mul__(self, factor):
        return Point(self.x * factor, self.y * factor)

    def dot(self, other):
        return self.x * other.x + self.y * other.y

    def length(self):
        return math.sqrt(self.dot(self))

    def unit(self):
        return self * (1 / self.length())

    def right(self):
        """This direction after a quarter turn clockwise."""
        return Point(self.y, -self.x)

    def cardinal(self):
        """The compass direction nearest to this one: the map's boxes cannot be turned any finer."""
        return max(COMPASS, key=self.dot)


COMPASS = NORTH, EAST, SOUTH, WEST = Point(0, 1), Point(1, 0), Point(0, -1), Point(-1, 0)


def distance(a, b):
    return (Point(*a) - b).length()


def bearing(turns):
    return Point(math.cos(turns * math.tau), math.sin(turns * math.tau))


class Rect(NamedTuple):
    west: float
    south: float
    east: float
    north: float

    @staticmethod
    def around(centre, width, depth):
        x, y = centre
        return Rect(x - width / 2, y - depth / 2, x + width / 2, y + depth / 2)

    @staticmethod
    def square(centre, side):
        return Rect.around(centre, side, side)

    @staticmethod
    def spanning(*points):
        xs, ys = zip(*points)
        return Rect(min(xs), min(ys), max(xs), max(ys))

    @property
    def width(self):
        return self.east - self.west

    @property
    def depth(self):
        return self.north - self.south

    @property
    def centre(self):
        return Point((self.west + self.east) / 2, (self.south + self.north) / 2)

    def corners(self):
        return [Point(self.west, self.south), Point(self.east, self.south),
                Point(self.east, self.north), Point(self.west, self.north)]

    def spine(self):
        """The two ends of the middle line along the longer side."""
        reach = Point(self.width / 2, 0) if self.width >= self.depth else Point(0, self.depth / 2)
        return self.centre - reach, self.centre + reach

    def grown(self, margin):
        return Rect(self.west - margin, self.south - margin, self.east + margin, self.north + margin)

    def overlaps(self, other):
        return (self.west < other.east and other.west < self.east
                and self.south < other.north and other.south < self.north)

    def holds(self, point):
        return self.west <= point.x <= self.east and self.south <= point.y <= self.north

    def cells(self, columns, rows):
        """This rectangle cut into equal cells, row by row from the south-west."""
        width, depth = self.width / columns, self.depth / rows
        return [Rect.around((self.west + (column + 0.5) * width, self.south + (row + 0.5) * depth), width, depth)
                for row in range(rows) for column in range(columns)]


def polygon_holds(outline, point):
    crossings = sum((ay > point.y) != (by > point.y) and point.x < ax + (bx - ax) * (point.y - ay) / (by - ay)
                    for (ax, ay), (bx, by) in pairwise([*outline, outline[0]]))
    return crossings % 2 == 1


class Path:
    """A line through a list of points, addressed by the distance from its start."""

    def __init__(self, points):
        self.points = [Point(*point) for point in points]
        self.marks = list(accumulate((distance(a, b) for a, b in pairwise(self.points)), initial=0))
        self.length = self.marks[-1]

    def at(self, along):
        """The point that far along the path, and the path's direction there."""
        leg = min(bisect_right(self.marks, along), len(self.points) - 1) - 1
        heading = (self.points[leg + 1] - self.points[leg]).unit()
        return self.points[leg] + heading * (along - self.marks[leg]), heading

    def stations(self, count):
        """Points and directions at even distances, the two ends included."""
        return [self.at(self.length * index / (count - 1)) for index in range(count)]

    def every(self, spacing):
        return self.stations(max(2, round(self.length / spacing) + 1))

    def locate(self, point):
        """How far along the path its nearest approach to the point lies."""
        approaches = []
        for (a, b), (start, end) in zip(pairwise(self.points), pairwise(self.marks)):
            heading = (b - a).unit()
            into_leg = min(max((Point(*point) - a).dot(heading), 0), end - start)
            approaches.append((distance(point, a + heading * into_leg), start + into_leg))
        return min(approaches)[1]

    def nearest(self, point):
        return self.at(self.locate(point))[0]

    def between(self, a, b):
        """The stretch between the path's nearest approaches to two points."""
        start, end = sorted((self.locate(a), self.locate(b)))
        inner = [point for point, mark in zip(self.points, self.marks) if start + 0.1 < mark < end - 0.1]
        return Path([self.at(start)[0], *inner, self.at(end)[0]])

    def smoothed(self, step):
        """A curve through the same points, in straight pieces of about that length."""
        padded = [self.points[0], *self.points, self.points[-1]]
        curve = [self.points[0]]
        for before, a, b, after in zip(padded, padded[1:], padded[2:], padded[3:]):
            pull = distance(a, b) / 3
            leaving, arriving = a + (b - before).unit() * pull, b - (after - a).unit() * pull
            pieces = max(1, round(distance(a, b) / step))
            curve += [_bezier(a, leaving, arriving, b, index / pieces) for index in range(1, pieces + 1)]
        return Path(curve)


def _bezier(a, leaving, arriving, b, t):
    rest = 1 - t
    return a * (rest * rest * rest) + leaving * (3 * rest * rest * t) + arriving * (3 * rest * t * t) + b * (t * t * t)
