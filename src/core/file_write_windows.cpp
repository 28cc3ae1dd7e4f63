// The core's file access on Windows (see file_write.h): the same behaviour as the POSIX one,
// through the wide-character interface, with paths converted from UTF-8.
#ifdef _WIN32

#include "file_write.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <random>

namespace orvanta::_files {

namespace {

// The C runtime's number for a system error code, as the C runtime maps it itself (the table of
// its _dosmaperr): codes it does not list become EINVAL, except the two ranges it maps whole.
int errno_of(DWORD code)
{
    struct Entry {
        DWORD code;
        int error;
    };
    static constexpr Entry TABLE[] = {
        {ERROR_INVALID_FUNCTION, EINVAL},      {ERROR_FILE_NOT_FOUND, ENOENT},
        {ERROR_PATH_NOT_FOUND, ENOENT},        {ERROR_TOO_MANY_OPEN_FILES, EMFILE},
        {ERROR_ACCESS_DENIED, EACCES},         {ERROR_INVALID_HANDLE, EBADF},
        {ERROR_ARENA_TRASHED, ENOMEM},         {ERROR_NOT_ENOUGH_MEMORY, ENOMEM},
        {ERROR_INVALID_BLOCK, ENOMEM},         {ERROR_BAD_ENVIRONMENT, E2BIG},
        {ERROR_BAD_FORMAT, ENOEXEC},           {ERROR_INVALID_ACCESS, EINVAL},
        {ERROR_INVALID_DATA, EINVAL},          {ERROR_INVALID_DRIVE, ENOENT},
        {ERROR_CURRENT_DIRECTORY, EACCES},     {ERROR_NOT_SAME_DEVICE, EXDEV},
        {ERROR_NO_MORE_FILES, ENOENT},         {ERROR_LOCK_VIOLATION, EACCES},
        {ERROR_BAD_NETPATH, ENOENT},           {ERROR_NETWORK_ACCESS_DENIED, EACCES},
        {ERROR_BAD_NET_NAME, ENOENT},          {ERROR_FILE_EXISTS, EEXIST},
        {ERROR_CANNOT_MAKE, EACCES},           {ERROR_FAIL_I24, EACCES},
        {ERROR_INVALID_PARAMETER, EINVAL},     {ERROR_NO_PROC_SLOTS, EAGAIN},
        {ERROR_DRIVE_LOCKED, EACCES},          {ERROR_BROKEN_PIPE, EPIPE},
        {ERROR_DISK_FULL, ENOSPC},             {ERROR_INVALID_TARGET_HANDLE, EBADF},
        {ERROR_WAIT_NO_CHILDREN, ECHILD},      {ERROR_CHILD_NOT_COMPLETE, ECHILD},
        {ERROR_DIRECT_ACCESS_HANDLE, EBADF},   {ERROR_NEGATIVE_SEEK, EINVAL},
        {ERROR_SEEK_ON_DEVICE, EACCES},        {ERROR_DIR_NOT_EMPTY, ENOTEMPTY},
        {ERROR_NOT_LOCKED, EACCES},            {ERROR_BAD_PATHNAME, ENOENT},
        {ERROR_MAX_THRDS_REACHED, EAGAIN},     {ERROR_LOCK_FAILED, EACCES},
        {ERROR_ALREADY_EXISTS, EEXIST},        {ERROR_FILENAME_EXCED_RANGE, ENOENT},
        {ERROR_NESTING_NOT_ALLOWED, EAGAIN},   {ERROR_NOT_ENOUGH_QUOTA, ENOMEM},
    };
    for (const Entry& e : TABLE)
        if (e.code == code)
            return e.error;
    if (code >= ERROR_WRITE_PROTECT && code <= ERROR_SHARING_BUFFER_EXCEEDED)
        return EACCES;
    if (code >= ERROR_INVALID_STARTING_CODESEG && code <= ERROR_INFLOOP_IN_RELOC_CHAIN)
        return ENOEXEC;
    return EINVAL;
}

int last_errno() { return errno_of(::GetLastError()); }

// UTF-8 to UTF-16; false for text that is not UTF-8 (reported as the system would, EINVAL).
bool widen(std::string_view text, std::wstring& out)
{
    out.clear();
    if (text.empty())
        return true;
    if (text.size() > 0x7fffffff)
        return false;
    const int size = static_cast<int>(text.size());
    const int n =
        ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), size, nullptr, 0);
    if (n <= 0)
        return false;
    out.resize(static_cast<std::size_t>(n));
    return ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), size, out.data(), n)
        == n;
}

std::string narrow(const std::wstring& text)
{
    if (text.empty())
        return {};
    const int size = static_cast<int>(text.size());
    const int n = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(n > 0 ? n : 0), '\0');
    if (n > 0)
        ::WideCharToMultiByte(CP_UTF8, 0, text.data(), size, out.data(), n, nullptr, nullptr);
    return out;
}

