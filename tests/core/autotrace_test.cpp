/*
 * Tests the colour mask and the curve trace built on it. color_mask marks every pixel whose RGB
 * distance to a colour is within the tolerance, inside the whole-pixel bounds that _roi_bounds
 * derives from an optional rectangle. trace_curve is expected to cut the matches into vertical
 * strips of width dx counted from the leftmost match, split each strip where rows are more than dy
 * apart, and return the centroids of the groups it keeps. Fixed cases pin each rule with traced
 * numbers, and reference_trace restates the whole walk literally so random inputs can be compared
 * bit for bit.
 */
#include "autotrace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <stdexcept>

using namespace orvanta;
using autotrace_detail::_roi_bounds;
using autotrace_detail::RoiBounds;

namespace {

// RED is both the default marked colour and the searched colour, so marked pixels match at
// distance 0 while white ones lie 255·√2 ≈ 360.6 away.
constexpr std::array<int, 3> RED{255, 0, 0};
// NaN and INF feed the edge cases for tolerances, steps, minimum group sizes and rectangle
// corners.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double INF = std::numeric_limits<double>::infinity();

// A white image in which the listed (column, row) pixels carry one colour.
RgbImage image_with(int width, int height, const std::vector<std::pair<int, int>>& pixels,
                    std::array<int, 3> color = RED)
{
    // Packed three bytes per pixel, row-major, all 255 so every unlisted pixel is white; the
    // size_t cast keeps width·height·3 out of int arithmetic.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(width) * height * 3, 255);
    // c is the column and r the row, so pixel (3, 2) of a 7-wide image starts at byte (2·7 + 3)·3
    // = 51.
    for (auto [c, r] : pixels)
        for (int k = 0; k < 3; ++k)
            bytes[(static_cast<std::size_t>(r) * width + c) * 3 + k] = static_cast<std::uint8_t>(color[k]);
    return RgbImage::own(width, height, std::move(bytes));
}

// Index i maps back to (i % width, i / width), giving row-major order; width 3 and i = 4 give (1,
// 1).
std::vector<std::pair<int, int>> true_pixels(const std::vector<std::uint8_t>& mask, int width)
{
    std::vector<std::pair<int, int>> out;
    for (std::size_t i = 0; i < mask.size(); ++i)
        if (mask[i]) out.emplace_back(static_cast<int>(i % width), static_cast<int>(i / width));
    return out;
}

// Every pixel of a 20 × 20 image matches, so the mask shows the searched bounds.
RoiBounds searched(std::optional<RectList> roi)
{
    // All 400 pixels are red and the tolerance is 0, so a mask entry is set exactly when its pixel
    // lies inside the searched bounds.
    std::vector<std::pair<int, int>> all;
    for (int r = 0; r < 20; ++r)
        for (int c = 0; c < 20; ++c) all.emplace_back(c, r);
    const auto mask = color_mask({image_with(20, 20, all), RED, 0, roi}).mask;
    // The mask keeps one entry per image pixel even when the region is smaller.
    EXPECT_EQ(mask.size(), 400u);
    const auto on = true_pixels(mask, 20);
    // An empty search is reported as a default RoiBounds, which is what the empty cases expect.
    if (on.empty()) return {};
    // Starting from inverted bounds lets the first set pixel fix all four edges; c1 and r1 are
    // exclusive, hence the +1.
    RoiBounds b{20, 20, 0, 0};
    for (auto [c, r] : on) b = {std::min(b.c0, c), std::min(b.r0, r), std::max(b.c1, c + 1), std::max(b.r1, r + 1)};
    // Equal counts prove the set pixels fill the bounding rectangle with no holes.
    EXPECT_EQ(on.size(), static_cast<std::size_t>((b.c1 - b.c0) * (b.r1 - b.r0)));
    return b;
}

}  // namespace

