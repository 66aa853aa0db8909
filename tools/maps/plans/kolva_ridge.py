"""Two fronts over a timbered ridge, with trucks, an APC for each platoon and a mobile AA gun a side. The attackers take
the logging village and the quarry town at its foot, climb to the posts on the crest, and come down on the garrison."""

from draft import Draft
from geometry import EAST, Rect
from vocabulary import buildings, defences, industry, kits, land, layout, walls, ways, woods

_CREST = [(0, 520), (130, 555), (270, 560), (420, 590), (580, 585), (730, 550), (870, 560), (1000, 600)]


def plan():
    draft = Draft("kolva-ridge", __doc__, size=(1000, 1070), core=(500, 880), tier="MEDIUM")
    layout.sector(draft, "the logging village", (250, 45), (290, 1010), Rect(0, 0, 500, 1070))
    layout.sector(draft, "the quarry town", (750, 45), (720, 1010), Rect(500, 0, 1000, 1070))
    layout.stage(draft, "the foot of the ridge", 4,
                 {0: [(100, 255), (275, 225), (420, 265)], 1: [(590, 255), (735, 235), (900, 255)]},
                 [(215, 350), (800, 355)])
    layout.stage(draft, "the crest", 4,
                 {0: [(105, 565), (255, 575), (420, 603)], 1: [(580, 598), (745, 563), (895, 580)]},
                 [(370, 740), (640, 745)])
    layout.stage(draft, "the command post", 0, {1: [(525, 885, "HQ")]})
    layout.assets(draft, aaa=[(300, 600), (640, 600)], batteries=[(220, 850), (800, 860)], sensor=(478, 925))

    _ridge(draft)
    draft.begin("Valley roads")
    west_road = ways.road(draft, 7, (250, 45), (250, 300), (310, 400), (215, 480), (290, 552), (375, 650), (290, 750),
                          (290, 1010))
    east_road = ways.road(draft, 7, (750, 45), (760, 150), (760, 330), (690, 410), (790, 475), (720, 545),
                          (630, 660), (720, 750), (720, 1010))
    foot_road = ways.road(draft, 6, (50, 220), (250, 190), (450, 235), (550, 210), (950, 210))
    draft.begin("The crest track")
    ways.road(draft, 4, (60, 535), *_CREST[1:-1], (950, 580))
    draft.begin("Town streets")
    garrison_road = ways.road(draft, 7, (150, 800), (860, 800))
    ways.road(draft, 6, (500, 800), (500, 865))
    terraces = ways.street_grid(draft, 5, (640, 850), (150, 300))
    mill_lane = ways.road(draft, 4, (250, 300), (70, 300))
    for camp_x, camp_y, rotation in (285, 35, 0), (785, 35, 0), (325, 1020, 180), (755, 1020, 180):
        defences.pads(draft, (camp_x, camp_y), rotation, "truck truck apc")
    defences.pads(draft, (690, 35), 0, "aa aapit")
    defences.pads(draft, (660, 1020), 180, "aa aapit")
    defences.home_camps(draft, 2, 2)

    _logging_village(draft, [west_road.between((250, 110), (250, 300)), foot_road.between((50, 220), (440, 232)),
                             mill_lane])
    _quarry_town(draft, [east_road.between((760, 130), (760, 320)), foot_road.between((620, 210), (880, 210)),
                         *terraces[2:]])
    _garrison(draft, garrison_road)
    _crest(draft)

    defences.fortify_objectives(draft, (kits.SANDBAGS, 6, 8), (kits.CONTAINER, 4, 14), (kits.HUT, 2, 21))
    defences.cover_attack_lines(draft, {kits.CONTAINER: 75, kits.CONTAINER_CORNER: 25, kits.SANDBAGS: 22,
                                        kits.GUN_NEST: 8, kits.CRATES: 25, kits.BROKEN_WALL: 10})
    draft.begin("Timber on both slopes")
    for slope, trees in (-72, 330), (72, 255):
        woods.forest(draft, [(x, y + slope) for x, y in _CREST], 42, trees)
    return draft


