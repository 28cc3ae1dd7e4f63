// The core's file access on POSIX systems (see file_write.h).
#ifndef _WIN32

#include "file_write.h"

#include <algorithm>
#include <climits>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvanta::_files {

namespace {

// Follow the same number of links as the kernel before giving up.
constexpr int MAX_LINKS = 40;

// Writes all bytes to fd; false with errno set on failure.
bool write_all(int fd, std::string_view content)
{
    const char* p = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// Closes fd, keeping the first error: returns 0 or an errno value.
int close_keeping(int fd, int error)
{
    if (::close(fd) != 0 && error == 0)
        error = errno;
    return error;
}

std::optional<std::string> write_directly(const std::string& path, std::string_view content,
                                          std::string_view shown)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        return os_error_text(errno, shown);
    return failure_after_opening(close_keeping(fd, write_all(fd, content) ? 0 : errno));
}

// Writes over an existing file where no new file may be made beside it. The part of the new
// content beyond the old end goes first, at the old end: when the disk has no room for it, the
// file is cut back to its old length with no old byte touched. Only then is the old content
// overwritten, which takes no new room, and the file cut to its new length.
std::optional<std::string> write_in_place(const std::string& path, std::string_view content,
                                          std::string_view shown)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return os_error_text(errno, shown);
    int error = 0;
    struct stat st;
    if (::fstat(fd, &st) != 0)
        error = errno;
    const std::size_t old_size = error == 0 ? static_cast<std::size_t>(st.st_size) : 0;
    if (error == 0 && content.size() > old_size
        && (::lseek(fd, static_cast<off_t>(old_size), SEEK_SET) < 0
            || !write_all(fd, content.substr(old_size)))) {
        error = errno;
        if (::ftruncate(fd, static_cast<off_t>(old_size)) != 0) {
            // the first error is the one to report
        }
    }
    if (error == 0
        && (::lseek(fd, 0, SEEK_SET) < 0
            || !write_all(fd, content.substr(0, std::min(old_size, content.size())))))
        error = errno;
    if (error == 0 && content.size() < old_size
        && ::ftruncate(fd, static_cast<off_t>(content.size())) != 0)
        error = errno;
    if (error == 0 && ::fsync(fd) != 0)
        error = errno;
    return failure_after_opening(close_keeping(fd, error));
}

// The file a path finally names once its symbolic links are followed; nullopt when that cannot
// be told (the direct write then reports the error as the system sees it).
std::optional<std::string> final_target(std::string path, int& loop_error)
{
    for (int i = 0; i <= MAX_LINKS; ++i) {
        struct stat st;
        if (::lstat(path.c_str(), &st) != 0)
            return errno == ENOENT ? std::optional(path) : std::nullopt;
        if (!S_ISLNK(st.st_mode))
            return path;
        std::string link(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 256) + 1, '\0');
        const ssize_t n = ::readlink(path.c_str(), link.data(), link.size());
        if (n < 0 || static_cast<std::size_t>(n) >= link.size())
            return std::nullopt;
        link.resize(static_cast<std::size_t>(n));
        if (link.empty() || link[0] != '/') {
            const std::size_t slash = path.rfind('/');
            link = (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) + link;
        }
        path = std::move(link);
    }
    loop_error = ELOOP;
    return std::nullopt;
}

// ".%012llx.tmp"
constexpr std::size_t TAG_LENGTH = 17;