TEST(RoiBounds, WidenOutwardToWholePixelsAndClipToTheImage)
{
    // bounds are {c0, r0, c1, r1} with exclusive upper edges; empty marks cases whose area is
    // zero, where the mask stays all zero.
    struct Case {
        const char* name;
        std::optional<RectList> roi;
        RoiBounds bounds;
        bool empty;
    };
    // For corners (10.2, 5.7) and (3.0, 8.0), columns sort to 3.0..10.2, giving floor 3 and ceil
    // 11, and rows to 5.7..8.0, giving 5 and 8. Empty regions still report their clipped edges,
    // except the NaN corner, which yields all zeros.
    const std::vector<Case> cases{
        {"none is the whole image", std::nullopt, {0, 0, 20, 20}, false},
        {"corners in any order", RectList{10.2, 5.7, 3.0, 8.0}, {3, 5, 11, 8}, false},
        {"whole-number edges add no pixel", RectList{2, 2, 5, 4}, {2, 2, 5, 4}, false},
        {"zero width on a whole number", RectList{4, 2, 4, 6}, {4, 2, 4, 6}, true},
        {"zero width inside a pixel", RectList{4.5, 2, 4.5, 6}, {4, 2, 5, 6}, false},
        {"left of the image", RectList{-9, 2, -1, 6}, {0, 2, 0, 6}, true},
        {"right of the image", RectList{25, 2, 30, 6}, {20, 2, 20, 6}, true},
        {"above the image", RectList{2, -9, 6, -0.5}, {2, 0, 6, 0}, true},
        {"below the image", RectList{2, 21, 6, 22}, {2, 20, 6, 20}, true},
        {"negative and beyond clamp", RectList{-3, -3, 25.5, 99}, {0, 0, 20, 20}, false},
        {"infinite corners clamp", RectList{-INF, 3, INF, INF}, {0, 3, 20, 20}, false},
        {"huge corners clamp", RectList{-1e300, 1e300, 1e300, -1e300}, {0, 0, 20, 20}, false},
        {"an undefined corner covers nothing", RectList{2, NaN, 6, 8}, {0, 0, 0, 0}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(_roi_bounds(c.roi, 20, 20), c.bounds);
        // Both the bounds helper and the real mask must agree on each case.
        EXPECT_EQ(searched(c.roi), c.empty ? RoiBounds{} : c.bounds);
    }
}

TEST(ColorMask, ToleranceIsAnInclusiveEuclideanDistance)
{
    // Pixels (0, 0) and (1, 0) differ from red by (3, 4, 0), so their squared distance is 9 + 16 =
    // 25 and the distance is 5; pixel (2, 0) stays white.
    const RgbImage image = image_with(3, 1, {{0, 0}, {1, 0}}, {252, 4, 0});  // distance 25 to red
    struct Case {
        double tolerance;
        std::vector<std::pair<int, int>> on;
    };
    // Tolerance 5 includes them, so the limit is inclusive, and 4.99 excludes them. -5 matches as
    // 5 does, NaN matches nothing, and INF, 1e200 and √3·255, the largest distance between byte
    // colours, match the white pixel too.
    for (const Case& c : {Case{5, {{0, 0}, {1, 0}}}, Case{-5, {{0, 0}, {1, 0}}}, Case{4.99, {}}, Case{0, {}},
                          Case{NaN, {}}, Case{INF, {{0, 0}, {1, 0}, {2, 0}}}, Case{1e200, {{0, 0}, {1, 0}, {2, 0}}},
                          Case{std::sqrt(3.0) * 255, {{0, 0}, {1, 0}, {2, 0}}}}) {
        SCOPED_TRACE(c.tolerance);
        EXPECT_EQ(true_pixels(color_mask({image, RED, c.tolerance, std::nullopt}).mask, 3), c.on);
    }
    // A zero tolerance still matches the exact colour.
    EXPECT_EQ(true_pixels(color_mask({image, {252, 4, 0}, 0, std::nullopt}).mask, 3),
              (std::vector<std::pair<int, int>>{{0, 0}, {1, 0}}));
}

TEST(ColorMask, ColourOutsideTheByteRangeStillMeasuresExactly)
{
    // Pixel (0, 0) is red and (1, 0) is white, so only the first lies within 45 of (300, 0, 0).
    const RgbImage image = image_with(2, 1, {{0, 0}}, {255, 0, 0});
    // (300 - 255)² = 2025 for the red pixel; white is (45² + 255² + 255²) away.
    EXPECT_EQ(true_pixels(color_mask({image, {300, 0, 0}, 45, std::nullopt}).mask, 2),
              (std::vector<std::pair<int, int>>{{0, 0}}));
    EXPECT_TRUE(true_pixels(color_mask({image, {300, 0, 0}, 44.99, std::nullopt}).mask, 2).empty());
    // With the red channel at INT_MIN, the squared distance is about 4.6e18, still below 1e10² =
    // 1e20, so both pixels match. This holds only if the square is not taken in int.
    EXPECT_EQ(true_pixels(color_mask({image, {std::numeric_limits<int>::min(), 0, 0}, 1e10, std::nullopt}).mask, 2)
                  .size(),
              2u);
}

TEST(ColorMask, ExtraChannelsAndRowPaddingAreIgnored)
{
    // Two rows of two RGBA pixels, each row padded to 12 bytes; alpha and padding hold noise.
    const std::vector<std::uint8_t> bytes{255, 0, 0, 7,   0, 0, 255, 255, 9, 9, 9, 9,
                                          0,   0, 0, 255, 255, 0, 0, 0,   1, 2, 3, 4};
    // Stride 12 and four channels: row 1 starts at byte 12 and each pixel's fourth byte is
    // skipped, so (0, 0) and (1, 1) are the red ones.
    const auto image = RgbImage::borrow(2, 2, bytes.data(), 12, 4);
    EXPECT_EQ(true_pixels(color_mask({image, RED, 0, std::nullopt}).mask, 2),
              (std::vector<std::pair<int, int>>{{0, 0}, {1, 1}}));
    // Fewer than three channels are refused.
    EXPECT_THROW(RgbImage::borrow(2, 2, bytes.data(), 12, 2), std::invalid_argument);
    // A stride of 7 is shorter than one row of 2 · 4 = 8 bytes.
    EXPECT_THROW(RgbImage::borrow(2, 2, bytes.data(), 7, 4), std::invalid_argument);
    // The last row needs no padding, so the minimum size is 12 + 8 = 20 bytes; 19 is one short.
    EXPECT_THROW(RgbImage::own(2, 2, std::vector<std::uint8_t>(19), 12, 4), std::invalid_argument);
    EXPECT_NO_THROW(RgbImage::own(2, 2, std::vector<std::uint8_t>(20), 12, 4));
}

TEST(ColorMask, EveryPixelFollowsTheDistanceRuleOnRandomImages)
{
    // Rows long enough for the sixteen-pixel fast path and its tail; tolerances around the limits
    // where 16-bit sums would saturate.
    std::mt19937 rng(99);
    std::uniform_int_distribution<int> byte(0, 255);
    const std::vector<double> tolerances{0, 1, 30, 100, 255, std::sqrt(65534.0), std::sqrt(65535.0), 256, 300, 441.7, 442};
    for (int round = 0; round < 60; ++round) {
        // Widths of 1 to 70 vary how much of each row falls outside full sixteen-pixel blocks.
        const int width = std::uniform_int_distribution<int>(1, 70)(rng), height = 3;
        // Every fourth round uses four channels, so the extra byte and the stride handling are
        // exercised too.
        const int channels = round % 4 == 3 ? 4 : 3;
        std::vector<std::uint8_t> bytes(static_cast<std::size_t>(width) * height * channels);
        const std::array<int, 3> color{byte(rng), byte(rng), byte(rng)};
        for (std::size_t i = 0; i < bytes.size(); ++i)  // near the colour half of the time
            bytes[i] = static_cast<std::uint8_t>(round % 2 ? byte(rng) : std::clamp(color[(i % channels) % 3] + byte(rng) / 8 - 16, 0, 255));
        // Stride 0 is passed for these packed buffers.
        const auto image = RgbImage::borrow(width, height, bytes.data(), 0, channels);
        for (double tolerance : tolerances) {
            const auto mask = color_mask({image, color, tolerance, std::nullopt}).mask;
            for (int i = 0; i < width * height; ++i) {
                int d = 0;
                // The exact integer squared distance is at most 3 · 255² = 195075, which fits in
                // int.
                for (int k = 0; k < 3; ++k) d += (bytes[i * channels + k] - color[k]) * (bytes[i * channels + k] - color[k]);
                // Comparing against tolerance² in double is the rule every pixel must follow,
                // including at √65534, √65535 and 256, which straddle 65535.
                ASSERT_EQ(mask[i], d <= tolerance * tolerance ? 1 : 0) << "round " << round << " tolerance " << tolerance;
            }
        }
    }
}

TEST(ColorMask, EmptyImageGivesEmptyMask)
{
    // A 0 × 0 image yields a mask with zero entries, not an error.
    EXPECT_TRUE(color_mask({image_with(0, 0, {}), RED, 10, std::nullopt}).mask.empty());
}

// A reused buffer keeps nothing of its previous content or size: outside the search region it
// reads as untouched zeros, and it ends with exactly one entry per pixel.
TEST(ColorMask, IntoAReusedBufferEqualsAFreshMask)
{
    const RgbImage image = image_with(7, 5, {{1, 1}, {3, 2}, {6, 4}, {0, 4}});
    // Both the whole image and a region over columns 2..6 and rows 1..4 are checked.
    for (const std::optional<RectList>& roi : {std::optional<RectList>(), std::optional<RectList>(RectList{2, 1, 7, 5})}) {
        const MaskRequest request{image.view(), RED, 0, roi};
        // The previous sizes are smaller than, equal to (7 · 5 = 35) and larger than the pixel
        // count, and the fill of 1 makes any stale entry visible.
        for (std::size_t previous : {0u, 10u, 35u, 200u}) {
            std::vector<std::uint8_t> buffer(previous, 1);
            color_mask_into(request, buffer);
            EXPECT_EQ(buffer, color_mask(request).mask) << "previous size " << previous;
        }
    }
}

namespace {

// The trace as a literal list of pixels, sorted and grouped, to compare the real walk against.
Result<TraceResult> reference_trace(const TraceRequest& data)
{
    // The same mask request as the real trace, so both start from identical matches.
    const auto mask = color_mask({data.image.view(), data.color, data.tolerance, data.roi}).mask;
    struct Px {
        double x, y;
        std::int64_t strip;
    };
    std::vector<Px> px;
    for (int r = 0; r < data.image.height; ++r)
        for (int c = 0; c < data.image.width; ++c)
            if (mask[static_cast<std::size_t>(r) * data.image.width + c]) px.push_back({c + 0.5, r + 0.5, 0});
    if (px.empty()) return failure("no_match", "");
    double xmin = px[0].x;
    for (const Px& p : px) xmin = std::min(xmin, p.x);
    // Strips count from the leftmost matching centre, not from the image or region edge: with xmin
    // 0.5 and dx 2, x = 3.5 falls in strip floor(3 / 2) = 1.
    for (Px& p : px) p.strip = static_cast<std::int64_t>(std::floor((p.x - xmin) / data.dx));
    // The sort is stable, so centres with equal strip and y keep their row-major order and the
    // sums below add up in a fixed order.
    std::stable_sort(px.begin(), px.end(),
                     [](const Px& a, const Px& b) { return a.strip < b.strip || (a.strip == b.strip && a.y < b.y); });
    struct Group {
        std::int64_t count = 0;
        double sx = 0, sy = 0;
        std::int64_t strip;
        bool keep = false;
    };
    std::vector<Group> groups;
    for (std::size_t i = 0; i < px.size(); ++i) {
        // A new group starts on a new strip or where the gap to the previous centre exceeds dy
        // strictly; a gap equal to dy stays in the group.
        if (i == 0 || px[i].strip != px[i - 1].strip || px[i].y - px[i - 1].y > data.dy)
            groups.push_back({0, 0, 0, px[i].strip});
        groups.back().count++;
        groups.back().sx += px[i].x;
        groups.back().sy += px[i].y;
    }
    // The minimum group size is truncated toward zero and raised to at least 1, so 2.9 means 2 and
    // 0 means 1.
    const auto min_pixels = std::max<std::int64_t>(1, static_cast<std::int64_t>(data.min_pixels));
    // Only groups that reach the minimum compete under "largest".
    for (Group& g : groups) g.keep = g.count >= min_pixels;
    // Under "largest", each strip keeps just its biggest kept group. On equal counts the later
    // group wins, which after the sort is the lower one in the image.
    if (data.algorithm == "largest")
        for (std::size_t i = 0; i < groups.size(); ++i)
            for (std::size_t j = 0; j < groups.size(); ++j)
                if (i != j && groups[i].keep && groups[j].keep && groups[i].strip == groups[j].strip &&
                    (groups[j].count > groups[i].count || (groups[j].count == groups[i].count && j > i)))
                    groups[i].keep = false;
    PixelArray points;
    for (const Group& g : groups)
        if (g.keep) points.push_back({g.sx / g.count, g.sy / g.count});
    // A match is found but every group is dropped, which is a different failure from no match at
    // all.
    if (points.empty()) return failure("groups_too_small", "");
    // Output order is by u and then v, independent of strip or group order.
    std::stable_sort(points.begin(), points.end(),
                     [](auto a, auto b) { return a.u < b.u || (a.u == b.u && a.v < b.v); });
    // matched counts every matched pixel, including those in dropped groups.
    return TraceResult{points, static_cast<std::int64_t>(px.size())};
}

// Fixed colour RED and tolerance 10; callers choose algorithm, steps and minimum group size.
TraceRequest trace_request(RgbImage image, std::string algorithm, double dx, double dy, double min_pixels = 1)
{
    TraceRequest t;
    t.image = std::move(image);
    t.color = RED;
    t.tolerance = 10;
    t.algorithm = std::move(algorithm);
    t.dx = dx;
    t.dy = dy;
    t.min_pixels = min_pixels;
    return t;
}

// On failure this records the failure code in the test output and returns an empty list, so the
// comparison that follows also fails.
PixelArray traced(const TraceRequest& request)
{
    auto r = trace_curve(request);
    EXPECT_TRUE(r.ok()) << (r.ok() ? "" : r.failure().code);
    return r.ok() ? r->pixels : PixelArray{};
}

std::string failure_code(const TraceRequest& request)
{
    auto r = trace_curve(request);
    // Success maps to "ok", so failure tables can list both outcomes as strings.
    return r.ok() ? "ok" : r.failure().code;
}

// The worked example: (0, 0), (0, 1), (1, 5), (3, 2), (3, 3), (3, 4).
class WorkedExample : public testing::Test {
protected:
    // With dx 2 and dy 1, centres x 0.5, 0.5 and 1.5 fall in strip 0 and x 3.5 in strip 1. In
    // strip 0, y 0.5 and 1.5 are 1 apart and group to (0.5, 1.0); y 5.5 is 4 further and stands
    // alone; strip 1 holds one group of three centred at (3.5, 3.5).
    std::vector<std::pair<int, int>> pixels{{0, 0}, {0, 1}, {1, 5}, {3, 2}, {3, 3}, {3, 4}};
    TraceRequest request(std::string algorithm, double min_pixels = 1) const
    {
        return trace_request(image_with(6, 8, pixels), std::move(algorithm), 2, 1, min_pixels);
    }
};

}  // namespace

TEST_F(WorkedExample, AllLargestAndMinimumGroupSize)
{
    const auto all = trace_curve(request("all"));
    ASSERT_TRUE(all.ok());
    EXPECT_EQ(all->pixels, (PixelArray{{0.5, 1.0}, {1.5, 5.5}, {3.5, 3.5}}));
    EXPECT_EQ(all->matched, 6);
    // "largest" drops the lone (1.5, 5.5) because strip 0 also holds a group of two, yet matched
    // stays 6.
    const auto largest = trace_curve(request("largest"));
    ASSERT_TRUE(largest.ok());
    EXPECT_EQ(largest->pixels, (PixelArray{{0.5, 1.0}, {3.5, 3.5}}));
    EXPECT_EQ(largest->matched, 6);
    EXPECT_EQ(traced(request("all", 2)), (PixelArray{{0.5, 1.0}, {3.5, 3.5}}));
}

TEST_F(WorkedExample, EqualGroupsUnderLargestLetTheLowerOneWin)
{
    // Centre (1.5, 6.5) joins (1.5, 5.5), giving a second two-pixel group in strip 0 with centroid
    // (1.5, 6.0). It ties the upper group, and the lower one is kept.
    pixels.push_back({1, 6});
    const auto r = trace_curve(request("largest"));
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r->pixels, (PixelArray{{1.5, 6.0}, {3.5, 3.5}}));
    EXPECT_EQ(r->matched, 7);
}

