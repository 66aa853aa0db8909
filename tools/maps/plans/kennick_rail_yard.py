"""A derelict mining town and its rail yard, attacked from the east: through the town, over or around the flooded pit,
across the sidings and into the ore mill. Also laid out for Sabotage and Suppression."""

from draft import CAMPS, COVER, LAYOUT, Draft
from geometry import Rect
from vocabulary import buildings, defences, industry, kits, land, layout, walls, ways, woods

_GOODS_PLATFORM, _ENGINE_SHEDS, _ORE_MILL = (385, 222), (380, 105), (195, 205)
_TOWN_SQUARE = (585, 222)
_SKIRMISH_POINTS = [(250, 325), (265, 104), (350, 172), (398, 292), (480, 180)]
_SPAWNS = {
    "sab": ([(690, 130), (692, 180), (690, 310), (660, 355)], [(50, 150), (50, 290)]),
    "sup": ([(690, 85), (655, 30), (695, 215), (700, 355)], [(30, 45), (25, 180), (25, 255), (85, 335)]),
}


def plan():
    draft = Draft("kennick-rail-yard", __doc__, size=(720, 388.8), core=(250, 195), tier="SMALL", curve_step=10.6)
    layout.sector(draft, "town, yard and mill", (688, 255), (55, 215))
    layout.stage(draft, "the town", 2, {0: [(580, 325), _TOWN_SQUARE, (580, 112)]}, [(515, 185)])
    layout.stage(draft, "the rail yard", 0, {0: [_GOODS_PLATFORM, _ENGINE_SHEDS]}, [(280, 222)])
    layout.stage(draft, "the ore mill", 1, {0: [(*_ORE_MILL, "C")]})
    _other_modes(draft)

    draft.begin("The flooded pit")
    land.river(draft, [(470, 228), (478, 258), (474, 292)], 4, 21)
    draft.begin("The valley's sides")
    land.ridge(draft, [(130, 392), (300, 385), (470, 396)], 6, 56, 13)
    land.ridge(draft, [(130, -5), (300, -10), (520, -5)], 6, 50, 10)

    _railway(draft)
    streets = _roads(draft)
    _camps(draft)
    _yard(draft)
    _mill(draft)
    _town(draft, streets)

    defences.fortify_objectives(draft, (kits.SANDBAGS, 6, 8), (kits.CONTAINER, 2, 13), (kits.SUPPLY_DUMP, 3, 16))
    defences.cover_attack_lines(draft, {kits.SANDBAGS: 10, kits.GUN_NEST: 3, kits.CRATES: 8, kits.BROKEN_WALL: 4})
    draft.begin("Around the Suppression points", COVER)
    for point in _SKIRMISH_POINTS:
        defences.surround(draft, point, kits.GUN_NEST, 4, 10)
    draft.begin("Scree and scrub")
    land.rocks(draft, [(120, 350), (300, 340), (480, 352)], 50, 9)
    land.rocks(draft, [(150, 38), (300, 32), (540, 38)], 41, 8)
    woods.forest(draft, [(110, 372), (520, 372)], 24, 170)
    woods.forest(draft, [(70, 18), (600, 16)], 22, 175)
    woods.forest(draft, [(100, 250), (110, 320)], 24, 40)
    woods.forest(draft, [(500, 215), (505, 320)], 16, 34)
    return draft


def _other_modes(draft):
    draft.begin("Sabotage and Suppression", LAYOUT)
    for label, target in zip("ABC", (_GOODS_PLATFORM, _ENGINE_SHEDS, _ORE_MILL)):
        layout.mode_zones(draft, "sab", label, [target])
    layout.mode_zones(draft, "sup", "-", [_ORE_MILL, *_SKIRMISH_POINTS, _TOWN_SQUARE])
    for mode, sides in _SPAWNS.items():
        layout.mode_spawns(draft, mode, *sides)


def _railway(draft):
    draft.begin("The main line")
    ways.winding_track(draft, (720, 52), (620, 72), (540, 122), (480, 140))
    ways.track(draft, (480, 140), (240, 140))
    ways.winding_track(draft, (240, 140), (170, 132), (90, 104), (0, 96))
    draft.begin("Sidings")
    ways.track(draft, (480, 140), (420, 196))
    ways.track(draft, (240, 140), (300, 196))
    for y in range(148, 197, 8):
        inset = (y - 140) * 60 / 56
        ways.track(draft, (240 + inset, y), (480 - inset, y))
    ways.track(draft, (275, 172), (150, 172))
    ways.winding_track(draft, (470, 140), (445, 132), (420, 128))
    ways.track(draft, (420, 128), (300, 128))
    ways.train(draft, (290, 148), "loco ore ore ore")
    ways.train(draft, (385, 156), "tank tank tank")
    ways.train(draft, (295, 164), "flat flat")
    ways.train(draft, (372, 180), "box box flat")
    ways.train(draft, (305, 188), "ore ore")
    ways.train(draft, (345, 196), "box box")
    ways.train(draft, (180, 172), "ore ore")
    ways.train(draft, (335, 128), "loco")


