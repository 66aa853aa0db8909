"""The catalogue of kits that the maps share."""

from vocabulary.kit import Kit

# Plots, for streets: the road runs along their south edge.

COTTAGES = (
    Kit("bld 0 3.5 9 7 4.5 wood", "bld 4 17 4 3 2.6 wood"),
    Kit("bld -1 5 7 10 5 wood", "pile 5 7 1.5 3 1.2", "bld -3 19 5 4 2.8 tin"),
    Kit("bld 0 4 11 8 6", "wall 0 21 15 0.6 1.3", "tree -3 15 1.6 1.6 2.8"),
    Kit("bld -2 4 8 8 4.2 tin", "cont 5.5 6 2.5 6.1"),
    Kit("bld 0 3.5 12 7 4.8", "bld -3.5 10 5 6 3.2 wood"),
    Kit("bld 0 4 8 7 5.5 wood"),
)
TOWN_HOUSES = (
    Kit("bld 0 5 14 10 9", "bld 3 18 6 4 3 tin"),
    Kit("bld 0 6 11 12 7.5"),
    Kit("bld 0 5 18 10 10", "cont -4 15 6.1 2.5"),
    Kit("bld 0 4.5 12 9 6.5", "wall 0 19 12 0.6 1.8"),
)
MINERS_HOUSES = (
    Kit("bld 0 5 7 6 3.6 wood", "deck 0 1 7 2 0.3", "pile 1 11 2.5 1.5 1.1"),
    Kit("bld 0 5.5 8 7 6 wood", "deck 0 1 8 2 0.3", "wall 0 14 8 0.6 1.3"),
    Kit("bld 0 4 6 7 3.4 tin", "bld 1 12 3 2.5 2.4 rust"),
    Kit("bld 0 4 7 6 3.5 rust", "wall 0 13 8 0.6 1.3"),
)
RUINS = (
    Kit("wall 0 0.3 11 0.6 3.2", "wall -5.2 4.5 0.6 8 2.4", "pile 1 5 4 3 1.4"),
    Kit("bld -3 4 6 8 5.5", "wall 3.5 0.3 7 0.6 2.2", "pile 4 5 3 3 1.2"),
    Kit("bld 0 5 12 10 7", "pile 2 13 5 3 1.5"),
    Kit("bld -3.5 5 7 10 9", "bld 3 3 6 6 3.5"),
    Kit("bld 3 4.5 8 9 6.5", "bld -3 6.5 4 5 2.8"),
)
WORKSHOPS = (
    Kit("bld 0 7 22 14 7 tin", "cont -5 19 12.2 2.5"),
    Kit("bld -4 9 13 18 6 rust", "cont 6 8 2.5 6.1", "cont 10.5 8 2.5 6.1"),
    Kit("bld 0 5 16 10 5 tin", "pile -3 15 5 3 1.6", "bld 5 17 5 4 3 tin"),
)
PARKED_TRAILERS = (Kit("cont 0 1.3 12.2 2.5"), Kit("cont 0 1.3 6.1 2.5"))

# Lots, for filling a district: drawn around their middle.

FARMS = (
    Kit("bld 0 17 20 9 6.5 wood", "bld -18 1 8 12 5.5", "bld 18 3 7 15 4 tin", "bld -17 -14 5 4 2.8 wood",
        "cont 17 -12 6.1 2.5", "pile 17 17 4 4 2", "wall -2 -18 20 0.6 1.3"),
    Kit("bld -17 2 9 22 6 tin", "bld 4 17 13 8 5.5 wood", "bld 18 -2 6 8 3.2 wood", "bld 2 -17 14 6 3.5 rust",
        "cont 18 12 2.5 6.1", "cont 17 -14 6.1 2.5"),
)
APARTMENTS = (
    Kit("bld 0 20 46 12 18", "bld -24 -5 12 28 15", "bld 24 -5 12 28 15", "bld 0 -24 14 5 3 tin",
        "cont 9 8 6.1 2.5", "tree -6 -2 1.6 1.6 3.4", "tree 6 -8 1.6 1.6 3.4"),
    Kit("bld -4 21 50 11 15", "bld 4 0 50 11 15", "bld -4 -21 50 11 15", "bld 28 -21 6 6 3", "cont -27 0 2.5 6.1"),
    Kit("bld -17 16 18 18 30", "bld 17 -16 18 18 27", "bld 17 19 20 10 4.5", "bld -19 -22 16 6 3 tin",
        "bld -19 -11 16 6 3 tin", "tree 2 2 1.6 1.6 3.6", "cont 20 6 6.1 2.5"),
)
BARRACKS = (
    Kit("bld -16 0 8 30 4 wood", "bld -2 0 8 30 4 wood", "bld 12 0 8 30 4 wood", "bld 0 21 12 5 3 tin",
        "cont 21 8 2.5 6.1"),
)
PROCESS_UNITS = (
    Kit("bld -10 12 20 12 11 rust", "stack 10 14 4 4 34", "stack 18 14 3 3 26", "pipe 0 1 42 1.2 5",
        "tank -14 -12 9 9 9", "bld 4 -13 10 8 6 tin", "bld 17 -13 7 8 4 tin", "cont -12 -21 6.1 2.5"),
    Kit("bld 10 8 14 22 14 rust", "stack -15 15 5 5 42", "pipe -4 0 1.2 42 5", "bld -14 1 9 9 7 tin",
        "bld -14 -14 9 9 7 tin", "tank 9 -14 8 8 12", "cont 19 -14 2.5 6.1"),
)
PUMP_STATIONS = (
    Kit("bld 0 12 16 8 5 tin", "bld -15 -2 6 10 3.5 rust", "bld 15 -10 6 5 3 tin", "cont 14 2 2.5 6.1",
        "cont -4 -14 6.1 2.5"),
)
OIL_WELLS = (Kit("stack 0 0 3 3 18", "bld 8 2 5 4 3 rust", "cont -7 -4 2.5 6.1", "pile 4 -7 5 2 1.2"),)
TIMBER_STACKS = (Kit("pile 0 5 10 2.5 1.8", "pile 0 0 10 2.5 2.2", "pile 0 -5 10 2.5 1.4"),)

# Cover, facing the enemy.

SANDBAGS = Kit("sand 0 0 5 0.8")
GUN_NEST = Kit("sand 0 1.6 5 0.8", "sand -2.9 0 0.8 3.4", "sand 2.9 0 0.8 3.4")
CONTAINER = Kit("cont 0 0 6.1 2.5")
CONTAINER_CORNER = Kit("cont 0 0 6.1 2.5", "cont 4.6 -2.2 2.5 6.1")
CHICANE = Kit("cont -4 2.5 6.1 2.5", "cont 4 -2.5 6.1 2.5")
CRATES = Kit("pile 0 0 3 2 1.4")
SUPPLY_DUMP = Kit("pile 0 0 4 2 1.6", "pile 4 -2.5 2 2 1.1")
BROKEN_WALL = Kit("wall 0 0 7 0.6 1.6", "wall 3.2 -2.3 0.6 4 1.3")
HUT = Kit("bld 0 0 6 5 3.2 tin")
TENT = Kit("tent 0 0 7 4.5")
