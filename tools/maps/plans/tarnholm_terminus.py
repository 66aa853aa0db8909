"""An oil terminal on a wooded, rocky coast, attacked from all four sides: past the dam and the forest camp in the
north, along the tanker jetty in the east, through the river village in the south and across the tank farm in the
west."""

from draft import Draft
from geometry import Rect
from vocabulary import buildings, defences, industry, kits, land, layout, walls, ways, woods

_JETTIES = (1610, 1760)
_RIVER = [(800, 1478), (770, 1380), (715, 1250), (690, 1100), (700, 930), (690, 780), (740, 620), (830, 480),
          (960, 430), (1100, 440), (1250, 380), (1420, 400), (1540, 370)]


def plan():
    draft = Draft("tarnholm-terminus", __doc__, size=(1920, 1920), core=(960, 960), tier="BIG", curve_step=33)
    layout.sector(draft, "the dam and the forest camp", (1040, 1865), (960, 1180))
    layout.sector(draft, "the tanker jetty", (1865, 960), (1190, 960))
    layout.sector(draft, "the river village", (930, 55), (960, 740))
    layout.sector(draft, "the tank farm", (55, 960), (760, 960))
    layout.stage(draft, "the outskirts", 6,
                 {0: [(965, 1700), (1170, 1670)], 1: [(1690, 1030), (1690, 890)],
                  2: [(1080, 245), (830, 240)], 3: [(235, 840), (235, 1085)]},
                 [(1085, 1570), (1570, 990), (985, 340), (345, 990)])
    layout.stage(draft, "the approaches", 6,
                 {0: [(850, 1345), (1075, 1325)], 1: [(1325, 1065), (1325, 855)],
                  2: [(1075, 595), (860, 595)], 3: [(595, 850), (595, 1070)]},
                 [(1015, 1245), (1255, 905), (905, 680), (650, 1000)])
    layout.stage(draft, "the terminal", 1, {0: [(960, 975, "HQ")]})
    layout.assets(draft, aaa=[(1100, 1440), (1450, 1000), (1040, 510), (470, 925)],
                  batteries=[(890, 1200), (1215, 1040), (1030, 715), (775, 1040)], sensor=(990, 935))

    _water(draft)
    roads = _roads(draft)
    _high_ground(draft)
    draft.begin("The trunk line, from the tank farm through the terminal to the jetty")
    for gap in 0, 4, 8, 12:
        industry.pipeline(draft, (215, 950 - gap), (732 - gap, 950 - gap), (732 - gap, 884 - gap),
                          (1224 + gap, 884 - gap), (1224 + gap, 950 - gap), (1769, 950 - gap))
    defences.home_camps(draft, 1, 1)
    _dam_and_forest_camp(draft)
    _jetty(draft, roads["causeway"])
    _river_village(draft, roads["south"])
    _tank_farm(draft)
    _terminal(draft)

    defences.fortify_objectives(draft, (kits.SANDBAGS, 6, 8), (kits.CONTAINER, 4, 14))
    defences.cover_attack_lines(draft, {kits.CONTAINER: 75, kits.CONTAINER_CORNER: 30, kits.SANDBAGS: 29,
                                        kits.GUN_NEST: 8, kits.BROKEN_WALL: 28, kits.HUT: 20, kits.CRATES: 25})
    draft.begin("Forests")
    woods.forest(draft, [(950, 1800), (1130, 1770), (1270, 1640), (1190, 1500), (1000, 1480), (950, 1600)], 75, 620)
    woods.forest(draft, [(250, 1500), (420, 1400), (600, 1350)], 80, 290)
    woods.forest(draft, [(280, 420), (450, 480), (600, 430), (620, 250)], 75, 320)
    woods.forest(draft, [(1200, 1290), (1300, 1230)], 50, 80)
    for bank in -30, 30:
        woods.tree_line(draft, [(x + bank, y + bank) for x, y in _RIVER[3:]], spacing=19)
    return draft


def _water(draft):
    draft.begin("The reservoir")
    land.open_water(draft, [(720, 1560), (860, 1560), (865, 1700), (800, 1830), (690, 1880), (640, 1760)], 42)
    draft.begin("The river")
    land.river(draft, _RIVER, 112, 22)
    draft.begin("The sea")
    land.open_water(draft, [(2000, 1150), (1520, 1150), (1470, 1300), (1560, 1520), (1700, 1720), (1780, 2000),
                            (2000, 2000)], 61)
    land.open_water(draft, [(2000, 770), (1530, 770), (1490, 620), (1570, 400), (1560, 200), (1680, -80),
                            (2000, -80)], 61)


