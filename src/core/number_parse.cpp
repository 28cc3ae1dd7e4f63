// The one rule by which typed numbers are read: calibration values and values typed into the table.

#include "calibration.h"

#include "unicode_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <system_error>
#include <vector>

namespace orvanta {

namespace {

// Decodes UTF-8; none for ill-formed text, which cannot hold a number.
std::optional<std::vector<char32_t>> decode_utf8(std::string_view text)
{
    std::vector<char32_t> out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const char32_t c = _unicode::next_utf8(text, i);
        if (c == _unicode::NOT_UTF8) return std::nullopt;
        out.push_back(c);
    }
    return out;
}

// The white space class of the Unicode database that the rule names (including U+001C to U+001F
// and the no-break spaces, excluding U+200B).
bool is_space(char32_t c) { return _unicode::is_white_space(c); }

// Maps a code point to the ASCII character it stands for in a number: any Unicode decimal digit
// becomes its ASCII digit; other non-ASCII characters have no place in a number (0).
char to_ascii(char32_t c)
{
    if (c < 0x80) return static_cast<char>(c);
    const int d = _unicode::decimal_digit_value(c);
    if (d >= 0) return static_cast<char>('0' + d);
    return 0;
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Reads a run of digits in which single "_" may stand between two digits; returns the digits alone.
std::string read_digits(const std::string& s, std::size_t& pos)
{
    std::string digits;
    while (pos < s.size()) {
        if (is_digit(s[pos])) {
            digits += s[pos++];
        } else if (s[pos] == '_' && !digits.empty() && pos + 1 < s.size() && is_digit(s[pos + 1])) {
            ++pos;
        } else {
            break;
        }
    }
    return digits;
}

// Adds a decimal exponent text to an accumulator, saturating far beyond any double's range.
std::int64_t exponent_value(const std::string& digits, bool negative)
{
    constexpr std::int64_t cap = std::int64_t{1} << 40;
    std::int64_t e = 0;
    for (char d : digits) {
        e = e * 10 + (d - '0');
        if (e > cap) {
            e = cap;
            break;
        }
    }
    return negative ? -e : e;
}

}  // namespace

std::optional<double> parse_number(std::string_view text)
{
    auto decoded = decode_utf8(text);
    if (!decoded) return std::nullopt;
    const std::vector<char32_t>& cps = *decoded;

    std::size_t begin = 0;
    std::size_t end = cps.size();
    while (begin < end && is_space(cps[begin])) ++begin;
    while (end > begin && is_space(cps[end - 1])) --end;

    std::string s;
    for (std::size_t i = begin; i < end; ++i) {
        const char32_t c = cps[i];
        if (c == 0x20) continue;
        if (c == ',') {
            s += '.';
            continue;
        }
        const char a = to_ascii(c);
        if (a == 0) return std::nullopt;
        s += a;
    }
    if (s.empty()) return std::nullopt;

    // literal = [sign] (number [exponent] | inf | infinity | nan). The words always give none,
    // since only finite values are read, so they need no branch of their own.
    std::size_t pos = 0;
    bool negative = false;
    if (s[pos] == '+' || s[pos] == '-') negative = s[pos++] == '-';
    const std::string int_digits = read_digits(s, pos);
    std::string frac_digits;
    if (pos < s.size() && s[pos] == '.') {
        ++pos;
        frac_digits = read_digits(s, pos);
    }
    if (int_digits.empty() && frac_digits.empty()) return std::nullopt;
    std::int64_t exponent = 0;
    if (pos < s.size() && (s[pos] == 'e' || s[pos] == 'E')) {
        ++pos;
        bool exp_negative = false;
        if (pos < s.size() && (s[pos] == '+' || s[pos] == '-')) exp_negative = s[pos++] == '-';
        const std::string exp_digits = read_digits(s, pos);
        if (exp_digits.empty()) return std::nullopt;
        exponent = exponent_value(exp_digits, exp_negative);
    }
    if (pos != s.size()) return std::nullopt;

    const double zero = negative ? -0.0 : 0.0;
    const std::string mantissa = int_digits + frac_digits;
    const std::size_t lead = mantissa.find_first_not_of('0');
    if (lead == std::string::npos) return zero;

    // Decimal exponent of the leading significant digit decides overflow and underflow far out of
    // range, so that huge exponent texts never reach the converter.
    const std::int64_t magnitude =
        static_cast<std::int64_t>(int_digits.size()) - static_cast<std::int64_t>(lead) - 1 + exponent;
    if (magnitude > 400) return std::nullopt;
    if (magnitude < -400) return zero;

    std::string literal = negative ? "-" : "";
    literal += mantissa.substr(lead);
    literal += 'e';
    literal += std::to_string(exponent - static_cast<std::int64_t>(frac_digits.size()));

    double value = 0.0;
    const auto [ptr, ec] = std::from_chars(literal.data(), literal.data() + literal.size(), value);
    if (ec == std::errc::result_out_of_range) {
        // from_chars reports overflow and underflow alike: tell them apart by the magnitude.
        if (magnitude > 0) return std::nullopt;
        return zero;
    }
    if (ec != std::errc{} || ptr != literal.data() + literal.size()) return std::nullopt;
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace orvanta
