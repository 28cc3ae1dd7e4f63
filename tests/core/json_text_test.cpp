/*
 * Tests the JSON text writer and reader by turning each result into a string and comparing it with
 * an expected string, mostly through parameterized tables. The writer is checked for shortest
 * float text, two-space CR LF layout, minimal escaping and refusal of non-UTF-8 input. The reader
 * returns a value or an error whose detail() gives a message with line, column and character
 * offset. The reader tables cover standard JSON, out-of-range numbers, duplicate keys, error
 * positions across every kind of line break, a depth limit and a write–read–write round trip. The
 * shortest() and read() helpers give the writer and reader cases the same float formatting.
 */
#include "json_text.h"
#include "number_text.h"

#include <gtest/gtest.h>

#include <cctype>

#include <cmath>
#include <limits>
#include <string>

namespace orvanta {
namespace {

using _json_text::parse_json_text;
using _json_text::write_json_text;

// Both signs of this value are used: as written floats ("Infinity", "-Infinity") and as a value
// added to the round-trip object.
constexpr double INF = std::numeric_limits<double>::infinity();

// Formats into a stack buffer of the size the formatter declares. The formatter's return value
// marks where the text ends, so the buffer needs no terminator.
std::string shortest(double v)
{
    char buf[_number_text::SHORTEST_BUFFER];
    return std::string(buf, _number_text::format_shortest(v, buf));
}

// One row of the float table: the double and the exact text expected for it.
struct FloatCase {
    double value;
    const char* text;
};

class JsonFloat : public testing::TestWithParam<FloatCase> {};

// Whole values keep a ".0" so they read back as floats, not integers. NaN loses its sign, and
// infinities keep theirs.
TEST_P(JsonFloat, IsWrittenWithTheFewestDigitsInPlainOrExponentForm)
{
    EXPECT_EQ(shortest(GetParam().value), GetParam().text);
}

// The rows pin the switch between plain and exponent form. 1e15 and the 16-digit
// 1234567890123456.0 stay plain, but 1e16 becomes "1e+16". 0.0001 stays plain, but 1e-05 uses an
// exponent of at least two digits with an explicit sign. 1.0 / 3 shows that no more digits are
// written than are needed to identify the double.
INSTANTIATE_TEST_SUITE_P(
    Table, JsonFloat,
    testing::Values(FloatCase{12.0, "12.0"}, FloatCase{0.25, "0.25"}, FloatCase{0.0001, "0.0001"},
                    FloatCase{0.00012345, "0.00012345"}, FloatCase{1e15, "1000000000000000.0"},
                    FloatCase{1234567890123456.0, "1234567890123456.0"},
                    FloatCase{1e16, "1e+16"}, FloatCase{2.5e16, "2.5e+16"},
                    FloatCase{1e-05, "1e-05"}, FloatCase{-1.5e-05, "-1.5e-05"},
                    FloatCase{0.1, "0.1"}, FloatCase{1.0 / 3, "0.3333333333333333"},
                    FloatCase{100.0, "100.0"}, FloatCase{-42.5, "-42.5"},
                    FloatCase{0.0, "0.0"}, FloatCase{-0.0, "-0.0"},
                    FloatCase{5e-324, "5e-324"}, FloatCase{1e100, "1e+100"},
                    FloatCase{1.7976931348623157e308, "1.7976931348623157e+308"},
                    FloatCase{std::nan(""), "NaN"}, FloatCase{-std::nan(""), "NaN"},
                    FloatCase{INF, "Infinity"}, FloatCase{-INF, "-Infinity"}));

// The expected text shows that keys keep insertion order ("b" before "a") and that empty
// containers stay on one line. There is no line break after the closing brace, and 10.0 keeps its
// ".0" even inside nested arrays.
TEST(JsonWriter, LaysOutNestedValuesWithTwoSpacesAndCrLf)
{
    Json value = Json::object();
    value["b"] = Json::array({1, -2, 0.5, true, nullptr});
    value["a"] = {{"empty_list", Json::array()}, {"empty_map", Json::object()}};
    value["px"] = Json::array({Json::array({10.0, 20.25})});
    // This is the largest unsigned 64-bit value. It must come out as exact integer digits, not as
    // a float.
    value["n"] = std::uint64_t{18446744073709551615u};

    EXPECT_EQ(write_json_text(value),
              "{\r\n"
              "  \"b\": [\r\n"
              "    1,\r\n"
              "    -2,\r\n"
              "    0.5,\r\n"
              "    true,\r\n"
              "    null\r\n"
              "  ],\r\n"
              "  \"a\": {\r\n"
              "    \"empty_list\": [],\r\n"
              "    \"empty_map\": {}\r\n"
              "  },\r\n"
              "  \"px\": [\r\n"
              "    [\r\n"
              "      10.0,\r\n"
              "      20.25\r\n"
              "    ]\r\n"
              "  ],\r\n"
              "  \"n\": 18446744073709551615\r\n"
              "}");
}

TEST(JsonWriter, EscapesOnlyWhatMustBeEscaped)
{
    const std::string text = "q\" b\\ n\n r\r t\t b\b f\f \x01\x1f\x7f čđ € 😀 /";
    EXPECT_EQ(write_json_text(Json(text)),
              "\"q\\\" b\\\\ n\\n r\\r t\\t b\\b f\\f \\u0001\\u001f\x7f čđ € 😀 /\"");
    // Keys follow the same escaping rule as values and sit inside the usual object layout.
    EXPECT_EQ(write_json_text(Json{{"ključ\n", 1}}), "{\r\n  \"ključ\\n\": 1\r\n}");
}

// Each bad string is checked both as a value and as a key, so neither path can skip validation. A
// binary value has no JSON text and is refused too.
TEST(JsonWriter, RefusesTextThatIsNotUtf8)
{
    for (const char* bad : {"\xff", "a\xc3", "\xed\xa0\x80", "\xc0\xaf"}) {
        // Streaming the bytes into the failure message shows which row failed.
        EXPECT_THROW(write_json_text(Json(bad)), std::invalid_argument) << bad;
        EXPECT_THROW(write_json_text(Json{{bad, 1}}), std::invalid_argument) << bad;
    }
    EXPECT_THROW(write_json_text(Json::binary({1, 2})), std::invalid_argument);
}

// What the reader makes of a text: its value written back, or the error detail.
std::string read(const std::string& text)
{
    // parse_json_text reports failure through the returned error rather than by throwing, so the
    // helper can describe both outcomes.
    const auto parsed = parse_json_text(text);
    if (parsed.error)
        return "error: " + parsed.error->detail();
    const Json& v = parsed.value;
    // Floats go through shortest() rather than dump(). That way "1e2" reads as "100.0", and
    // top-level infinities print as "Infinity". Inside arrays, dump() prints them as null.
    return std::string(v.type_name()) + " "
        + (v.is_number_float() ? shortest(v.get<double>()) : v.dump());
}

// One row of a reader table: the input text and the outcome read() must produce.
struct ReadCase {
    std::string text;
    std::string outcome;
};

class JsonReader : public testing::TestWithParam<ReadCase> {};

TEST_P(JsonReader, ReadsStandardJsonPlusNonFiniteTokens)
{
    EXPECT_EQ(read(GetParam().text), GetParam().outcome);
}

// For duplicate keys, the first position is kept with the last value. "-0" reads as the integer 0,
// but "-0.0" keeps its sign as a float. An integer past the unsigned 64-bit range becomes a
// rounded double, while the smallest signed 64-bit value stays an integer. Overflow gives a signed
// infinity and underflow a signed zero, as "0.001e310" yields 1e+307 shows the exponent is applied
// with the whole number rather than to the digits alone. Escapes, including a surrogate pair,
// decode to UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Accepted, JsonReader,
    testing::Values(
        ReadCase{" \t\r\n{\"b\": 1, \"a\": [true, false, null]}\r\n",
                 "object {\"b\":1,\"a\":[true,false,null]}"},
        ReadCase{"{\"a\": 1, \"b\": 2, \"a\": 3}", "object {\"a\":3,\"b\":2}"},
        ReadCase{"1", "number 1"}, ReadCase{"1.0", "number 1.0"}, ReadCase{"1e2", "number 100.0"},
        ReadCase{"-0", "number 0"}, ReadCase{"-0.0", "number -0.0"},
        ReadCase{"18446744073709551615", "number 18446744073709551615"},
        ReadCase{"-9223372036854775808", "number -9223372036854775808"},
        ReadCase{"123456789012345678901234", "number 1.2345678901234569e+23"},
        ReadCase{"1.8e308", "number Infinity"}, ReadCase{"-1e-400", "number -0.0"},
        // Standard JSON of any magnitude: too large reads as infinity, too small as zero.
        ReadCase{"1e400", "number Infinity"}, ReadCase{"-1E+999", "number -Infinity"},
        ReadCase{"0e400", "number 0.0"}, ReadCase{"-0.0e99999999999", "number -0.0"},
        ReadCase{"0.001e310", "number 1e+307"},
        ReadCase{"1" + std::string(400, '0'), "number Infinity"},
        ReadCase{"[\"1e400\", 1e400, 2, -1e400, 0.5e-999]",
                 "array [\"1e400\",null,2,null,0.0]"},
        ReadCase{"\"\\u010d\\ud83d\\ude00\\/\\\"\"", "string \"č😀/\\\"\""},
        ReadCase{"\"č😀\"", "string \"č😀\""}));

// Positions are reported three ways: "char" is a 0-based character offset, while line and column
// are 1-based. For example, "  " fails at char 2, which is column 3. A byte-order mark is rejected
// with its own message instead of being skipped. "Inf", "-Inf" and "-NaN" are not read as numbers,
// and the error points where the token starts.
INSTANTIATE_TEST_SUITE_P(
    Rejected, JsonReader,
    testing::Values(
        ReadCase{"", "error: Expecting value: line 1 column 1 (char 0)"},
        ReadCase{"  ", "error: Expecting value: line 1 column 3 (char 2)"},
        ReadCase{"\xEF\xBB\xBF{}",
                 "error: Unexpected UTF-8 BOM (decode using utf-8-sig): line 1 column 1 (char 0)"},
        ReadCase{"Inf", "error: Expecting value: line 1 column 1 (char 0)"},
        ReadCase{"[1, -Inf]", "error: Expecting value: line 1 column 5 (char 4)"},
        ReadCase{"-NaN", "error: Expecting value: line 1 column 1 (char 0)"},
        ReadCase{"{} x", "error: Extra data: line 1 column 4 (char 3)"},
        ReadCase{"{}\n{}", "error: Extra data: line 2 column 1 (char 3)"},
        ReadCase{"\"a\tb\"", "error: Invalid control character at: line 1 column 3 (char 2)"},
        ReadCase{"\"a\\qb\"", "error: Invalid \\escape: line 1 column 3 (char 2)"},
        ReadCase{"{\"a\": 1,}",
                 "error: Expecting property name enclosed in double quotes: line 1 column 9 "
                 "(char 8)"},
        ReadCase{"{\"a\" 1}", "error: Expecting ':' delimiter: line 1 column 6 (char 5)"},
        ReadCase{"[1 2]", "error: Expecting ',' delimiter: line 1 column 4 (char 3)"},
        // A number too large for a double is still a number: what follows it is judged as usual.
        ReadCase{"[1e400 2]", "error: Expecting ',' delimiter: line 1 column 8 (char 7)"},
        ReadCase{"[1e400, 1e]", "error: Expecting ',' delimiter: line 1 column 10 (char 9)"},
        ReadCase{"\n1e400 x", "error: Extra data: line 2 column 7 (char 7)"},
        // Characters, not bytes, and every kind of line break counts once.
        ReadCase{"[1,\r\n2,\r\n]", "error: Expecting value: line 3 column 1 (char 7)"},
        ReadCase{"[1,\r]", "error: Expecting value: line 2 column 1 (char 4)"},
        ReadCase{"[1,\n\r\n\r]", "error: Expecting value: line 4 column 1 (char 6)"},
        ReadCase{"[\"čćž\" x]", "error: Expecting ',' delimiter: line 1 column 8 (char 7)"},
        // A NUL byte ends nothing: it is an error wherever it stands.
        ReadCase{std::string("{}\0", 3), "error: Extra data: line 1 column 3 (char 2)"},
        ReadCase{std::string("[\0]", 3), "error: Expecting value: line 1 column 2 (char 1)"},
        ReadCase{std::string("\"a\0\"", 4),
                 "error: Invalid control character at: line 1 column 3 (char 2)"},
        // Lone surrogates have no UTF-8 form: the escape is bad, and the error points at its "u".
        ReadCase{"\"\\ud800\"", "error: Invalid \\uXXXX escape: line 1 column 3 (char 2)"},
        ReadCase{"\"\\udc00\"", "error: Invalid \\uXXXX escape: line 1 column 3 (char 2)"},
        ReadCase{"[\"a\", \"\\ud83d\\u0041\"]",
                 "error: Invalid \\uXXXX escape: line 1 column 9 (char 8)"},
        ReadCase{"\"\\ud83d\\uZ\"", "error: Invalid \\uXXXX escape: line 1 column 9 (char 8)"}));

// Where a read error points (by the reasons' own rules): at the first character of
// the token that cannot be read; a number is its longest valid prefix and what follows is the next
// token; an unterminated string points at its opening quote, a bad escape at its backslash, a bad
// \u escape at its "u". Characters are counted, and CR LF, LF and a lone CR are each one line
// break. The expected details are those of the reader whose messages these are, run on the text
// with its line breaks translated.
struct ErrorCase {
    // Readable case label, which also becomes the test name through the generator at the end of
    // the table.
    const char* label;
    std::string text;
    std::string detail;
};

class JsonErrorPosition : public testing::TestWithParam<ErrorCase> {};

// ASSERT stops the test before detail() could be called on a parse that unexpectedly succeeded.
TEST_P(JsonErrorPosition, PointsWhereTheTokenThatCannotBeReadBegins)
{
    const auto parsed = parse_json_text(GetParam().text);
    ASSERT_TRUE(parsed.error);
    EXPECT_EQ(parsed.error->detail(), GetParam().detail);
}

INSTANTIATE_TEST_SUITE_P(
    Table, JsonErrorPosition,
    testing::Values(
        ErrorCase{"tru", "tru",
                  "Expecting value: line 1 column 1 (char 0)"},
        ErrorCase{"nul in array", "[nul]",
                  "Expecting value: line 1 column 2 (char 1)"},
        ErrorCase{"word after lf", "[1,\n  tru]",
                  "Expecting value: line 2 column 3 (char 6)"},
        ErrorCase{"word after crlf", "{\"a\":\r\n  fals}",
                  "Expecting value: line 2 column 3 (char 8)"},
        ErrorCase{"word after cr", "[\r\r nan]",
                  "Expecting value: line 3 column 2 (char 4)"},
        ErrorCase{"point at top", "1.",
                  "Extra data: line 1 column 2 (char 1)"},
        ErrorCase{"point in array", "[1.]",
                  "Expecting ',' delimiter: line 1 column 3 (char 2)"},
        ErrorCase{"point after crlf", "[\r\n1.5,\r\n2.]",
                  "Expecting ',' delimiter: line 3 column 2 (char 8)"},
        ErrorCase{"exponent without digits", "[1e]",
                  "Expecting ',' delimiter: line 1 column 3 (char 2)"},
        ErrorCase{"exponent sign without digits", "1e+",
                  "Extra data: line 1 column 2 (char 1)"},
        ErrorCase{"leading zero", "[01]",
                  "Expecting ',' delimiter: line 1 column 3 (char 2)"},
        ErrorCase{"minus alone", "[-]",
                  "Expecting value: line 1 column 2 (char 1)"},
        ErrorCase{"minus letter", "-x",
                  "Expecting value: line 1 column 1 (char 0)"},
        ErrorCase{"unterminated", "\"abc",
                  "Unterminated string starting at: line 1 column 1 (char 0)"},
        ErrorCase{"unterminated after lf", "[\n\"ab",
                  "Unterminated string starting at: line 2 column 1 (char 2)"},
        ErrorCase{"unterminated key after crlf", "{\r\n\"ab",
                  "Unterminated string starting at: line 2 column 1 (char 2)"},
        ErrorCase{"unterminated non-ascii", "[\"čć\", \"žđ",
                  "Unterminated string starting at: line 1 column 8 (char 7)"},
        ErrorCase{"unterminated after backslash", "\"ab\\",
                  "Unterminated string starting at: line 1 column 1 (char 0)"},
        ErrorCase{"unterminated after u escape", "\"\\u0041",
                  "Unterminated string starting at: line 1 column 1 (char 0)"},
        ErrorCase{"unterminated after high surrogate", "\"\\ud83d",
                  "Unterminated string starting at: line 1 column 1 (char 0)"},
        ErrorCase{"unterminated after high surrogate and backslash", "\"\\ud83d\\",
                  "Unterminated string starting at: line 1 column 1 (char 0)"},
        ErrorCase{"unterminated after surrogate pair", "\"\\ud83d\\ude00",
                  "Unterminated string starting at: line 1 column 1 (char 0)"},
        ErrorCase{"u escape cut short at the end", "\"\\u00",
                  "Invalid \\uXXXX escape: line 1 column 3 (char 2)"},
        ErrorCase{"low surrogate cut short at the end", "\"\\ud83d\\ude0",
                  "Invalid \\uXXXX escape: line 1 column 9 (char 8)"},
        ErrorCase{"bad escape", "[\"a\\x\"]",
                  "Invalid \\escape: line 1 column 4 (char 3)"},
        ErrorCase{"bad u escape", "\"ab\\u12G4\"",
                  "Invalid \\uXXXX escape: line 1 column 5 (char 4)"},
        ErrorCase{"bad u escape after cr", "\r\"\\uZZZZ\"",
                  "Invalid \\uXXXX escape: line 2 column 3 (char 3)"},
        ErrorCase{"short u escape", "\"\\u12\"",
                  "Invalid \\uXXXX escape: line 1 column 3 (char 2)"},
        ErrorCase{"bad u after non-ascii", "{\"čađa\": \"\\u00e\"}",
                  "Invalid \\uXXXX escape: line 1 column 12 (char 11)"},
        ErrorCase{"control after crlf", "[\r\n\"a\tb\"]",
                  "Invalid control character at: line 2 column 3 (char 4)"},
        ErrorCase{"missing colon after lf", "{\"a\"\n 1}",
                  "Expecting ':' delimiter: line 2 column 2 (char 6)"},
        ErrorCase{"missing comma non-ascii", "{\"š\": 1 \"b\": 2}",
                  "Expecting ',' delimiter: line 1 column 9 (char 8)"},
        ErrorCase{"trailing comma object", "{\"a\": 1,\r\n}",
                  "Expecting property name enclosed in double quotes: line 2 column 1 (char 9)"},
        ErrorCase{"trailing comma array", "[1,\r]",
                  "Expecting value: line 2 column 1 (char 4)"},
        ErrorCase{"extra after cr", "{}\r x",
                  "Extra data: line 2 column 2 (char 4)"},
        ErrorCase{"open array", "[1,",
                  "Expecting value: line 1 column 4 (char 3)"},
        ErrorCase{"open object", "{",
                  "Expecting property name enclosed in double quotes: line 1 column 2 (char 1)"},
        ErrorCase{"empty", "",
                  "Expecting value: line 1 column 1 (char 0)"}),
    [](const auto& info) {
        // Google Test names may hold only letters, digits and underscores, so every other byte of
        // the label becomes '_'. Labels must stay distinct after this mapping.
        std::string name;
        for (const char* c = info.param.label; *c; ++c)
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

TEST(JsonReader, BoundsNestingInsteadOfOverflowingTheStack)
{
    // This depth is far beyond MAX_DEPTH, so unbounded recursion would exhaust the stack before
    // the text ended.
    const std::size_t deep = 200000;
    const auto arrays = parse_json_text(std::string(deep, '[') + std::string(deep, ']'));
    ASSERT_TRUE(arrays.error);
    EXPECT_EQ(arrays.error->reason, "Nesting too deep");
    // The error offset equals MAX_DEPTH, so the opening bracket at that 0-based index is the first
    // one refused.
    EXPECT_EQ(arrays.error->offset, _json_text::MAX_DEPTH);

    // Nested objects must hit the limit as well. The text is also unterminated, so the test checks
    // only that an error occurs.
    std::string objects;
    for (std::size_t i = 0; i < deep; ++i)
        objects += "{\"a\":";
    EXPECT_TRUE(parse_json_text(objects).error);

    // Exactly MAX_DEPTH levels must still parse, which fixes the limit as inclusive.
    const std::size_t allowed = _json_text::MAX_DEPTH;
    const auto ok = parse_json_text(std::string(allowed, '[') + std::string(allowed, ']'));
    EXPECT_FALSE(ok.error);
}

// Across i = 0 to 2999, each key "k0" to "k999" appears three times. So "k0" holds 2000 (its last
// i), "k999" holds 2999, and with "end" there are 1001 members.
TEST(JsonReader, ManyRepeatedKeysKeepFirstPlaceAndLastValue)
{
    std::string text = "{";
    for (int i = 0; i < 3000; ++i)
        text += "\"k" + std::to_string(i % 1000) + "\": " + std::to_string(i) + ",";
    text += "\"end\": 0}";
    const auto parsed = parse_json_text(text);
    ASSERT_FALSE(parsed.error);
    ASSERT_EQ(parsed.value.size(), 1001u);
    auto it = parsed.value.begin();
    EXPECT_EQ(it.key(), "k0");
    EXPECT_EQ(*it, 2000);
    EXPECT_EQ(parsed.value["k999"], 2999);
    // Stepping back from end() reaches the last member, which shows that "end", added after all
    // the repeats, stays last.
    EXPECT_EQ((--parsed.value.end()).key(), "end");
}

TEST(JsonText, WrittenTextReadsBackToTheSameText)
{
    Json value = Json::parse(R"({"name": "Čađa \"1\"\n", "list": [0.1, -0.0, 1e-7, 3, -4, [], {}],
                                 "deep": {"x": {"y": [null, false]}}})",
                             nullptr, true, false);
    // The NaN and negative infinity make the writer emit non-finite tokens, which the reader must
    // then accept for the round trip to pass.
    value["nan"] = std::nan("");
    value["inf"] = -INF;
    const std::string text = write_json_text(value);
    const auto parsed = parse_json_text(text);
    // The message after << is evaluated only on failure, so detail() is called only when an error
    // exists.
    ASSERT_FALSE(parsed.error) << parsed.error->detail();
    EXPECT_EQ(write_json_text(parsed.value), text);
    // Index 1 holds -0.0 and index 3 holds 3. They must come back as a signed float and as an
    // integer, which shows the ".0" the writer adds is what keeps them apart.
    EXPECT_TRUE(parsed.value["list"][1].is_number_float());
    EXPECT_TRUE(std::signbit(parsed.value["list"][1].get<double>()));
    EXPECT_TRUE(parsed.value["list"][3].is_number_integer());
}

// One row of the UTF-8 table: the bytes and the exact message for the first bad byte.
struct Utf8Case {
    std::string bytes;
    const char* detail;
};

class Utf8Check : public testing::TestWithParam<Utf8Case> {};

// The position in the message is a byte index, not a character index. In "č\xc4" the "č" takes two
// bytes, so the bad byte is at position 2.
TEST_P(Utf8Check, NamesTheFirstBadByte)
{
    const auto error = _json_text::utf8_error(GetParam().bytes);
    ASSERT_TRUE(error);
    EXPECT_EQ(*error, GetParam().detail);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Utf8Check,
    testing::Values(
        Utf8Case{"ab\xff", "'utf-8' codec can't decode byte 0xff in position 2: invalid start byte"},
        Utf8Case{"\xc0\xaf", "'utf-8' codec can't decode byte 0xc0 in position 0: invalid start byte"},
        Utf8Case{"č\xc4", "'utf-8' codec can't decode byte 0xc4 in position 2: unexpected end of data"},
        Utf8Case{"\xed\xa0\x80",
                 "'utf-8' codec can't decode byte 0xed in position 0: invalid continuation byte"},
        Utf8Case{"\xf4\x90\x80\x80",
                 "'utf-8' codec can't decode byte 0xf4 in position 0: invalid continuation byte"}));

// An empty result from utf8_error means the text is accepted, so well-formed multi-byte sequences,
// including the trailing four-byte one, must produce no error.
TEST(Utf8Check, AcceptsWellFormedText)
{
    EXPECT_FALSE(_json_text::utf8_error("plain čđ€😀 \xf4\x8f\xbf\xbf"));
}

}  // namespace
}  // namespace orvanta
