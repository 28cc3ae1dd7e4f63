/*
 * Tests the conversion between chart pixels and data values through a Calibration built from four
 * named reference points, two per axis, each a pixel position paired with its value.
 * compute_calibration must succeed before pixels_to_data or data_to_pixels can use its result. The
 * tests trace worked numbers through linear, logarithmic, inverted, slanted and rotated axes. They
 * check that log axes refuse non-positive values with a failure naming the axis, and they end with
 * a pixel round trip over random calibrations.
 */
#include "calibration.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <stdexcept>
#include <string>

using namespace orvanta;

namespace {

// Builds a calibration that the test expects to succeed; a failed solve is recorded through
// EXPECT_TRUE.
Calibration calibrate(std::map<std::string, ReferencePoint> points, bool x_log = false, bool y_log = false)
{
    auto r = compute_calibration({std::move(points), x_log, y_log});
    EXPECT_TRUE(r.ok());
    return *r;
}

// X1 (100, 500) = x1, X2 (500, 500) = x2; Y1 (100, 500) = 0, Y2 (100, 100) = 1.
Calibration upright(double x1 = 0, double x2 = 10, bool x_log = false)
{
    // Both axes start at pixel (100, 500) and span 400 pixels, so one X unit is 400 / (x2 - x1)
    // pixels, and Y grows as v shrinks.
    return calibrate({{"x1", {{100, 500}, x1}}, {"x2", {{500, 500}, x2}}, {"y1", {{100, 500}, 0}},
                      {"y2", {{100, 100}, 1}}},
                     x_log);
}

}  // namespace

TEST(Mapping, WorkedExampleBothWays)
{
    const Calibration c = upright();
    // Pixel (300, 300) is 200 of 400 pixels along X, giving 0 + 0.5 * 10 = 5, and 200 of 400
    // pixels up from v = 500, giving 0.5.
    const auto data = pixels_to_data({c, {{300, 300}}});
    EXPECT_EQ(data.x, std::vector<double>{5});
    EXPECT_EQ(data.y, std::vector<double>{0.5});
    const auto px = data_to_pixels({c, {5}, {0.5}});
    ASSERT_TRUE(px.ok());
    ASSERT_EQ(px->pixels.size(), 1u);
    EXPECT_DOUBLE_EQ(px->pixels[0].u, 300);
    EXPECT_DOUBLE_EQ(px->pixels[0].v, 300);
}

TEST(Mapping, LogarithmicAxisInterpolatesExponents)
{
    const Calibration c = upright(1, 100, true);
    // With values 1 and 100 the exponents are 0 and 2; halfway along gives exponent 1, so the
    // value is 10. The v of 0 does not affect X.
    EXPECT_DOUBLE_EQ(pixels_to_data({c, {{300, 0}}}).x[0], 10);
    const auto px = data_to_pixels({c, {10}, {0}});
    ASSERT_TRUE(px.ok());
    EXPECT_DOUBLE_EQ(px->pixels[0].u, 300);
}

TEST(Mapping, LogValueFailsForTheFirstBadAxis)
{
    const auto both_log = calibrate({{"x1", {{100, 500}, 1}}, {"x2", {{500, 500}, 100}}, {"y1", {{100, 500}, 1}},
                                     {"y2", {{100, 100}, 10}}},
                                    true, true);
    struct Case {
        std::vector<double> x, y;
        const char* axis;
    };
    // Zero counts as bad, not only negatives. When both axes are bad, X is named. With several
    // points, the second point's negative Y is found even though its X is valid.
    for (const Case& c : {Case{{0}, {1}, "X"}, Case{{-3}, {1}, "X"}, Case{{-3}, {0}, "X"}, Case{{5, 2}, {1, -1}, "Y"}}) {
        const auto r = data_to_pixels({both_log, c.x, c.y});
        ASSERT_FALSE(r.ok());
        EXPECT_EQ(r.failure().code, "log_value");
        EXPECT_EQ(r.failure().error, std::string("Log skala: vrijednost ") + c.axis + " mora biti > 0.");
        EXPECT_EQ(r.failure().args.dump(), Json({{"axis", c.axis}}).dump());
    }
}

