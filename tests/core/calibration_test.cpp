/*
 * Tests two functions. parse_number reads numbers with a comma or dot decimal mark, plain spaces,
 * underscores between digits, exponents, Unicode decimal digits and white space at the ends; it
 * gives no value for anything else or for non-finite results. compute_calibration turns the points
 * x1, x2, y1 and y2 into an origin, a direction and a value pair per axis, storing base-10
 * logarithms on log axes. When it fails, the failure carries a code, a message and JSON args from
 * checks that run in a fixed order. Helpers build an upright axis pair and compare failures field
 * by field.
 */
#include "calibration.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

using namespace orvanta;

namespace {

struct ParseCase {
    const char* text;
    // An empty expected value means the text must be rejected.
    std::optional<double> expected;
};

// Printable ASCII is kept; every other byte becomes \x and two lowercase hex digits, high nibble
// first, so traces of non-ASCII inputs stay readable.
std::string show(const char* text)
{
    std::string out;
    for (const char* p = text; *p; ++p) {
        const auto c = static_cast<unsigned char>(*p);
        if (c >= 0x20 && c < 0x7f) out += *p;
        else out += "\\x" + std::string{"0123456789abcdef"[c >> 4], "0123456789abcdef"[c & 15]};
    }
    return out;
}

void expect_parse(const std::vector<ParseCase>& cases)
{
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE("text '" + show(text) + "'");
        const auto got = parse_number(text);
        // ASSERT stops the loop before *got is read when no value came back.
        ASSERT_EQ(got.has_value(), expected.has_value());
        if (expected) {
            EXPECT_EQ(*got, *expected);
            // The sign check separates -0.0 from 0.0, which compare equal.
            EXPECT_EQ(std::signbit(*got), std::signbit(*expected));
        }
    }
}

}  // namespace

TEST(ParseNumber, ReadsDecimalMarksBlanksSignsAndExponents)
{
    // The 30-digit integer must equal the nearest double exactly, and exponents with many digits
    // are accepted when their value is small or the mantissa is zero.
    expect_parse({
        {"1,5", 1.5}, {"1.5", 1.5}, {" 1 000,5 ", 1000.5}, {"- 5", -5.0}, {"1 e 5", 100000.0},
        {"5,", 5.0}, {",5", 0.5}, {"5.", 5.0}, {"+3", 3.0}, {"1e3", 1000.0}, {"1E3", 1000.0},
        {"1e+3", 1000.0}, {"2.5e-3", 0.0025}, {"-0", -0.0}, {"0", 0.0}, {"007", 7.0},
        {"0.1", 0.1}, {"123456789012345678901234567890", 123456789012345678901234567890.0},
        {"1e0000000000000000000000000000003", 1000.0}, {"0e99999999999999999999", 0.0},
    });
}

TEST(ParseNumber, UnderscoresOnlyBetweenTwoDigits)
{
    expect_parse({
        {"1_000", 1000.0}, {"1_000.2_5", 1000.25}, {"1e1_0", 1e10},
        {"1__000", std::nullopt}, {"_1", std::nullopt}, {"1_", std::nullopt}, {"1_.5", std::nullopt},
        {"1._5", std::nullopt}, {"1_e5", std::nullopt}, {"1e_5", std::nullopt}, {"-_1", std::nullopt},
    });
}

TEST(ParseNumber, RejectsEverythingOutsideTheGrammar)
{
    // Mixing both decimal marks, or repeating one, is refused.
    expect_parse({
        {"", std::nullopt}, {"   ", std::nullopt}, {".", std::nullopt}, {",", std::nullopt},
        {"1.234,5", std::nullopt}, {"1,234.5", std::nullopt}, {"1.2.3", std::nullopt},
        {"0x10", std::nullopt}, {"\xe2\x88\x92" "5", std::nullopt},  // U+2212 minus sign
        {"5 kg", std::nullopt}, {"1e", std::nullopt}, {"e5", std::nullopt}, {"--5", std::nullopt},
        {"+-5", std::nullopt}, {"1'000", std::nullopt}, {"\xff" "1", std::nullopt},  // ill-formed UTF-8
        {"1\xef\xbc\x8c" "5", std::nullopt},                                          // full-width comma
        {std::string("1\0" "2", 3).c_str(), 1.0},  // C string view stops at the NUL
    });
    // An explicit length of 3 keeps the NUL, and the text is refused.
    EXPECT_EQ(parse_number(std::string_view("1\0" "2", 3)), std::nullopt);
}

