// One of each datagram that the server sends, written out by hand. Neighbouring fields differ, so a swap shows.
#pragma once

#include "support/hex.h"

namespace brisvane::sample {

/// Client 0x0102, soldier 7, mode 2, map 1007, squad 3.
inline const Bytes WELCOME = hex("81 0201 0700 aa bb 02 ef030000 cc 03");

// Numbers have their lowest byte first, so e8030000 is 0x3e8, or 1000. The zones take two bits
// each: 09 is a 1 for zone 0 and a 2 for zone 1, and the c0 at the end is a 3 for zone 31.
inline const Bytes HEADER = hex(R"(
    82 aaaaaaaa e8030000 bbbbbbbbbbbbbbbb  # server tick 1000
    00000000 0000000000000000              # no input acknowledged
    05000000 06 00000080                   # shot 5, verdict 6, 2^31 hits
    01 0202 03 04 00 06                    # match values, with team 0
    09000000000000c0                       # zones 0, 1 and 31
)");

// Each line starts with its count, 02, followed by an entry for id 7 and one for id 9. An entry
// takes 11 bytes in the first list and 3 in the second, and a new one needs a higher count.
inline const Bytes ENTITIES_AND_SHOTS = hex(R"(
    02  0700 d204 3800 e803 ff 64 ed  0900 ffff 0000 0000 00 01 12
    02  0700 03  0900 fe
)");

/// At (10, 20, 5), moving at (3, 4, 0) on the ground, crouched and alive.
inline const Bytes OWN_STATE = hex(R"(
    a7 00002041 0000a041 0000a040  00004040 00008040 00000000  00000000 00000000 000080bf  66669640 0b
)");

inline const Bytes CONTENT = hex(R"(
    a8 01 02 03 ffffffff 0500 0600 0700 0800 09000000 0a 0b00 0c00 0d00 0e 0f 10 11 1200 1300
    01 0101 02 03                    # awards
    01 0a00 1400 19 04               # strikes
    01 1e00 2800 0000 05             # blasts
    01 3200 3c00 f203                # grenades
    02 4600 5000 5a00 6400           # spots
    14 1500 1600
    01 6e00 7800 ff 32 02            # carriers
    01 8200 8c00 fc03 00 19 01       # vehicles
    02 0100 0200 1b  0300 0400 e4    # kill feed
    07 9600 a000  08 7d00  09 aa00 b400
)");

inline const Bytes LEAD = hex("a9 01 0202 03 04 05 06 07 08 09 0a 0b 0c 0d  01 02 03 0a00 1400 32  01 04 05 0601");

// The 04 sets bit 2 in the 64-bit mask of skills, and 000020c0 is the float 0xc0200000, or -2.5.
inline const Bytes KIT = hex(R"(
    aa 09 0400000000000000           # level 9, with the extended magazine
    0001010000 0102030401            # in use, and the second loadout
    0000000000 0100000000 0200000001 2a
    0b 0c 000020c0 0d 04             # stamina -2.5
    01 0201 03 04 0a00 1400 e803 ff 32
)");

inline const Bytes MODE =
    hex("ab 01 0200 0300 0400 05 06 07  02 1e 28  01 0a00 1400 ff 03 04  0800 0900 0a 0b 0c 0d 82");

inline const Bytes PLAY = hex(R"(
    ac 33 0c00 d204 3800 e803
    01 0900 0a00 1400 f203                               # spotted
    01 05 02 1e00 2800 fc03                              # gadgets
    02 01 0200 0a00 1400 0300  04 0500 1e00 2800 0600    # spawn choices
    01 07 08 05
)");

// This is put together at program start, after the parts above, because it is defined after them.
inline const Bytes SNAPSHOT_CORE = HEADER + ENTITIES_AND_SHOTS + OWN_STATE;
// The added sections follow in the order of their first bytes, a8 to ac. A reader that takes one
// byte too many or too few from a section looks for the next in the wrong place.
inline const Bytes SNAPSHOT = SNAPSHOT_CORE + CONTENT + LEAD + KIT + MODE + PLAY;

/// Page 1 of 2.
inline const Bytes SCORE_PAGE = hex(R"(
    85 01 02 02
    0900 4d 01 02 0300 0400 0500 06 07
    0700 b2 ff 00 0000 0000 0000 00 00 03 'Ann'
)");

/// Level 2, with skills 0 and 63.
inline const Bytes SKILL_STATE =
    hex("8a 03 'Ann' 90010000 02 0100000000000080 0001020300 0100000000 0200000001 2a 03 'f' ff 'o'");

inline const Bytes PROFILE = hex(R"(
    8b 03 'Ann' 01 0a000000 0b000000 ffffffff 0100 0200 0300 0400 0500 0600 02 e803 eb03 07 09 0c000000
)");

/// Slot 2 of 5.
inline const Bytes MAP_ENTRY = hex(R"(
    8c 02 05 01 ff 03 04 ee03 01 0500 06 0700 09 0a 0b 0a 'murk-front' 0c00 0d00  01 00 ff  00  01 33 66 99 cc
)");

// Each text has its length in bytes ahead of it, such as the 04 before 'K7QZ', and the two must
// change together.
inline const Bytes PARTY = hex("8d 01 'x' 04 'K7QZ' 01 02 0301 ff 05 02 03 'Ann' ff 06 02 'Bo' 07 08 02 'hi'");

// The first number, 0x80000007, would turn negative if it were read as signed. The second message
// has an empty text, which is just the length 00.
inline const Bytes HEARD =
    hex("8e 02  07000080 01 00 ffff 0a00 1400 03 'Ann' 02 'go'  08000000 00 03 0900 0000 0100 02 'Bo' 00");

}  // namespace brisvane::sample