bool is_separator(wchar_t c) { return c == L'\\' || c == L'/'; }

// Writes all bytes; false with the system's error left for GetLastError.
bool write_all(HANDLE file, std::string_view content)
{
    const char* p = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        const DWORD chunk = static_cast<DWORD>(left < (1u << 30) ? left : (1u << 30));
        DWORD written = 0;
        if (!::WriteFile(file, p, chunk, &written, nullptr))
            return false;
        p += written;
        left -= written;
    }
    return true;
}

// Closes the handle, keeping the first error: returns 0 or an errno value.
int close_keeping(HANDLE file, int error)
{
    if (!::CloseHandle(file) && error == 0)
        error = last_errno();
    return error;
}

bool seek(HANDLE file, std::size_t offset)
{
    LARGE_INTEGER to;
    to.QuadPart = static_cast<LONGLONG>(offset);
    return ::SetFilePointerEx(file, to, nullptr, FILE_BEGIN);
}

// Reads `size` bytes from the current position into `out`, fewer only where the file ends first;
// false with the system's error left for GetLastError.
bool read_up_to(HANDLE file, std::size_t size, std::string& out)
{
    out.resize(size);
    std::size_t got = 0;
    while (got < size) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(size - got, 1u << 30));
        DWORD n = 0;
        if (!::ReadFile(file, out.data() + got, chunk, &n, nullptr))
            return false;
        if (n == 0)
            break;
        got += n;
    }
    out.resize(got);
    return true;
}

// Opens the target to be written in place, sharing reading and writing as the C runtime does.
// Read access lets write_in_place keep the old bytes for an undo. Where it is refused (a file
// that may be written but not read, a holder that shares writing but not reading, a device that
// takes no reader) the target is opened for writing alone, so that it is written, or refused with
// the error, as a direct write would be.
HANDLE open_in_place(const std::wstring& path, DWORD disposition, bool& readable)
{
    constexpr DWORD SHARE = FILE_SHARE_READ | FILE_SHARE_WRITE;
    HANDLE file = ::CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, SHARE, nullptr,
                                disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    readable = file != INVALID_HANDLE_VALUE;
    if (!readable)
        file = ::CreateFileW(path.c_str(), GENERIC_WRITE, SHARE, nullptr, disposition,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
    return file;
}

// Writes `content` as the whole content of the open file; returns 0 or an errno value. A disk
// file that `readable` lets be read keeps its old content byte for byte when this fails:
// - the part of the new content beyond the old end goes first, at the old end, where it takes
//   real room (setting the end of the file alone reserves none on some file systems), so that a
//   full disk fails it before any old byte changes; the file is then cut back to its old length;
// - the old bytes that the overwrite replaces are read beforehand, and written back if the
//   overwrite or the cut to the new length fails (another program's mapping refuses the cut),
//   and the file is cut to its old length again.
// Once the cut is done the file holds the whole new content: a failing flush is reported, not
// undone. A file that may not be read is written without that copy, so such a failure leaves it
// with new bytes before old ones. Any other file (a device such as NUL or CON) is simply written:
// it has no end to set.
int write_in_place(HANDLE file, std::string_view content, bool readable)
{
    if (::GetFileType(file) != FILE_TYPE_DISK)
        return write_all(file, content) ? 0 : last_errno();
    LARGE_INTEGER size;
    if (!::GetFileSizeEx(file, &size))
        return last_errno();
    std::size_t old_size = static_cast<std::size_t>(size.QuadPart);
    std::size_t replaced = std::min(old_size, content.size());
    std::string copy;
    if (readable) {
        if (!seek(file, 0) || !read_up_to(file, replaced, copy))
            return last_errno();
        if (copy.size() < replaced)  // another writer cut it meanwhile: it ends where reading did
            old_size = replaced = copy.size();
    }
    if (content.size() > old_size
        && (!seek(file, old_size) || !write_all(file, content.substr(old_size)))) {
        const int error = last_errno();
        if (seek(file, old_size))
            ::SetEndOfFile(file);
        return error;
    }
    if (seek(file, 0) && write_all(file, content.substr(0, replaced)) && seek(file, content.size())
        && ::SetEndOfFile(file))
        return ::FlushFileBuffers(file) ? 0 : last_errno();
    const int error = last_errno();
    if (readable) {
        // Every step is tried even where one before it failed: each restores what it can.
        if (seek(file, 0))
            write_all(file, copy);
        if (seek(file, old_size))
            ::SetEndOfFile(file);
        ::FlushFileBuffers(file);
    }
    return error;
}

// As the C runtime opens a file for writing: sharing reading and writing. An existing file is
// written in place, so that its attributes (hidden, system) stay. Only a failure to open it
// names the path.
std::optional<std::string> write_directly(const std::wstring& path, std::string_view content,
                                          std::string_view shown)
{
    bool readable = false;
    const HANDLE file = open_in_place(path, OPEN_ALWAYS, readable);
    if (file == INVALID_HANDLE_VALUE)
        return os_error_text(last_errno(), shown);
    return failure_after_opening(close_keeping(file, write_in_place(file, content, readable)));
}

// The file a path finally names once its symbolic links and junctions are followed, or the path
// itself when it names no reparse point; nullopt when that cannot be told (the direct write then
// reports the error as the system sees it).
std::optional<std::wstring> final_target(const std::wstring& path, DWORD attributes)
{
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_REPARSE_POINT))
        return path;
    const HANDLE file = ::CreateFileW(path.c_str(), 0,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return std::nullopt;
    std::wstring final(MAX_PATH, L'\0');
    DWORD n = ::GetFinalPathNameByHandleW(file, final.data(), static_cast<DWORD>(final.size()), 0);
    if (n >= final.size()) {
        final.resize(n + 1);
        n = ::GetFinalPathNameByHandleW(file, final.data(), static_cast<DWORD>(final.size()), 0);
    }
    ::CloseHandle(file);
    if (n == 0 || n >= final.size())
        return std::nullopt;
    final.resize(n);
    return final;
}