TEST_F(WorkedExample, MinimumGroupSizeTakesItsIntegerPartAndAtLeastOne)
{
    const PixelArray every{{0.5, 1.0}, {1.5, 5.5}, {3.5, 3.5}};
    // 0, -3, NaN and 1.9 all act as a minimum of 1.
    for (double m : {0.0, -3.0, NaN, 1.9}) EXPECT_EQ(traced(request("all", m)), every) << m;
    EXPECT_EQ(traced(request("all", 2.9)), (PixelArray{{0.5, 1.0}, {3.5, 3.5}}));
    // Only strip 1's three-pixel group reaches 3.
    EXPECT_EQ(traced(request("all", 3)), (PixelArray{{3.5, 3.5}}));
    for (double m : {4.0, 1e30, INF}) {
        const auto r = trace_curve(request("largest", m));
        ASSERT_FALSE(r.ok());
        EXPECT_EQ(r.failure().code, "groups_too_small");
        EXPECT_EQ(r.failure().error, "Sve grupe su manje od zadanog broja piksela.");
        // This failure carries an empty args object.
        EXPECT_TRUE(r.failure().args.empty());
    }
}

TEST_F(WorkedExample, FailuresComeInTheirOrder)
{
    struct Case {
        std::string algorithm;
        double dx, dy;
        std::optional<RectList> roi;
        const char* code;
    };
    // Algorithm names are matched case-sensitively, and an unknown name is reported before a zero
    // step. Step checks reject zero, negative and NaN steps before any image work. The region {5,
    // 0, 6, 1} covers only the unmarked pixel (5, 0), and {0, 0, 0, 8} has zero width; both end in
    // no_match.
    const std::vector<Case> cases{
        {"ALL", 2, 1, std::nullopt, "unknown_algorithm"},
        {"fast", 0, 1, std::nullopt, "unknown_algorithm"},
        {"all", 0, 1, std::nullopt, "step_positive"},
        {"all", 2, -1, std::nullopt, "step_positive"},
        {"largest", NaN, 1, std::nullopt, "step_positive"},
        {"largest", 2, NaN, std::nullopt, "step_positive"},
        {"all", 0, 1, RectList{5, 0, 6, 1}, "step_positive"},  // before any image work
        {"all", 2, 1, RectList{5, 0, 6, 1}, "no_match"},
        {"all", 2, 1, RectList{0, 0, 0, 8}, "no_match"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.algorithm + " " + std::to_string(c.dx) + " " + std::to_string(c.dy));
        TraceRequest t = request(c.algorithm);
        t.dx = c.dx;
        t.dy = c.dy;
        t.roi = c.roi;
        EXPECT_EQ(failure_code(t), c.code);
    }
    const auto unknown = trace_curve(request("ALL"));
    EXPECT_EQ(unknown.failure().error, "Nepoznat algoritam: ALL");
    // The args object carries the rejected name exactly as given.
    EXPECT_EQ(unknown.failure().args.dump(), R"({"name":"ALL"})");
    TraceRequest zero = request("all");
    zero.dx = 0;
    EXPECT_EQ(trace_curve(zero).failure().error, "Δx i Δy moraju biti veći od nule.");
    zero = request("all");
    // With tolerance 0 and colour (0, 0, 1) nothing matches, neither red nor white.
    zero.tolerance = 0;
    zero.color = {0, 0, 1};
    EXPECT_EQ(trace_curve(zero).failure().error,
              "Nijedan piksel ne odgovara boji — povećaj toleranciju ili provjeri boju i oblast.");
}

