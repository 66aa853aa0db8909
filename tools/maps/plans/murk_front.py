"""The whole front, eight sectors in two belts. The attackers cross the peat moor, the market town, the supply depot and
the forest, break the trench line behind them, and fight on through ruins, barracks and airfield to the command centre.
The home camps hold armour, aircraft and AA pits."""

from draft import Draft
from geometry import COMPASS, EAST, Rect
from vocabulary import buildings, defences, industry, kits, land, layout, walls, ways, woods

_COLUMNS = (250, 750, 1250, 1750)
_SOUTH_CAMPS, _BELT_LINE, _NORTH_CAMPS = 55, 900, 1665
_AXES = {
    "moor": [(225, 170), (275, 300), (255, 440), (205, 560), (235, 740), (250, 925), (262, 1040), (262, 1330),
             (205, 1440), (215, 1570)],
    "market": [(750, 560), (775, 660), (765, 800), (750, 925), (750, 1420), (720, 1540)],
    "depot": [(1250, 600), (1235, 740), (1250, 925), (1250, 1420)],
    "forest": [(1790, 170), (1775, 310), (1745, 430), (1775, 560), (1745, 720), (1750, 925), (1735, 1140),
               (1735, 1420)],
}
_LATERALS = {
    "front": [(60, 270), (170, 295), (350, 290), (470, 255), (590, 290), (930, 290), (1000, 250), (1070, 290),
              (1440, 290), (1540, 275), (1670, 295), (1850, 280), (1940, 300)],
    "support": [(60, 715), (160, 700), (350, 705), (480, 770), (590, 715), (750, 695), (910, 710), (1000, 680),
                (1080, 700), (1430, 700), (1510, 650), (1670, 700), (1930, 705)],
    "rear": [(90, 1140), (420, 1140), (500, 1185), (580, 1140), (920, 1140), (990, 1100), (1060, 1140), (1430, 1140),
             (1490, 1185), (1560, 1140), (1860, 1140)],
    "base": [(205, 1440), (400, 1395), (590, 1420), (1430, 1420), (1560, 1450), (1735, 1420), (1915, 1420)],
}


def plan():
    draft = Draft("murk-front", __doc__, size=(2000, 1720), core=(1000, 1500), tier="HUGE")
    _layout(draft)
    _land(draft)
    roads = _roads(draft)
    _camps(draft)
    for sector in _peat_moor, _market_town, _supply_depot, _forest, _ruined_town, _barracks, _command, _airfield:
        sector(draft, roads)
    draft.begin("The trench line")
    walls.trench(draft, [(40, 610), (300, 625), (520, 600), (800, 622), (1020, 595), (1300, 622), (1520, 600),
                         (1960, 618)])

    defences.fortify_objectives(draft, (kits.SANDBAGS, 7, 8), (kits.CONTAINER, 5, 14), (kits.HUT, 2, 22))
    defences.cover_attack_lines(draft, {kits.CONTAINER: 160, kits.CONTAINER_CORNER: 70, kits.CHICANE: 30, kits.HUT: 30,
                                        kits.SANDBAGS: 65, kits.GUN_NEST: 35, kits.BROKEN_WALL: 8})
    _woods(draft, roads)
    return draft


def _layout(draft):
    # The defenders' home camps must outlast the fall of the first belt, so every lane ends at the north edge.
    for names, start, south, north in (
            (("the peat moor", "the market town", "the supply depot", "the forest"), _SOUTH_CAMPS, 0, _BELT_LINE),
            (("the ruined town", "the barracks", "the command centre", "the airfield"), 925, _BELT_LINE, 1720)):
        for name, x in zip(names, _COLUMNS):
            layout.sector(draft, name, (x, start), (x, _NORTH_CAMPS), Rect(x - 250, south, x + 250, north))
    layout.stage(draft, "the outpost line", 6,
                 {0: [(130, 245), (375, 235)], 1: [(650, 240), (860, 245)],
                  2: [(1130, 240), (1370, 240)], 3: [(1630, 235), (1880, 245)]},
                 [(200, 380), (800, 400), (1290, 395), (1700, 380)])
    layout.stage(draft, "the trench line", 5,
                 {0: [(120, 660), (385, 655)], 1: [(630, 660), (875, 660)],
                  2: [(1125, 655), (1380, 660)], 3: [(1625, 655), (1875, 660)]},
                 [(290, 785), (710, 790), (1290, 790), (1800, 780)])
    layout.stage(draft, "the rear area", 6,
                 {4: [(150, 1095), (370, 1100)], 5: [(635, 1090), (870, 1085)],
                  6: [(1130, 1085), (1370, 1095)], 7: [(1630, 1095), (1870, 1090)]},
                 [(300, 1260), (790, 1270), (1205, 1270), (1700, 1230)])
    layout.stage(draft, "the command centre", 0, {6: [(1030, 1510, "HQ")]})
    layout.assets(draft, aaa=[(x + 70, 748) for x in _COLUMNS] + [(320, 1345), (810, 1345), (1300, 1350), (1705, 1375)],
                  batteries=[(x - 80, y) for y in (765, 1585) for x in _COLUMNS], sensor=(985, 1545))