def _ridge(draft):
    draft.begin("The ridge")
    land.ridge(draft, _CREST, 26, 115, 26)
    draft.begin("Spurs")
    for spur in ([(110, 500), (60, 400)], [(470, 530), (510, 470), (505, 385)], [(900, 510), (950, 400)],
                 [(150, 610), (90, 740)]):
        land.spur(draft, spur, 6, 92, 21)
    land.downs(draft, [(930, 720), (940, 980)], 4, 62, 10)
    land.hills(draft, (500, 60, 75, 9), (70, 980, 85, 12))


def _crest(draft):
    draft.begin("Posts on the crest")
    buildings.lots(draft, kits.FARMS, [(105, 565), (895, 580)])
    buildings.lots(draft, kits.PUMP_STATIONS, [(255, 578), (745, 565), (420, 606), (580, 600)])
    buildings.ranks(draft, "bld", Rect(450, 596, 550, 612), 5, 1, (13, 6), 3.4, "wood")
    buildings.landmark(draft, "bld", (500, 572), (5, 5), 22, "tin")
    for west, east in ((130, 528), (240, 533)), ((400, 560), (600, 556)), ((790, 522), (900, 535)):
        walls.trench(draft, [west, east])


def _logging_village(draft, streets):
    draft.begin("The sawmill")
    buildings.landmark(draft, "bld", (132, 258), (30, 14), 8, "wood")
    buildings.landmark(draft, "stack", (153, 262), (3, 3), 20)
    buildings.district(draft, kits.TIMBER_STACKS, Rect(20, 238, 78, 282), 3, 2)
    draft.begin("The log landing")
    buildings.district(draft, kits.TIMBER_STACKS, Rect(330, 256, 400, 304), 4, 2, [EAST])
    industry.container_yard(draft, Rect(440, 262, 490, 306), length=6.1, fill=0.7)
    draft.begin("The logging village")
    for street in streets:
        buildings.street(draft, street, kits.COTTAGES, gap=8)
    buildings.lots(draft, kits.FARMS, [(120, 130), (370, 140)])
    walls.fields(draft, Rect(30, 60, 210, 170), 3, 2)
    walls.fields(draft, Rect(300, 80, 420, 175), 2, 2)
    walls.fields(draft, Rect(330, 325, 430, 375), 2, 1)


def _quarry_town(draft, streets):
    draft.begin("The lime works")
    buildings.landmark(draft, "bld", (902, 286), (34, 16), 12, "rust")
    buildings.ranks(draft, "stack", Rect(928, 228, 942, 300), 1, 5, (6, 6), 24)
    buildings.ranks(draft, "pile", Rect(880, 150, 970, 196), 4, 2, (12, 9), 3)
    walls.compound(draft, Rect(866, 222, 956, 312), 2)
    draft.begin("The haulage yard")
    industry.container_yard(draft, Rect(530, 276, 620, 320))
    industry.container_yard(draft, Rect(545, 150, 620, 196), lengthwise=False)
    draft.begin("Quarrymen's terraces")
    for street in streets:
        buildings.street(draft, street, kits.TOWN_HOUSES, gap=7)


def _garrison(draft, road):
    draft.begin("The command post")
    walls.compound(draft, Rect(440, 835, 600, 950), 2.6, panel=55)
    buildings.hall(draft, (527, 920), (32, 18), 8, "N")
    buildings.ranks(draft, "bld", Rect(448, 842, 472, 912), 1, 4, (17, 9), 4)
    buildings.ranks(draft, "bld", Rect(568, 842, 592, 942), 1, 5, (15, 10), 5, "tin")
    draft.begin("Barracks")
    buildings.district(draft, kits.BARRACKS, Rect(310, 835, 425, 950), 2, 2)
    draft.begin("Stores and fuel")
    industry.container_yard(draft, Rect(615, 838, 708, 910), length=6.1, fill=0.7)
    buildings.ranks(draft, "tank", Rect(622, 920, 700, 962), 3, 2, (13, 13), 8)
    buildings.street(draft, road, kits.WORKSHOPS, gap=34)
