// The core's generated Unicode tables (scripts/generate-unicode-tables) against ICU over every code
// point, so that neither can drift from the other; ICU is a test dependency only, and where it is
// absent (the Windows cross build) the comparison is skipped and the fixed lists below still hold.

#include "unicode_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#ifdef ORVANTA_TEST_WITH_ICU
#include <unicode/uchar.h>
#include <unicode/uversion.h>
#endif

namespace {

using namespace orvanta::_unicode;

constexpr char32_t LAST_CODE_POINT = 0x10FFFF;

#ifdef ORVANTA_TEST_WITH_ICU
TEST(UnicodeTables, ComeFromTheUnicodeVersionOfIcu)
{
    UVersionInfo version;
    u_getUnicodeVersion(version);
    char text[U_MAX_VERSION_STRING_LENGTH];
    u_versionToString(version, text);
    std::string icu = text;
    if (icu.size() == 4)  // "15.0" for 15.0.0
        icu += ".0";
    EXPECT_EQ(icu, unicode_version());
}

TEST(UnicodeTables, WhiteSpaceEqualsIcuEverywhere)
{
    for (char32_t c = 0; c <= LAST_CODE_POINT; ++c)
        ASSERT_EQ(is_white_space(c), u_isspace(static_cast<UChar32>(c)) != 0)
            << std::hex << static_cast<unsigned>(c);
}

TEST(UnicodeTables, DecimalDigitValueEqualsIcuEverywhere)
{
    for (char32_t c = 0; c <= LAST_CODE_POINT; ++c) {
        const auto u = static_cast<UChar32>(c);
        const int icu = u_charType(u) == U_DECIMAL_DIGIT_NUMBER ? u_charDigitValue(u) : -1;
        ASSERT_EQ(decimal_digit_value(c), icu) << std::hex << static_cast<unsigned>(c);
    }
}

TEST(UnicodeTables, LowerCaseEqualsIcuEverywhere)
{
    for (char32_t c = 0; c <= LAST_CODE_POINT; ++c)
        ASSERT_EQ(to_lower(c), static_cast<char32_t>(u_tolower(static_cast<UChar32>(c))))
            << std::hex << static_cast<unsigned>(c);
}
#else
TEST(UnicodeTables, EqualIcu)
{
    GTEST_SKIP() << "ICU is not built for this system; the Linux build compares every code point";
}
#endif

// The number reader's white space, exactly.
TEST(UnicodeTables, WhiteSpaceIsThePartsList)
{
    std::u32string listed = U"\u0009\u000A\u000B\u000C\u000D\u001C\u001D\u001E\u001F\u0020\u0085"
                            U"\u00A0\u1680\u2028\u2029\u202F\u205F\u3000";
    for (char32_t c = 0x2000; c <= 0x200A; ++c)
        listed += c;
    std::u32string found;
    for (char32_t c = 0; c <= LAST_CODE_POINT; ++c)
        if (is_white_space(c))
            found += c;
    std::u32string sorted = listed;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(found, sorted);
}

TEST(UnicodeTables, SpotChecks)
{
    EXPECT_EQ(decimal_digit_value(U'7'), 7);
    EXPECT_EQ(decimal_digit_value(U'\u0667'), 7);      // Arabic-Indic seven
    EXPECT_EQ(decimal_digit_value(U'\U0001D7D9'), 1);  // mathematical double-struck one
    EXPECT_EQ(decimal_digit_value(U'\u00B2'), -1);     // superscript two is no decimal digit
    EXPECT_EQ(decimal_digit_value(U'/'), -1);
    EXPECT_EQ(to_lower(U'A'), U'a');
    EXPECT_EQ(to_lower(U'\u010C'), U'\u010D');  // Č
    EXPECT_EQ(to_lower(U'\u0130'), U'i');       // İ, simple mapping
    EXPECT_EQ(to_lower(U'\u0401'), U'\u0451');  // Ё
    EXPECT_EQ(to_lower(U'\u212A'), U'k');       // Kelvin sign
    EXPECT_EQ(to_lower(U'\U00010400'), U'\U00010428');
    EXPECT_EQ(to_lower(U'\u00DF'), U'\u00DF');
    EXPECT_EQ(to_lower(U'a'), U'a');
}

TEST(Utf8, DecodesWellFormedTextAndEachBadByteAlone)
{
    const std::string text = "a\xC4\x8D\xF0\x9F\x98\x80\xC0\xAF\xED\xA0\x80\xE2\x82";
    std::size_t i = 0;
    std::u32string got;
    while (i < text.size())
        got += next_utf8(text, i);
    EXPECT_EQ(got, (std::u32string{U'a', U'\u010D', U'\U0001F600', NOT_UTF8, NOT_UTF8, NOT_UTF8,
                                   NOT_UTF8, NOT_UTF8, NOT_UTF8, NOT_UTF8}));
}

}  // namespace