def _land(draft):
    draft.begin("Meres of the moor")
    for mere, count in ([(40, 420), (110, 470), (90, 540)], 7), ([(330, 460), (400, 500), (460, 450)], 7):
        land.channel(draft, mere, count, 32)
    draft.begin("The Murk")
    land.channel(draft, [(-5, 830), (130, 870), (330, 850), (520, 880), (760, 850), (980, 800), (1200, 850),
                         (1480, 870), (1740, 845), (2005, 880)], 66, 33)
    draft.begin("Rising ground")
    land.ridge(draft, [(1530, 130), (1515, 330), (1550, 520)], 10, 55, 7)
    land.downs(draft, [(1850, 450), (1960, 440), (1990, 400)], 7, 50, 8)
    land.ridge(draft, [(990, 330), (1000, 540)], 6, 50, 8)
    land.ridge(draft, [(500, 990), (505, 1150), (490, 1330)], 9, 52, 9)
    land.downs(draft, [(30, 1380), (90, 1480), (50, 1620)], 7, 60, 12)
    land.downs(draft, [(350, 1540), (480, 1520), (590, 1570)], 7, 56, 10)
    land.ridge(draft, [(1500, 1000), (1490, 1150), (1450, 1330)], 9, 50, 8)
    land.ridge(draft, [(910, 1330), (1090, 1320)], 6, 46, 6)
    land.hills(draft, (500, 680, 55, 8), (1510, 735, 55, 8), (1000, 960, 55, 7))


def _roads(draft):
    draft.begin("The four axes of advance")
    roads = {name: ways.road(draft, 8, (x, _SOUTH_CAMPS), *bends, (x, _NORTH_CAMPS))
             for x, (name, bends) in zip(_COLUMNS, _AXES.items())}
    draft.begin("Lateral roads")
    return roads | {name: ways.road(draft, 6, *points) for name, points in _LATERALS.items()}


def _camps(draft):
    for y, rotation in (_SOUTH_CAMPS - 15, 0), (_NORTH_CAMPS + 15, 180):
        for x, aircraft in zip(_COLUMNS, ("aa aheli", "aapit theli battery", "aa aheli", "aapit theli")):
            defences.pads(draft, (x + 40, y), rotation, f"apc apc mbt {aircraft}")
    draft.begin("Runways")
    ways.road(draft, 10, (1250, 110), (1200, 110))
    ways.road(draft, 24, (1200, 110), (850, 110))
    ways.road(draft, 26, (1915, 1190), (1915, 1690))
    defences.pads(draft, (865, 110), 90, "jet")
    defences.pads(draft, (1915, 1675), 180, "jet")
    defences.home_camps(draft, 1, 2)


def _peat_moor(draft, roads):
    draft.begin("Peat cuttings")
    for area in Rect(50, 130, 200, 200), Rect(300, 330, 450, 400), Rect(40, 325, 170, 375):
        buildings.ranks(draft, "pile", area, 8, 5, (13, 2.5), 1.4)
    draft.begin("Moor farms")
    ways.road(draft, 4, (238, 205), (330, 190), (430, 200), (440, 265))
    ways.road(draft, 4, (212, 545), (310, 560), (420, 585), (435, 640), (430, 745))
    ways.road(draft, 4, (262, 385), (180, 410), (150, 500), (135, 590), (75, 640), (70, 713))
    buildings.lots(draft, kits.FARMS, layout.objectives(draft, stages=[1, 2], sectors=[0]))
    buildings.lots(draft, kits.FARMS, [(165, 90), (170, 560), (370, 775)])
    for area in Rect(290, 95, 440, 175), Rect(40, 732, 150, 785):
        walls.fields(draft, area, 3, 2)
    for road, a, b in (("support", (160, 700), (350, 700)), ("front", (170, 290), (350, 290)),
                       ("moor", (262, 390), (215, 540))):
        buildings.street(draft, roads[road].between(a, b), kits.COTTAGES, gap=6)


