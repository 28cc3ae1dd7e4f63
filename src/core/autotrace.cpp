#include "autotrace.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define ORVANTA_MASK_SIMD 1
#endif

namespace orvanta {

namespace {

RgbImage make_image(int width, int height, std::size_t stride, int channels)
{
    if (width < 0 || height < 0 || channels < 3)
        throw std::invalid_argument("RgbImage: negative size or fewer than three channels");
    const std::size_t row_bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(channels);
    if (stride != 0 && stride < row_bytes) throw std::invalid_argument("RgbImage: rows overlap");
    RgbImage image;
    image.width = width;
    image.height = height;
    image.channels = channels;
    image.stride = stride ? stride : row_bytes;
    return image;
}

// Per-channel squared differences to the sought colour, so that a pixel costs three look-ups.
// With components 0 to 255 every distance fits 32 bits and is compared against an integer limit
// equivalent to "distance <= tolerance² as a double"; any other int component is exact in 64 bits.
template <class T>
struct ChannelTables {
    T t[3][256];
    explicit ChannelTables(const std::array<int, 3>& color)
    {
        for (int ch = 0; ch < 3; ++ch)
            for (int v = 0; v < 256; ++v) {
                const std::int64_t d = std::int64_t{v} - color[ch];
                t[ch][v] = static_cast<T>(static_cast<std::uint64_t>(d * d));
            }
    }
};

// Calls on_row(r, mask_row) after each searched row, while it is hot in the cache.
template <int Ch, class T, class Accept, class OnRow>
void mask_rows(const RgbImage& image, const ChannelTables<T>& tables, Accept accept,
               const autotrace_detail::RoiBounds& b, std::uint8_t* mask, OnRow on_row)
{
    const int ch = Ch ? Ch : image.channels;
    const T* tr = tables.t[0];
    const T* tg = tables.t[1];
    const T* tb = tables.t[2];
    const std::size_t width = static_cast<std::size_t>(image.width);
    for (int r = b.r0; r < b.r1; ++r) {
        const std::uint8_t* p = image.row(r) + static_cast<std::size_t>(b.c0) * ch;
        std::uint8_t* out = mask + static_cast<std::size_t>(r) * width;
        for (int c = b.c0; c < b.c1; ++c, p += ch)
            out[c] = accept(tr[p[0]] + tg[p[1]] + tb[p[2]]) ? 1 : 0;
        on_row(r, out);
    }
}

template <class T, class Accept, class OnRow>
void mask_by_channels(const RgbImage& image, const ChannelTables<T>& tables, Accept accept,
                      const autotrace_detail::RoiBounds& b, std::uint8_t* mask, OnRow on_row)
{
    switch (image.channels) {
    case 3: mask_rows<3>(image, tables, accept, b, mask, on_row); break;
    case 4: mask_rows<4>(image, tables, accept, b, mask, on_row); break;
    default: mask_rows<0>(image, tables, accept, b, mask, on_row); break;
    }
}

#ifdef ORVANTA_MASK_SIMD
// Sixteen packed RGB pixels at a time: per-byte |pixel − colour| in 8 bits, split into the three
// channels with byte shuffles, squared in 16 bits and summed with saturation. Saturation is exact
// only while the limit stays below 65535, which the caller guarantees.
struct SimdPattern {
    alignas(16) std::uint8_t color[3][16];
    alignas(16) std::uint8_t split[3][3][16];  // [channel][source vector][byte]
    explicit SimdPattern(const std::array<int, 3>& c)
    {
        for (int v = 0; v < 3; ++v)
            for (int j = 0; j < 16; ++j) color[v][j] = static_cast<std::uint8_t>(c[(16 * v + j) % 3]);
        for (int ch = 0; ch < 3; ++ch)
            for (int v = 0; v < 3; ++v)
                for (int i = 0; i < 16; ++i) {
                    const int k = 3 * i + ch;
                    split[ch][v][i] = k / 16 == v ? static_cast<std::uint8_t>(k % 16) : 0x80;
                }
    }
};

__attribute__((target("sse4.1"))) int mask_row_simd(const std::uint8_t* p, std::uint8_t* out, int n,
                                                    const SimdPattern& pat, std::uint16_t cap)
{
    const auto load = [](const std::uint8_t* q) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(q)); };
    const __m128i zero = _mm_setzero_si128();
    const __m128i one = _mm_set1_epi8(1);
    const __m128i limit = _mm_set1_epi16(static_cast<short>(cap));
    const __m128i c0 = load(pat.color[0]), c1 = load(pat.color[1]), c2 = load(pat.color[2]);
    __m128i split[3][3];
    for (int ch = 0; ch < 3; ++ch)
        for (int v = 0; v < 3; ++v) split[ch][v] = load(pat.split[ch][v]);
    int i = 0;
    for (; i + 16 <= n; i += 16, p += 48) {
        const __m128i v0 = load(p), v1 = load(p + 16), v2 = load(p + 32);
        const __m128i a0 = _mm_or_si128(_mm_subs_epu8(v0, c0), _mm_subs_epu8(c0, v0));
        const __m128i a1 = _mm_or_si128(_mm_subs_epu8(v1, c1), _mm_subs_epu8(c1, v1));
        const __m128i a2 = _mm_or_si128(_mm_subs_epu8(v2, c2), _mm_subs_epu8(c2, v2));
        __m128i sum_lo = zero, sum_hi = zero;
        for (int ch = 0; ch < 3; ++ch) {
            const __m128i d = _mm_or_si128(_mm_or_si128(_mm_shuffle_epi8(a0, split[ch][0]), _mm_shuffle_epi8(a1, split[ch][1])),
                                           _mm_shuffle_epi8(a2, split[ch][2]));
            const __m128i lo = _mm_unpacklo_epi8(d, zero);
            const __m128i hi = _mm_unpackhi_epi8(d, zero);
            sum_lo = _mm_adds_epu16(sum_lo, _mm_mullo_epi16(lo, lo));
            sum_hi = _mm_adds_epu16(sum_hi, _mm_mullo_epi16(hi, hi));
        }
        const __m128i ok_lo = _mm_cmpeq_epi16(_mm_subs_epu16(sum_lo, limit), zero);
        const __m128i ok_hi = _mm_cmpeq_epi16(_mm_subs_epu16(sum_hi, limit), zero);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_and_si128(_mm_packs_epi16(ok_lo, ok_hi), one));
    }
    return i;
}