def _roads(draft):
    draft.begin("The four roads to the terminal")
    ways.street_grid(draft, 8, (840, 1080), (860, 1060))
    ways.winding_road(draft, 8, (1040, 1865), (1065, 1720), (1035, 1560), (975, 1420), (962, 1290), (960, 1180),
                      (960, 1060))
    roads = {"causeway": ways.road(draft, 10, (1865, 960), (1190, 960), (1080, 960)),
             "south": ways.winding_road(draft, 8, (930, 55), (950, 200), (945, 340), (962, 480), (965, 620),
                                        (960, 740), (960, 860))}
    ways.road(draft, 9, (55, 960), (760, 960), (840, 960))
    draft.begin("The coast road")
    ways.winding_road(draft, 6, (1010, 1505), (900, 1508), (720, 1508), (660, 1500), (560, 1420), (450, 1250),
                      (420, 1100), (420, 960), (420, 820), (500, 640), (640, 520), (720, 360), (830, 290), (946, 290))
    ways.winding_road(draft, 6, (963, 545), (1100, 545), (1260, 590), (1375, 720), (1390, 850), (1390, 960),
                      (1390, 1080), (1350, 1240), (1230, 1370), (1100, 1385), (972, 1385))
    draft.begin("Service roads")
    for x in _JETTIES:
        ways.road(draft, 7, (x, 845), (x, 1075))
    for x in 190, 545:
        ways.road(draft, 6, (x, 780), (x, 1140))
    return roads


def _high_ground(draft):
    draft.begin("The gorge")
    land.cliffs(draft, [(660, 1500), (590, 1620), (560, 1780), (600, 1900)], 26, 27, 22)
    land.cliffs(draft, [(660, 1300), (560, 1290), (430, 1480), (250, 1620), (60, 1800)], 46, 28, 21)
    draft.begin("Sea cliffs")
    land.cliffs(draft, [(1190, 1160), (1330, 1290), (1440, 1480), (1590, 1720), (1670, 1900)], 52, 26, 19)
    land.cliffs(draft, [(1180, 750), (1300, 650), (1420, 530)], 18, 25, 17)
    land.cliffs(draft, [(1470, 300), (1470, 160), (1550, 10)], 20, 25, 18)
    draft.begin("The south-west scarp")
    land.cliffs(draft, [(640, 690), (500, 560), (330, 560), (180, 380), (200, 200), (60, 50)], 72, 27, 20)
    draft.begin("Wooded hills")
    land.downs(draft, [(1180, 1860), (1330, 1760), (1350, 1600), (1280, 1500)], 14, 72, 13)
    land.downs(draft, [(60, 1350), (220, 1440), (330, 1360)], 11, 72, 12)
    land.downs(draft, [(170, 1860), (330, 1740), (470, 1820)], 12, 85, 16)
    land.downs(draft, [(330, 400), (470, 350), (500, 200), (640, 80)], 18, 74, 12)
    land.downs(draft, [(40, 600), (130, 560), (60, 300)], 12, 70, 12)
    land.downs(draft, [(1170, 50), (1310, 110), (1370, 230)], 12, 68, 10)
    land.ridge(draft, [(1110, 1490), (1190, 1470)], 6, 50, 7)


def _dam_and_forest_camp(draft):
    draft.begin("The dam")
    for index, block in enumerate(Rect(691, 1517, 889, 1531).cells(9, 1)):
        draft.build("bld", block, 12 if index in (3, 5) else 6)
    walls.fence(draft, [(700, 1498), (835, 1498)], 1.2, panel=20)
    for x in 845, 851, 857:
        industry.pipeline(draft, (x, 1496), (x, 1396))
    buildings.landmark(draft, "bld", (851, 1384), (44, 20), 15)
    buildings.ranks(draft, "bld", Rect(880, 1320, 935, 1372), 4, 3, (5, 7), 3.5, "rust")
    walls.compound(draft, Rect(876, 1314, 940, 1378), 2.2)
    draft.begin("The forest camp")
    camp_track = ways.winding_road(draft, 4, (955, 1665), (1060, 1660), (1130, 1630), (1215, 1635))
    buildings.lots(draft, kits.BARRACKS, [(1010, 1705), (1115, 1700), (1000, 1615), (1165, 1590), (1205, 1690),
                                          (1125, 1330)])
    walls.compound(draft, Rect(935, 1672, 1042, 1738), 2, panel=22)
    buildings.street(draft, camp_track, kits.COTTAGES, gap=10)
    buildings.district(draft, kits.TIMBER_STACKS, Rect(995, 1300, 1050, 1366), 3, 3)


