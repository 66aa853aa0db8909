"""A northern logistics port on two sides of a bay: the harbour terminal to the west and the pier depot to the east,
joined by one bridge. The attackers come down from the fells to seize two vehicles on the waterfront; in Acquisition
they must then drive them out again."""

from draft import Draft
from geometry import EAST, Rect
from vocabulary import buildings, defences, industry, kits, land, layout, walls, ways, woods

_HARBOUR_ROUTE = [(370, 868), (372, 790), (370, 700), (340, 620), (300, 530), (296, 440), (320, 350), (300, 270),
                  (268, 200), (262, 135)]
_PIER_ROUTE = [(770, 850), (772, 805), (790, 765), (792, 720), (790, 675), (775, 630), (770, 585), (782, 540),
               (815, 505), (850, 475), (862, 435), (840, 400), (800, 385), (770, 355), (772, 312), (800, 280),
               (822, 250), (826, 215), (812, 185), (806, 158), (815, 132)]
_COAST = [(-60, 945), (120, 975), (200, 945), (500, 945), (530, 860), (545, 760), (565, 720), (590, 770), (625, 880),
          (680, 925), (900, 925), (980, 900), (1150, 935)]


def plan():
    draft = Draft("halden-bay-depot", __doc__, size=(1090.65, 1042.5), core=(560, 1060), tier="MEDIUM", curve_step=10.3)
    layout.sector(draft, "the harbour terminal", (260, 45), (105, 860))
    layout.sector(draft, "the pier depot", (830, 45), (985, 810))
    layout.stage(draft, "the outposts", 3, {0: [(170, 280), (390, 270)], 1: [(690, 265), (910, 270)]},
                 [(255, 385), (895, 385)])
    layout.stage(draft, "the depots", 3, {0: [(205, 575), (415, 565)], 1: [(690, 560), (880, 560)]},
                 [(290, 665), (840, 680)])
    layout.stage(draft, "the waterfront", 0, {0: [(*_HARBOUR_ROUTE[0], "V1")], 1: [(*_PIER_ROUTE[0], "V2")]})
    layout.escort(draft, 1, _HARBOUR_ROUTE)
    layout.escort(draft, 2, _PIER_ROUTE)

    _land(draft)
    village_street, quay_road = _roads(draft)
    defences.home_camps(draft, 4, 5)
    _harbour_terminal(draft)
    _pier_depot(draft, quay_road)
    _inland(draft, village_street)

    defences.fortify_objectives(draft, (kits.SANDBAGS, 6, 9), (kits.CONTAINER, 2, 14), (kits.SUPPLY_DUMP, 3, 18))
    defences.cover_attack_lines(draft, {kits.SANDBAGS: 30, kits.GUN_NEST: 13, kits.SUPPLY_DUMP: 20,
                                        kits.BROKEN_WALL: 18})
    _wilds(draft)
    return draft


def _land(draft):
    draft.begin("Halden Bay")
    land.open_water(draft, [*_COAST, (1150, 1100), (-60, 1100)], 27)
    draft.begin("The beck and its tarn")
    land.river(draft, [(565, 715), (560, 640), (540, 560), (565, 470), (550, 390), (535, 340)], 36, 15)
    land.open_water(draft, [(535, 340), (505, 310), (520, 270), (560, 280), (565, 320)], 18)
    draft.begin("The fells")
    land.ridge(draft, [(20, 120), (35, 330), (15, 520), (40, 720)], 13, 78, 19)
    land.ridge(draft, [(1060, 110), (1050, 330), (1075, 500), (1060, 670)], 12, 76, 17)
    land.ridge(draft, [(420, 40), (540, 90), (670, 40)], 7, 80, 16)
    land.spur(draft, [(440, 440), (390, 420)], 3, 52, 9)
    land.spur(draft, [(655, 420), (715, 445)], 4, 55, 10)