def _market_town(draft, roads):
    draft.begin("The market town")
    streets = ways.street_grid(draft, 6, (600, 680, 830, 910), (200, 365, 445, 520))
    buildings.landmark(draft, "bld", (790, 330), (34, 14), 13)
    buildings.landmark(draft, "bld", (768, 330), (8, 8), 28)
    for street in roads["market"].between((750, 170), (750, 560)), roads["front"].between((590, 290), (920, 290)):
        buildings.street(draft, street, kits.TOWN_HOUSES, gap=3)
    for street in streets:
        buildings.street(draft, street, kits.TOWN_HOUSES + kits.COTTAGES, gap=14)
    buildings.street(draft, roads["support"].between((580, 700), (920, 700)), kits.COTTAGES, gap=6)
    buildings.lots(draft, kits.FARMS, layout.objectives(draft, stages=[2], sectors=[1]))
    for area in Rect(600, 548, 730, 592), Rect(790, 548, 920, 592), Rect(590, 95, 715, 160):
        walls.fields(draft, area, 3, 1)


def _supply_depot(draft, roads):
    draft.begin("The supply depot")
    for index, area in enumerate(Rect(1070, 320, 1440, 570).cells(2, 2)):
        yard = area.grown(-14)
        walls.compound(draft, yard, 2.2, panel=80)
        industry.container_yard(draft, yard.grown(-5), fill=0.8, lengthwise=index in (0, 3))
    buildings.ranks(draft, "pile", Rect(1160, 160, 1340, 215), 12, 4, (8, 5), 1.8)
    for name, y in ("front", 290), ("support", 700):
        buildings.street(draft, roads[name].between((1070, y), (1440, y)), kits.WORKSHOPS, gap=8)
    buildings.lots(draft, kits.PUMP_STATIONS, layout.objectives(draft, stages=[1, 2], sectors=[2]))
    buildings.street(draft, roads["depot"].between((1250, 310), (1250, 590)), kits.PARKED_TRAILERS)


def _forest(draft, roads):
    draft.begin("Foresters' hamlets")
    ways.road(draft, 4, (1748, 435), (1680, 430), (1625, 470), (1610, 560), (1580, 640), (1585, 673))
    ways.road(draft, 4, (1765, 520), (1840, 555), (1915, 600), (1920, 704))
    buildings.lots(draft, kits.FARMS, layout.objectives(draft, stages=[1, 2], sectors=[3]))
    for name, y in ("front", 290), ("support", 700):
        buildings.street(draft, roads[name].between((1670, y), (1850, y)), kits.COTTAGES, gap=10)
    buildings.district(draft, kits.TIMBER_STACKS, Rect(1640, 450, 1720, 500), 4, 2, [EAST])


def _ruined_town(draft, roads):
    draft.begin("The ruined town")
    streets = ways.street_grid(draft, 6, (100, 185, 335, 410), (1040, 1220, 1300))
    buildings.ranks(draft, "stack", Rect(120, 1240, 170, 1280), 2, 1, (5, 5), 30)
    main_streets = [roads["moor"].between((250, 1010), (250, 1330)), roads["rear"].between((90, 1140), (420, 1140))]
    for street in main_streets + streets:
        buildings.street(draft, street, kits.RUINS, gap=12)


def _barracks(draft, roads):
    draft.begin("The barracks")
    for area in Rect(585, 1165, 730, 1385), Rect(830, 1165, 900, 1290), Rect(660, 985, 730, 1115):
        buildings.district(draft, kits.BARRACKS, area, round(area.width / 60), round(area.depth / 55))
        walls.compound(draft, area.grown(4), 2.2, panel=60)
    buildings.lots(draft, kits.BARRACKS, [(590, 1075), (915, 1075), (635, 1035), (885, 1030)])
    industry.container_yard(draft, Rect(775, 985, 845, 1115), length=6.1, fill=0.7)
    buildings.street(draft, roads["base"].between((600, 1420), (900, 1420)), kits.TOWN_HOUSES, gap=8)


