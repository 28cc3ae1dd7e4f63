// Colour mask and curve trace on a 12-megapixel chart: white paper with light noise and two
// 5-pixel-thick curves in different colours.

#include "autotrace.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

namespace {

using namespace orvanta;

// Builds one synthetic 12-megapixel chart and times the colour mask and two curve traces on it.
// chart() makes the image once, in a function-local static, so every benchmark reads the same
// bytes and the build stays out of the timing. trace_request fills the settings both traces share,
// and each trace benchmark skips with an error when its result differs from what the chart must
// give.
constexpr int WIDTH = 4000;
constexpr int HEIGHT = 3000;
constexpr std::array<int, 3> CURVE_RED{200, 30, 40};
constexpr std::array<int, 3> CURVE_BLUE{30, 60, 190};

const RgbImage& chart()
{
    static const RgbImage image = [] {
        std::vector<std::uint8_t> bytes(static_cast<std::size_t>(WIDTH) * HEIGHT * 3);
        std::mt19937 rng(12);
        // Paper noise: each byte becomes 255 minus 0..15, so 240..255.
        for (auto& b : bytes) b = static_cast<std::uint8_t>(255 - (rng() % 16));
        const auto paint = [&](int c, int r, const std::array<int, 3>& color) {
            if (r < 0 || r >= HEIGHT) return;
            std::uint8_t* p = &bytes[(static_cast<std::size_t>(r) * WIDTH + c) * 3];
            // Each curve channel is jittered by -4..+4; for CURVE_RED that is 196..204, 26..34 and
            // 36..44, all within a byte.
            for (int k = 0; k < 3; ++k) p[k] = static_cast<std::uint8_t>(color[k] + static_cast<int>(rng() % 9) - 4);
        };
        for (int c = 0; c < WIDTH; ++c) {
            // The red curve swings between rows 600 and 2400, and the blue line falls from row
            // 2600 to about 600.
            const int red = static_cast<int>(1500 + 900 * std::sin(c / 400.0));
            const int blue = static_cast<int>(2600 - 0.5 * c);
            // Offsets -2..2 paint five rows per column, giving the 5-pixel thickness.
            for (int t = -2; t <= 2; ++t) {
                paint(c, red + t, CURVE_RED);
                paint(c, blue + t, CURVE_BLUE);
            }
        }
        return RgbImage::own(WIDTH, HEIGHT, std::move(bytes));
    }();
    return image;
}

void color_mask_12MP(benchmark::State& state)
{
    const MaskRequest request{chart().view(), CURVE_RED, 60, std::nullopt};
    for (auto _ : state) benchmark::DoNotOptimize(color_mask(request));
}
BENCHMARK(color_mask_12MP)->Unit(benchmark::kMillisecond);

TraceRequest trace_request(double tolerance, std::string algorithm)
{
    TraceRequest t;
    t.image = chart().view();
    t.color = CURVE_RED;
    t.tolerance = tolerance;
    t.algorithm = std::move(algorithm);
    t.dx = 5;
    t.dy = 5;
    return t;
}

void trace_curve_12MP_curve(benchmark::State& state)
{
    const TraceRequest request = trace_request(60, "largest");
    for (auto _ : state) {
        auto r = trace_curve(request);
        // With dx = 5 the "largest" trace should give one pixel per 5 columns: 4000 / 5 = 800.
        if (!r.ok() || r->pixels.size() != WIDTH / 5) state.SkipWithError("unexpected trace");
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(trace_curve_12MP_curve)->Unit(benchmark::kMillisecond);

void trace_curve_12MP_all_match(benchmark::State& state)
{
    const TraceRequest request = trace_request(500, "all");
    for (auto _ : state) {
        auto r = trace_curve(request);
        // Tolerance 500 lets every pixel match, so matched must equal 4000 × 3000 = 12 000 000.
        if (!r.ok() || r->matched != std::int64_t{WIDTH} * HEIGHT) state.SkipWithError("unexpected trace");
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(trace_curve_12MP_all_match)->Unit(benchmark::kMillisecond);

}  // namespace
