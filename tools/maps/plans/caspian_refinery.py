"""A refinery in a dry basin, attacked from all four sides at once. Lines of crags keep the four fronts apart: the
tank farm to the north, the oil village to the east, the pipeline yard to the south and the apartment town to the west.
They meet among the process units, at the control house."""

from draft import Draft
from geometry import COMPASS, EAST, WEST, Point, Rect
from vocabulary import buildings, defences, industry, kits, land, layout, walls, ways, woods

_CORE = Point(950, 950)


def plan():
    draft = Draft("caspian-refinery", __doc__, size=(1900, 1900), core=_CORE, tier="BIG", curve_step=27)
    for name, outward in zip(("the tank farm", "the oil village", "the pipeline yard", "the apartment town"), COMPASS):
        layout.sector(draft, name, _CORE + outward * 895, _CORE + outward * 225)
    layout.stage(draft, "the outskirts", 7,
                 {0: [(830, 1668), (1075, 1668)], 1: [(1672, 1085), (1668, 820)],
                  2: [(1075, 235), (825, 235)], 3: [(230, 830), (230, 1070)]},
                 [(985, 1580), (1570, 905), (915, 330), (330, 978)])
    layout.stage(draft, "the approaches", 6,
                 {0: [(840, 1310), (1065, 1310)], 1: [(1310, 1060), (1312, 835)],
                  2: [(1060, 592), (835, 592)], 3: [(590, 830), (590, 1070)]},
                 [(895, 1235), (1235, 1005), (1005, 665), (668, 895)])
    layout.stage(draft, "the control house", 1, {0: [(950, 962, "HQ")]})
    layout.assets(draft, aaa=[(1010, 1470), (1440, 985), (890, 470), (480, 980)],
                  batteries=[(1020, 1205), (1205, 880), (880, 695), (695, 1020)], sensor=(925, 925))

    highways, ring_road = _roads(draft)
    _basin(draft)
    defences.home_camps(draft, 1, 1)
    _tank_farm(draft)
    _oil_village(draft, highways[EAST])
    _pipeline_yard(draft)
    _apartment_town(draft, highways[WEST])
    _refinery(draft, highways)

    defences.fortify_objectives(draft, (kits.SANDBAGS, 6, 8), (kits.CONTAINER, 4, 14), (kits.CRATES, 1, 12))
    defences.cover_attack_lines(draft, {kits.CONTAINER: 75, kits.CONTAINER_CORNER: 30, kits.SANDBAGS: 34,
                                        kits.GUN_NEST: 12, kits.BROKEN_WALL: 15, kits.HUT: 20})
    draft.begin("Poplars and scrub")
    woods.avenue(draft, ring_road.between((1440, 1280), (1440, 620)), 16)
    for grove in ([(1530, 1300), (1720, 1280)], [(1570, 620), (1750, 660)], [(470, 1190), (560, 1220)],
                  [(470, 720), (590, 730)], [(680, 1300), (690, 1420)], [(1210, 470), (1230, 600)]):
        woods.forest(draft, grove, 44, 100)
    return draft


def _roads(draft):
    draft.begin("The four highways")
    highways = {way: ways.road(draft, 10, _CORE + way * 895, _CORE + way * 50) for way in COMPASS}
    draft.begin("The ring road")
    ring_road = ways.winding_road(draft, 7, (950, 1490), (1180, 1485), (1370, 1390), (1480, 1190), (1505, 950),
                                  (1480, 720), (1380, 500), (1190, 400), (950, 395), (720, 400), (520, 480),
                                  (420, 700), (410, 950), (415, 1200), (520, 1400), (720, 1485), (950, 1490))
    return highways, ring_road


