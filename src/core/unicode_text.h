#pragma once
// The core's Unicode look-ups, from tables generated out of the Unicode character database by
// scripts/generate-unicode-tables (the version is UNICODE_VERSION). No ICU: the core builds with
// any C++20 compiler, the Windows cross compiler included.

#include <cstddef>
#include <string_view>

namespace orvanta::_unicode {

// The Unicode version the tables come from, such as "15.0.0".
const char* unicode_version();

// White space as the number reader takes it: U+0009 to U+000D, U+001C to U+001F, U+0020, U+0085, U+00A0,
// U+1680, U+2000 to U+200A, U+2028, U+2029, U+202F, U+205F and U+3000.
bool is_white_space(char32_t c);

// The value 0 to 9 of a decimal digit (general category Nd) of any script; -1 for anything else.
int decimal_digit_value(char32_t c);

// The simple lower-case mapping; c itself when it has none.
char32_t to_lower(char32_t c);

// Length of the well-formed UTF-8 sequence at p (1 to 4, at most `left` bytes), or 0 with `why`
// set. Overlong forms, surrogates and values above U+10FFFF are not well-formed.
std::size_t utf8_sequence(const unsigned char* p, std::size_t left, const char*& why);

// Decodes the UTF-8 character at text[i] and moves i past it. A byte that does not start a
// well-formed sequence (overlong forms, surrogates and values above U+10FFFF are not) gives
// NOT_UTF8 and moves i by one byte only.
inline constexpr char32_t NOT_UTF8 = 0xFFFFFFFF;
char32_t next_utf8(std::string_view text, std::size_t& i);

}  // namespace orvanta::_unicode
