#pragma once
// The JSON text of project files: our own writer for the fixed byte form, and a reader for
// standard JSON plus NaN, Infinity and -Infinity.

#include "errors.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace orvanta::_json_text {

// Nesting deeper than this is refused by the reader; it keeps every later recursive walk of a
// read value (copying, writing) far from the end of the stack.
inline constexpr std::size_t MAX_DEPTH = 512;

// Indented by two spaces, CR LF line breaks, no final line break, keys in stored order, non-ASCII
// text as UTF-8, shortest round-trip floats, NaN/Infinity/-Infinity. Throws std::invalid_argument
// for a value without a JSON text form (binary, discarded, a text that is not UTF-8).
std::string write_json_text(const Json& value);

// On failure: why and where, counted in characters after line-break translation (CR LF and a
// lone CR each read as one line feed).
struct JsonTextError {
    std::string reason;
    std::size_t line = 1;
    std::size_t column = 1;
    std::size_t offset = 0;
    // "<reason>: line L column C (char N)"
    std::string detail() const;
};

struct ParsedJson {
    Json value;
    std::optional<JsonTextError> error;
};

// Reads one JSON value from UTF-8 text (the text is assumed already checked as UTF-8). Rejects a
// byte-order mark, control characters in texts, "Inf", "-Inf", "-NaN" and trailing data. A key
// repeated in one object keeps its first place and its last value. A number beyond a double's
// range reads as infinity, one below it as zero (with its sign). Never throws on any input.
ParsedJson parse_json_text(std::string_view text);

// nullopt when `bytes` are valid UTF-8, else the decoding error's text.
std::optional<std::string> utf8_error(std::string_view bytes);

}  // namespace orvanta::_json_text