TEST(TraceCurve, DefaultsAreAllWithFivePixelSteps)
{
    TraceRequest t;
    // With five-pixel steps, column 8's centre is 6 from xmin 2.5 and lands in strip 1. In column
    // 2, rows 0 and 5 are exactly 5 apart and group to (2.5, 3.0), while row 11 is 6 further and
    // stands alone.
    t.image = image_with(20, 20, {{2, 0}, {2, 5}, {2, 11}, {8, 3}});
    t.color = RED;
    EXPECT_EQ(traced(t), (PixelArray{{2.5, 3.0}, {2.5, 11.5}, {8.5, 3.5}}));
}

TEST(TraceCurve, SinglePixelGivesItsCentreForBothAlgorithms)
{
    for (const char* algorithm : {"all", "largest"}) {
        const auto r = trace_curve(trace_request(image_with(10, 10, {{7, 3}}), algorithm, 5, 5));
        ASSERT_TRUE(r.ok());
        EXPECT_EQ(r->pixels, (PixelArray{{7.5, 3.5}}));
        EXPECT_EQ(r->matched, 1);
    }
}

TEST(TraceCurve, GapsSplitAGroupOnlyWhenStrictlyLargerThanDy)
{
    const auto column = [](std::vector<int> rows) {
        std::vector<std::pair<int, int>> px;
        for (int r : rows) px.emplace_back(0, r);
        return traced(trace_request(image_with(1, 20, px), "all", 5, 5)).size();
    };
    // Gaps of 1, then 7 > 5, then exactly 5 give one, two and one group.
    EXPECT_EQ(column({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}), 1u);
    EXPECT_EQ(column({0, 1, 2, 9, 10, 11}), 2u);
    EXPECT_EQ(column({0, 5}), 1u);
}