TEST(Mapping, LinearAxesTakeZeroAndNegativeValues)
{
    // Linear axes extrapolate: x = -5 is half an axis left of u = 100, so u = -100, and y = -1 is
    // one axis length below v = 500, so v = 900.
    const auto r = data_to_pixels({upright(), {0, -5}, {0, -1}});
    ASSERT_TRUE(r.ok());
    EXPECT_DOUBLE_EQ(r->pixels[0].u, 100);
    EXPECT_DOUBLE_EQ(r->pixels[0].v, 500);
    EXPECT_DOUBLE_EQ(r->pixels[1].u, -100);
    EXPECT_DOUBLE_EQ(r->pixels[1].v, 900);
}

TEST(Mapping, EmptyInputsGiveEmptyOutputs)
{
    const auto data = pixels_to_data({upright(), {}});
    EXPECT_TRUE(data.x.empty());
    EXPECT_TRUE(data.y.empty());
    // The log calibration shows that an empty input passes the positive-value check instead of
    // failing.
    const auto px = data_to_pixels({upright(1, 100, true), {}, {}});
    ASSERT_TRUE(px.ok());
    EXPECT_TRUE(px->pixels.empty());
}

TEST(Mapping, UnequalLengthsAreTheCallersError)
{
    // Mismatched x and y lengths throw rather than coming back as a failed result.
    EXPECT_THROW((void)data_to_pixels({upright(), {1, 2}, {1}}), std::invalid_argument);
}

TEST(Mapping, InvertedAxisExtrapolatesBeyondItsReferencePoints)
{
    const Calibration c = upright(10, 0);
    // With 10 at u = 100 and 0 at u = 500, u = 700 is 1.5 axis lengths along, so 10 + 1.5 * (0 -
    // 10) = -5.
    const auto data = pixels_to_data({c, {{100, 0}, {500, 0}, {700, 0}}});
    EXPECT_EQ(data.x, (std::vector<double>{10, 0, -5}));
}

TEST(Mapping, EachValueIsTheProjectionOntoItsOwnAxis)
{
    // Y leans 45 degrees: moving along it changes the X value too.
    const Calibration c = calibrate({{"x1", {{0, 0}, 0}}, {"x2", {{100, 0}, 100}}, {"y1", {{0, 0}, 0}},
                                     {"y2", {{100, -100}, 1}}});
    // (50, -50) lies halfway up the slanted Y axis, so Y is 0.5. Projected onto the horizontal X
    // axis it sits at u = 50, so X is 50, not the 0 that splitting the point into X and Y
    // components would give.
    const auto data = pixels_to_data({c, {{0, 0}, {50, -50}}});
    EXPECT_EQ(data.x, (std::vector<double>{0, 50}));
    EXPECT_EQ(data.y, (std::vector<double>{0, 0.5}));
}

TEST(Mapping, RotatedChartMapsLikeAnUprightOne)
{
    // The chart turns three degrees about (400, 300), and the expected values are those of the
    // upright layout: (420, 180) gives (420 - 100) / 400 * 10 = 8 and (500 - 180) / 400 = 0.8.
    const double a = 3 * std::numbers::pi / 180;
    const auto turn = [&](double u, double v) {
        return PixelPoint{400 + (u - 400) * std::cos(a) - (v - 300) * std::sin(a),
                          300 + (u - 400) * std::sin(a) + (v - 300) * std::cos(a)};
    };
    const Calibration c = calibrate({{"x1", {turn(100, 500), 0}}, {"x2", {turn(500, 500), 10}},
                                     {"y1", {turn(100, 500), 0}}, {"y2", {turn(100, 100), 1}}});
    const auto data = pixels_to_data({c, {turn(300, 300), turn(420, 180)}});
    EXPECT_NEAR(data.x[0], 5, 1e-12);
    EXPECT_NEAR(data.y[0], 0.5, 1e-12);
    EXPECT_NEAR(data.x[1], 8, 1e-12);
    EXPECT_NEAR(data.y[1], 0.8, 1e-12);
}

