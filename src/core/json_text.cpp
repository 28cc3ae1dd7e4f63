#include "json_text.h"

#include "number_text.h"
#include "unicode_text.h"

// RapidJSON 1.1's internal stack computes "null + size" before its first allocation, which the
// undefined-behaviour sanitizer of the fuzz build stops at; that one check is off for its code.
#ifdef __clang__
#pragma clang attribute push(__attribute__((no_sanitize("pointer-overflow"))), apply_to = function)
#endif
#include <rapidjson/error/error.h>
#include <rapidjson/reader.h>
#ifdef __clang__
#pragma clang attribute pop
#endif

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace orvanta::_json_text {

namespace {

// ---------------------------------------------------------------------------------------------
// UTF-8

bool is_utf8(std::string_view s)
{
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const char* why = nullptr;
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t n = _unicode::utf8_sequence(p + i, s.size() - i, why);
        if (n == 0)
            return false;
        i += n;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Writing

constexpr char HEX[] = "0123456789abcdef";

void write_string(std::string& out, const std::string& s)
{
    out += '"';
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const char* why = nullptr;
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = p[i];
        if (c >= 0x80) {
            const std::size_t n = _unicode::utf8_sequence(p + i, s.size() - i, why);
            if (n == 0)
                throw std::invalid_argument("project text is not UTF-8: " + std::string(why));
            out.append(s, i, n);
            i += n;
            continue;
        }
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        default:
            if (c < 0x20) {
                out += "\\u00";
                out += HEX[c >> 4];
                out += HEX[c & 15];
            } else {
                out += static_cast<char>(c);
            }
        }
        ++i;
    }
    out += '"';
}

void new_line(std::string& out, std::size_t depth)
{
    out += "\r\n";
    out.append(depth * 2, ' ');
}

void write_value(std::string& out, const Json& v, std::size_t depth)
{
    switch (v.type()) {
    case Json::value_t::null: out += "null"; return;
    case Json::value_t::boolean: out += v.get<bool>() ? "true" : "false"; return;
    case Json::value_t::number_integer: {
        char buf[24];
        out.append(buf, std::to_chars(buf, buf + sizeof buf, v.get<std::int64_t>()).ptr);
        return;
    }
    case Json::value_t::number_unsigned: {
        char buf[24];
        out.append(buf, std::to_chars(buf, buf + sizeof buf, v.get<std::uint64_t>()).ptr);
        return;
    }
    case Json::value_t::number_float: {
        char buf[_number_text::SHORTEST_BUFFER];
        out.append(buf, _number_text::format_shortest(v.get<double>(), buf));
        return;
    }
    case Json::value_t::string: write_string(out, v.get_ref<const std::string&>()); return;
    case Json::value_t::array: {
        if (v.empty()) {
            out += "[]";
            return;
        }
        out += '[';
        bool first = true;
        for (const Json& item : v) {
            if (!first)
                out += ',';
            first = false;
            new_line(out, depth + 1);
            write_value(out, item, depth + 1);
        }
        new_line(out, depth);
        out += ']';
        return;
    }
    case Json::value_t::object: {
        if (v.empty()) {
            out += "{}";
            return;
        }
        out += '{';
        bool first = true;
        for (const auto& [key, item] : v.items()) {
            if (!first)
                out += ',';
            first = false;
            new_line(out, depth + 1);
            write_string(out, key);
            out += ": ";
            write_value(out, item, depth + 1);
        }
        new_line(out, depth);
        out += '}';
        return;
    }
    case Json::value_t::binary:
    case Json::value_t::discarded: break;
    }
    throw std::invalid_argument("value has no JSON text form");
}

// ---------------------------------------------------------------------------------------------
// Reading

// The text as RapidJSON reads it; "\0" marks its end.
class TextStream {
public:
    using Ch = char;
    explicit TextStream(std::string_view text) : text_(text) {}
    Ch Peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }
    Ch Take() { return pos_ < text_.size() ? text_[pos_++] : '\0'; }
    std::size_t Tell() const { return pos_; }
    Ch* PutBegin() { return nullptr; }
    void Put(Ch) {}
    void Flush() {}
    std::size_t PutEnd(Ch*) { return 0; }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

// A number as written, or nullopt for the forms that only look like one ("Inf", "-NaN").
std::optional<Json> number_value(std::string_view t)
{
    if (t == "NaN")
        return Json(std::numeric_limits<double>::quiet_NaN());
    if (t == "Infinity")
        return Json(std::numeric_limits<double>::infinity());
    if (t == "-Infinity")
        return Json(-std::numeric_limits<double>::infinity());
    if (t.find_first_of("IN") != std::string_view::npos)
        return std::nullopt;

    const char* first = t.data();
    const char* last = t.data() + t.size();
    const bool negative = t[0] == '-';
    if (t.find_first_of(".eE") == std::string_view::npos) {
        if (negative) {
            std::int64_t i = 0;
            if (std::from_chars(first, last, i).ec == std::errc())
                return Json(i);
        } else {
            std::uint64_t u = 0;
            if (std::from_chars(first, last, u).ec == std::errc())
                return Json(u);
        }
    }
    double d = 0;
    if (std::from_chars(first, last, d).ec == std::errc())
        return Json(d);

    // Out of range: the decimal magnitude tells overflow (infinity) from underflow (zero).
    const std::size_t e_at = t.find_first_of("eE");
    const std::string_view mantissa = t.substr(negative ? 1 : 0, e_at == std::string_view::npos
                                                   ? std::string_view::npos
                                                   : e_at - (negative ? 1 : 0));
    long long magnitude = 0;
    const std::size_t point = mantissa.find('.');
    const std::string_view whole = mantissa.substr(0, point);
    if (whole.find_first_not_of('0') != std::string_view::npos) {
        magnitude = static_cast<long long>(whole.size() - whole.find_first_not_of('0'));
    } else if (point != std::string_view::npos) {
        const std::string_view fraction = mantissa.substr(point + 1);
        const std::size_t nonzero = fraction.find_first_not_of('0');
        magnitude = -static_cast<long long>(nonzero == std::string_view::npos ? 0 : nonzero);
    }
    if (e_at != std::string_view::npos) {
        long long exponent = 0;
        std::size_t i = e_at + 1;
        const bool exp_negative = i < t.size() && t[i] == '-';
        if (i < t.size() && (t[i] == '-' || t[i] == '+'))
            ++i;
        for (; i < t.size(); ++i)
            exponent = std::min(exponent * 10 + (t[i] - '0'), 1000000000LL);
        magnitude += exp_negative ? -exponent : exponent;
    }
    const bool zero = mantissa.find_first_not_of("0.") == std::string_view::npos;
    const double value = magnitude > 0 && !zero ? std::numeric_limits<double>::infinity() : 0.0;
    return Json(negative ? -value : value);
}

// Length of the number that RapidJSON reads at the start of `t` (0 when none): "-"?, an integer
// part, then a fraction and an exponent where their digits follow.
std::size_t number_extent(std::string_view t, std::size_t& int_digits, long long& exponent)
{
    const auto digit = [&](std::size_t i) { return i < t.size() && t[i] >= '0' && t[i] <= '9'; };
    std::size_t i = t.starts_with('-') ? 1 : 0;
    if (!digit(i))
        return 0;
    const std::size_t int_start = i;
    if (t[i++] != '0')
        while (digit(i))
            ++i;
    int_digits = i - int_start;
    exponent = 0;
    if (i < t.size() && t[i] == '.' && digit(i + 1))
        for (++i; digit(i); ++i) {}
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        std::size_t j = i + 1;
        const bool sign = j < t.size() && (t[j] == '+' || t[j] == '-');
        const bool exp_negative = sign && t[j] == '-';
        if (digit(j + (sign ? 1 : 0))) {
            for (j += sign ? 1 : 0; digit(j); ++j)
                exponent = std::min(exponent * 10 + (t[j] - '0'), 1000000000LL);
            if (exp_negative)
                exponent = -exponent;
            i = j;
        }
    }
    return i;
}

