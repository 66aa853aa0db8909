"""A walled farm compound for two squads a side, on foot. The attackers come up the drive from the south, take the
outbuildings along the lane, and then force the gates of the yard."""

from draft import Draft
from geometry import Rect
from vocabulary import buildings, defences, industry, kits, land, layout, walls, ways, woods


def plan():
    draft = Draft("soroka-yard", __doc__, size=(360, 500), core=(180, 305), tier="TINY")
    layout.sector(draft, "the farm", (180, 40), (180, 455), draft.extent)
    layout.stage(draft, "the outbuildings", 2, {0: [(72, 165), (196, 158), (296, 165)]}, [(212, 232)])
    layout.stage(draft, "the yard", 0, {0: [(180, 305, "HQ")]})
    layout.assets(draft, aaa=[(88, 300)], batteries=[(140, 395)], sensor=(208, 380))

    draft.begin("Pastures")
    land.ridge(draft, [(22, 270), (30, 330), (55, 390)], 3, 52, 7)
    land.ridge(draft, [(275, 50), (325, 75)], 2, 48, 6)
    land.hills(draft, (50, 60, 50, 5), (315, 455, 55, 8))

    draft.begin("The drive and the lanes")
    drive = ways.road(draft, 5, (180, 40), (160, 105), (160, 200), (180, 250), (180, 292))
    lane = ways.road(draft, 4, (30, 200), (335, 200))
    ways.road(draft, 4, (272, 200), (272, 390), (180, 455))
    ways.road(draft, 4, (272, 308), (215, 308))
    defences.home_camps(draft, 2, 2)

    _yard(draft)
    _outbuildings(draft, lane)

    defences.fortify_objectives(draft, (kits.SANDBAGS, 5, 8), (kits.CONTAINER, 3, 13))
    defences.cover_attack_lines(draft, {kits.CONTAINER: 12, kits.CONTAINER_CORNER: 4, kits.SANDBAGS: 9,
                                        kits.GUN_NEST: 2, kits.CRATES: 2})
    draft.begin("Orchard and windbreaks")
    woods.orchard(draft, Rect(284, 240, 340, 320), 5, 7)
    woods.avenue(draft, drive.between((172, 70), (160, 150)), 14)
    woods.tree_line(draft, [(20, 240), (100, 240)])
    woods.forest(draft, [(35, 340), (70, 420)], 26, 28)
    return draft


def _yard(draft):
    draft.begin("The yard")
    walls.compound(draft, Rect(112, 258, 248, 366), 2.6, panel=68)
    buildings.hall(draft, (180, 343), (30, 16), 8, "N", "wood")
    buildings.landmark(draft, "bld", (132, 346), (20, 13), 8)
    buildings.ranks(draft, "bld", Rect(118, 266, 132, 332), 1, 3, (8, 15), 4, "wood")
    buildings.ranks(draft, "bld", Rect(138, 263, 244, 277), 5, 1, (15, 7), 3.6, "tin")
    buildings.ranks(draft, "bld", Rect(228, 280, 244, 336), 1, 3, (9, 12), 4.5, "rust")
    buildings.ranks(draft, "stack", Rect(206, 344, 242, 358), 3, 1, (7, 7), 15)
    buildings.ranks(draft, "cont", Rect(142, 286, 154, 326), 1, 5, (6.1, 2.5))
    buildings.ranks(draft, "pile", Rect(202, 284, 222, 296), 2, 1, (5, 4), 2.2)


def _outbuildings(draft, lane):
    draft.begin("Dairy, machine sheds and granary")
    buildings.lots(draft, kits.FARMS, layout.objectives(draft, stages=[1], sectors=[0]))
    buildings.ranks(draft, "bld", Rect(22, 112, 122, 130), 3, 1, (24, 8), 4, "tin")
    industry.container_yard(draft, Rect(228, 140, 266, 158), length=6.1)
    walls.fence(draft, [(20, 104), (126, 104), (126, 180)], 1.3, panel=32)
    walls.fence(draft, [(190, 122), (336, 122), (336, 186)], 1.3, panel=36)
    draft.begin("Labourers' cottages")
    buildings.street(draft, lane, kits.COTTAGES, gap=18)