def _basin(draft):
    draft.begin("Crags between the fronts")
    for crags, count in (([(1190, 1190), (1300, 1290), (1450, 1500), (1680, 1620), (1890, 1680)], 54),
                         ([(1230, 690), (1330, 620), (1500, 440), (1560, 230), (1540, 20)], 50),
                         ([(700, 700), (560, 600), (400, 430), (200, 380), (15, 410)], 50),
                         ([(690, 1200), (600, 1300), (480, 1520), (500, 1720), (440, 1890)], 48),
                         ([(330, 1480), (170, 1500), (20, 1600)], 20)):
        land.cliffs(draft, crags, count, 27, 20)
    draft.begin("Downs")
    for downs, count in (([(1300, 1620), (1400, 1800), (1750, 1820)], 14), ([(1820, 1480), (1640, 1380)], 8),
                         ([(1830, 590), (1680, 480), (1780, 150)], 15), ([(1400, 300), (1290, 100)], 8),
                         ([(560, 280), (520, 100), (130, 170)], 15), ([(80, 560), (300, 560)], 7),
                         ([(70, 1340), (320, 1340)], 7), ([(110, 1780), (340, 1690)], 9),
                         ([(630, 1620), (610, 1830)], 7)):
        land.downs(draft, downs, count, 68, 10)


def _refinery(draft, highways):
    draft.begin("The refinery")
    ways.street_grid(draft, 7, (900, 1000), (900, 1000))
    ways.street_grid(draft, 6, (785, 1115), (785, 1115))
    industry.pipeline(draft, (890, 795), (890, 1105))
    industry.pipeline(draft, (1010, 795), (1010, 1105))
    buildings.landmark(draft, "bld", (950, 985), (36, 14), 12)
    buildings.landmark(draft, "fans", (955, 922), (34, 14), 9, "tin")
    buildings.ranks(draft, "stack", Rect(968, 906, 994, 912), 3, 1, (3, 3), 48)
    buildings.ranks(draft, "bld", Rect(908, 940, 926, 992), 1, 3, (11, 11), 6, "tin")
    buildings.ranks(draft, "bld", Rect(974, 940, 992, 992), 1, 3, (11, 11), 6, "rust")
    for corner in Rect(838, 838, 1062, 1062).corners():
        north, south = (Rect.around(corner + (0, shift), 96, 48) for shift in (20, -28))
        buildings.district(draft, kits.PROCESS_UNITS, north, 2, 1, COMPASS[::2])
        buildings.ranks(draft, "tank", south.grown(-6), 4, 1, (14, 14), 13)
    for way, highway in highways.items():
        buildings.street(draft, highway.between(_CORE, _CORE + way * 160), kits.WORKSHOPS)
    walls.compound(draft, Rect.square(_CORE, 352), 3, panel=50)


def _tank_farm(draft):
    draft.begin("The tank farm")
    for y in 1345, 1640:
        ways.road(draft, 6, (760, y), (1140, y))
    industry.pipeline(draft, (938, 1790), (938, 1120))
    for west in 770, 975:
        industry.tank_farm(draft, Rect(west, 1358, west + 155, 1450), 4, 3, 20, 12)
        industry.tank_farm(draft, Rect(west, 1695, west + 155, 1790), 3, 2, 30, 16)
    industry.tank_farm(draft, Rect(715, 1530, 925, 1625), 6, 3, 22, 14)
    industry.tank_farm(draft, Rect(1005, 1530, 1185, 1625), 5, 3, 22, 14)
    buildings.lots(draft, kits.PUMP_STATIONS, layout.objectives(draft, stages=[1, 2], sectors=[0]))
    buildings.lots(draft, kits.PUMP_STATIONS, [(900, 1668), (1005, 1668), (905, 1305), (1000, 1305)])
    industry.container_yard(draft, Rect(1105, 1650, 1180, 1690), length=6.1)