bool simd_available()
{
    static const bool available = __builtin_cpu_supports("sse4.1");
    return available;
}
#endif

// Fills mask (height × width, all zero on entry) inside the search bounds b.
template <class OnRow>
void fill_mask(const RgbImage& image, const std::array<int, 3>& color, double tolerance,
               const autotrace_detail::RoiBounds& b, std::uint8_t* mask, OnRow on_row)
{
    if (image.channels < 3) throw std::invalid_argument("color_mask: fewer than three channels");
    if (b.c1 <= b.c0 || b.r1 <= b.r0) return;
    const double limit = tolerance * tolerance;
    if (std::isnan(limit)) return;  // nothing compares <= NaN

    const bool bytes = std::all_of(color.begin(), color.end(), [](int c) { return c >= 0 && c <= 255; });
    if (!bytes) {
        mask_by_channels(image, ChannelTables<std::uint64_t>(color),
                         [limit](std::uint64_t d) { return static_cast<double>(d) <= limit; }, b, mask, on_row);
        return;
    }
    constexpr std::uint32_t largest = 3 * 255 * 255;
    const std::uint32_t cap = limit >= largest ? largest : static_cast<std::uint32_t>(std::floor(limit));
    const ChannelTables<std::uint32_t> tables(color);
    const auto accept = [cap](std::uint32_t d) { return d <= cap; };
#ifdef ORVANTA_MASK_SIMD
    if (image.channels == 3 && cap < 0xFFFF && simd_available()) {
        const SimdPattern pattern(color);
        const std::size_t width = static_cast<std::size_t>(image.width);
        for (int r = b.r0; r < b.r1; ++r) {
            std::uint8_t* out = mask + static_cast<std::size_t>(r) * width;
            const std::uint8_t* p = image.row(r) + static_cast<std::size_t>(b.c0) * 3;
            const int done = mask_row_simd(p, out + b.c0, b.c1 - b.c0, pattern, static_cast<std::uint16_t>(cap));
            p += static_cast<std::size_t>(done) * 3;
            for (int c = b.c0 + done; c < b.c1; ++c, p += 3)
                out[c] = accept(tables.t[0][p[0]] + tables.t[1][p[1]] + tables.t[2][p[2]]) ? 1 : 0;
            on_row(r, out);
        }
        return;
    }
#endif
    mask_by_channels(image, tables, accept, b, mask, on_row);
}

}  // namespace