// Creates a new hidden file beside `target`; returns its fd and name, or -1 with errno set.
int create_temporary(const std::string& target, std::string& name)
{
    const std::size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    // The target's name, shortened so that the temporary name still fits where it does.
    const std::string base =
        target.substr(slash == std::string::npos ? 0 : slash + 1, NAME_MAX - TAG_LENGTH - 1);
    static thread_local std::mt19937_64 random{std::random_device{}()};
    for (int attempt = 0; attempt < 16; ++attempt) {
        char tag[24];
        std::snprintf(tag, sizeof tag, ".%012llx.tmp",
                      static_cast<unsigned long long>(random() & 0xffffffffffffULL));
        name = folder + "." + base + tag;
        // 0666 under the umask: the mode a directly created file would get.
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

}  // namespace

std::optional<std::string> write_whole_file(const std::string& path, std::string_view content,
                                            std::string_view shown)
{
    if (path.empty() || path.back() == '/')
        return write_directly(path, content, shown);
    int loop_error = 0;
    const std::optional<std::string> target = final_target(path, loop_error);
    if (loop_error != 0)
        return os_error_text(loop_error, shown);
    if (!target)
        return write_directly(path, content, shown);

    struct stat st;
    const bool exists = ::stat(target->c_str(), &st) == 0;
    if (exists) {
        if (S_ISDIR(st.st_mode))
            return os_error_text(EISDIR, shown);
        if (!S_ISREG(st.st_mode))  // a device or pipe is written, never replaced
            return write_directly(path, content, shown);
        if (::faccessat(AT_FDCWD, target->c_str(), W_OK, AT_EACCESS) != 0)
            return os_error_text(errno, shown);
    }

    std::string temporary;
    const int fd = create_temporary(*target, temporary);
    if (fd < 0) {
        // Without a target, the direct write meets the same refusal on creating it. Beside one,
        // only a folder that refuses new files has it written in place; any other reason (no room
        // for a new file, too many open files) is reported with the previous file untouched.
        if (!exists)
            return write_directly(path, content, shown);
        if (errno == EACCES || errno == EPERM)
            return write_in_place(path, content, shown);
        return os_error_text(errno);
    }

    int error = 0;
    if (exists) {
        // The replacement keeps the owner where it may (a direct write would) and the mode bits.
        if ((st.st_uid != ::geteuid() || st.st_gid != ::getegid())
            && ::fchown(fd, st.st_uid, st.st_gid) != 0) {
            // not ours to give away: the file becomes the writer's, as any new file would
        }
        if (::fchmod(fd, st.st_mode & 07777) != 0)
            error = errno;
    }
    if (error == 0 && !write_all(fd, content))
        error = errno;
    if (error == 0 && ::fsync(fd) != 0)
        error = errno;
    error = close_keeping(fd, error);
    if (error == 0 && ::rename(temporary.c_str(), target->c_str()) != 0)
        error = errno;
    if (error != 0)
        ::unlink(temporary.c_str());
    return failure_after_opening(error);
}

std::optional<std::string> read_whole_file(const std::string& path, std::string& out)
{
    // Never blocking: a named pipe without a writer would wait for one. The open file is what is
    // checked, so a link or a swap of names in between cannot slip a device past the check.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return os_error_text(errno, path);
    out.clear();
    int error = 0;
    struct stat st;
    if (::fstat(fd, &st) != 0)
        error = errno;
    else if (S_ISDIR(st.st_mode))
        error = EISDIR;
    else if (!S_ISREG(st.st_mode))  // a device or pipe may never end
        error = EINVAL;
    else if (too_large_to_read(static_cast<std::uint64_t>(st.st_size)))
        error = EFBIG;
    else
        out.reserve(static_cast<std::size_t>(st.st_size));
    if (error == 0)
        error = read_within(
            [fd](char* buffer, std::size_t size, std::size_t& got) {
                for (;;) {
                    const ssize_t n = ::read(fd, buffer, size);
                    if (n >= 0) {
                        got = static_cast<std::size_t>(n);
                        return 0;
                    }
                    if (errno != EINTR)
                        return errno;
                }
            },
            READ_LIMIT, out);
    error = close_keeping(fd, error);
    if (error != 0)
        return os_error_text(error, path);
    return std::nullopt;
}

std::optional<std::string> current_dir()
{
    std::string buffer(PATH_MAX, '\0');
    if (!::getcwd(buffer.data(), buffer.size()))
        return std::nullopt;
    buffer.resize(std::char_traits<char>::length(buffer.c_str()));
    return buffer;
}

}  // namespace orvanta::_files

#endif  // !_WIN32
