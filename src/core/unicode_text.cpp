/*
 * Answers character questions by binary search in the generated tables, which must be sorted for
 * those searches to hold. It also decodes UTF-8 strictly. utf8_sequence validates one sequence,
 * and next_utf8 builds on it and steps one byte past anything malformed, so callers such as the
 * path comparison can walk any byte string to its end.
 */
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
    // Runs are searched by their first code point. A run maps first..last in steps of stride, each
    // by adding delta.
    const auto after = std::upper_bound(std::begin(LOWER_RUNS), std::end(LOWER_RUNS), c,
                                        [](char32_t v, const LowerRun& r) { return v < r.first; });
    if (after == std::begin(LOWER_RUNS))
        return c;
    const LowerRun& run = *(after - 1);
    // A code point past the run's end, or one that falls between two stride steps, has no mapping.
    if (c > run.last || (c - run.first) % run.stride != 0)
        return c;
    // delta can be negative, so the sum is taken in a signed type.
    return static_cast<char32_t>(static_cast<long>(c) + run.delta);
}

// Length of the well-formed UTF-8 sequence at p (1 to 4), or 0 with `why` set. Overlong forms,
// surrogates and values above U+10FFFF are not well-formed.
std::size_t utf8_sequence(const unsigned char* p, std::size_t left, const char*& why)
{
    const unsigned char c = p[0];
    if (c < 0x80)
        return 1;
    std::size_t n;
    // Only the second byte's range is narrowed. E0 needs A0..BF to rule out overlong three-byte
    // forms, ED needs 80..9F to rule out surrogates, F0 needs 90..BF to rule out overlong
    // four-byte forms, and F4 needs 80..8F to stay at or below U+10FFFF.
    unsigned char lo = 0x80, hi = 0xBF;  // the range of the second byte
    // C0 and C1 are excluded because they could start only overlong two-byte forms.
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        if (c == 0xE0)
            lo = 0xA0;
        else if (c == 0xED)
            hi = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        if (c == 0xF0)
            lo = 0x90;
        else if (c == 0xF4)
            hi = 0x8F;
    } else {
        why = "invalid start byte";
        return 0;
    }
    for (std::size_t i = 1; i < n; ++i) {
        // A sequence cut short by the end of the data is rejected, not read past.
        if (i >= left) {
            why = "unexpected end of data";
            return 0;
        }
        const unsigned char b = p[i];
        if (b < (i == 1 ? lo : 0x80) || b > (i == 1 ? hi : 0xBF)) {
            why = "invalid continuation byte";
            return 0;
        }
    }
    return n;
}

char32_t next_utf8(std::string_view text, std::size_t& i)
{
    const auto* p = reinterpret_cast<const unsigned char*>(text.data()) + i;
    const char* why = nullptr;
    const std::size_t n = utf8_sequence(p, text.size() - i, why);
    // A malformed sequence advances by one byte, so the next byte is tried as a new start.
    if (n == 0) {
        ++i;
        return NOT_UTF8;
    }
    // The lead byte keeps 7, 5, 4 or 3 value bits; every continuation byte 6.
    char32_t value = n == 1 ? p[0] : p[0] & (0xFFu >> (n + 1));
    for (std::size_t k = 1; k < n; ++k)
        value = (value << 6) | (p[k] & 0x3Fu);
    i += n;
    return value;
}

}  // namespace orvanta::_unicode