TEST(TraceCurve, StripsCountFromTheLeftmostMatchingColumn)
{
    std::vector<std::pair<int, int>> px;
    // Columns 3..12 alternate rows 4 and 6. Strip 0 holds columns 3..7, with y centres 4.5 three
    // times and 6.5 twice, so its centroid is (5.5, 26.5 / 5 = 5.3). Strip 1, columns 8..12, gives
    // 28.5 / 5 = 5.7.
    for (int c = 3; c <= 12; ++c) px.emplace_back(c, c % 2 ? 4 : 6);
    // A region starting at column 1.5 gives the same strips, because they are anchored at the
    // leftmost match.
    for (std::optional<RectList> roi : {std::optional<RectList>{}, std::optional<RectList>{{1.5, 0, 19, 19}}}) {
        TraceRequest t = trace_request(image_with(20, 20, px), "all", 5, 5);
        t.roi = roi;
        EXPECT_EQ(traced(t), (PixelArray{{5.5, 5.3}, {10.5, 5.7}}));
    }
}

TEST(TraceCurve, StripWidthFromOneColumnToAll)
{
    const RgbImage image = image_with(10, 5, {{2, 1}, {3, 1}, {3, 2}, {6, 0}});
    // At dx 0.5 each column is its own strip; column 3 averages rows 1 and 2 to y 2.0.
    EXPECT_EQ(traced(trace_request(image, "all", 0.5, 5)), (PixelArray{{2.5, 1.5}, {3.5, 2.0}, {6.5, 0.5}}));
    // At dx 4.5, column 6 is 4 from xmin and joins strip 0, so all four pixels average to (16 / 4,
    // 6 / 4) = (4.0, 1.5).
    EXPECT_EQ(traced(trace_request(image, "all", 4.5, 5)), (PixelArray{{4.0, 1.5}}));
    // Strip numbers far beyond 64 bits still give one strip per column.
    EXPECT_EQ(traced(trace_request(image, "all", 1e-320, 5)), (PixelArray{{2.5, 1.5}, {3.5, 2.0}, {6.5, 0.5}}));
    // Infinite steps put every pixel in strip 0 and never split a group.
    EXPECT_EQ(traced(trace_request(image, "all", INF, INF)), (PixelArray{{4.0, 1.5}}));
}

