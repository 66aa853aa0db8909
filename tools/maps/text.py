"""Sets a finished draft as map text."""

import textwrap
from itertools import groupby

from draft import CAMPS, COVER, LAYOUT

_SCENERY_SECTIONS = {
    "Roads and rails": ("road", "bridge", "rail", "car"),
    "Buildings and halls": ("bld", "fans", "hall", "deck", "crane"),
    "Tanks, stacks and pipes": ("tank", "stack", "pipe"),
    "Walls and fences": ("wall",),
    "Sandbag lines": ("sand",),
    "Containers, piles and tents": ("cont", "pile", "tent"),
    "Ponds": ("pond",),
    "Hills, cliffs and rocks": ("hill", "cliff", "rock"),
    "Trees": ("tree",),
}
_SECTION_OF_KEYWORD = {keyword: title for title, keywords in _SCENERY_SECTIONS.items() for keyword in keywords}
_SECTION_ORDER = [LAYOUT, *_SCENERY_SECTIONS, COVER, CAMPS]


def map_text(draft):
    lines = _header(draft)
    in_order = sorted(draft.directives, key=lambda directive: _SECTION_ORDER.index(_section(directive)))
    for title, section in groupby(in_order, _section):
        lines += ["", f"# ==== {title} ===="]
        for place, directives in groupby(section, lambda directive: directive.place):
            lines += [f"# {place}", *map(_line, directives)]
    return "".join(line + "\r\n" for line in lines).encode("ascii")


def _header(draft):
    prose = textwrap.wrap(" ".join(draft.description.split()), 100)
    origin = "Made by tools/maps: change the plan there, not this text."
    return [f"# {line}".rstrip() for line in (draft.key, "", *prose, "", origin)]


def _section(directive):
    return directive.section or _SECTION_OF_KEYWORD[directive.keyword]


def _line(directive):
    # The layout is written as the plan gives it; scenery needs no more than a decimetre.
    decimals = 2 if directive.section == LAYOUT else 1
    return " ".join([directive.keyword, *(_token(argument, decimals) for argument in directive.arguments)])


def _token(argument, decimals):
    if isinstance(argument, str):
        return argument
    return f"{argument:z.{decimals}f}".rstrip("0").rstrip(".")