TEST(ParseNumber, NonFiniteValuesGiveNone)
{
    expect_parse({
        {"inf", std::nullopt}, {"-Infinity", std::nullopt}, {"NaN", std::nullopt}, {"nan", std::nullopt},
        {"1e400", std::nullopt}, {"-1e400", std::nullopt}, {"1.8e308", std::nullopt},
        {"1e99999999999999999999999", std::nullopt},
    });
}

TEST(ParseNumber, TinyMagnitudesBecomeSignedZeroOrSubnormal)
{
    expect_parse({
        {"1e-400", 0.0}, {"-1e-400", -0.0}, {"2e-324", 0.0}, {"1e-99999999999999999999", 0.0},
        {"5e-324", 4.9406564584124654e-324}, {"1e-310", 1e-310}, {"1.7976931348623157e308", 1.7976931348623157e308},
    });
}

TEST(ParseNumber, UnicodeWhiteSpaceAtTheEndsOnlyAndUnicodeDigits)
{
    expect_parse({
        {"\xc2\xa0" "12\xc2\xa0", 12.0},               // no-break spaces around
        {"\t12\n", 12.0}, {"\x1c" "12\x1f", 12.0},     // U+001C..U+001F are white space
        {"\xe3\x80\x80" "12\xe2\x80\xaf", 12.0},       // U+3000 and U+202F
        {"1\xc2\xa0" "000", std::nullopt},             // no-break space inside
        {"1\t000", std::nullopt},                      // tab inside
        {"1\xe2\x80\x89" "000", std::nullopt},         // thin space inside
        {"\xe2\x80\x8b" "12", std::nullopt},           // U+200B is not white space
        {"\xd9\xa1\xd9\xa2", 12.0},                    // Arabic-Indic ١٢
        {"\xef\xbc\x91\xef\xbc\x92", 12.0},            // full-width １２
        {"\xe0\xa5\xa7,\xe0\xa5\xab", 1.5},            // Devanagari १,५
        {"\xd9\xa1" "e\xd9\xa2", 100.0},
        {"\xc2\xb2", std::nullopt},                    // superscript two is no decimal digit
        {"\xe2\x85\xa0", std::nullopt},                // Roman numeral one
    });
}

namespace {

CalibrationRequest request_with(std::map<std::string, ReferencePoint> points, bool x_log = false, bool y_log = false)
{
    // Points are keyed by lower-case names; the flags select log scales for x and y.
    return CalibrationRequest{std::move(points), x_log, y_log};
}

// X along the bottom from (100, 500) to (500, 500), Y up the left from (100, 500) to (100, 100).
std::map<std::string, ReferencePoint> upright(double x1 = 0, double x2 = 10, double y1 = 0, double y2 = 1)
{
    // x1 and y1 share the pixel (100, 500), so the axes meet there.
    return {{"x1", {{100, 500}, x1}}, {"x2", {{500, 500}, x2}}, {"y1", {{100, 500}, y1}}, {"y2", {{100, 100}, y2}}};
}

void expect_failure(const Result<Calibration>& r, const std::string& code, const std::string& error,
                    const Json& args)
{
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.failure().code, code);
    EXPECT_EQ(r.failure().error, error);
    // args are compared through their dumped text.
    EXPECT_EQ(r.failure().args.dump(), args.dump());
}

}  // namespace

