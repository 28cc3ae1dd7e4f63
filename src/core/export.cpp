/*
 * Checks an export request, drops series without X values, and builds CSV text: a byte order mark,
 * a header with an X and a Y column per series, then one CRLF-ended line per index up to the
 * longest column. NumberWriter gives each value with the requested decimals and decimal sign,
 * append_field quotes the fields that need it, and the whole text is written in one call.
 */
#include "export.h"

#include "file_write.h"
#include "number_text.h"

#include <algorithm>
#include <stdexcept>

namespace orvanta {

namespace {

constexpr char BYTE_ORDER_MARK[] = "\xEF\xBB\xBF";

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx): "é" is two bytes but counts
// once, and an empty string counts 0.
std::size_t code_points(std::string_view s)
{
    return static_cast<std::size_t>(std::count_if(
        s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

bool needs_quotes(std::string_view field, std::string_view delimiter)
{
    const auto special = [](char c) { return c == '"' || c == '\r' || c == '\n'; };
    // A one-byte delimiter is matched byte by byte; a longer one, a multi-byte character, is
    // searched for as a whole.
    if (delimiter.size() == 1) {
        const char d = delimiter[0];
        return std::any_of(field.begin(), field.end(),
                           [&](char c) { return c == d || special(c); });
    }
    return field.find(delimiter) != std::string_view::npos
        || std::any_of(field.begin(), field.end(), special);
}

// One field: quoted when it holds the delimiter, a double quote, a CR or an LF, with its double
// quotes doubled; otherwise as it is.
void append_field(std::string& out, std::string_view field, std::string_view delimiter)
{
    if (!needs_quotes(field, delimiter)) {
        out += field;
        return;
    }
    out += '"';
    for (char c : field) {
        // Each double quote is doubled: a"b becomes "a""b".
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

// The returned view points into this object's own storage, so each text must be used before the
// next call, as append_field does at once.
class NumberWriter {
public:
    NumberWriter(int decimals, std::string_view separator)
        : decimals_(decimals), separator_(separator) {}

    // The value as its field text, valid until the next call.
    std::string_view text(double v)
    {
        const std::size_t n = _number_text::format_rounded_fixed(v, decimals_, buffer_);
        if (separator_ == ".")
            return {buffer_, n};
        if (separator_.size() == 1) {
            std::replace(buffer_, buffer_ + n, '.', separator_[0]);
            return {buffer_, n};
        }
        spelled_.clear();
        for (std::size_t i = 0; i < n; ++i) {
            if (buffer_[i] == '.')
                spelled_ += separator_;
            else
                spelled_ += buffer_[i];
        }
        return spelled_;
    }

private:
    int decimals_;
    std::string_view separator_;
    char buffer_[_number_text::FIXED_BUFFER];
    std::string spelled_;
};

}  // namespace

Result<ExportResult> export_csv(const ExportRequest& data)
{
    // The range check comes before the delimiter check, so an out-of-range count fails even when
    // the delimiter is also bad.
    if (data.decimals < 0 || data.decimals > MAX_DECIMALS)
        return failure("decimals_range",
                       "Broj decimala mora biti između 0 i " + std::to_string(MAX_DECIMALS) + ".",
                       {{"max", MAX_DECIMALS}});
    if (code_points(data.delimiter) != 1)
        throw std::invalid_argument("export_csv: the delimiter must be exactly one character");
    if (data.delimiter == data.decimal_separator)
        return failure("same_separator", "Separator kolona i decimalni znak ne smiju biti isti.");

    // A series with no X values is left out even when it has Y values.
    std::vector<const ExportSeries*> exported;
    for (const ExportSeries& s : data.series)
        if (!s.x.empty())
            exported.push_back(&s);
    if (exported.empty())
        return failure("no_points", "Nema tačaka za izvoz.");

    // A kept series with 3 X and 5 Y values makes 5 rows.
    std::size_t rows = 0;
    for (const ExportSeries* s : exported)
        rows = std::max({rows, s->x.size(), s->y.size()});

    const std::string_view delimiter = data.delimiter;
    std::string text = BYTE_ORDER_MARK;
    text.reserve(rows * exported.size() * 2 * (static_cast<std::size_t>(data.decimals) + 8));
    for (std::size_t i = 0; i < exported.size(); ++i) {
        if (i)
            text += delimiter;
        append_field(text, exported[i]->name + " X", delimiter);
        text += delimiter;
        append_field(text, exported[i]->name + " Y", delimiter);
    }
    text += "\r\n";

    NumberWriter numbers(data.decimals, data.decimal_separator);
    for (std::size_t row = 0; row < rows; ++row) {
        for (std::size_t i = 0; i < exported.size(); ++i) {
            if (i)
                text += delimiter;
            // A column that has ended gives an empty field, but the delimiter is still written so
            // that later columns stay aligned.
            if (row < exported[i]->x.size())
                append_field(text, numbers.text(exported[i]->x[row]), delimiter);
            text += delimiter;
            if (row < exported[i]->y.size())
                append_field(text, numbers.text(exported[i]->y[row]), delimiter);
        }
        text += "\r\n";
    }

    // The request's path is also the one named in the error text.
    if (auto error = _files::write_whole_file(data.path, text, data.path))
        return failure("write_failed", "Greška pri snimanju: " + *error, {{"detail", *error}});
    return ExportResult{true, data.path, rows};
}

}  // namespace orvanta