// ".%012llx.tmp"
constexpr std::size_t TAG_LENGTH = 17;
// The longest name a Windows folder takes, in UTF-16 units.
constexpr std::size_t NAME_MAX_UNITS = 255;

// Creates a new file beside `target`; returns its handle and name, or INVALID_HANDLE_VALUE with
// the system's error left for GetLastError.
HANDLE create_temporary(const std::wstring& target, std::wstring& name)
{
    std::size_t cut = target.size();
    while (cut > 0 && !is_separator(target[cut - 1]) && target[cut - 1] != L':')
        --cut;
    const std::wstring folder = target.substr(0, cut);
    // The target's name, shortened so that the temporary name still fits where it does, never
    // between the two halves of a surrogate pair.
    std::size_t keep = std::min(target.size() - cut, NAME_MAX_UNITS - TAG_LENGTH - 1);
    if (keep > 0 && keep < target.size() - cut && target[cut + keep - 1] >= 0xD800
        && target[cut + keep - 1] <= 0xDBFF)
        --keep;
    const std::wstring base = target.substr(cut, keep);
    static thread_local std::mt19937_64 random{std::random_device{}()};
    for (int attempt = 0; attempt < 16; ++attempt) {
        wchar_t tag[24];
        std::swprintf(tag, sizeof tag / sizeof tag[0], L".%012llx.tmp",
                      static_cast<unsigned long long>(random() & 0xffffffffffffULL));
        name = folder + L"." + base + tag;
        const HANDLE file = ::CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                          FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE || ::GetLastError() != ERROR_FILE_EXISTS)
            return file;
    }
    return INVALID_HANDLE_VALUE;
}

// The attributes that a replacement takes over from the file it replaces.
constexpr DWORD KEPT_ATTRIBUTES = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM
    | FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

}  // namespace

