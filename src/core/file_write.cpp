#include "file_write.h"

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

bool too_large_to_read(std::uint64_t size)
{
    return size > (std::uint64_t{1} << 30);
}

}  // namespace orvanta::_files
