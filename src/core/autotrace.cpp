#include "autotrace.h"

namespace orvanta {

RgbImage RgbImage::own(int width, int height, std::vector<std::uint8_t> bytes, std::size_t stride,
                       int channels)
{
    RgbImage image;
    image.width = width;
    image.height = height;
    image.channels = channels;
    image.stride = stride ? stride : static_cast<std::size_t>(width) * channels;
    image.owned = std::move(bytes);
    return image;
}

RgbImage RgbImage::borrow(int width, int height, const std::uint8_t* bytes, std::size_t stride,
                          int channels)
{
    RgbImage image;
    image.width = width;
    image.height = height;
    image.channels = channels;
    image.stride = stride ? stride : static_cast<std::size_t>(width) * channels;
    image.borrowed = bytes;
    return image;
}

RgbImage RgbImage::view() const { return borrow(width, height, data(), stride, channels); }

MaskResult color_mask(const MaskRequest& data)
{
    return {std::vector<std::uint8_t>(static_cast<std::size_t>(data.image.width) * data.image.height)};
}

Result<TraceResult> trace_curve(const TraceRequest&)
{
    return failure("no_match",
                   "Nijedan piksel ne odgovara boji — povećaj toleranciju ili provjeri boju i oblast.");
}

namespace autotrace_detail {
RoiBounds _roi_bounds(const std::optional<RectList>&, int width, int height) { return {0, 0, width, height}; }
}  // namespace autotrace_detail

}  // namespace orvanta
