"""What the match is played for: sectors, stages, assets, and the points of the other modes."""

from typing import NamedTuple

from draft import LAYOUT
from geometry import Path, Point, Rect
from vocabulary import ways

_SPAWN_CLEARING = 12  # the simulation removes every box within 6 m of a lane end or a mode spawn
_OBJECTIVE_CLEARING = 10
_BUNKER_SIDE = 10
_ASSET_SIDE = 6
_ESCORT_WIDTH = 6


class Objective(NamedTuple):
    sector: int
    at: Point


def sector(draft, name, attackers, defenders, bounds=()):
    draft.begin(f"Sector {len(draft.lanes)}: {name}", LAYOUT)
    draft.write("sector", *attackers, *defenders, *bounds)
    draft.lanes.append((Point(*attackers), Point(*defenders)))
    for end in attackers, defenders:
        draft.clearings.add(Rect.square(end, _SPAWN_CLEARING))


def stage(draft, name, need, by_sector, forwards=()):
    """`by_sector` gives each sector's points, as (x, y) or (x, y, label); a need of 0 means all of them."""
    draft.stages.append([])
    number = len(draft.stages)
    draft.begin(f"Stage {number}: {name}", LAYOUT)
    draft.write("stage", number, need)
    for sector_index, points in by_sector.items():
        for x, y, *label in points:
            draft.write("obj", number, sector_index, x, y, *label)
            draft.stages[-1].append(Objective(sector_index, Point(x, y)))
            draft.clearings.add(Rect.square((x, y), _OBJECTIVE_CLEARING))
    for point in forwards:
        draft.write("fwd", number, *point)
        draft.solids.add(Rect.square(point, _BUNKER_SIDE))


def objectives(draft, *, stages, sectors):
    """Where these objectives are, for building around them."""
    return [objective.at for number in stages for objective in draft.stages[number - 1] if objective.sector in sectors]


def assets(draft, aaa, batteries, sensor):
    """One anti-aircraft gun and one mortar battery for each sector, in sector order, and one sensor."""
    draft.begin("Assets", LAYOUT)
    for keyword, points in ("aaa", aaa), ("battery", batteries):
        for sector_index, point in enumerate(points):
            draft.write(keyword, sector_index, *point)
    draft.write("sensor", *sensor)
    for point in *aaa, *batteries, sensor:
        draft.solids.add(Rect.square(point, _ASSET_SIDE))


def mode_zones(draft, mode, label, points):
    for point in points:
        draft.write("mzone", mode, label, *point)
        draft.clearings.add(Rect.square(point, _OBJECTIVE_CLEARING))


def mode_spawns(draft, mode, attackers, defenders):
    """A spawn for each squad of each side, in squad order."""
    for side, points in ("a", attackers), ("d", defenders):
        for squad, point in enumerate(points):
            draft.write("mspawn", mode, side, squad, *point)
            draft.clearings.add(Rect.square(point, _SPAWN_CLEARING))


def escort(draft, number, route):
    """An Acquisition vehicle's way out. It drives straight from point to point, so those lines stay clear."""
    draft.begin(f"Acquisition: the route of vehicle {number}", LAYOUT)
    for letter, points in ("V", route[:1]), ("R", route[1:-1]), ("X", route[-1:]):
        mode_zones(draft, "acq", f"{letter}{number}", points)
    ways.keep_clear(draft, Path(route), _ESCORT_WIDTH)
