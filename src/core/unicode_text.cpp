#include "unicode_text.h"

#include <algorithm>
#include <iterator>

namespace orvanta::_unicode {

namespace {
#include "unicode_tables.inc"
}  // namespace

const char* unicode_version() { return UNICODE_VERSION; }

bool is_white_space(char32_t c)
{
    return std::binary_search(std::begin(WHITE_SPACE), std::end(WHITE_SPACE), c);
}

int decimal_digit_value(char32_t c)
{
    // The last run that starts at or before c.
    const auto after = std::upper_bound(std::begin(DIGIT_ZEROS), std::end(DIGIT_ZEROS), c);
    if (after == std::begin(DIGIT_ZEROS))
        return -1;
    const char32_t zero = *(after - 1);
    return c - zero < 10 ? static_cast<int>(c - zero) : -1;
}

char32_t to_lower(char32_t c)
{
    const auto after = std::upper_bound(std::begin(LOWER_RUNS), std::end(LOWER_RUNS), c,
                                        [](char32_t v, const LowerRun& r) { return v < r.first; });
    if (after == std::begin(LOWER_RUNS))
        return c;
    const LowerRun& run = *(after - 1);
    if (c > run.last || (c - run.first) % run.stride != 0)
        return c;
    return static_cast<char32_t>(static_cast<long>(c) + run.delta);
}

char32_t next_utf8(std::string_view text, std::size_t& i)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char c = byte(i);
    if (c < 0x80) {
        ++i;
        return c;
    }
    std::size_t n;
    unsigned char lo = 0x80, hi = 0xBF;  // the range of the second byte
    char32_t value;
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
        value = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        value = c & 0x0F;
        if (c == 0xE0)
            lo = 0xA0;
        else if (c == 0xED)
            hi = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        value = c & 0x07;
        if (c == 0xF0)
            lo = 0x90;
        else if (c == 0xF4)
            hi = 0x8F;
    } else {
        ++i;
        return NOT_UTF8;
    }
    for (std::size_t k = 1; k < n; ++k) {
        if (i + k >= text.size() || byte(i + k) < (k == 1 ? lo : 0x80)
            || byte(i + k) > (k == 1 ? hi : 0xBF)) {
            ++i;
            return NOT_UTF8;
        }
        value = (value << 6) | (byte(i + k) & 0x3F);
    }
    i += n;
    return value;
}

}  // namespace orvanta::_unicode