def _roads(draft):
    draft.begin("The two ways down to the port")
    ways.winding_road(draft, 8, *_HARBOUR_ROUTE, (260, 45))
    ways.winding_road(draft, 7, *_PIER_ROUTE, (830, 45))
    draft.begin("The bridge road")
    ways.bridge(draft, 9, (530, 640), (590, 640))
    ways.winding_road(draft, 7, (530, 640), (450, 632), (340, 620), (230, 625), (150, 690), (130, 780), (105, 860))
    ways.winding_road(draft, 7, (590, 640), (680, 625), (775, 630), (880, 620), (950, 690), (985, 810))
    draft.begin("The fell road")
    village_street = ways.winding_road(draft, 5, (130, 235), (200, 245), (290, 240), (400, 232), (540, 215),
                                       (680, 228), (824, 230), (950, 232))
    draft.begin("Depot and quay roads")
    ways.winding_road(draft, 5, (130, 235), (135, 340), (165, 440), (160, 540), (185, 650))
    ways.winding_road(draft, 5, (950, 232), (955, 340), (935, 450), (945, 550), (915, 645))
    ways.winding_road(draft, 5, (298, 500), (390, 515), (470, 530), (480, 634))
    ways.winding_road(draft, 5, (790, 528), (700, 512), (630, 535), (625, 634))
    ways.winding_road(draft, 7, (105, 860), (200, 868), (370, 868), (455, 866), (478, 800), (482, 700), (480, 634))
    quay_road = ways.winding_road(draft, 6, (625, 634), (645, 750), (690, 842), (770, 850), (900, 848), (985, 810))
    return village_street, quay_road


def _harbour_terminal(draft):
    draft.begin("The quay")
    for y in 892, 884:
        ways.track(draft, (170, y), (470, y))
    ways.track(draft, (170, 884), (140, 892), (90, 898), (45, 896), (0, 885))
    ways.track(draft, (140, 892), (170, 892))
    ways.track(draft, (240, 884), (265, 892))
    ways.track(draft, (420, 892), (445, 884), (485, 884))
    ways.train(draft, (275, 892), "loco flat flat flat")
    ways.train(draft, (385, 884), "box tank")
    for x in 250, 340, 430:
        buildings.landmark(draft, "crane", (x, 908), (15, 15), 30)
    for x in 295, 385:
        industry.pier(draft, (x, 912), (x, 992), 14, 6)
    draft.begin("The container terminal")
    industry.container_yard(draft, Rect(200, 780, 355, 852), fill=0.8)
    industry.container_yard(draft, Rect(385, 780, 465, 850), fill=0.75, lengthwise=False)
    for x in 215, 270, 325, 422:
        buildings.hall(draft, (x, 735), (42, 24), 10, "N")
    buildings.ranks(draft, "bld", Rect(190, 660, 275, 690), 4, 1, (15, 11), 6, "tin")
    buildings.ranks(draft, "bld", Rect(385, 660, 470, 690), 4, 1, (15, 11), 6, "rust")
    buildings.ranks(draft, "pile", Rect(195, 756, 350, 772), 14, 2, (6, 3), 1.5)
    walls.fence(draft, [(175, 858), (175, 700), (470, 700)], 2.4, panel=16)


def _pier_depot(draft, quay_road):
    draft.begin("The piers")
    for x, reach in (715, 985), (775, 1010), (835, 1000), (890, 975):
        industry.pier(draft, (x, 892), (x, reach), 8, 7)
    draft.begin("The pier depot")
    for x in 735, 805, 862:
        buildings.hall(draft, (x, 876), (30, 14), 7, "N", "wood")
    for y in 730, 790:
        buildings.hall(draft, (728, y), (24, 36), 9, "E", "rust")
    buildings.ranks(draft, "pile", Rect(812, 745, 930, 825), 10, 8, (7, 4), 1.8)
    buildings.ranks(draft, "tank", Rect(660, 650, 760, 680), 4, 1, (16, 16), 11)
    walls.compound(draft, Rect(655, 644, 765, 686), 1.3, panel=18)
    walls.fence(draft, [(680, 705), (940, 705)], 2.4, panel=16)
    draft.begin("Net lofts")
    buildings.street(draft, quay_road.between((632, 690), (680, 830)), kits.COTTAGES, gap=9)