def _roads(draft):
    draft.begin("Main Street and the bridge")
    ways.bridge(draft, 8, (448, 258), (506, 258))
    main_street = ways.winding_road(draft, 7, (506, 258), (560, 254), (630, 256), (688, 255))
    mill_road = ways.winding_road(draft, 7, (448, 258), (380, 256), (290, 256), (200, 246), (120, 228), (55, 215))
    draft.begin("Side streets")
    cross_street = ways.winding_road(draft, 5, (612, 345), (614, 256), (610, 170), (600, 120), (560, 70), (480, 66),
                                     (380, 68), (260, 72), (160, 88), (122, 150), (120, 228))
    low_street = ways.winding_road(draft, 5, (665, 160), (610, 170), (545, 165), (540, 210), (542, 255))
    high_street = ways.winding_road(draft, 4, (542, 255), (540, 298), (610, 300), (662, 296))
    ways.winding_road(draft, 4, (425, 257), (410, 312), (320, 316), (220, 308), (200, 246))
    return [main_street, low_street, high_street, cross_street.between((612, 345), (600, 125)),
            mill_road.between((440, 258), (385, 256))]


def _camps(draft):
    defences.home_camps(draft, 3, 3)
    draft.begin("Bivouacs at the squads' spawns", CAMPS)
    for spawn in [spawn for sides in _SPAWNS.values() for side in sides for spawn in side]:
        defences.surround(draft, spawn, kits.TENT, 1, 11)
        defences.surround(draft, spawn, kits.SANDBAGS, 4, 14)
    draft.begin("The drifters' camp")
    buildings.ranks(draft, "tent", Rect(262, 268, 336, 304), 6, 3, (6, 4))


def _yard(draft):
    draft.begin("The goods platform")
    buildings.ranks(draft, "deck", Rect(310, 200, 420, 206), 5, 1, (20, 4), 1.1)
    for x in 318, 352, 420:
        buildings.hall(draft, (x, 222), (24, 13), 7, "N", "wood")
    draft.begin("Engine sheds")
    for x in 305, 345, 418:
        buildings.hall(draft, (x, 104), (28, 16), 8, "E", "rust")
    buildings.ranks(draft, "deck", Rect(295, 118, 420, 124), 5, 1, (22, 3), 0.45)
    buildings.ranks(draft, "tank", Rect(446, 82, 500, 118), 4, 2, (8, 8), 7)
    industry.container_yard(draft, Rect(300, 75, 440, 85), length=6.1)
    walls.fence(draft, [(440, 238), (295, 238)], 1.8, panel=15)
    walls.fence(draft, [(240, 58), (520, 58)], 1.8, panel=15)
    walls.fence(draft, [(262, 262), (338, 262)], 1.3, panel=11)
    walls.fence(draft, [(618, 146), (674, 146), (674, 90), (618, 90)], 1.8, panel=11)
    walls.fence(draft, [(156, 127), (240, 127), (240, 92)], 1.3, panel=9)
    walls.compound(draft, Rect(442, 78, 504, 122), 1.3, panel=18)


def _mill(draft):
    draft.begin("The ore mill")
    buildings.hall(draft, (160, 200), (22, 30), 13, "E", "rust")
    buildings.hall(draft, (232, 200), (24, 26), 10, "E", "rust")
    buildings.hall(draft, (196, 230), (26, 12), 8, "N", "rust")
    buildings.hall(draft, (225, 108), (26, 14), 7, "E")
    buildings.ranks(draft, "stack", Rect(134, 180, 144, 220), 1, 3, (4, 4), 32)
    buildings.ranks(draft, "deck", Rect(156, 176, 240, 181), 3, 1, (25, 3), 1.1)
    buildings.ranks(draft, "tank", Rect(140, 252, 192, 300), 3, 3, (11, 11), 5)
    walls.compound(draft, Rect(130, 142, 258, 304), 2.2, panel=17)
    draft.begin("Ore heaps")
    buildings.heaps(draft, Rect(138, 145, 236, 169), 10, 3)
    buildings.heaps(draft, Rect(160, 90, 208, 124), 5, 4)
    buildings.heaps(draft, Rect(212, 260, 244, 302), 3, 5)
    buildings.heaps(draft, Rect(342, 266, 384, 308), 4, 4)
    buildings.heaps(draft, Rect(510, 76, 556, 110), 5, 4)


def _town(draft, streets):
    draft.begin("Pit head, hotel and station")
    buildings.hall(draft, (552, 330), (20, 16), 12, "E", "rust")
    buildings.hall(draft, (582, 352), (24, 12), 7, "N")
    buildings.hall(draft, (582, 196), (22, 13), 8, "N", "wood")
    buildings.hall(draft, (570, 134), (20, 12), 6, "E", "wood")
    buildings.hall(draft, (640, 205), (16, 22), 7, "E", "wood")
    buildings.heaps(draft, Rect(520, 345, 566, 382), 5, 4)
    industry.container_yard(draft, Rect(622, 96, 668, 140), length=6.1, fill=0.6)
    draft.begin("The town")
    for street in streets:
        buildings.street(draft, street, kits.MINERS_HOUSES, gap=3.5)