// RapidJSON refuses a number whose integer part or positive exponent goes past the range of a
// double, although it is standard JSON. A copy of `text` in which every such number outside a
// text is spelled "0e000…" (or "-0e000…") instead: the same length, the same grammar before and
// after it, so that every position stays; the value is taken from the original text.
std::string with_large_numbers_tamed(std::string_view text)
{
    constexpr std::size_t LARGE_DIGITS = 300;
    constexpr long long LARGE_EXPONENT = 300;
    std::string out(text);
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (c == '"') {
            for (++i; i < text.size() && text[i] != '"'; ++i)
                if (text[i] == '\\')
                    ++i;
            ++i;
            continue;
        }
        if (c != '-' && (c < '0' || c > '9')) {
            ++i;
            continue;
        }
        std::size_t int_digits = 0;
        long long exponent = 0;
        const std::size_t n = number_extent(text.substr(i), int_digits, exponent);
        if (n == 0) {
            ++i;
            continue;
        }
        if (int_digits > LARGE_DIGITS || exponent > LARGE_EXPONENT) {
            std::size_t at = i + (c == '-' ? 1 : 0);
            out[at++] = '0';
            out[at++] = 'e';
            for (; at < i + n; ++at)
                out[at] = '0';
        }
        i += n;
    }
    return out;
}

