#pragma once
// Whole-file writing and reading with the system's error texts.

#include <optional>
#include <string>
#include <string_view>

namespace orvanta::_files {

// "[Errno N] <C library text>: '<path with every backslash doubled>'".
std::string os_error_text(int error_number, std::string_view path);

// Writes `content` as the whole new content of the file at `path`. The text goes to a temporary
// file in the target's folder first and replaces the target only when complete, so a failure
// part-way leaves any previous file as it was. Otherwise it behaves as a direct write: a target
// that may not be written is refused, a symbolic link keeps pointing where it did, the target's
// permission bits are kept, and where the folder takes no new file the target is written in
// place. Returns nullopt, or the error text naming `shown_path`.
std::optional<std::string> write_whole_file(const std::string& path, std::string_view content,
                                            std::string_view shown_path);

// Reads the whole file at `path` into `out`. Returns nullopt, or the error text naming `path`.
std::optional<std::string> read_whole_file(const std::string& path, std::string& out);

}  // namespace orvanta::_files
