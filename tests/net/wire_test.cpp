// The corners of the wire formats. The client's tests hold each whole message against literal bytes.
#include <gmock/gmock.h>

#include "base/text.h"
#include "net/content.h"
#include "net/handshake.h"
#include "net/kit.h"
#include "net/lobby.h"
#include "net/play.h"
#include "net/report.h"
#include "net/requests.h"
#include "net/scoreboard.h"
#include "net/squad.h"
#include "net/udp_socket.h"
#include "support/samples.h"

namespace brisvane {
namespace {

using testing::ElementsAre;

// Text in the quoted form that hex() reads.
std::string quoted(std::string_view text, int times) { return concat("'", repeated(text, times), "'"); }

// Some messages cut at a byte limit, even inside a character: Hello keeps 64 bytes, which is 21
// signs of three bytes and a lone e2. PartyMsg, SayMsg and Chunk drop the character that does not
// fit and end at 30, 252 and 22 bytes.
TEST(Wire, EachTextIsCutByItsOwnRule) {
    const std::string name = repeated("€", 30);  // three bytes each
    EXPECT_EQ(Hello{name}.encode(), hex("01 40" + quoted("€", 21) + "e2 01 0c00"));
    EXPECT_EQ(CmdMsg{.text = name}.encode(), hex("05" + repeated("00", 13) + "20" + quoted("€", 10) + "e282"));
    EXPECT_EQ(kit::encode_query(concat("a", name)), hex("0a 18 'a'" + quoted("€", 7) + "e282"));
    EXPECT_EQ(lobby::encode_query(name), hex("0d 20" + quoted("€", 10) + "e282"));
    EXPECT_EQ((PartyMsg{name, 3, name}.encode()), hex("10 1e" + quoted("€", 10) + "03 1e" + quoted("€", 10)));
    EXPECT_EQ(SayMsg{.text = repeated("😀", 100)}.encode(), hex("0f" + repeated("00", 14) + "fc" + quoted("😀", 63)));
    EXPECT_EQ(Chunk{.name = concat("a", name)}.encode(),
              hex("1e" + repeated("00", 12) + "16 'a'" + quoted("€", 7) + "0000"));
}

TEST(Wire, WelcomeTailsCountOnlyAsWholes) {
    // Six bytes are required. A length that completes no further tail reads like the shorter one:
    // 8 gives the same as 6, and 12 the same as 11. Absent fields are 0 for mode and seed and 255
    // for squad.
    const struct {
        size_t body_bytes;
        int mode, seed, squad;
    } cases[] = {{6, 0, 0, 255},     {8, 0, 0, 255},     {9, 0, 0, 3},
                 {11, 2, 1007, 255}, {12, 2, 1007, 255}, {13, 2, 1007, 3}};
    for (const auto& c : cases) {
        Reader in(ByteView(sample::WELCOME).subspan(1, c.body_bytes));
        const Welcome welcome = Welcome::decode(in).value();
        EXPECT_THAT((std::array<i64, 3>{welcome.mode, welcome.map_seed, welcome.squad}),
                    ElementsAre(c.mode, c.seed, c.squad))
            << c.body_bytes;
    }
}

// Tries each length from nothing to the whole body; only the whole may decode.
template <class Decode>
void expect_every_byte_needed(ByteView body, Decode decode) {
    for (size_t length = 0; length <= body.size(); ++length) {
        // With a copy of exactly this length, a read past the end leaves the allocation, where
        // AddressSanitizer can notice it, instead of landing in the rest of the message.
        const Bytes start(body.begin(), body.begin() + static_cast<std::ptrdiff_t>(length));  // its own allocation
        Reader in(start);
        EXPECT_EQ(decode(in).has_value(), length == body.size()) << length << " of " << body.size();
    }
}

TEST(Wire, AMessageCutAtAnyByteDecodesToNothing) {
    // Drops the kind byte. The result is a view, so a temporary datagram may only be used within
    // the same expression.
    const auto body = [](const Bytes& datagram) { return ByteView(datagram).subspan(1); };
    // Only the required part, because a Welcome with some of its tails is valid at several
    // lengths.
    expect_every_byte_needed(body(sample::WELCOME).first(6), Welcome::decode);
    expect_every_byte_needed(hex("01 0b00 04 'full'"), Reject::decode);
    expect_every_byte_needed(body(sample::HEADER + hex("00")), SnapshotHeader::decode);
    expect_every_byte_needed(sample::OWN_STATE, OwnState::decode);
    expect_every_byte_needed(sample::CONTENT, ContentBlock::decode);
    expect_every_byte_needed(sample::LEAD, LeadBlock::decode);
    expect_every_byte_needed(sample::KIT, KitBlock::decode);
    expect_every_byte_needed(sample::MODE, ModeBlock::decode);
    expect_every_byte_needed(sample::PLAY, PlayBlock::decode);
    expect_every_byte_needed(body(sample::SCORE_PAGE), content::decode_page);
    expect_every_byte_needed(body(sample::SKILL_STATE), SkillState::decode);
    expect_every_byte_needed(body(sample::PROFILE), Profile::decode);
    expect_every_byte_needed(body(sample::MAP_ENTRY), MapEntry::decode);
    expect_every_byte_needed(body(sample::PARTY), PartyState::decode);
    expect_every_byte_needed(body(sample::HEARD), squad::decode_heard);
    // An Ack that announces 300 missing chunks carries 200.
    expect_every_byte_needed(hex("01000000 00 0000 0000 2c01" + repeated("0700", 200) + "01 'x'"), Ack::decode);
}

TEST(Wire, AFailedBlockLeavesThePositionWhereItsLastReadBegan) {
    const auto left_after = [](const Bytes& bytes, auto decode) {
        Reader in(bytes);
        EXPECT_FALSE(decode(in));
        return in.remaining();
    };
    EXPECT_EQ(left_after(hex("a9 00"), ContentBlock::decode), 1u);      // a required block consumes a wrong marker
    EXPECT_EQ(left_after(hex("aa 00"), LeadBlock::decode), 2u);         // an optional one does not
    EXPECT_EQ(left_after(cut(sample::KIT, 34), KitBlock::decode), 4u);  // a loadout is read as a whole
}

TEST(Wire, ACutEntityKeepsItsIdAndACutShotIsDropped) {
    const Bytes entity_bytes = hex("0700 ff");
    Reader entities_in(entity_bytes);
    std::vector<Ent> entities;
    read_entities(entities_in, 3, entities);
    // Three entities were asked for, but the bytes end within the first. The single byte left
    // after the id is too short for a position, which stays zero, and shows up as the yaw, where
    // 255 is a full turn.
    ASSERT_EQ(entities.size(), 1u);
    EXPECT_EQ(entities[0].pos, Vec3{});
    EXPECT_EQ(entities[0].yaw, TAU);

    // Announces two shots: 0700 01 is the first, and a7 is the start of the second, which is used
    // up though no shot comes of it.
    const Bytes shot_bytes = hex("02 0700 01 a7");
    Reader shots_in(shot_bytes);
    std::vector<Shot> shots;
    read_shots(shots_in, shots);
    EXPECT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots_in.remaining(), 0u);
}

TEST(Wire, AnglesAndAxesAreTruncated) {
    // A negative angle wraps round: -90 degrees is three quarters of a turn, and 0.75 * 255 =
    // 191.25 becomes 191.
    EXPECT_EQ(InputMsg::q_yaw(-HALF_PI), 191);
    // About 254.996, which rounding would turn into 255.
    EXPECT_EQ(InputMsg::q_yaw(TAU - 0.0001f), 254);
    EXPECT_EQ(InputMsg::q_yaw(F32_INFINITY), 0);
    EXPECT_EQ(InputMsg::q_axis(NAN), 0);
    EXPECT_EQ(FireMsg::q_yaw(TAU / 2), 32767);
    // Out of range, so it is held at the lowest pitch.
    EXPECT_EQ(FireMsg::q_pitch(-9), -32767);
    EXPECT_EQ(FireMsg::q_pitch(NAN), 0);
}

// In these cases the result lies between tick - 3 and tick. A view that is too old is raised, 980
// to 997, and one from the future is lowered, 1010 to 1000. NaN, negative and huge numbers must
// end up in that range too.
TEST(Wire, TheViewTickStaysWithinWhatTheServerRewinds) {
    const f64 nan = std::nan("");
    const struct {
        u32 tick;
        f64 view, estimate;
        u16 rtt;
        u32 expected;
    } cases[] = {
        {1000, 998.4, 1000, 100, 998}, {1000, 980, 1000, 100, 997},
        {1000, 1010, 1000, 0, 1000},   {1, nan, 0, 0, 0},
        {1000, -1, 1000, 0, 998},      {5, 0, 5, 0, 2},
        {1000, 0, nan, 0, 997},        {1000, 0, 1e300, 900, 1000},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FireMsg::view_tick_for(c.tick, c.view, c.estimate, c.rtt), c.expected) << c.view;
    }
    EXPECT_EQ(FireMsg::oldest_view_tick(100, 0), 97.75);
    // With a long round trip the bound even passes the estimate of 100.
    EXPECT_EQ(FireMsg::oldest_view_tick(100, 900), 101.75);
}