TEST(ComputeCalibration, UprightAxesGiveTheRecordAsIs)
{
    const auto r = compute_calibration(request_with(upright(0, 10, 1, 10), false, true));
    ASSERT_TRUE(r.ok());
    // The direction is the second pixel minus the first, so (500 − 100, 500 − 500) = (400, 0), and
    // x keeps its values 0 and 10.
    EXPECT_EQ(r->x, (AxisCalibration{{100, 500}, {400, 0}, 0, 10, false}));
    EXPECT_EQ(r->y.origin, (PixelPoint{100, 500}));
    EXPECT_EQ(r->y.direction, (PixelPoint{0, -400}));
    EXPECT_TRUE(r->y.log);
}

TEST(ComputeCalibration, LogAxisStoresBase10Logarithms)
{
    // log10(1) = 0 and log10(100) = 2.
    const auto r = compute_calibration(request_with(upright(1, 100, 0, 1), true));
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r->x.t1, 0.0);
    EXPECT_EQ(r->x.t2, 2.0);
}

TEST(ComputeCalibration, InvertedAndReversedAxesAreKeptAsGiven)
{
    std::map<std::string, ReferencePoint> p{
        {"x1", {{500, 520}, 10}}, {"x2", {{100, 480}, 0}}, {"y1", {{90, 100}, 1}}, {"y2", {{110, 500}, 0}}};
    const auto r = compute_calibration(request_with(p));
    ASSERT_TRUE(r.ok());
    // x gives (100 − 500, 480 − 520) = (−400, −40) and y gives (110 − 90, 500 − 100) = (20, 400);
    // falling values and unaligned axes are not reordered.
    EXPECT_EQ(r->x, (AxisCalibration{{500, 520}, {-400, -40}, 10, 0, false}));
    EXPECT_EQ(r->y, (AxisCalibration{{90, 100}, {20, 400}, 1, 0, false}));
}

TEST(ComputeCalibration, MissingPointsNameTheAbsentKeysOfTheFirstAxis)
{
    // An empty request names only the absent X keys, in upper case; Y is reported only once X is
    // complete.
    expect_failure(compute_calibration({}), "missing_point", "Nedostaje tačka X1, X2.", {{"points", "X1, X2"}});
    auto p = upright();
    p.erase("x2");
    expect_failure(compute_calibration(request_with(p)), "missing_point", "Nedostaje tačka X2.", {{"points", "X2"}});
    p = upright();
    p.erase("y1");
    expect_failure(compute_calibration(request_with(p)), "missing_point", "Nedostaje tačka Y1.", {{"points", "Y1"}});
}

TEST(ComputeCalibration, AnXFailureWinsOverMissingYPoints)
{
    std::map<std::string, ReferencePoint> p{{"x1", {{100, 500}, 3}}, {"x2", {{500, 500}, 3}}};
    // X's equal-values check fails before the absence of both Y points is reported.
    expect_failure(compute_calibration(request_with(p)), "equal_values", "Vrijednosti X1 i X2 moraju biti različite.",
                   {{"p1", "X1"}, {"p2", "X2"}});
}