// Builds the ordered value from RapidJSON's events, with its own stack (no recursion).
class Builder {
public:
    // `original`: the text as the file holds it, where numbers are read from; the stream may
    // read a copy with large numbers respelled.
    Builder(const TextStream& stream, std::string_view original)
        : stream_(stream), original_(original) {}

    bool Null() { return put(Json(nullptr)); }
    bool Bool(bool b) { return put(Json(b)); }
    bool Int(int i) { return put(Json(i)); }
    bool Uint(unsigned u) { return put(Json(u)); }
    bool Int64(std::int64_t i) { return put(Json(i)); }
    bool Uint64(std::uint64_t u) { return put(Json(u)); }
    bool Double(double d) { return put(Json(d)); }
    bool RawNumber(const char*, rapidjson::SizeType length, bool)
    {
        const std::size_t start = stream_.Tell() - length;
        std::optional<Json> value = number_value(original_.substr(start, length));
        if (!value)
            return refuse("Expecting value", start);
        return put(std::move(*value));
    }
    bool String(const char* s, rapidjson::SizeType length, bool)
    {
        std::string text(s, length);
        if (!is_utf8(text))  // a lone low surrogate escape
            return refuse("Invalid \\uXXXX escape", stream_.Tell());
        return put(Json(std::move(text)));
    }
    bool Key(const char* s, rapidjson::SizeType length, bool)
    {
        std::string text(s, length);
        if (!is_utf8(text))
            return refuse("Invalid \\uXXXX escape", stream_.Tell());
        stack_.back().members.emplace_back(std::move(text), Json());
        return true;
    }
    bool StartObject() { return open(true); }
    bool StartArray() { return open(false); }
    bool EndObject(rapidjson::SizeType)
    {
        Frame frame = std::move(stack_.back());
        stack_.pop_back();
        return put(merge_members(frame.members));
    }
    bool EndArray(rapidjson::SizeType)
    {
        Json array = std::move(stack_.back().array);
        stack_.pop_back();
        return put(std::move(array));
    }

    Json take_root() { return std::move(root_); }
    const std::optional<std::pair<std::string, std::size_t>>& refusal() const { return refusal_; }

private:
    struct Frame {
        bool object = false;
        Json array;
        std::vector<std::pair<std::string, Json>> members;
    };

    bool open(bool object)
    {
        if (stack_.size() >= MAX_DEPTH)
            return refuse("Nesting too deep", stream_.Tell());  // told before the bracket is taken
        Frame frame;
        frame.object = object;
        if (!object)
            frame.array = Json::array();
        stack_.push_back(std::move(frame));
        return true;
    }

    bool put(Json value)
    {
        if (stack_.empty())
            root_ = std::move(value);
        else if (stack_.back().object)
            stack_.back().members.back().second = std::move(value);
        else
            stack_.back().array.push_back(std::move(value));
        return true;
    }

    bool refuse(const char* reason, std::size_t offset)
    {
        refusal_.emplace(reason, offset);
        return false;
    }

    // A repeated key keeps the place of its first occurrence and the value of its last.
    static Json merge_members(std::vector<std::pair<std::string, Json>>& members)
    {
        Json object = Json::object();
        // The plain vector under the ordered map: it is filled without a lookup per key.
        auto& map = static_cast<Json::object_t::Container&>(object.get_ref<Json::object_t&>());
        map.reserve(members.size());
        constexpr std::size_t SMALL = 16;
        std::unordered_map<std::string_view, std::size_t> index;
        for (auto& [key, value] : members) {
            std::size_t at = map.size();
            if (members.size() <= SMALL) {
                for (std::size_t i = 0; i < map.size(); ++i)
                    if (map[i].first == key)
                        at = i;
            } else if (auto found = index.find(key); found != index.end()) {
                at = found->second;
            }
            if (at < map.size()) {
                map[at].second = std::move(value);
            } else {
                map.emplace_back(std::move(key), std::move(value));
                if (members.size() > SMALL)  // views into the map, which the reserve keeps still
                    index.emplace(map.back().first, at);
            }
        }
        return object;
    }