TEST(Wire, ChatIsCleanedAndKeysBecomeTitles) {
    // Control characters inside the text become spaces. The no-break space is trimmed at the start
    // but kept between c and d.
    EXPECT_EQ(squad::clean_text("\u00A0\n a\tb\u0085c\u00A0d\x7F"), "a b c\u00A0d");
    // The limit counts characters, not bytes: 120 of these take 240 bytes.
    EXPECT_EQ(squad::clean_text(repeated("é", 200)), repeated("é", 120));
    // Runs of separators become one space. Only the first letter of a word is changed, and a
    // capital ß is the two letters SS.
    EXPECT_EQ(lobby::pretty_name("__é--ßb_MIXED-"), "É SSb MIXED");
}

TEST(Wire, AReportIsPackedAndCutIntoChunks) {
    const Bytes shot = hex("0102");
    EXPECT_EQ((Payload{{{"k", "vv"}}, shot}.encode()), hex("'BVR1' 01 01 'k' 0200 'vv' 02000000 0102 00000000"));
    const Payload huge{{300, {repeated("k", 300), repeated("é", 40000)}}};
    // The field count and the key length are single bytes, so 300 is cut to 255 in both. A value
    // may have 65535 bytes, but é takes two, so 65534 is the most without splitting one. The 5 is
    // the mark and the count, the 8 the two u32 lengths at the end.
    EXPECT_EQ(huge.encode().size(), 5u + 255 * (1 + 255 + 2 + 65534) + 8);

    // 1025 bytes is one more than a chunk holds, so the second chunk carries a single byte.
    const report::Chunks two = report::chunks(0x01020304, "A", Bytes(1025, 7));
    EXPECT_THAT(two.data, ElementsAre(hex("1e 04030201 0000 0200 01040000 01 'A' 0004" + repeated("07", 1024)),
                                      hex("1e 04030201 0100 0200 01040000 01 'A' 0100 07")));
    // An offer has the index ffff and no data, but the same count and total size as the chunks.
    EXPECT_EQ(two.offer, hex("1e 04030201 ffff 0200 01040000 01 'A' 0000"));
    // Even an empty payload makes one chunk.
    EXPECT_THAT(report::chunks(1, "", {}).data, ElementsAre(hex("1e 01000000 0000 0100 00000000 00 0000")));
}

TEST(Address, NeedsAHostAndAPort) {
    using namespace std::literals;
    // The sv suffix keeps the zero byte in the last text. As a plain C string it would end there
    // and lose its port.
    for (const auto bad :
         {"127.0.0.1"sv, "127.0.0.1:"sv, "127.0.0.1:65536"sv, "127.0.0.1:http"sv, ":80"sv, "127.0.0.1\0x:80"sv}) {
        EXPECT_FALSE(Address::resolve(bad)) << bad;
    }
    EXPECT_EQ(Address::resolve("127.0.0.1:65535")->port(), 65535);
    EXPECT_EQ(Address::resolve("[::1]:80")->family(), Address::V6);
}

}  // namespace
}  // namespace brisvane
