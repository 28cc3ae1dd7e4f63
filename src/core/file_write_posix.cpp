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
#include <sys/resource.h>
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

// Writes all bytes to fd at `offset`; false with errno set on failure. `written` counts the bytes
// that reached the file, on failure too: a write that fails changes nothing beyond them.
bool write_all_at(int fd, std::string_view content, off_t offset, std::size_t& written)
{
    written = 0;
    while (written < content.size()) {
        const ssize_t n = ::pwrite(fd, content.data() + written, content.size() - written,
                                   offset + static_cast<off_t>(written));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    return true;
}

// The first `size` bytes of the file at fd, fewer where it ends sooner; 0 or an errno value.
int read_start(int fd, std::size_t size, std::string& out)
{
    out.resize(size);
    std::size_t got = 0;
    while (got < size) {
        const ssize_t n = ::pread(fd, out.data() + got, size - got, static_cast<off_t>(got));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    out.resize(got);
    return 0;
}

// Closes fd, keeping the first error: returns 0 or an errno value.
int close_keeping(int fd, int error)
{
    if (::close(fd) != 0 && error == 0)
        error = errno;
    return error;
}

// Opens without waiting: a named pipe without a reader gives ENXIO at once instead of holding the
// call until one comes. A lease on a plain file also refuses such an open (EWOULDBLOCK) while its
// holder is told to let go, a wait that the system bounds (fs.lease-break-time); that open is made
// again, waiting, as a direct write would. Returns the fd, or -1 with errno set.
int open_without_waiting(const std::string& path, int flags)
{
    const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EWOULDBLOCK)
        return fd;
    return ::open(path.c_str(), flags | O_CLOEXEC, 0666);
}

// Makes the writes to fd wait again, so that a slow reader of a pipe gets everything instead of
// the write failing with EAGAIN once the pipe is full. 0 or an errno value.
int wait_when_writing(int fd)
{
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0)
        return errno;
    return 0;
}

std::optional<std::string> write_directly(const std::string& path, std::string_view content,
                                          std::string_view shown)
{
    const int fd = open_without_waiting(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (fd < 0)
        return os_error_text(errno, shown);
    int error = wait_when_writing(fd);
    if (error == 0 && !write_all(fd, content))
        error = errno;
    return failure_after_opening(close_keeping(fd, error));
}

// Gives the file at fd room for `size` bytes without changing any of them: the holes of a sparse
// file are filled and a longer file grown, so that overwriting the old bytes takes no new room
// (except on a copy-on-write file system, which writes every block anew). Returns 0, also where
// the file system cannot reserve room, or the error that refuses it; any error refuses it, as
// nothing old has changed yet and the overwrite would then be a risk to the old bytes.
int reserve_room(int fd, std::size_t size)
{
#ifdef __linux__
    if (size == 0)  // a length of 0 is invalid, and there is nothing to reserve
        return 0;
    // Not posix_fallocate: where the file system cannot reserve, the C library's stands in by
    // writing into every block, slowly, and never says that nothing was reserved.
    while (::fallocate(fd, 0, 0, static_cast<off_t>(size)) != 0) {
        if (errno == EINTR)
            continue;
        if (errno == EOPNOTSUPP || errno == ENOSYS)
            return 0;
        return errno;
    }
#else
    (void)fd;
    (void)size;
#endif
    return 0;
}

// Cuts the file at fd back to `size` bytes after a failure; the first error is the one reported.
void cut_back(int fd, off_t size)
{
    if (::ftruncate(fd, size) != 0) {
        // nothing more can be done about it
    }
}

// Puts `content` in place of the `old_size` bytes of the plain file at fd. Returns 0 or the first
// error, with the file as it was before whenever `keep_copy` (the file is open for reading too)
// lets the old bytes be written back, and room for that is left.
int overwrite(int fd, std::string_view content, std::size_t old_size, bool keep_copy)
{
    const std::size_t new_size = content.size();
    const off_t old_end = static_cast<off_t>(old_size);
    // A write past the file-size limit stops part-way, with new bytes before old ones.
    rlimit limit;
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY
        && new_size > limit.rlim_cur)
        return EFBIG;
    const std::size_t replaced = std::min(old_size, new_size);
    std::string copy;
    if (keep_copy)
        if (const int error = read_start(fd, replaced, copy))
            return error;
    if (const int error = reserve_room(fd, new_size)) {
        if (new_size > old_size)  // the reservation may have grown the file part-way
            cut_back(fd, old_end);
        return error;
    }
    // The part beyond the old end goes first: where no room could be reserved and the disk has
    // none for it, the file is cut back with no old byte touched.
    std::size_t written = 0;
    if (new_size > old_size
        && !write_all_at(fd, content.substr(old_size), old_end, written)) {
        const int error = errno;
        cut_back(fd, old_end);
        return error;
    }
    int error = 0;
    if (!write_all_at(fd, content.substr(0, replaced), 0, written))
        error = errno;
    else if (new_size < old_size && ::ftruncate(fd, static_cast<off_t>(new_size)) != 0)
        error = errno;
    if (error != 0) {
        if (keep_copy) {
            // Only the bytes that were overwritten go back: on a copy-on-write file system each
            // takes room again.
            std::size_t restored = 0;
            if (!write_all_at(fd, std::string_view(copy).substr(0, written), 0, restored)) {
                // the first error is the one to report; the length is given back all the same
            }
            cut_back(fd, old_end);
            if (::fsync(fd) != 0) {
                // as above
            }
        }
        return error;
    }
    // The file now holds the whole new content: a failing flush is reported, not undone.
    return ::fsync(fd) == 0 ? 0 : errno;
}

// Writes over an existing file that may not be replaced (the folder takes no new file, or refuses
// the rename) so that a failure leaves it byte for byte as it was: nothing old changes before the
// file has room for the whole new content, and the old bytes that new ones replace are kept and
// written back when the overwrite fails. Where the copy cannot be written back, for want of room
// on a copy-on-write file system, the file is left as far as it was restored.
std::optional<std::string> write_in_place(const std::string& path, std::string_view content,
                                          std::string_view shown)
{
    // O_CREAT without O_EXCL or O_TRUNC: the kernel refuses what it refuses a direct write, such
    // as another user's file in a sticky folder where fs.protected_regular is set. A file that
    // may be written but not read is written without a copy of its old bytes.
    bool keep_copy = true;
    int fd = open_without_waiting(path, O_RDWR | O_CREAT);
    if (fd < 0 && errno == EACCES) {
        keep_copy = false;
        fd = open_without_waiting(path, O_WRONLY | O_CREAT);
    }
    if (fd < 0)
        return os_error_text(errno, shown);
    int error = wait_when_writing(fd);
    struct stat st;
    if (error == 0 && ::fstat(fd, &st) != 0)
        error = errno;
    if (error == 0 && !S_ISREG(st.st_mode)) {
        // Something else took the plain file's place since it was looked at. Open for reading
        // too, a pipe would count this process as its reader, so it is opened again as a direct
        // write opens it.
        ::close(fd);
        return write_directly(path, content, shown);
    }
    if (error == 0)
        error = overwrite(fd, content, static_cast<std::size_t>(st.st_size), keep_copy);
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
    if (error == 0 && ::rename(temporary.c_str(), target->c_str()) != 0) {
        error = errno;
        // A sticky folder lets only the file's owner or its own replace a file, and a mount point
        // (a file bind-mounted in) stays where it is, while either may still be written: as a
        // direct write would, it is written in place.
        if (error == EPERM || error == EACCES || error == EBUSY) {
            ::unlink(temporary.c_str());
            return write_in_place(path, content, shown);
        }
    }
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