    const TextStream& stream_;
    std::string_view original_;
    std::vector<Frame> stack_;
    Json root_;
    std::optional<std::pair<std::string, std::size_t>> refusal_;
};

const char* reason_of(rapidjson::ParseErrorCode code, std::string_view text, std::size_t offset)
{
    using namespace rapidjson;
    switch (code) {
    case kParseErrorDocumentEmpty:
    case kParseErrorValueInvalid: return "Expecting value";
    case kParseErrorDocumentRootNotSingular: return "Extra data";
    case kParseErrorObjectMissName: return "Expecting property name enclosed in double quotes";
    case kParseErrorObjectMissColon: return "Expecting ':' delimiter";
    case kParseErrorObjectMissCommaOrCurlyBracket:
    case kParseErrorArrayMissCommaOrSquareBracket: return "Expecting ',' delimiter";
    case kParseErrorStringUnicodeEscapeInvalidHex:
    case kParseErrorStringUnicodeSurrogateInvalid: return "Invalid \\uXXXX escape";
    case kParseErrorStringEscapeInvalid:
        // RapidJSON reports a raw control character in a text under this code too.
        return offset < text.size() && static_cast<unsigned char>(text[offset]) < 0x20
            ? "Invalid control character at"
            : "Invalid \\escape";
    case kParseErrorStringMissQuotationMark: return "Unterminated string";
    case kParseErrorStringInvalidEncoding: return "Invalid UTF-8 text";
    case kParseErrorNumberTooBig: return "Number out of range";
    case kParseErrorNumberMissFraction:
    case kParseErrorNumberMissExponent: return "Invalid number";
    default: return "Invalid JSON";
    }
}

// Where reading fails, by the rules of the widely used reader whose reasons these are: an error
// points at the first character of the token that cannot be read; a number is its longest valid
// prefix, and what follows it is judged as the next token; an unterminated string points at its
// opening quote; a bad escape at its backslash, a bad \u escape (a lone surrogate too, which has
// no UTF-8 form) at its "u"; nesting deeper than MAX_DEPTH at the bracket that goes too deep.
// RapidJSON decides whether the text reads; this scan, run only when it does not, decides where
// the error is told, since RapidJSON stops elsewhere.
class ErrorScan {
    static constexpr std::string_view WORDS[] = {"null", "true",     "false",
                                                 "NaN",  "Infinity", "-Infinity"};

public:
    explicit ErrorScan(std::string_view text) : t_(text) {}

    // The first error as (reason, byte offset); nullopt when the scan finds none.
    std::optional<std::pair<const char*, std::size_t>> run()
    {
        std::size_t i = skip_blank(0);
        if (!value(i))
            return error_;
        i = skip_blank(i);
        if (i != t_.size())
            return std::pair<const char*, std::size_t>("Extra data", i);
        return std::nullopt;
    }

private:
    bool fail(const char* reason, std::size_t at)
    {
        error_.emplace(reason, at);
        return false;
    }

    bool at(std::size_t i, char c) const { return i < t_.size() && t_[i] == c; }
    bool digit(std::size_t i) const { return i < t_.size() && t_[i] >= '0' && t_[i] <= '9'; }

    std::size_t skip_blank(std::size_t i) const
    {
        while (i < t_.size() && (t_[i] == ' ' || t_[i] == '\t' || t_[i] == '\n' || t_[i] == '\r'))
            ++i;
        return i;
    }

    bool value(std::size_t& i)
    {
        if (i >= t_.size())
            return fail("Expecting value", i);
        switch (t_[i]) {
        case '"': return string(i);
        case '{':
        case '[': {
            if (depth_ >= MAX_DEPTH)
                return fail("Nesting too deep", i);
            ++depth_;
            const bool ok = t_[i] == '{' ? object(i) : array(i);
            --depth_;
            return ok;
        }
        default: break;
        }
        for (std::string_view word : WORDS)
            if (t_.substr(i, word.size()) == word) {
                i += word.size();
                return true;
            }
        return number(i);
    }

