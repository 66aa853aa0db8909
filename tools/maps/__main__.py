"""Remakes the eight map texts and their pictures from the plans."""

import argparse
import sys
from pathlib import Path

sys.dont_write_bytecode = True  # --check promises to write nothing

from picture import picture
from plans import PLANS
from text import map_text

_REPOSITORY = Path(__file__).resolve().parents[2]
_SMALL_PICTURE, _LARGE_PICTURE = 640, 2000


def _text_file(draft):
    return _REPOSITORY / "sim/data/maps" / f"{draft.key}.txt"


def _draw(draft, folder, longer_side):
    folder.mkdir(parents=True, exist_ok=True)
    (folder / f"{draft.key}.png").write_bytes(picture(draft, longer_side))


def _check(drafts):
    stale = [draft.key for draft in drafts
             if not _text_file(draft).exists() or _text_file(draft).read_bytes() != map_text(draft)]
    if stale:
        sys.exit(f"These texts differ from their plans: {', '.join(stale)}. Run python3 tools/maps.")


def main():
    parser = argparse.ArgumentParser(prog="python3 tools/maps", description=__doc__)
    action = parser.add_mutually_exclusive_group()
    action.add_argument("--check", action="store_true", help="write nothing; fail if a text differs from its plan")
    action.add_argument("--large", type=Path, metavar="FOLDER", help="only draw large pictures, into this folder")
    options = parser.parse_args()

    drafts = [plan() for plan in PLANS]
    if options.check:
        return _check(drafts)
    for draft in drafts:
        if options.large:
            _draw(draft, options.large, _LARGE_PICTURE)
        else:
            _text_file(draft).write_bytes(map_text(draft))
            _draw(draft, _REPOSITORY / "docs/maps", _SMALL_PICTURE)


main()