RgbImage RgbImage::own(int width, int height, std::vector<std::uint8_t> bytes, std::size_t stride, int channels)
{
    RgbImage image = make_image(width, height, stride, channels);
    const std::size_t needed =
        height == 0 ? 0 : image.stride * static_cast<std::size_t>(height - 1) + static_cast<std::size_t>(width) * channels;
    if (bytes.size() < needed) throw std::invalid_argument("RgbImage: fewer bytes than its rows need");
    image.owned = std::move(bytes);
    return image;
}

RgbImage RgbImage::borrow(int width, int height, const std::uint8_t* bytes, std::size_t stride, int channels)
{
    RgbImage image = make_image(width, height, stride, channels);
    image.borrowed = bytes;
    return image;
}

RgbImage RgbImage::view() const { return borrow(width, height, data(), stride, channels); }

namespace autotrace_detail {

RoiBounds _roi_bounds(const std::optional<RectList>& roi, int width, int height)
{
    if (!roi) return {0, 0, width, height};
    const auto [x0, y0, x1, y1] = *roi;
    // A rectangle with an undefined corner covers nothing.
    if (std::isnan(x0) || std::isnan(y0) || std::isnan(x1) || std::isnan(y1)) return {0, 0, 0, 0};
    // Clamped as doubles, so that an infinite or huge corner never reaches the int conversion.
    const auto bound = [](double v, int size) { return static_cast<int>(std::clamp(v, 0.0, double(size))); };
    return {bound(std::floor(std::min(x0, x1)), width), bound(std::floor(std::min(y0, y1)), height),
            bound(std::ceil(std::max(x0, x1)), width), bound(std::ceil(std::max(y0, y1)), height)};
}

}  // namespace autotrace_detail

MaskResult color_mask(const MaskRequest& data)
{
    MaskResult result;
    color_mask_into(data, result.mask);
    return result;
}

void color_mask_into(const MaskRequest& data, std::vector<std::uint8_t>& mask)
{
    mask.assign(static_cast<std::size_t>(data.image.width) * static_cast<std::size_t>(data.image.height), 0);
    const auto bounds = autotrace_detail::_roi_bounds(data.roi, data.image.width, data.image.height);
    fill_mask(data.image, data.color, data.tolerance, bounds, mask.data(), [](int, const std::uint8_t*) {});
}

namespace {

// The pixels of one strip that belong to the group being collected, in walk order.
struct OpenGroup {
    std::int64_t count = 0;
    double sx = 0.0;
    double sy = 0.0;
    double last_y = 0.0;
};

// The biggest finished group of a strip so far; a later one of equal size replaces it.
struct BestGroup {
    std::int64_t count = 0;
    PixelPoint centroid;
};

// Columns [cmin, cmax] cut into strips; strip numbers only ever grow with the column, so each strip
// is a run of whole columns. Only where one strip ends matters, never its number, so a strip width
// so small that the numbers leave every integer type still gives one strip per column.
struct Strips {
    std::vector<int> of_column;  // strip of column cmin + i
    std::vector<int> end;        // first column after each strip
};

Strips cut_strips(int cmin, int cmax, double dx)
{
    Strips strips;
    const double xmin = cmin + 0.5;
    strips.of_column.resize(static_cast<std::size_t>(cmax - cmin) + 1);
    double previous = 0.0;
    for (int c = cmin; c <= cmax; ++c) {
        const double q = ((c + 0.5) - xmin) / dx;
        const double strip = std::floor(q);
        if (c == cmin || std::isinf(q) || strip != previous) {
            if (c != cmin) strips.end.push_back(c);
        }
        previous = strip;
        strips.of_column[static_cast<std::size_t>(c - cmin)] = static_cast<int>(strips.end.size());
    }
    strips.end.push_back(cmax + 1);
    return strips;
}

std::uint64_t load8(const std::uint8_t* p)
{
    std::uint64_t w;
    std::memcpy(&w, p, sizeof w);
    return w;
}

}  // namespace

