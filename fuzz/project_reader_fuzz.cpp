// Feeds arbitrary bytes to the project reader. Beyond "no crash, no exception", a value the
// JSON reader accepts must be written and read back to the very same text.

#include "json_text.h"
#include "project.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto result = orvanta::parse_project_text(bytes, "/work/projects/a.vemk");
    if (!result.ok() && result.failure().code != "read_failed"
        && result.failure().code != "unknown_format")
        std::abort();

    if (orvanta::_json_text::utf8_error(bytes))
        return 0;
    const auto parsed = orvanta::_json_text::parse_json_text(bytes);
    if (parsed.error)
        return 0;
    const std::string text = orvanta::_json_text::write_json_text(parsed.value);
    const auto again = orvanta::_json_text::parse_json_text(text);
    if (again.error || orvanta::_json_text::write_json_text(again.value) != text)
        std::abort();
    return 0;
}
