#pragma once
// Colour mask and automatic curve trace over an RGB image.

#include "calibration.h"
#include "errors.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta {

// [left, top, right, bottom] in pixels; the corners may come in any order.
using RectList = std::array<double, 4>;

// Rows of 8-bit pixels, top row first; R, G, B are the first three bytes of a pixel and any further
// bytes of it (alpha, padding) are ignored. The bytes are either owned or borrowed from the caller,
// who then keeps them alive while the image is in use.
struct RgbImage {
    int width = 0;
    int height = 0;
    std::size_t stride = 0;  // bytes from the start of one row to the next
    int channels = 3;        // bytes per pixel, at least 3
    std::vector<std::uint8_t> owned;
    const std::uint8_t* borrowed = nullptr;

    const std::uint8_t* data() const { return borrowed ? borrowed : owned.data(); }
    const std::uint8_t* row(int r) const { return data() + static_cast<std::size_t>(r) * stride; }

    // stride 0 means tightly packed rows (width * channels).
    static RgbImage own(int width, int height, std::vector<std::uint8_t> bytes,
                        std::size_t stride = 0, int channels = 3);
    static RgbImage borrow(int width, int height, const std::uint8_t* bytes,
                           std::size_t stride = 0, int channels = 3);
    // A borrowing image over this one's bytes: cheap to put into a request.
    RgbImage view() const;
};

struct MaskRequest {
    RgbImage image;
    std::array<int, 3> color{};  // r, g, b: 0 to 255
    double tolerance = 0.0;
    std::optional<RectList> roi;  // none: the whole image
};

struct MaskResult {
    std::vector<std::uint8_t> mask;  // height rows of width entries, 1 where the pixel matches
};

// The accepted algorithm names, in this order.
inline constexpr std::array<std::string_view, 2> ALGORITHMS{"all", "largest"};

struct TraceRequest {
    RgbImage image;
    std::array<int, 3> color{};
    double tolerance = 0.0;
    std::optional<RectList> roi;
    std::string algorithm = "all";
    double dx = 5.0;          // strip width
    double dy = 5.0;          // largest vertical gap inside one group
    double min_pixels = 1.0;  // integer part used, at least 1
};

struct TraceResult {
    PixelArray pixels;  // sorted by u, then v
    std::int64_t matched = 0;
};

MaskResult color_mask(const MaskRequest& data);
// The same mask written into `mask` (resized to height × width entries), reusing its storage: a
// preview that is rebuilt again and again then touches no freshly mapped memory.
void color_mask_into(const MaskRequest& data, std::vector<std::uint8_t>& mask);

// Fails with "unknown_algorithm", "step_positive", "no_match" or "groups_too_small".
Result<TraceResult> trace_curve(const TraceRequest& data);

namespace autotrace_detail {

// Searched columns c0 <= c < c1 and rows r0 <= r < r1, within the image.
struct RoiBounds {
    int c0 = 0;
    int r0 = 0;
    int c1 = 0;
    int r1 = 0;
    friend bool operator==(const RoiBounds&, const RoiBounds&) = default;
};

RoiBounds _roi_bounds(const std::optional<RectList>& roi, int width, int height);

}  // namespace autotrace_detail

}  // namespace orvanta