std::wstring system_path(const std::wstring& path)
{
    const bool absolute = (path.size() >= 3 && path[1] == L':' && is_separator(path[2]))
        || (path.size() >= 2 && is_separator(path[0]) && is_separator(path[1]));
    if (!absolute || path.starts_with(L"\\\\?\\") || path.starts_with(L"\\\\.\\"))
        return path;
    std::wstring full(MAX_PATH, L'\0');
    DWORD n = ::GetFullPathNameW(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    if (n >= full.size()) {
        full.resize(n);
        n = ::GetFullPathNameW(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    }
    if (n == 0 || n >= full.size())
        return path;  // the system then tells what is wrong with it
    full.resize(n);
    return extended_path(full);
}

std::optional<std::string> write_whole_file(const std::string& path, std::string_view content,
                                            std::string_view shown)
{
    std::wstring wide;
    if (!widen(path, wide))
        return os_error_text(EINVAL, shown);
    if (wide.empty() || is_separator(wide.back()))
        return write_directly(wide, content, shown);
    wide = system_path(wide);

    const DWORD path_attributes = ::GetFileAttributesW(wide.c_str());
    const std::optional<std::wstring> target = final_target(wide, path_attributes);
    if (!target)
        return write_directly(wide, content, shown);
    const DWORD attributes = *target == wide ? path_attributes : ::GetFileAttributesW(target->c_str());
    const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
    if (!exists) {
        const DWORD why = ::GetLastError();
        // Anything but a plain missing file (a missing folder, an invalid name, a device) is told
        // or written by the direct write, which fails the same way without creating anything.
        if (why != ERROR_FILE_NOT_FOUND || wide.starts_with(L"\\\\.\\"))
            return write_directly(wide, content, shown);
    } else {
        if (attributes & FILE_ATTRIBUTE_DIRECTORY)
            return write_directly(wide, content, shown);  // refused as the system refuses it
        if (attributes & FILE_ATTRIBUTE_READONLY)
            return os_error_text(EACCES, shown);
        // The target must be one the writer may write, and a disk file: a device (NUL, COM1) is
        // written, never replaced. Opening it for writing without truncating tells both, and a
        // program that holds it open without sharing writing refuses it here as it would refuse
        // the direct write.
        const HANDLE probe = ::CreateFileW(target->c_str(), GENERIC_WRITE,
                                           FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (probe == INVALID_HANDLE_VALUE)
            return os_error_text(last_errno(), shown);
        const DWORD type = ::GetFileType(probe);
        ::CloseHandle(probe);
        if (type != FILE_TYPE_DISK)
            return write_directly(wide, content, shown);
    }

    std::wstring temporary;
    const HANDLE file = create_temporary(*target, temporary);
    if (file == INVALID_HANDLE_VALUE) {
        // Only a folder that refuses new files has the target written in place. Any other reason
        // would strike the direct write part-way: it is reported with the previous file
        // untouched.
        const DWORD why = ::GetLastError();
        if (exists && why != ERROR_ACCESS_DENIED)
            return os_error_text(errno_of(why));
        return write_directly(wide, content, shown);
    }

    int error = 0;
    if (!write_all(file, content) || !::FlushFileBuffers(file))
        error = last_errno();
    error = close_keeping(file, error);
    const DWORD kept = attributes & KEPT_ATTRIBUTES;
    if (error == 0 && exists && kept != FILE_ATTRIBUTE_ARCHIVE
        && !::SetFileAttributesW(temporary.c_str(), kept != 0 ? kept : FILE_ATTRIBUTE_NORMAL))
        error = last_errno();
    DWORD move_error = ERROR_SUCCESS;
    if (error == 0
        && !::MoveFileExW(temporary.c_str(), target->c_str(),
                          MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        move_error = ::GetLastError();
        error = errno_of(move_error);
    }
    if (error != 0)
        ::DeleteFileW(temporary.c_str());
    // Windows refuses the move while another program holds the target open (both codes are
    // Errno 13). Where that program shares writing, the target is written in place, as a direct
    // write would; otherwise it stays as it was.
    if (exists && (move_error == ERROR_SHARING_VIOLATION || move_error == ERROR_ACCESS_DENIED)) {
        bool readable = false;
        const HANDLE held = open_in_place(*target, OPEN_EXISTING, readable);
        if (held != INVALID_HANDLE_VALUE)
            error = close_keeping(held, write_in_place(held, content, readable));
    }
    return failure_after_opening(error);
}

std::optional<std::string> read_whole_file(const std::string& path, std::string& out)
{
    std::wstring wide;
    if (!widen(path, wide))
        return os_error_text(EINVAL, path);
    const HANDLE file = ::CreateFileW(system_path(wide).c_str(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return os_error_text(last_errno(), path);
    out.clear();
    // Only a disk file of a bounded size is read: a pipe or a device could give text without end,
    // or none, ever.
    LARGE_INTEGER size;
    int error = 0;
    if (::GetFileType(file) != FILE_TYPE_DISK)
        error = EINVAL;
    else if (!::GetFileSizeEx(file, &size))
        error = last_errno();
    else if (too_large_to_read(static_cast<std::uint64_t>(size.QuadPart)))
        error = EFBIG;
    else
        out.reserve(static_cast<std::size_t>(size.QuadPart));
    if (error == 0)
        error = read_within(
            [file](char* buffer, std::size_t size, std::size_t& got) {
                DWORD n = 0;
                if (!::ReadFile(file, buffer, static_cast<DWORD>(size), &n, nullptr))
                    return last_errno();
                got = n;
                return 0;
            },
            READ_LIMIT, out);
    error = close_keeping(file, error);
    if (error != 0)
        return os_error_text(error, path);
    return std::nullopt;
}

std::optional<std::string> current_dir()
{
    std::wstring buffer(MAX_PATH, L'\0');
    DWORD n = ::GetCurrentDirectoryW(static_cast<DWORD>(buffer.size()), buffer.data());
    if (n >= buffer.size()) {
        buffer.resize(n);
        n = ::GetCurrentDirectoryW(static_cast<DWORD>(buffer.size()), buffer.data());
    }
    if (n == 0 || n >= buffer.size()) {
        errno = n == 0 ? last_errno() : ERANGE;
        return std::nullopt;
    }
    buffer.resize(n);
    return narrow(buffer);
}

}  // namespace orvanta::_files

#endif  // _WIN32
