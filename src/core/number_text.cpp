#include "number_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <optional>

namespace orvanta::_number_text {

namespace {

constexpr std::array<double, 16> POWERS_OF_TEN = {
    1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

std::size_t copy_text(const char* text, char* out)
{
    const std::size_t n = std::strlen(text);
    std::memcpy(out, text, n);
    return n;
}

// For |k| below this, the double r = k / 10^d lies within |k| * 2^-53 <= 1/8 of a unit of its
// last decimal from k / 10^d, so its correctly rounded fixed form is the digits of k with the
// point set before d of them: no general conversion is needed.
constexpr double SMALL_SCALED = 0x1p50;

std::size_t write_scaled_integer(double k, int decimals, char* out)
{
    char* o = out;
    if (k < 0)
        *o++ = '-';
    char digits[24];
    const auto magnitude = static_cast<unsigned long long>(std::fabs(k));
    const auto count = static_cast<std::size_t>(
        std::to_chars(digits, digits + sizeof digits, magnitude).ptr - digits);
    const auto d = static_cast<std::size_t>(decimals);
    const std::size_t zeros = count <= d ? d + 1 - count : 0;  // "0.00…" before small values
    const std::size_t whole = count + zeros - d;
    for (std::size_t i = 0; i < whole; ++i)
        *o++ = i < zeros ? '0' : digits[i - zeros];
    if (d > 0) {
        *o++ = '.';
        for (std::size_t i = whole; i < count + zeros; ++i)
            *o++ = i < zeros ? '0' : digits[i - zeros];
    }
    return static_cast<std::size_t>(o - out);
}

}  // namespace

std::size_t format_rounded_fixed(double v, int decimals, char* out)
{
    if (std::isnan(v))
        return copy_text("nan", out);  // whatever its sign bit
    double r = v;
    std::optional<double> k;  // the rounded value scaled by 10^decimals, an integer
    if (decimals == 0) {
        k = r = std::nearbyint(v);
    } else {
        const double p = POWERS_OF_TEN[static_cast<std::size_t>(decimals)];
        // A value too large for its rounding step overflows here although it is finite; such a
        // value has no fractional digits to round, so it is written as it is.
        if (const double scaled = v * p; std::isfinite(scaled)) {
            k = std::nearbyint(scaled);
            r = *k / p;
        }
    }
    if (k && std::fabs(*k) < SMALL_SCALED)
        return write_scaled_integer(*k + 0.0, decimals, out);
    r += 0.0;  // no "-0.00"
    const auto res = std::to_chars(out, out + FIXED_BUFFER, r, std::chars_format::fixed, decimals);
    return static_cast<std::size_t>(res.ptr - out);
}

std::size_t format_shortest(double v, char* out)
{
    if (std::isnan(v))
        return copy_text("NaN", out);
    if (std::isinf(v))
        return copy_text(v < 0 ? "-Infinity" : "Infinity", out);

    // Shortest digits in scientific form, "d[.ddd]e±XX", then laid out again.
    char sci[SHORTEST_BUFFER];
    const char* end = std::to_chars(sci, sci + sizeof sci, v, std::chars_format::scientific).ptr;
    const char* p = sci;
    char* o = out;
    if (*p == '-')
        *o++ = *p++;
    char digits[20];
    std::size_t n = 0;
    for (; *p != 'e'; ++p)
        if (*p != '.')
            digits[n++] = *p;
    ++p;  // 'e'
    const bool exp_negative = *p++ == '-';
    int exponent = 0;
    std::from_chars(p, end, exponent);
    if (exp_negative)
        exponent = -exponent;

    if (exponent >= -4 && exponent <= 15) {
        if (exponent < 0) {
            *o++ = '0';
            *o++ = '.';
            for (int i = -1; i > exponent; --i)
                *o++ = '0';
            std::memcpy(o, digits, n);
            o += n;
        } else {
            const std::size_t int_digits = static_cast<std::size_t>(exponent) + 1;
            for (std::size_t i = 0; i < int_digits; ++i)
                *o++ = i < n ? digits[i] : '0';
            *o++ = '.';
            if (n > int_digits) {
                std::memcpy(o, digits + int_digits, n - int_digits);
                o += n - int_digits;
            } else {
                *o++ = '0';
            }
        }
    } else {
        *o++ = digits[0];
        if (n > 1) {
            *o++ = '.';
            std::memcpy(o, digits + 1, n - 1);
            o += n - 1;
        }
        *o++ = 'e';
        *o++ = exp_negative ? '-' : '+';
        const int magnitude = exp_negative ? -exponent : exponent;
        if (magnitude < 10)
            *o++ = '0';
        o = std::to_chars(o, o + 4, magnitude).ptr;
    }
    return static_cast<std::size_t>(o - out);
}

}  // namespace orvanta::_number_text