def _command(draft, roads):
    draft.begin("The command centre")
    ways.road(draft, 7, (1030, 1420), (1030, 1490))
    buildings.hall(draft, (1030, 1545), (40, 22), 10, "N")
    buildings.ranks(draft, "bld", Rect(935, 1455, 975, 1595), 1, 5, (28, 13), 8)
    buildings.ranks(draft, "bld", Rect(1075, 1455, 1135, 1595), 2, 5, (19, 12), 6)
    buildings.ranks(draft, "stack", Rect(1000, 1575, 1060, 1595), 3, 1, (2, 2), 36)
    walls.compound(draft, Rect(925, 1445, 1145, 1605), 3)
    draft.begin("Staff quarters and the power station")
    buildings.district(draft, kits.APARTMENTS, Rect(1275, 1165, 1420, 1310), 2, 2, COMPASS)
    buildings.landmark(draft, "bld", (1110, 1205), (70, 28), 20, "rust")
    buildings.ranks(draft, "stack", Rect(1075, 1226, 1145, 1238), 3, 1, (6, 6), 48)
    buildings.heaps(draft, Rect(1155, 1180, 1215, 1235), 4, 4)
    buildings.lots(draft, kits.APARTMENTS, [(1065, 1050), (1310, 1060), (1425, 1050)])
    buildings.lots(draft, kits.PUMP_STATIONS, layout.objectives(draft, stages=[3], sectors=[6]))
    buildings.street(draft, roads["rear"].between((1060, 1140), (1430, 1140)), kits.TOWN_HOUSES, gap=8)
    industry.container_yard(draft, Rect(1275, 1445, 1420, 1545))
    industry.container_yard(draft, Rect(1160, 1000, 1235, 1100), length=6.1, fill=0.7)


def _airfield(draft, roads):
    draft.begin("The airfield")
    ways.road(draft, 12, (1915, 1210), (1855, 1240), (1855, 1590), (1915, 1620))
    buildings.ranks(draft, "bld", Rect(1795, 1250, 1835, 1600), 1, 7, (30, 36), 12, "tin")
    buildings.landmark(draft, "bld", (1880, 1445), (9, 9), 22)
    for area in Rect(1570, 1180, 1670, 1240), Rect(1570, 1340, 1670, 1400):
        buildings.ranks(draft, "tank", area, 4, 2, (16, 16), 9)
        walls.compound(draft, area, 1.3)
    industry.container_yard(draft, Rect(1570, 1260, 1720, 1320), length=6.1, fill=0.7)
    buildings.district(draft, kits.BARRACKS, Rect(1590, 1475, 1715, 1535), 2, 1)
    buildings.street(draft, roads["rear"].between((1570, 1140), (1860, 1140)), kits.WORKSHOPS, gap=8)
    buildings.lots(draft, kits.PUMP_STATIONS, layout.objectives(draft, stages=[3], sectors=[7]))
    walls.fence(draft, [(1775, 1610), (1775, 1172), (1975, 1172)], 2.2, panel=60)


def _woods(draft, roads):
    draft.begin("The forest")
    woods.forest(draft, [(1540, 130), (1560, 400), (1640, 540), (1880, 520), (1930, 370), (1800, 400), (1620, 360)],
                 65, 760)
    woods.forest(draft, [(1600, 150), (1950, 150)], 45, 150)
    woods.forest(draft, [(1520, 770), (1960, 780)], 36, 130)
    draft.begin("Copses and shelter belts")
    for spine, trees in (([(995, 330), (1000, 540)], 90), ([(500, 990), (505, 1150), (480, 1340)], 140),
                         ([(30, 1380), (90, 1480), (50, 1620)], 110), ([(330, 1520), (590, 1520)], 110),
                         ([(1500, 1000), (1450, 1330)], 130), ([(910, 1330), (1090, 1320)], 60)):
        woods.forest(draft, spine, 38, trees)
    woods.avenue(draft, roads["depot"].between((1250, 1160), (1250, 1600)), 15)
    woods.avenue(draft, roads["market"].between((750, 960), (750, 1400)), 15)
    for hedge in [(480, 90), (500, 230)], [(520, 320), (545, 560)], [(590, 85), (700, 85)], [(30, 990), (190, 965)]:
        woods.tree_line(draft, hedge)
