"""A village on both banks of the Vesna, for a platoon and two trucks a side. The attackers clear the south bank, wade
one of the three fords, take the church and the mill, and push north to the command post."""

from draft import Draft
from geometry import Rect
from vocabulary import buildings, defences, industry, kits, land, layout, walls, ways, woods

_RIVER = [(-5, 335), (110, 300), (250, 288), (380, 318), (505, 290)]


def plan():
    draft = Draft("vesna-crossing", __doc__, size=(500, 760), core=(250, 590), tier="SMALL")
    layout.sector(draft, "the crossing", (250, 35), (250, 720), draft.extent)
    layout.stage(draft, "the south bank", 2, {0: [(92, 180), (256, 198), (400, 180)]}, [(300, 256)])
    layout.stage(draft, "the church and the mill", 0, {0: [(170, 412), (372, 412)]}, [(228, 505)])
    layout.stage(draft, "the command post", 0, {0: [(250, 590, "HQ")]})
    layout.assets(draft, aaa=[(160, 560)], batteries=[(335, 655)], sensor=(222, 628))

    draft.begin("The Vesna")
    land.channel(draft, _RIVER, 20, 30)
    draft.begin("Valley sides")
    land.ridge(draft, [(25, 520), (55, 600), (95, 680)], 4, 68, 11)
    land.ridge(draft, [(405, 690), (465, 640)], 2, 66, 10)
    land.hills(draft, (70, 35, 65, 7), (440, 25, 60, 8))

    draft.begin("Streets and fords")
    high_street = ways.road(draft, 7, (250, 35), (232, 130), (232, 380), (282, 480), (282, 660), (250, 720))
    south_street = ways.road(draft, 5, (60, 238), (450, 216))
    north_street = ways.road(draft, 5, (70, 372), (445, 390))
    ways.road(draft, 4, (412, 218), (432, 389))
    church_lane = ways.road(draft, 4, (135, 234), (112, 374), (128, 462), (278, 472))
    ways.road(draft, 5, (282, 530), (430, 530))
    defences.pads(draft, (286, 30), 0, "truck truck")
    defences.pads(draft, (196, 726), 180, "truck truck")
    defences.home_camps(draft, 2, 2)

    _landmarks(draft)
    _command_post(draft)
    draft.begin("The village")
    buildings.street(draft, high_street.between((232, 140), (262, 440)), kits.TOWN_HOUSES, gap=7)
    for street in (south_street.between((110, 235), (380, 220)), north_street.between((125, 375), (350, 385)),
                   church_lane.between((160, 465), (225, 470))):
        buildings.street(draft, street, kits.COTTAGES, gap=10)

    defences.fortify_objectives(draft, (kits.SANDBAGS, 6, 8), (kits.CONTAINER, 4, 14))
    defences.cover_attack_lines(draft, {kits.CONTAINER: 28, kits.CONTAINER_CORNER: 10, kits.SANDBAGS: 10,
                                        kits.CRATES: 8})
    draft.begin("Willows, orchards and woods")
    for bank in -29, 29:
        woods.tree_line(draft, [(x, y + bank) for x, y in _RIVER], spacing=19)
    woods.orchard(draft, Rect(130, 110, 200, 160), 7, 5)
    woods.forest(draft, [(35, 520), (90, 680)], 40, 70)
    woods.forest(draft, [(410, 690), (460, 635)], 36, 40)
    return draft


def _landmarks(draft):
    draft.begin("The church")
    buildings.landmark(draft, "bld", (170, 438), (26, 11), 11)
    buildings.landmark(draft, "bld", (151, 438), (7, 7), 22)
    draft.begin("The mill")
    buildings.landmark(draft, "bld", (372, 440), (28, 13), 12, "wood")
    buildings.ranks(draft, "stack", Rect(394, 408, 406, 448), 1, 3, (7, 7), 17)
    industry.container_yard(draft, Rect(322, 456, 412, 474), length=6.1, fill=0.7)
    draft.begin("South bank farm and timber wharf")
    buildings.lots(draft, kits.FARMS, [(92, 180), (320, 130)])
    buildings.district(draft, kits.TIMBER_STACKS, Rect(422, 150, 458, 196), 2, 2)
    buildings.landmark(draft, "bld", (398, 152), (26, 10), 6, "wood")
    walls.fields(draft, Rect(350, 85, 470, 135), 2, 1)
    draft.begin("North bank breastworks")
    walls.trench(draft, [(135, 338), (260, 330), (400, 356)])


def _command_post(draft):
    draft.begin("The command post")
    walls.compound(draft, Rect(196, 552, 330, 640), 2.2, panel=70)
    buildings.hall(draft, (252, 618), (26, 14), 7, "N")
    buildings.ranks(draft, "bld", Rect(202, 560, 222, 614), 1, 3, (14, 8), 3.6, "wood")
    buildings.ranks(draft, "tank", Rect(298, 606, 322, 634), 1, 2, (9, 9), 6)
    buildings.ranks(draft, "cont", Rect(298, 558, 322, 598), 2, 6, (6.1, 2.5))
    draft.begin("The supply park")
    industry.container_yard(draft, Rect(348, 538, 428, 582), length=6.1, fill=0.7)