Result<TraceResult> trace_curve(const TraceRequest& data)
{
    if (std::find(ALGORITHMS.begin(), ALGORITHMS.end(), data.algorithm) == ALGORITHMS.end())
        return failure("unknown_algorithm", "Nepoznat algoritam: " + data.algorithm, {{"name", data.algorithm}});
    // NaN is no step width either.
    if (!(data.dx > 0) || !(data.dy > 0)) return failure("step_positive", "Δx i Δy moraju biti veći od nule.");
    const bool largest = data.algorithm == "largest";
    const double dy = data.dy;
    std::int64_t min_pixels = 1;
    if (data.min_pixels >= 2) min_pixels = data.min_pixels >= 0x1p62 ? std::int64_t{1} << 62 : static_cast<std::int64_t>(data.min_pixels);

    // The mask is walked in place: strips, then rows from the top, then columns from the left.
    // Each strip keeps its own open group, so one pass over the rows visits every strip's pixels in
    // exactly that order and the centroid sums are taken pixel by pixel in walk order.
    const RgbImage& image = data.image;
    const std::size_t width = static_cast<std::size_t>(image.width);
    std::vector<std::uint8_t> mask(width * static_cast<std::size_t>(image.height), 0);
    std::vector<int> first(static_cast<std::size_t>(image.height), -1);
    std::vector<int> last(static_cast<std::size_t>(image.height), -1);
    std::int64_t matched = 0;
    const auto b = autotrace_detail::_roi_bounds(data.roi, image.width, image.height);
    const std::size_t span = b.c1 > b.c0 ? static_cast<std::size_t>(b.c1 - b.c0) : 0;
    fill_mask(image, data.color, data.tolerance, b, mask.data(), [&](int r, const std::uint8_t* row) {
        const std::uint8_t* begin = row + b.c0;
        const void* hit = std::memchr(begin, 1, span);
        if (!hit) return;
        first[static_cast<std::size_t>(r)] = static_cast<int>(static_cast<const std::uint8_t*>(hit) - row);
        // The last hit, searched from the end (memrchr is a GNU extension).
        const std::uint8_t* end = begin + span;
        while (end[-1] != 1) --end;
        last[static_cast<std::size_t>(r)] = static_cast<int>(end - 1 - row);
        std::int64_t n = 0;
        for (std::size_t i = 0; i < span; ++i) n += begin[i];
        matched += n;
    });
    if (matched == 0)
        return failure("no_match",
                       "Nijedan piksel ne odgovara boji — povećaj toleranciju ili provjeri boju i oblast.");

    int cmin = std::numeric_limits<int>::max();
    int cmax = -1;
    for (int r = b.r0; r < b.r1; ++r)
        if (first[static_cast<std::size_t>(r)] >= 0) {
            cmin = std::min(cmin, first[static_cast<std::size_t>(r)]);
            cmax = std::max(cmax, last[static_cast<std::size_t>(r)]);
        }
    const Strips strips = cut_strips(cmin, cmax, data.dx);
    std::vector<OpenGroup> open(strips.end.size());
    std::vector<BestGroup> best(largest ? strips.end.size() : 0);
    PixelArray points;

    const auto close = [&](std::size_t k) {
        OpenGroup& g = open[k];
        if (g.count >= min_pixels) {
            const PixelPoint centroid{g.sx / static_cast<double>(g.count), g.sy / static_cast<double>(g.count)};
            if (!largest)
                points.push_back(centroid);
            else if (g.count >= best[k].count)
                best[k] = {g.count, centroid};
        }
        g = OpenGroup{};
    };

    for (int r = b.r0; r < b.r1; ++r) {
        if (first[static_cast<std::size_t>(r)] < 0) continue;
        const double y = r + 0.5;
        const std::uint8_t* m = mask.data() + static_cast<std::size_t>(r) * width;
        int c = first[static_cast<std::size_t>(r)];
        const int end = last[static_cast<std::size_t>(r)] + 1;
        while (c < end) {
            while (c + 8 <= end && load8(m + c) == 0) c += 8;
            while (c < end && !m[c]) ++c;
            if (c >= end) break;
            const auto k = static_cast<std::size_t>(strips.of_column[static_cast<std::size_t>(c - cmin)]);
            if (open[k].count > 0 && y - open[k].last_y > dy) close(k);
            OpenGroup& g = open[k];
            g.last_y = y;
            const int stop = std::min(strips.end[k], end);
            std::int64_t n = g.count;
            double sx = g.sx;
            double sy = g.sy;
            for (; c < stop; ++c)
                if (m[c]) {
                    ++n;
                    sx += c + 0.5;
                    sy += y;
                }
            g.count = n;
            g.sx = sx;
            g.sy = sy;
        }
    }
    for (std::size_t k = 0; k < open.size(); ++k)
        if (open[k].count > 0) close(k);
    for (const BestGroup& g : best)
        if (g.count > 0) points.push_back(g.centroid);

    if (points.empty()) return failure("groups_too_small", "Sve grupe su manje od zadanog broja piksela.");
    std::stable_sort(points.begin(), points.end(), [](const PixelPoint& a, const PixelPoint& b) {
        return a.u < b.u || (a.u == b.u && a.v < b.v);
    });
    return TraceResult{std::move(points), matched};
}

}  // namespace orvanta
