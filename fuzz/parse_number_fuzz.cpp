// Any byte string is a text the user might type or paste: reading it must never crash, and a
// number read from it is always finite and survives being written and read again.

#include "calibration.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto value = orvanta::parse_number(text);
    if (!value) return 0;
    if (!std::isfinite(*value)) std::abort();

    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, *value);
    const auto again = orvanta::parse_number(std::string_view(buffer, static_cast<std::size_t>(written.ptr - buffer)));
    if (!again || *again != *value || std::signbit(*again) != std::signbit(*value)) std::abort();
    return 0;
}
