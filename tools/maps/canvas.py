"""A raster that is painted in map metres and saved as a PNG."""

import math
import struct
import zlib

from geometry import Path, bearing


class Canvas:
    def __init__(self, extent, longer_side):
        self.scale = longer_side / max(extent.width, extent.depth)
        self.columns, self.rows = round(extent.width * self.scale), round(extent.depth * self.scale)
        self._pixels = [bytearray(3 * self.columns) for _ in range(self.rows)]  # from the south

    def metres(self, pixels):
        return pixels / self.scale

    def paint_row(self, row, colours):
        self._pixels[row][:] = b"".join(colours)

    def rect(self, rect, colour):
        for row in self._covered(rect.south, rect.north, self.rows):
            self._span(row, rect.west, rect.east, colour)

    def disc(self, centre, radius, colour):
        x, y = centre
        for row in self._covered(y - radius, y + radius, self.rows):
            reach = math.sqrt(max(radius * radius - (self.metres(row + 0.5) - y) ** 2, 0))
            self._span(row, x - reach, x + reach, colour)

    def stroke(self, points, width, colour):
        for point, _ in Path(points).every(max(self.metres(0.7), width / 6)):
            self.disc(point, width / 2, colour)

    def circle(self, centre, radius, width, colour):
        self.stroke([bearing(step / 24) * radius + centre for step in range(25)], width, colour)

    def png(self):
        header = struct.pack(">IIBBBBB", self.columns, self.rows, 8, 2, 0, 0, 0)  # 8 bits each of red, green and blue
        unfiltered = b"".join(b"\0" + row for row in reversed(self._pixels))
        return (b"\x89PNG\r\n\x1a\n" + _chunk(b"IHDR", header) + _chunk(b"IDAT", zlib.compress(unfiltered, 9))
                + _chunk(b"IEND", b""))

    def _covered(self, low, high, limit):
        """The pixels under a stretch: at least one, so that thin things stay visible."""
        first = round(low * self.scale)
        return range(max(first, 0), min(max(round(high * self.scale), first + 1), limit))

    def _span(self, row, west, east, colour):
        if columns := self._covered(west, east, self.columns):
            self._pixels[row][3 * columns.start:3 * columns.stop] = colour * len(columns)


def _chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