def _jetty(draft, causeway):
    draft.begin("The tanker jetty")
    for x in _JETTIES:
        for root, tip in (1088, 1328), (832, 602):
            industry.pier(draft, (x, root), (x, tip), 12, 5, "bld")
        industry.pipeline(draft, (x + 9, 610), (x + 9, 1320))
    for stern in (1636, 1165), (1786, 1175), (1786, 605):
        industry.tanker(draft, stern)
    industry.container_yard(draft, Rect(1460, 845, 1595, 930), fill=0.9)
    industry.container_yard(draft, Rect(1470, 1010, 1595, 1085), lengthwise=False)
    industry.tank_farm(draft, Rect(1635, 1052, 1745, 1088), 3, 1, 22, 15)
    industry.tank_farm(draft, Rect(1635, 832, 1745, 868), 3, 1, 22, 15)
    buildings.lots(draft, kits.PUMP_STATIONS, layout.objectives(draft, stages=[1, 2], sectors=[1]))
    buildings.lots(draft, kits.PUMP_STATIONS, [(1800, 1050), (1800, 870)])
    buildings.street(draft, causeway.between((1800, 960), (1260, 960)), kits.WORKSHOPS, gap=16)
    for south in 1020, 820:
        buildings.ranks(draft, "bld", Rect(1352, south, 1378, south + 80), 1, 4, (18, 12), 5, "tin")
        buildings.ranks(draft, "bld", Rect(1402, south, 1428, south + 80), 1, 3, (16, 19), 7, "rust")
    walls.fence(draft, [(1440, 835), (1440, 1090)], 2.4, panel=30)


def _river_village(draft, high_street):
    draft.begin("The river village")
    streets = [high_street.between((945, 150), (965, 650)),
               ways.winding_road(draft, 5, (946, 290), (1060, 290), (1130, 330), (1140, 440), (1135, 548)),
               ways.winding_road(draft, 5, (963, 545), (900, 545), (830, 565), (800, 650)),
               ways.winding_road(draft, 4, (790, 190), (870, 195), (950, 200), (1050, 195), (1140, 215)),
               ways.winding_road(draft, 4, (800, 400), (870, 375), (948, 372), (1040, 385), (1138, 375))]
    buildings.landmark(draft, "bld", (1075, 620), (28, 12), 11)
    buildings.landmark(draft, "bld", (1095, 620), (7, 7), 24)
    buildings.lots(draft, kits.FARMS, [(1080, 245), (830, 240), (860, 595), (1030, 150), (730, 230)])
    for street in streets:
        buildings.street(draft, street, kits.COTTAGES, gap=11)
    for area in Rect(770, 105, 905, 165), Rect(1165, 255, 1285, 325), Rect(1165, 450, 1300, 520):
        walls.fields(draft, area, 3, 2)


def _tank_farm(draft):
    draft.begin("The tank farm")
    for south in 745, 1010:
        industry.tank_farm(draft, Rect(270, south, 405, south + 170), 3, 4, 28, 11)
    for south in 800, 1020:
        industry.tank_farm(draft, Rect(440, south, 532, south + 100), 2, 3, 20, 18)
    buildings.lots(draft, kits.PUMP_STATIONS, layout.objectives(draft, stages=[1, 2], sectors=[3]))
    buildings.lots(draft, kits.PUMP_STATIONS, [(235, 910), (235, 1015), (595, 915)])
    industry.container_yard(draft, Rect(120, 1000, 180, 1110), length=6.1, fill=0.5)


def _terminal(draft):
    draft.begin("The terminal")
    industry.pipeline(draft, (812, 884), (812, 1045), (1130, 1045))
    buildings.landmark(draft, "bld", (960, 1008), (56, 20), 16)
    buildings.landmark(draft, "bld", (950, 930), (40, 14), 8, "tin")
    buildings.ranks(draft, "bld", Rect(852, 892, 912, 1030), 2, 4, (20, 24), 9, "tin")
    buildings.ranks(draft, "bld", Rect(1008, 892, 1068, 1030), 2, 6, (22, 12), 6, "rust")
    buildings.district(draft, kits.PROCESS_UNITS, Rect(830, 1075, 1090, 1130), 4, 1)
    buildings.district(draft, kits.PROCESS_UNITS, Rect(830, 790, 1090, 845), 4, 1)
    industry.container_yard(draft, Rect(1090, 890, 1130, 1030), lengthwise=False)
    buildings.ranks(draft, "stack", Rect(816, 890, 828, 1030), 1, 4, (5, 5), 38)
    walls.compound(draft, Rect(805, 780, 1140, 1140), 3, panel=30)
