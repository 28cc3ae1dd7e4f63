#pragma once
// Scratch folders and whole-file helpers for the core tests.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/types.h>
#endif

namespace orvanta::test {

// The host's separator: "\\" on Windows, "/" elsewhere.
#ifdef _WIN32
inline constexpr char SEP = '\\';
#else
inline constexpr char SEP = '/';
#endif

// A fresh folder under the system's temporary folder, removed with everything in it. Paths are
// UTF-8 text on every system.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    // path() + SEP + name
    std::string operator/(const std::string& name) const { return path_ + SEP + name; }
    // The names in the folder, sorted.
    std::vector<std::string> names() const;

private:
    std::string path_;
};

// A UTF-8 path as the standard library takes it (on Windows a narrow path would be read in the
// system's code page, not as UTF-8).
std::filesystem::path fs_path(const std::string& utf8);

std::string read_bytes(const std::string& path);
void write_bytes(const std::string& path, const std::string& bytes);

// A path as the error details quote it: every backslash doubled.
std::string quoted(const std::string& path);

#ifndef _WIN32

// Runs `body` in a forked child whose files may grow to `limit` bytes at most (SIGXFSZ ignored,
// so writing past it fails with EFBIG); returns the child's exit status, or -1 if it died.
int run_with_file_size_limit(long limit, const std::function<int()>& body);

// Runs `body` in a forked child in which `folder` is a fresh memory file system mounted with
// `options` (for example "size=64k,nr_inodes=4"), seen by that child alone. Returns the child's
// exit status, or -1 if it died; NO_MOUNT when the system allows no such mount (not root).
inline constexpr int NO_MOUNT = 99;
int run_on_small_filesystem(const std::string& folder, const std::string& options,
                            const std::function<int()>& body);

// Takes from this process, for good, the capabilities that let root pass over permission bits
// (CAP_DAC_OVERRIDE, CAP_FOWNER), so that a folder without write permission refuses new files even
// to root. Meant for a forked child; false when the system refuses.
bool drop_permission_override();

// Runs `body` in a forked child as user and group `id`, with no supplementary group and, as that
// leaves root behind, no capability. Returns the child's exit status, or -1 if it died;
// NOT_SWITCHED when the system refuses the switch.
inline constexpr int NOT_SWITCHED = 93;
int run_as(uid_t id, const std::function<int()>& body);

// Runs `body` in a forked child in which the file `source` is bind-mounted over the file
// `target`, seen by that child alone. Returns the child's exit status, or -1 if it died; NO_MOUNT
// when the system allows no such mount.
int run_with_file_mounted_over(const std::string& source, const std::string& target,
                               const std::function<int()>& body);

// Runs `body` in a forked child that SIGALRM ends after `seconds`, so that a call that would wait
// for ever fails its test instead of holding up the suite. Returns the child's exit status, or -1
// if it died.
int run_with_watchdog(unsigned seconds, const std::function<int()>& body);

// From now on, fallocate fails with EOPNOTSUPP in this process, as on a file system that cannot
// reserve room. Meant for a forked child; false when the system refuses the filter.
bool refuse_fallocate();

// A short text that forked children hand back to the test, through a pipe made before the fork:
// a child sends, the parent takes it all once every child has ended. Sending more than a pipe
// holds (64 KiB) would wait for ever.
class ChildReport {
public:
    ChildReport();
    ~ChildReport();
    ChildReport(const ChildReport&) = delete;
    ChildReport& operator=(const ChildReport&) = delete;

    void send(const std::string& text) const;
    std::string take();

private:
    int read_end_ = -1;
    int write_end_ = -1;
};
#endif

}  // namespace orvanta::test
