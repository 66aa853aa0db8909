"""What the armies bring: cover at and between the objectives, home camps and vehicle pads."""

from draft import CAMPS, COVER
from geometry import Path, Point, Rect, bearing, distance
from vocabulary import kits

_OPEN_GROUND = 22  # a square this wide with nothing in it leaves a soldier exposed
_PAD_SIDE, _PAD_PITCH = 14, 19


def surround(draft, centre, kit, count, radius):
    """Kits in a ring, facing outwards. One whose place is taken slides around the ring, and then away from it."""
    first = draft.dice.fraction()
    for index in range(count):
        ways_out = [bearing(first + (index + slide) / count) for slide in (0, 0.2, -0.2, 0.4, -0.4)]
        kit.set_down_at_first(draft, ((way * reach + centre, way)
                                      for reach in range(radius, radius + 24, 3) for way in ways_out))


def fortify_objectives(draft, *rings):
    """Each ring is (kit, count, radius)."""
    for number, stage in enumerate(draft.stages, 1):
        draft.begin(f"Around the objectives of stage {number}", COVER)
        for objective in stage:
            for ring in rings:
                surround(draft, objective.at, *ring)


def cover_attack_lines(draft, stock):
    """Shares out the stock, a count for each kit, over the open stretches: left, right, left, a dash apart."""
    draft.begin("Along the attack lines", COVER)
    exposed = [(point, heading) for line in _attack_lines(draft) for point, heading in Path(line).every(3)
               if not draft.solids.touch(Rect.square(point, _OPEN_GROUND)) and draft.has_room(Rect.square(point, 0))]
    supply = draft.dice.shuffled([kit for kit, count in stock.items() for _ in range(count)])
    for index, kit in enumerate(supply):
        point, heading = exposed[index * len(exposed) // len(supply)]
        aside = heading.right() * (draft.dice.between(4, 11) * (-1) ** index)
        kit.set_down_at_first(draft, ((point + aside * stretch, heading) for stretch in (1, -1, 2, -2, 0, 3, -3)))


def _attack_lines(draft):
    """From the attackers' camps to the first stage, then from every objective to the nearest of the next."""
    def nearest(stage, point):
        return min((objective.at for objective in stage), key=lambda at: distance(at, point))

    lines = [(draft.lanes[objective.sector][0], objective.at) for objective in draft.stages[0]]
    for earlier, later in zip(draft.stages, draft.stages[1:]):
        lines += [(objective.at, nearest(later, objective.at)) for objective in earlier]
        lines += [(nearest(earlier, objective.at), objective.at) for objective in later]
    return list(dict.fromkeys(lines))


def home_camps(draft, attackers_tents, defenders_tents):
    """A camp at every lane end; sectors whose lanes end at one point share a camp."""
    for side, (name, tents) in enumerate((("Attackers", attackers_tents), ("Defenders", defenders_tents))):
        far_ends = {lane[side]: lane[1 - side] for lane in draft.lanes}
        for centre, far_end in far_ends.items():
            draft.begin(f"{name} at {centre.x:g} {centre.y:g}", CAMPS)
            _camp(draft, centre, (far_end - centre).unit(), tents)


def _camp(draft, centre, exit_heading, tents):
    surround(draft, centre, kits.TENT, tents, 13)
    surround(draft, centre, kits.SANDBAGS, 6, 21)
    for ahead, aside in (34, 10), (44, -10):
        kits.CONTAINER.set_down_at_first(
            draft, ((centre + exit_heading * ahead + exit_heading.right() * (aside * stretch), exit_heading)
                    for stretch in (1, 1.5, 2)))


def pads(draft, west_end, rotation, types):
    """Vehicle pads of the given types in a row to the east; a rotation of 0 faces north and 180 south."""
    draft.begin(f"Vehicle pads at {west_end[0]} {west_end[1]}", CAMPS)
    for index, pad_type in enumerate(types.split()):
        centre = Point(index * _PAD_PITCH, 0) + west_end
        if draft.solids.touch(ground := Rect.square(centre, _PAD_SIDE)):
            draft.fail("something stands on the pad", centre)
        draft.write("pad", pad_type, *centre, rotation)
        draft.clearings.add(ground)