TEST(TraceCurve, PointsAreSortedByUThenVUnderBothAlgorithms)
{
    // One strip: an upper group leaning right, a lower one leaning left.
    const RgbImage image = image_with(10, 20, {{4, 0}, {4, 1}, {0, 15}, {1, 15}, {0, 16}});
    // dy 2 separates rows 0–1 from rows 15–16. The lower group of three averages to (2.5 / 3, 47.5
    // / 3) and sorts first by u.
    EXPECT_EQ(traced(trace_request(image, "all", 10, 2)), (PixelArray{{0.8333333333333334, 15.833333333333334}, {4.5, 1.0}}));
    // "largest" keeps the three-pixel group over the two-pixel one.
    EXPECT_EQ(traced(trace_request(image, "largest", 10, 2)), (PixelArray{{0.8333333333333334, 15.833333333333334}}));
}

TEST(TraceCurve, MatchesTheAlgorithmAsWrittenOnRandomMasks)
{
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> size(1, 40);
    std::uniform_real_distribution<double> step(0.3, 9), corner(-5, 45);
    std::bernoulli_distribution coin;
    for (int round = 0; round < 400; ++round) {
        const int w = size(rng), h = size(rng);
        const double density = std::uniform_real_distribution<double>(0.01, 1)(rng);
        std::vector<std::pair<int, int>> px;
        for (int r = 0; r < h; ++r)
            for (int c = 0; c < w; ++c)
                if (std::bernoulli_distribution(density)(rng)) px.emplace_back(c, r);
        // Random sizes 1 to 40, steps 0.3 to 9 and minimum sizes 0 to 4 cover both algorithms;
        // half the rounds add a region whose corners may lie outside the image.
        TraceRequest t = trace_request(image_with(w, h, px), coin(rng) ? "all" : "largest", step(rng), step(rng),
                                       std::uniform_int_distribution<int>(0, 4)(rng));
        if (coin(rng)) t.roi = RectList{corner(rng), corner(rng), corner(rng), corner(rng)};
        SCOPED_TRACE("round " + std::to_string(round));
        const auto expected = reference_trace(t);
        const auto got = trace_curve(t);
        // Failures must agree in code as well as in occurrence.
        ASSERT_EQ(got.ok(), expected.ok());
        if (!got.ok()) {
            EXPECT_EQ(got.failure().code, expected.failure().code);
            continue;
        }
        EXPECT_EQ(got->matched, expected->matched);
        EXPECT_EQ(got->pixels, expected->pixels);  // bit for bit
    }
}
