/*
 * Checks the basic number and text helpers with tables of edge cases. The cases are those where a
 * plain cast, comparison or byte-wise loop would give a different answer, or none that is defined.
 */
#include <gmock/gmock.h>

#include "base/parse_number.h"
#include "base/text.h"
#include "base/unicode.h"

namespace brisvane {
namespace {

using testing::ElementsAre;

TEST(Numbers, SaturatingCastStopsAtTheEndsAndTurnsNanIntoZero) {
    EXPECT_EQ(saturate<u8>(300.f), 255);
    EXPECT_EQ(saturate<u8>(-4.f), 0);
    // The fraction is cut off toward zero, not rounded down to -3.
    EXPECT_EQ(saturate<i8>(-2.9f), -2);
    // This is 2^31, one more than an i32 can hold, and a float represents it exactly.
    EXPECT_EQ(saturate<i32>(2147483648.f), 2147483647);
    EXPECT_EQ(saturate<i32>(-F32_INFINITY), -2147483648);
    EXPECT_EQ(saturate<u64>(F32_INFINITY), ~u64{0});
    EXPECT_EQ(saturate<i64>(std::nan("")), 0);
}

TEST(Numbers, MinAndMaxIgnoreNan) {
    // A comparison with NaN is false, so a plain conditional would return one operand or the other
    // depending on their order. Hence both orders are tested.
    EXPECT_EQ(min(NAN, 1.f), 1);
    EXPECT_EQ(min(1.f, NAN), 1);
    EXPECT_EQ(max(NAN, 1.f), 1);
    EXPECT_EQ(max(1.f, NAN), 1);
    // The two zeros compare equal, so only the sign bit shows which one came back.
    EXPECT_FALSE(std::signbit(max(-0.f, 0.f)));
}

TEST(ParseNumber, TakesDecimalLiteralsOnly) {
    // Well-formed numbers out of range are not errors: too large gives infinity and too small
    // gives 0, even if the exponent itself would overflow an integer.
    const std::pair<std::string, f32> numbers[] = {{"12", 12},
                                                   {"+12.", 12},
                                                   {"-.5e1", -5},
                                                   {"iNfInItY", F32_INFINITY},
                                                   {"1e39", F32_INFINITY},
                                                   {"-0.001e99999999999", -F32_INFINITY},
                                                   {"1000e-60", 0},
                                                   {"1e-45", 1e-45f},
                                                   {std::string(50, '9'), F32_INFINITY},
                                                   {"0." + std::string(50, '0') + "1", 0}};
    for (const auto& [text, value] : numbers) EXPECT_EQ(parse_f32(text), value) << text;
    // NaN is unequal to itself and so cannot stand in the table.
    EXPECT_TRUE(std::isnan(parse_f32("-NaN").value()));
    for (const char* text : {"", ".", "+", "+-1", "++1", "1,5", "10m", "1e", "0x10", " 1", "nan(1)", "infin"}) {
        EXPECT_EQ(parse_f32(text), std::nullopt) << text;
    }

    EXPECT_EQ(parse_unsigned<u16>("+0064"), 64);
    for (const char* text : {"70000", "32.0", "-1", "+", ""}) {
        EXPECT_EQ(parse_unsigned<u16>(text), std::nullopt) << text;
    }
}

TEST(Unicode, EachMaximalInvalidSequenceBecomesOneReplacement) {
    // A sequence that is merely cut short, like E2 82, is replaced as a whole. ED A0 would start a
    // surrogate and F4 90 a value above U+10FFFF, so there no byte continues a valid start and
    // each is replaced alone.
    const std::pair<std::string, std::string> cases[] = {
        {"f\xFFo", "f\uFFFDo"},
        {"\xE2\x82", "\uFFFD"},
        {"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},
        {"\xC0\x80", "\uFFFD\uFFFD"},
        {"\xF4\x90\x80", "\uFFFD\uFFFD\uFFFD"},
        {"\xF0\x9F\x98!", "\uFFFD!"},
        {"a\u00E9\u20AC\U0010FFFF", "a\u00E9\u20AC\U0010FFFF"},
    };
    for (const auto& [bytes, text] : cases) EXPECT_EQ(lossy_utf8(bytes), text);
}

TEST(Unicode, UpperCaseIsTheFullMapping) {
    // One character can become several, which is why the result is a string.
    const std::pair<char32_t, std::string> cases[] = {{U'é', "É"}, {U'ß', "SS"},  {U'ā', "Ā"}, {U'Ă', "Ă"},
                                                      {U'ǅ', "Ǆ"}, {U'ﬃ', "FFI"}, {U'𐐨', "𐐀"}, {U'7', "7"}};
    for (const auto& [character, upper] : cases) EXPECT_EQ(upper_case(character), upper);
}

TEST(Text, WhiteSpaceIsUnicodes) {
    EXPECT_EQ(trim("\u00A0\t a\u2003b \r\u3000"), "a\u2003b");
    EXPECT_EQ(trim(" \u0085"), "");
    // U+200B has no width but is not white space in Unicode, so it stays part of the word.
    EXPECT_THAT(split_words("size\u2003 1\t\u200B2\r"), ElementsAre("size", "1", "\u200B2"));
}

}  // namespace
}  // namespace brisvane
