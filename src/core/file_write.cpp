#include "file_write.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <string>

namespace orvanta::_files {

std::string os_error_text(int error_number)
{
    return "[Errno " + std::to_string(error_number) + "] " + std::strerror(error_number);
}

std::string os_error_text(int error_number, std::string_view path)
{
    std::string text = os_error_text(error_number) + ": '";
    for (char c : path) {
        if (c == '\\')
            text += '\\';
        text += c;
    }
    text += '\'';
    return text;
}

std::optional<std::string> failure_after_opening(int error)
{
    if (error != 0)
        return os_error_text(error);
    return std::nullopt;
}

bool too_large_to_read(std::uint64_t size)
{
    return size > READ_LIMIT;
}

int read_within(const ReadStep& step, std::uint64_t limit, std::string& out)
{
    std::array<char, 1 << 16> buffer;
    for (;;) {
        // One byte past the limit is enough to tell that the file is over it.
        const std::uint64_t wanted = limit - std::min<std::uint64_t>(out.size(), limit) + 1;
        const auto size = static_cast<std::size_t>(std::min<std::uint64_t>(buffer.size(), wanted));
        std::size_t got = 0;
        if (const int error = step(buffer.data(), size, got))
            return error;
        if (got == 0)
            return 0;
        out.append(buffer.data(), got);
        if (out.size() > limit) {
            out.clear();
            out.shrink_to_fit();
            return EFBIG;
        }
    }
}

namespace {

wchar_t ascii_upper(wchar_t c) { return c >= L'a' && c <= L'z' ? c - L'a' + L'A' : c; }

// A name the system takes for a device in any folder, with any extension or stream after it.
bool is_device_name(std::wstring_view name)
{
    std::wstring_view stem = name.substr(0, name.find_first_of(L".:"));
    while (!stem.empty() && stem.back() == L' ')
        stem.remove_suffix(1);
    std::wstring upper;
    for (wchar_t c : stem)
        upper += ascii_upper(c);
    static constexpr std::array<std::wstring_view, 6> NAMES = {L"CON", L"PRN", L"AUX", L"NUL",
                                                               L"CONIN$", L"CONOUT$"};
    for (std::wstring_view device : NAMES)
        if (upper == device)
            return true;
    // The system counts the superscript digits one to three (U+00B9, U+00B2, U+00B3) among the
    // port numbers as well; no other superscript.
    return upper.size() == 4 && (upper.starts_with(L"COM") || upper.starts_with(L"LPT"))
        && ((upper[3] >= L'1' && upper[3] <= L'9') || upper[3] == L'\u00B9'
            || upper[3] == L'\u00B2' || upper[3] == L'\u00B3');
}

}  // namespace

std::wstring extended_path(std::wstring_view full_path)
{
    const std::wstring unchanged(full_path);
    std::wstring prefix;
    std::wstring_view body;  // what follows the prefix
    std::wstring_view rest;  // the part after the root, whose names are checked
    if (full_path.size() >= 3 && ascii_upper(full_path[0]) >= L'A' && ascii_upper(full_path[0]) <= L'Z'
        && full_path[1] == L':' && full_path[2] == L'\\') {
        prefix = L"\\\\?\\";
        body = full_path;
        rest = full_path.substr(3);
    } else if (full_path.size() >= 3 && full_path.starts_with(L"\\\\") && full_path[2] != L'\\'
               && !((full_path[2] == L'?' || full_path[2] == L'.')
                    && (full_path.size() == 3 || full_path[3] == L'\\' || full_path[3] == L'/'))) {
        prefix = L"\\\\?\\UNC\\";
        body = full_path.substr(2);
        rest = body;
        const std::size_t server_end = rest.find(L'\\');
        if (server_end == std::wstring_view::npos || server_end + 1 >= rest.size())
            return unchanged;  // no share named
    } else {
        return unchanged;
    }
    if (rest.find(L'/') != std::wstring_view::npos)
        return unchanged;
    std::wstring_view last;
    for (std::size_t start = 0; start <= rest.size();) {
        std::size_t end = rest.find(L'\\', start);
        if (end == std::wstring_view::npos)
            end = rest.size();
        const std::wstring_view name = rest.substr(start, end - start);
        // An empty name is allowed only at the very end, after a closing separator.
        if (name.empty() ? end != rest.size() : name.back() == L'.' || name.back() == L' ')
            return unchanged;
        if (!name.empty())
            last = name;
        start = end + 1;
    }
    if (is_device_name(last))
        return unchanged;
    return prefix + std::wstring(body);
}

}  // namespace orvanta::_files