def _inland(draft, village_street):
    draft.begin("The cold stores")
    for x, y in (245, 560), (205, 530), (378, 560), (450, 580):
        buildings.hall(draft, (x, y), (30, 18), 8, "E")
    buildings.ranks(draft, "pile", Rect(360, 580, 425, 604), 6, 3, (6, 3), 1.6)
    buildings.ranks(draft, "pile", Rect(185, 470, 280, 505), 8, 4, (6, 3), 1.6)
    walls.compound(draft, Rect(176, 462, 284, 606), 2, panel=17)
    walls.compound(draft, Rect(350, 530, 470, 610), 2, panel=17)
    draft.begin("The power house and the timber yard")
    buildings.hall(draft, (725, 570), (26, 30), 12, "E", "rust")
    buildings.ranks(draft, "stack", Rect(745, 550, 755, 590), 1, 2, (4, 4), 30)
    buildings.ranks(draft, "tank", Rect(645, 545, 665, 605), 1, 3, (11, 11), 8)
    buildings.heaps(draft, Rect(670, 588, 710, 608), 4, 2)
    buildings.hall(draft, (880, 590), (32, 14), 7, "N", "wood")
    buildings.district(draft, kits.TIMBER_STACKS, Rect(800, 540, 860, 606), 4, 3, [EAST])
    buildings.district(draft, kits.TIMBER_STACKS, Rect(872, 490, 930, 540), 3, 2)
    walls.compound(draft, Rect(640, 530, 762, 612), 2, panel=17)
    draft.begin("Fell villages")
    buildings.lots(draft, kits.FARMS, layout.objectives(draft, stages=[1], sectors=[0, 1]))
    for west, east in (140, 440), (650, 940):
        buildings.street(draft, village_street.between((west, 235), (east, 230)), kits.COTTAGES, gap=11)
    for area, columns, rows in ((Rect(135, 135, 245, 200), 3, 2), (Rect(295, 160, 400, 198), 3, 1),
                                (Rect(715, 150, 790, 196), 2, 1), (Rect(845, 115, 950, 196), 2, 3)):
        walls.fields(draft, area, columns, rows)


def _wilds(draft):
    draft.begin("Skerries and scree")
    land.rocks(draft, [(0, 925), (120, 950), (180, 925)], 35, 8)
    land.rocks(draft, [(505, 900), (520, 770), (535, 680)], 35, 7)
    land.rocks(draft, [(590, 680), (612, 770), (650, 880)], 35, 7)
    land.rocks(draft, [(920, 895), (985, 875), (1085, 900)], 35, 8)
    land.rocks(draft, [(90, 110), (100, 330), (85, 520), (100, 720)], 45, 12)
    land.rocks(draft, [(990, 110), (990, 330), (1005, 500), (1000, 670)], 45, 12)
    land.rocks(draft, [(380, 95), (540, 160), (710, 95)], 35, 12)
    draft.begin("Moraines")
    for moraine in ([(160, 370), (215, 350), (285, 325)], [(185, 430), (280, 430)], [(345, 345), (450, 320)],
                    [(640, 325), (750, 330)], [(830, 345), (930, 335)]):
        land.rocks(draft, moraine, 15, 9)
    draft.begin("Spruce woods")
    woods.forest(draft, [(40, 100), (50, 330), (35, 520), (55, 740)], 42, 190)
    woods.forest(draft, [(1045, 100), (1035, 330), (1055, 500), (1045, 690)], 40, 180)
    woods.forest(draft, [(400, 45), (540, 95), (690, 45)], 48, 160)
    woods.forest(draft, [(370, 400), (480, 440), (490, 350)], 45, 130)
    woods.forest(draft, [(880, 425), (905, 465)], 22, 30)
    woods.forest(draft, [(785, 440), (820, 440)], 26, 25)
    woods.forest(draft, [(190, 395), (225, 405)], 20, 25)
    woods.forest(draft, [(610, 340), (630, 430), (740, 440)], 45, 130)