    // "-"? (0 | [1-9][0-9]*) ("." [0-9]+)? ([eE] [-+]? [0-9]+)?, the longest prefix that fits.
    bool number(std::size_t& i)
    {
        std::size_t j = i;
        if (at(j, '-'))
            ++j;
        if (at(j, '0'))
            ++j;
        else if (digit(j))
            while (digit(j))
                ++j;
        else
            return fail("Expecting value", i);
        if (at(j, '.') && digit(j + 1))
            for (j += 2; digit(j); ++j) {}
        if (at(j, 'e') || at(j, 'E')) {
            std::size_t k = j + 1;
            if (at(k, '-') || at(k, '+'))
                ++k;
            if (digit(k)) {
                while (digit(k))
                    ++k;
                j = k;
            }
        }
        i = j;
        return true;
    }

    // Four hexadecimal digits at i, or -1.
    long hex4(std::size_t i) const
    {
        if (i + 4 > t_.size())
            return -1;
        long v = 0;
        for (std::size_t k = i; k < i + 4; ++k) {
            const char c = t_[k];
            const int d = c >= '0' && c <= '9' ? c - '0'
                : c >= 'a' && c <= 'f'         ? c - 'a' + 10
                : c >= 'A' && c <= 'F'         ? c - 'A' + 10
                                               : -1;
            if (d < 0)
                return -1;
            v = v * 16 + d;
        }
        return v;
    }

    bool string(std::size_t& i)
    {
        const std::size_t begin = i;
        std::size_t j = i + 1;
        for (;;) {
            while (j < t_.size() && t_[j] != '"' && t_[j] != '\\') {
                if (static_cast<unsigned char>(t_[j]) < 0x20)
                    return fail("Invalid control character at", j);
                ++j;
            }
            if (j >= t_.size() || (j + 1 >= t_.size() && t_[j] == '\\'))
                return fail("Unterminated string starting at", begin);
            if (t_[j] == '"') {
                i = j + 1;
                return true;
            }
            const char e = t_[j + 1];
            if (e != 'u') {
                if (std::string_view("\"\\/bfnrt").find(e) == std::string_view::npos)
                    return fail("Invalid \\escape", j);
                j += 2;
                continue;
            }
            const std::size_t u = j + 1;
            const long c = hex4(u + 1);
            if (c < 0)
                return fail("Invalid \\uXXXX escape", u);
            j = u + 5;
            // A whole escape that the text ends after leaves the string open: that, not the
            // escape, is what cannot be read. So also a high surrogate whose partner never came.
            if (j >= t_.size())
                return fail("Unterminated string starting at", begin);
            if (c >= 0xDC00 && c <= 0xDFFF)
                return fail("Invalid \\uXXXX escape", u);  // a low surrogate alone
            if (c >= 0xD800 && c <= 0xDBFF) {
                if (j + 1 >= t_.size() && at(j, '\\'))
                    return fail("Unterminated string starting at", begin);
                if (!at(j, '\\') || !at(j + 1, 'u'))
                    return fail("Invalid \\uXXXX escape", u);  // a high surrogate alone
                const long low = hex4(j + 2);
                if (low < 0)
                    return fail("Invalid \\uXXXX escape", j + 1);
                if (low < 0xDC00 || low > 0xDFFF)
                    return fail("Invalid \\uXXXX escape", u);
                j += 6;
            }
        }
    }

    bool object(std::size_t& i)
    {
        std::size_t j = skip_blank(i + 1);
        if (!at(j, '}')) {
            for (;;) {
                if (!at(j, '"'))
                    return fail("Expecting property name enclosed in double quotes", j);
                if (!string(j))
                    return false;
                j = skip_blank(j);
                if (!at(j, ':'))
                    return fail("Expecting ':' delimiter", j);
                j = skip_blank(j + 1);
                if (!value(j))
                    return false;
                j = skip_blank(j);
                if (at(j, '}'))
                    break;
                if (!at(j, ','))
                    return fail("Expecting ',' delimiter", j);
                j = skip_blank(j + 1);
            }
        }
        i = j + 1;
        return true;
    }

    bool array(std::size_t& i)
    {
        std::size_t j = skip_blank(i + 1);
        if (!at(j, ']')) {
            for (;;) {
                if (!value(j))
                    return false;
                j = skip_blank(j);
                if (at(j, ']'))
                    break;
                if (!at(j, ','))
                    return fail("Expecting ',' delimiter", j);
                j = skip_blank(j + 1);
            }
        }
        i = j + 1;
        return true;
    }

    std::string_view t_;
    std::size_t depth_ = 0;
    std::optional<std::pair<const char*, std::size_t>> error_;
};

