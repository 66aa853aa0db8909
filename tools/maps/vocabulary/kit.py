"""A kit is a handful of things that belong together, such as a house and its garden, set down as one."""

from typing import NamedTuple

from geometry import Point, Rect


class Prop(NamedTuple):
    keyword: str
    rect: Rect
    details: list


class Kit:
    def __init__(self, *lines):
        """Each line is "keyword x y width depth details...", drawn facing north. The first is the essential one."""
        self.props = [Prop(keyword, Rect.around((float(x), float(y)), float(width), float(depth)), details)
                      for keyword, x, y, width, depth, *details in map(str.split, lines)]
        self.frontage = 2 * max(max(-prop.rect.west, prop.rect.east) for prop in self.props)

    def set_down(self, draft, at, facing):
        """Builds what there is room for, mirrored or not. False, and nothing built, if the first has no room."""
        ahead = facing.cardinal()
        aside = ahead.right() * draft.dice.pick((1, -1))
        placed = [prop._replace(rect=Rect.spanning(*(Point(*at) + aside * x + ahead * y
                                                     for x, y in prop.rect.corners())))
                  for prop in self.props]
        if not draft.has_room(placed[0].rect):
            return False
        for prop in [prop for prop in placed if draft.has_room(prop.rect)]:
            draft.build(prop.keyword, prop.rect, *prop.details)
        return True

    def set_down_at_first(self, draft, spots):
        """Tries each (point, facing) in turn."""
        return any(self.set_down(draft, at, facing) for at, facing in spots)