TEST(Mapping, ChartTurnedByQuarterTurnsMapsBothWays)
{
    // A chart scanned sideways has a vertical X axis: the solve must pivot on the Y row.
    for (int quarters = 0; quarters < 4; ++quarters) {
        SCOPED_TRACE(std::to_string(quarters) + " quarter turns");
        const auto turn = [&](double u, double v) {
            PixelPoint p{u - 400, v - 300};
            // Each quarter turn maps (u, v) to (-v, u) about the centre, which keeps whole-number
            // coordinates, and the test demands exact data values for them.
            for (int k = 0; k < quarters; ++k) p = {-p.v, p.u};
            return PixelPoint{400 + p.u, 300 + p.v};
        };
        const Calibration c = calibrate({{"x1", {turn(100, 500), 0}}, {"x2", {turn(500, 500), 10}},
                                         {"y1", {turn(100, 500), 0}}, {"y2", {turn(100, 100), 1}}});
        const auto data = pixels_to_data({c, {turn(300, 300), turn(420, 180)}});
        EXPECT_EQ(data.x, (std::vector<double>{5, 8}));
        EXPECT_EQ(data.y, (std::vector<double>{0.5, 0.8}));
        const auto back = data_to_pixels({c, {5, 8}, {0.5, 0.8}});
        ASSERT_TRUE(back.ok());
        for (std::size_t i = 0; i < 2; ++i) {
            const PixelPoint expected = i == 0 ? turn(300, 300) : turn(420, 180);
            EXPECT_NEAR(back->pixels[i].u, expected.u, 1e-9);
            EXPECT_NEAR(back->pixels[i].v, expected.v, 1e-9);
        }
    }
}

TEST(Mapping, RoundTripOverRandomCalibrations)
{
    std::mt19937_64 rng(20240611);
    std::uniform_real_distribution<double> pos(-2000, 6000), angle(0, 2 * std::numbers::pi), len(1, 3000), value(-1e3, 1e3),
        positive(1e-3, 1e6), along(-2, 3);
    std::bernoulli_distribution coin;
    int calibrations = 0;
    // The loop runs until 300 calibrations solve, so the number of draws varies with how many are
    // refused.
    while (calibrations < 300) {
        const PixelPoint o{pos(rng), pos(rng)};
        const double ax = angle(rng), ay = angle(rng), lx = len(rng), ly = len(rng);
        const bool xl = coin(rng), yl = coin(rng);
        const auto pick = [&](bool log) { return log ? positive(rng) : value(rng); };
        auto r = compute_calibration({{{"x1", {o, pick(xl)}},
                                       {"x2", {{o.u + lx * std::cos(ax), o.v + lx * std::sin(ax)}, pick(xl)}},
                                       {"y1", {o, pick(yl)}},
                                       {"y2", {{o.u + ly * std::cos(ay), o.v + ly * std::sin(ay)}, pick(yl)}}},
                                      xl, yl});
        if (!r.ok()) continue;  // nearly parallel draws
        ++calibrations;
        // Positions up to a few axis lengths away, so that log values stay far inside a double's range.
        const PixelPoint dx = r->x.direction, dy = r->y.direction;
        PixelArray pixels;
        for (int i = 0; i < 20; ++i) {
            const double a = along(rng), b = along(rng);
            // Points are built from the solved axis directions, from 2 lengths behind to 3 lengths
            // past the origin along each axis.
            pixels.push_back({o.u + a * dx.u + b * dy.u, o.v + a * dx.v + b * dy.v});
        }
        auto data = pixels_to_data({*r, pixels});
        // A log value beyond a double's range (0 or infinity) cannot come back.
        for (std::size_t i = pixels.size(); i-- > 0;) {
            const auto out_of_range = [](double v) { return v == 0 || std::isinf(v); };
            if ((xl && out_of_range(data.x[i])) || (yl && out_of_range(data.y[i]))) {
                pixels.erase(pixels.begin() + static_cast<long>(i));
                data.x.erase(data.x.begin() + static_cast<long>(i));
                data.y.erase(data.y.begin() + static_cast<long>(i));
            }
        }
        const auto back = data_to_pixels({*r, data.x, data.y});
        ASSERT_TRUE(back.ok());
        for (std::size_t i = 0; i < pixels.size(); ++i) {
            EXPECT_NEAR(back->pixels[i].u, pixels[i].u, 1e-6) << "calibration " << calibrations;
            EXPECT_NEAR(back->pixels[i].v, pixels[i].v, 1e-6) << "calibration " << calibrations;
        }
    }
}