// Character position of a byte offset, as the text reads after CR LF and lone CR become LF.
JsonTextError locate(std::string reason, std::string_view text, std::size_t byte_offset)
{
    JsonTextError e;
    e.reason = std::move(reason);
    std::size_t chars = 0;
    std::size_t last_break = std::string_view::npos;  // character index of the last line break
    for (std::size_t i = 0; i < byte_offset && i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if ((c & 0xC0) == 0x80)
            continue;  // inside one character
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        if (c == '\n' || c == '\r') {
            ++e.line;
            last_break = chars;
        }
        ++chars;
    }
    e.offset = chars;
    e.column = last_break == std::string_view::npos ? chars + 1 : chars - last_break;
    return e;
}

// One run of RapidJSON over `read`, numbers taken from `original` (the same length).
struct Reading {
    rapidjson::ParseResult result;
    Json root;
    std::optional<std::pair<std::string, std::size_t>> refusal;
};

Reading read_once(std::string_view read, std::string_view original)
{
    constexpr unsigned FLAGS = rapidjson::kParseIterativeFlag | rapidjson::kParseNanAndInfFlag
        | rapidjson::kParseNumbersAsStringsFlag;
    TextStream stream(read);
    Builder builder(stream, original);
    rapidjson::Reader reader;
    Reading reading;
    reading.result = reader.Parse<FLAGS>(stream, builder);
    reading.root = builder.take_root();
    reading.refusal = builder.refusal();
    return reading;
}

// Parses text that holds no NUL byte; `nul_at` is where the whole text had one (its end here).
ParsedJson parse_without_nul(std::string_view text, std::optional<std::size_t> nul_at)
{
    Reading reading = read_once(text, text);
    if (reading.result.Code() == rapidjson::kParseErrorNumberTooBig)
        reading = read_once(with_large_numbers_tamed(text), text);
    const rapidjson::ParseResult& result = reading.result;
    ParsedJson parsed;
    if (result) {
        if (nul_at)  // a NUL after the value
            parsed.error = locate("Extra data", text, *nul_at);
        else
            parsed.value = std::move(reading.root);
        return parsed;
    }
    if (result.Code() == rapidjson::kParseErrorTermination && reading.refusal) {
        parsed.error = locate(reading.refusal->first, text, reading.refusal->second);
        return parsed;
    }
    const char* reason = reason_of(result.Code(), text, result.Offset());
    if (nul_at && result.Offset() >= *nul_at
        && result.Code() == rapidjson::kParseErrorStringMissQuotationMark)
        reason = "Invalid control character at";  // the NUL sits inside a text
    parsed.error = locate(reason, text, result.Offset());
    return parsed;
}

}  // namespace

std::string write_json_text(const Json& value)
{
    std::string out;
    write_value(out, value, 0);
    return out;
}

std::string JsonTextError::detail() const
{
    return reason + ": line " + std::to_string(line) + " column " + std::to_string(column)
        + " (char " + std::to_string(offset) + ")";
}

ParsedJson parse_json_text(std::string_view text)
{
    if (text.substr(0, 3) == "\xEF\xBB\xBF") {
        ParsedJson parsed;
        parsed.error = locate("Unexpected UTF-8 BOM (decode using utf-8-sig)", text, 0);
        return parsed;
    }
    // RapidJSON takes a NUL byte for the end of the text; the text up to it is read alone, and
    // the NUL itself, being invalid anywhere, is the error when nothing before it is.
    const std::size_t nul = text.find('\0');
    ParsedJson parsed = nul == std::string_view::npos
        ? parse_without_nul(text, std::nullopt)
        : parse_without_nul(text.substr(0, nul), nul);
    // Where it failed, as the reasons' own rules tell it (RapidJSON's reason and position stand
    // only should the scan find nothing, which no known text does).
    if (parsed.error)
        if (const auto error = ErrorScan(text).run())
            parsed.error = locate(error->first, text, error->second);
    return parsed;
}

std::optional<std::string> utf8_error(std::string_view bytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const char* why = nullptr;
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t n = _unicode::utf8_sequence(p + i, bytes.size() - i, why);
        if (n == 0) {
            char text[128];
            std::snprintf(text, sizeof text,
                          "'utf-8' codec can't decode byte 0x%02x in position %zu: %s", p[i], i,
                          why);
            return std::string(text);
        }
        i += n;
    }
    return std::nullopt;
}

}  // namespace orvanta::_json_text