def _oil_village(draft, highway):
    draft.begin("The oil village")
    streets = [ways.winding_road(draft, 5, (1640, 950), (1648, 1040), (1635, 1130), (1570, 1200), (1485, 1170)),
               ways.winding_road(draft, 5, (1700, 950), (1705, 860), (1690, 770), (1600, 715), (1485, 730)),
               ways.winding_road(draft, 5, (1345, 1130), (1340, 1040), (1350, 950), (1342, 850), (1350, 770)),
               ways.winding_road(draft, 4, (1648, 1040), (1720, 1050), (1780, 1110)),
               highway.between((1780, 950), (1290, 950))]
    land.river(draft, [(1575, 1075), (1560, 1020)], 4, 20)
    for street in streets:
        buildings.street(draft, street, kits.COTTAGES, gap=8)
    buildings.lots(draft, kits.FARMS, layout.objectives(draft, stages=[1, 2], sectors=[1]))
    for area in Rect(1525, 1105, 1600, 1160), Rect(1690, 975, 1800, 1035), Rect(1385, 880, 1475, 925):
        walls.fields(draft, area, 3, 2)
    draft.begin("Wells and orchards")
    buildings.district(draft, kits.OIL_WELLS, Rect(1535, 760, 1645, 880), 2, 3, COMPASS)
    buildings.district(draft, kits.OIL_WELLS, Rect(1735, 740, 1835, 900), 2, 3, COMPASS)
    woods.orchard(draft, Rect(1390, 1000, 1470, 1100), 8, 10)
    woods.orchard(draft, Rect(1390, 790, 1470, 870), 8, 8)
    woods.orchard(draft, Rect(1680, 1130, 1760, 1200), 8, 7)


def _pipeline_yard(draft):
    draft.begin("The pipeline yard")
    yard_roads = [ways.road(draft, 6, (740, y), (1160, y)) for y in (200, 555)]
    land.river(draft, [(690, 300), (700, 200)], 8, 22)
    for gap in 0, 5, 10:
        industry.pipeline(draft, (1000 + gap, 5), (1000 + gap, 300 - gap), (1120 + gap, 300 - gap),
                          (1120 + gap, 640 + gap), (1045 + gap, 640 + gap), (1045 + gap, 780))
    for gap in 0, 5:
        industry.pipeline(draft, (770 - gap, 5), (770 - gap, 250 - gap), (745 - gap, 250 - gap),
                          (745 - gap, 650 + gap), (850 - gap, 650 + gap), (850 - gap, 780))
    industry.container_yard(draft, Rect(770, 270, 900, 368), fill=0.8)
    industry.container_yard(draft, Rect(975, 425, 1105, 520), lengthwise=False)
    industry.container_yard(draft, Rect(770, 430, 875, 525), length=6.1, fill=0.75)
    buildings.ranks(draft, "pile", Rect(975, 318, 1105, 372), 7, 4, (13, 4), 1.9)
    buildings.ranks(draft, "pile", Rect(790, 120, 920, 160), 7, 3, (13, 4), 1.9)
    for area in Rect(762, 262, 935, 376), Rect(966, 416, 1112, 528), Rect(762, 420, 935, 532):
        walls.compound(draft, area, 2.2, panel=30)
    buildings.lots(draft, kits.PUMP_STATIONS, layout.objectives(draft, stages=[1, 2], sectors=[2]))
    for road in yard_roads:
        buildings.street(draft, road, kits.WORKSHOPS, gap=14)


def _apartment_town(draft, highway):
    draft.begin("The apartment town")
    outer = ways.street_grid(draft, 7, (110, 190, 270, 350), (710, 790, 870, 1030, 1110, 1190))
    inner = ways.street_grid(draft, 7, (470, 550, 630), (790, 870, 1030, 1110))
    for square in layout.objectives(draft, stages=[1, 2], sectors=[3]):
        buildings.ranks(draft, "bld", Rect.square(square, 96), 2, 2, (17, 17), 7)
    buildings.district(draft, kits.APARTMENTS, Rect(110, 710, 350, 1190), 3, 6, COMPASS)
    buildings.district(draft, kits.APARTMENTS, Rect(470, 790, 630, 1110), 2, 4, COMPASS)
    for street in outer[3], inner[0]:
        buildings.street(draft, street, kits.TOWN_HOUSES, gap=7)
    woods.avenue(draft, highway.between((110, 950), (640, 950)), 14)
