#!/usr/bin/env python3
"""Prints base/upper_case.inc from the Unicode data that this Python carries."""

import sys
import textwrap
import unicodedata


def runs_of(offsets):
    """Joins characters with the same offset, 1 or 2 code points apart, into [first, last, step, offset]."""
    runs = []
    for code, offset in offsets.items():
        if runs:
            first, last, step, run_offset = runs[-1]
            gap = code - last
            if offset == run_offset and (gap == step or (gap == 2 and first == last)):
                runs[-1] = [first, code, gap, offset]
                continue
        runs.append([code, code, 1, offset])
    return runs


def table(declaration, rows):
    # A row stays on one line: its blanks are hidden from the wrapper.
    joined = " ".join(row.replace(" ", "~") + "," for row in rows)
    body = textwrap.fill(joined, 120, initial_indent="    ", subsequent_indent="    ", break_on_hyphens=False)
    return f"constexpr {declaration}[] = {{\n{body.replace('~', ' ')}\n}};"


def escaped(text):
    return "".join(c if c.isascii() else f"\\u{ord(c):04X}" for c in text)


def main():
    uppers = {code: chr(code).upper() for code in range(sys.maxunicode + 1) if chr(code).upper() != chr(code)}
    offsets = {code: ord(upper) - code for code, upper in uppers.items() if len(upper) == 1}
    runs = [f"{{{first:#x}, {last:#x}, {step}, {offset}}}" for first, last, step, offset in runs_of(offsets)]
    expansions = [f'{{{code:#x}, "{escaped(upper)}"}}' for code, upper in uppers.items() if len(upper) > 1]

    print(f"// Made by tools/make_upper_case.py from Unicode {unicodedata.unidata_version}. Do not edit.\n")
    print(table("UpperCaseRun UPPER_CASE_RUNS", runs) + "\n")
    print(table("UpperCaseExpansion UPPER_CASE_EXPANSIONS", expansions))


if __name__ == "__main__":
    main()