TEST(ComputeCalibration, ChecksOfOneAxisRunInTheirOrder)
{
    const double nan = std::nan("");
    const double inf = INFINITY;
    struct Case {
        const char* name;
        std::map<std::string, ReferencePoint> points;
        bool y_log;
        const char* code;
        const char* error;
    };
    const auto y_axis = [&](ReferencePoint a, ReferencePoint b) {
        auto p = upright();
        p["y1"] = a;
        p["y2"] = b;
        return p;
    };
    // Non-finite or overflowing data fails first, even when the points also coincide: 1.7e308 −
    // (−1.7e308) is infinite, and a span of 2e154 squares past the double range. On a log axis an
    // overflowing value span is not bad data; the values' signs decide. Points 0.999 pixels apart
    // coincide, and coincidence is reported before equal values. On a log axis equal values are
    // reported before non-positive ones, and two neighbouring doubles whose logarithms are equal
    // also count as equal.
    const std::vector<Case> cases{
        {"NaN value before coincidence", y_axis({{100, 500}, nan}, {{100, 500}, 1}), false, "bad_data",
         "Neispravni podaci za Y1/Y2."},
        {"infinite coordinate", y_axis({{100, inf}, 0}, {{100, 100}, 1}), false, "bad_data",
         "Neispravni podaci za Y1/Y2."},
        {"direction overflows", y_axis({{100, -1.7e308}, 0}, {{100, 1.7e308}, 1}), false, "bad_data",
         "Neispravni podaci za Y1/Y2."},
        {"squared length overflows", y_axis({{100, -1e154}, 0}, {{100, 1e154}, 1}), false, "bad_data",
         "Neispravni podaci za Y1/Y2."},
        {"span of values overflows", y_axis({{100, 500}, -1e308}, {{100, 100}, 1e308}), false, "bad_data",
         "Neispravni podaci za Y1/Y2."},
        {"overflowing span before coincidence", y_axis({{100, 500}, -1e308}, {{100, 500}, 1e308}), false,
         "bad_data", "Neispravni podaci za Y1/Y2."},
        {"a log axis checks its values' signs, not their span", y_axis({{100, 500}, -1e308}, {{100, 100}, 1e308}),
         true, "log_positive", "Log skala: vrijednosti Y1 i Y2 moraju biti > 0."},
        {"0.999 pixels apart", y_axis({{100, 500}, 0}, {{100, 500.999}, 1}), false, "coincide",
         "Tačke Y1 i Y2 se poklapaju na slici."},
        {"coincidence before equal values", y_axis({{100, 500}, 1}, {{100.5, 500}, 1}), false, "coincide",
         "Tačke Y1 i Y2 se poklapaju na slici."},
        {"equal negative values on a log axis", y_axis({{100, 500}, -1}, {{100, 100}, -1}), true, "equal_values",
         "Vrijednosti Y1 i Y2 moraju biti različite."},
        {"zero on a log axis", y_axis({{100, 500}, 0}, {{100, 100}, 10}), true, "log_positive",
         "Log skala: vrijednosti Y1 i Y2 moraju biti > 0."},
        {"neighbouring values with one logarithm", y_axis({{100, 500}, 100}, {{100, 100}, std::nextafter(100.0, 200.0)}),
         true, "equal_values", "Vrijednosti Y1 i Y2 moraju biti različite."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expect_failure(compute_calibration(request_with(c.points, false, c.y_log)), c.code, c.error,
                       {{"p1", "Y1"}, {"p2", "Y2"}});
    }
}

TEST(ComputeCalibration, DistanceOfExactlyOnePixelIsAccepted)
{
    auto p = upright();
    p["x2"] = {{100.6, 500.8}, 10};  // (0.6, 0.8): length 1
    EXPECT_TRUE(compute_calibration(request_with(p)).ok());
}

TEST(ComputeCalibration, ParallelAxesFailLastAndOnlyBelowTheSineLimit)
{
    auto p = upright();
    // (300, 500) lies on the X line; the parallel check runs after every per-axis check and its
    // args are an empty object.
    p["y2"] = {{300, 500}, 1};  // collinear with X
    expect_failure(compute_calibration(request_with(p)), "parallel", "Ose X i Y su (skoro) paralelne — provjeri tačke.",
                   Json::object());

    // X along (1, 0); Y along (c, 1) with hypot(c, 1) == 10, so that the sine is 0.1 to the last bit.
    const auto with_y = [&](double c) {
        std::map<std::string, ReferencePoint> q{
            {"x1", {{0, 0}, 0}}, {"x2", {{1, 0}, 1}}, {"y1", {{0, 0}, 0}}, {"y2", {{c, 1}, 1}}};
        return compute_calibration(request_with(q));
    };
    // c = 0 makes the axes perpendicular.
    EXPECT_TRUE(with_y(0).ok());
    EXPECT_TRUE(with_y(9.9498743710661994).ok());
    // The next larger c pushes the sine just under 0.1, so a sine of exactly 0.1 passes and
    // anything below fails.
    EXPECT_FALSE(with_y(std::nextafter(9.9498743710661994, 10.0)).ok());
}

TEST(ComputeCalibration, VeryLongAxesAreNotTakenForParallel)
{
    // 1e154 is about as long as an axis may be: its squared length, 1e308, is still finite.
    const auto with_y = [](PixelPoint y2) {
        std::map<std::string, ReferencePoint> p{
            {"x1", {{0, 0}, 0}}, {"x2", {{1e154, 0}, 1}}, {"y1", {{0, 0}, 0}}, {"y2", {y2, 1}}};
        return compute_calibration(request_with(p)).ok();
    };
    EXPECT_TRUE(with_y({0, 1e154}));
    // Long axes at an ordinary angle pass, and their cross product of about 1e308 stays finite.
    EXPECT_TRUE(with_y({-1e153, 1.5e153}));
    // A sine near 1e-10 at this length is still parallel.
    EXPECT_FALSE(with_y({1e154, 1e144}));
}

// Results that every mapping would turn into inf or nan are refused, whichever input overflows.
TEST(ComputeCalibration, AxesWhoseMappingWouldOverflowAreBadData)
{
    struct Case {
        const char* name;
        std::map<std::string, ReferencePoint> points;
        bool ok;
        const char* p1;
    };
    const auto with = [](std::initializer_list<std::pair<const std::string, ReferencePoint>> changes) {
        auto p = upright();
        for (const auto& [key, point] : changes)
            p[key] = point;
        return p;
    };
    // A value span of 2e308 overflows while 1.7e308 does not. A reference pixel near ±1e308 fails,
    // an axis 1e200 long fails while 1e154 passes, and an origin at 1e160 fails with a 1e150 axis
    // but passes with 1e145.
    const std::vector<Case> cases{
        {"values -1e308 and 1e308", with({{"x1", {{100, 500}, -1e308}}, {"x2", {{500, 500}, 1e308}}}), false, "X"},
        {"values -1e308 and 7e307", with({{"x1", {{100, 500}, -1e308}}, {"x2", {{500, 500}, 7e307}}}), true, ""},
        {"reference pixel at (1e308, -1e308)", with({{"x1", {{1e308, -1e308}, 0}}}), false, "X"},
        {"axis 1e200 long", with({{"y2", {{100, 1e200}, 1}}}), false, "Y"},
        {"axis 1e154 long", with({{"y2", {{100, -1e154}, 1}}}), true, ""},
        {"origin far out, 1e150 long", with({{"x1", {{1e160, 420}, 0}}, {"x2", {{1e160 + 1e150, 420}, 10}}}),
         false, "X"},
        {"origin far out, 1e145 long", with({{"y1", {{100, 1e160}, 0}}, {"y2", {{100, 1e160 + 1e145}, 100}}}),
         true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = compute_calibration(request_with(c.points));
        if (c.ok) {
            EXPECT_TRUE(r.ok());
            continue;
        }
        // p1 holds only the axis letter; the message and args use the numbered names built from
        // it.
        const std::string n1 = std::string(c.p1) + "1";
        const std::string n2 = std::string(c.p1) + "2";
        expect_failure(r, "bad_data", "Neispravni podaci za " + n1 + "/" + n2 + ".", {{"p1", n1}, {"p2", n2}});
    }
    // Points that coincide far out have no direction to overflow the projection: they coincide.
    const auto far = compute_calibration(
        request_with(with({{"x1", {{1e160, 420}, 0}}, {"x2", {{1e160, 420}, 10}}})));
    expect_failure(far, "coincide", "Tačke X1 i X2 se poklapaju na slici.", {{"p1", "X1"}, {"p2", "X2"}});
}
