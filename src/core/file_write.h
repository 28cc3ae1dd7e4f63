#pragma once
// The core's file access: whole-file writing and reading, and the current folder, with the
// system's error texts. Paths are UTF-8 text on every platform.
//
// This is the one place of the program, besides the platform layer (src/platform), that calls an
// interface of the operating system, with one implementation per platform: file_write_posix.cpp
// and file_write_windows.cpp (wide-character calls; paths converted from UTF-8). What they share,
// and what they differ in, is said here.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace orvanta::_files {

// "[Errno N] <C library text>: '<path with every backslash doubled>'": the detail of an error that
// concerns the file at `path`.
std::string os_error_text(int error_number, std::string_view path);
// "[Errno N] <C library text>": the detail of an error that concerns no one file.
std::string os_error_text(int error_number);
// nullopt for 0, else the bare detail of `error`: a step after the target was opened or created,
// which names no path.
std::optional<std::string> failure_after_opening(int error);

// Writes `content` as the whole new content of the file at `path`. The text goes to a temporary
// file in the target's folder first, is flushed, and replaces the target only when complete, so a
// failure part-way leaves any previous file as it was and no temporary file behind. Otherwise it
// behaves as a direct write: a target that may not be written is refused, a symbolic link keeps
// pointing where it did, the target's permission bits (POSIX) or attributes (Windows) are kept.
//
// Where the folder takes no new file, or the target may be written but not replaced (POSIX: a
// sticky folder's file of another owner, a file mounted over; Windows: a file held open with write
// sharing), the target is written in place, and a failure there too leaves it byte for byte as it
// was: nothing old changes before the file has room for the whole new content (POSIX: a length
// over the file-size limit is refused, room is reserved, which also fills a sparse file's holes;
// both: the part beyond the old end is written first), and the old bytes that the new ones replace
// are read first and written back, with the old length, when the overwrite or the cut to the new
// length fails. Once that cut is done the file holds the whole new content, and a failing flush is
// reported, not undone. What it cannot keep: a file that may be written but not read is written
// without that copy, so a failure part-way leaves new bytes before old ones; on a copy-on-write
// file system with no room left, writing the old bytes back needs room too.
//
// A target that is not a plain file (a device, a named pipe) is written, never replaced, and never
// waited for: a named pipe without a reader gives 6 (No such device or address) at once.
//
// Returns nullopt, or the error text: it names `shown_path` where a direct write would have failed
// on creating or opening the target (the access check, the direct open, the in-place open, the
// temporary file when no target exists yet); any later step (the temporary file beside an existing
// target, writing, flushing, closing, the permission bits or attributes, the rename, the in-place
// write after opening) gives the bare "[Errno N] text".
//
// On Windows the error numbers are the C runtime's for the system's error codes: a folder of the
// target's name or a file that another program holds open without sharing writing gives 13
// (Permission denied), a path through a plain file 2 (No such file or directory), an invalid name
// 22 (Invalid argument). A holder that maps the file refuses the cut to a shorter length: shorter
// content is then refused with the bare 22, the file as it was. Devices (NUL, CON, in any folder)
// are written, never replaced.
std::optional<std::string> write_whole_file(const std::string& path, std::string_view content,
                                            std::string_view shown_path);

// Reads the whole file at `path` into `out`. Returns nullopt, or the error text naming `path`.
// Only a plain file is read (anything else gives 22, Invalid argument; a folder on POSIX 21, Is a
// directory), never waiting for a writer, and none that is too large to read (27, File too large),
// whether it is so when opened or grows past READ_LIMIT while it is read.
std::optional<std::string> read_whole_file(const std::string& path, std::string& out);

// The most read_whole_file takes. A project of a million points is about 40 MB.
inline constexpr std::uint64_t READ_LIMIT = std::uint64_t{1} << 30;

// Whether a file of `size` bytes is refused by read_whole_file before it is read.
bool too_large_to_read(std::uint64_t size);

// One read of at most `size` bytes into `buffer`: 0 with the count in `got` (0 at the end), or an
// errno value.
using ReadStep = std::function<int(char* buffer, std::size_t size, std::size_t& got)>;

// Appends what `step` gives, up to its end, to `out`, but never more than `limit` + 1 bytes: a file
// that grows while it is read is refused once it passes the limit. Returns 0, EFBIG (`out` then
// emptied), or the first error of `step`.
int read_within(const ReadStep& step, std::uint64_t limit, std::string& out);

// The process's current folder, or nullopt with errno set.
std::optional<std::string> current_dir();

// The form of a full Windows path (as GetFullPathNameW gives it) that passes the system's limit of
// 260 characters: "\\?\" before a drive path, "\\?\UNC\" in place of a share's leading "\\". Such
// a path is taken literally, so it must already read as the system reads it: one that does not (a
// "/", a "." or ".." part, a name ending in a dot or a space), a device name ("nul",
// "C:\dir\con.txt"), one that already begins with "\\?\" or "\\.\", and a relative one are given
// back unchanged. A pure function, for any host.
std::wstring extended_path(std::wstring_view full_path);

#ifdef _WIN32
// The path as the file access hands it to the system: an absolute one in its full form, through
// GetFullPathNameW and extended_path; any other unchanged.
std::wstring system_path(const std::wstring& path);
#endif

}  // namespace orvanta::_files
