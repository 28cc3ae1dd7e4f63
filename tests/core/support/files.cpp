/*
 * Test support that makes scratch folders, reads and writes whole files through UTF-8 paths and,
 * outside Windows, runs a test body in a forked child under a file size cap, a private mount,
 * another user or an alarm. Paths stay UTF-8 std::string throughout and become
 * std::filesystem::path only through fs_path. The fork helpers all go through in_child, so each
 * maps a death by signal to -1. drop_permission_override and refuse_fallocate change the calling
 * process itself. ChildReport's pipe must exist before the fork, and the parent calls take only
 * after the children have ended.
 */
#include "files.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <random>

#ifndef _WIN32
#include <cstddef>
#include <iterator>

#include <grp.h>
#include <linux/audit.h>
#include <linux/capability.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sched.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace orvanta::test {

namespace {

// Copies the path's UTF-8 form byte for byte into a std::string, since u8string holds char8_t.
std::string utf8_of(const std::filesystem::path& p)
{
    const std::u8string text = p.u8string();
    return std::string(text.begin(), text.end());
}

}  // namespace

std::filesystem::path fs_path(const std::string& utf8)
{
    // Building from a u8string makes the library read the bytes as UTF-8.
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

TempDir::TempDir()
{
#ifdef _WIN32
    static std::mt19937_64 random{std::random_device{}()};
    const std::filesystem::path base = std::filesystem::temp_directory_path();
    // create_directory returns false when the name already exists, so a clash simply draws another
    // number, up to 16 times.
    for (int attempt = 0; attempt < 16 && path_.empty(); ++attempt) {
        const std::filesystem::path candidate =
            base / ("orvanta-test-" + std::to_string(random() % 1000000000));
        if (std::filesystem::create_directory(candidate))
            path_ = utf8_of(candidate.lexically_normal());
    }
    if (path_.empty())
        throw std::runtime_error("no temporary folder could be made");
#else
    // mkdtemp creates the folder and rewrites the six X's inside pattern itself, which is why
    // pattern then holds the final path.
    std::string pattern = (std::filesystem::temp_directory_path() / "orvanta-test-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
#endif
}

TempDir::~TempDir()
{
    std::error_code ignored;
    // The error_code overload keeps the destructor from throwing; a folder that cannot be removed
    // is left behind.
    std::filesystem::remove_all(fs_path(path_), ignored);
}

std::vector<std::string> TempDir::names() const
{
    std::vector<std::string> names;
    // directory_iterator gives no fixed order, hence the sort below.
    for (const auto& entry : std::filesystem::directory_iterator(fs_path(path_)))
        names.push_back(utf8_of(entry.path().filename()));
    std::sort(names.begin(), names.end());
    return names;
}

std::string quoted(const std::string& path)
{
    std::string out;
    // For example "C:\a" becomes "C:\\a"; all other characters are copied unchanged.
    for (char c : path) {
        if (c == '\\')
            out += '\\';
        out += c;
    }
    return out;
}

std::string read_bytes(const std::string& path)
{
    std::ifstream in(fs_path(path), std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    std::ostringstream s;
    // Binary mode plus rdbuf copies every byte with no newline translation.
    s << in.rdbuf();
    return s.str();
}

void write_bytes(const std::string& path, const std::string& bytes)
{
    std::ofstream out(fs_path(path), std::ios::binary | std::ios::trunc);
    out << bytes;
    // A failed open also leaves the stream failed, so this one check covers both opening and
    // writing.
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

#ifndef _WIN32
namespace {

// Runs `body` in a forked child; its exit status, or -1 if it died.
int in_child(const std::function<int()>& body)
{
    // The child leaves through _exit so it never returns into the test; only the low eight bits of
    // body's result reach WEXITSTATUS.
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(body());
    int status = 0;
    // A failed fork, a failed wait and a death by signal all give -1.
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

// Runs `body` in a forked child with a mount namespace of its own, after `mount` (a mount seen by
// that child alone) succeeds; NO_MOUNT where either is refused.
int with_private_mount(const std::function<bool()>& mount, const std::function<int()>& body)
{
    return in_child([&] {
        // Marking "/" recursively private stops the child's new mount from propagating back into
        // the parent's namespace.
        if (::unshare(CLONE_NEWNS) != 0
            || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 || !mount())
            return NO_MOUNT;
        return body();
    });
}

}  // namespace

int run_with_file_size_limit(long limit, const std::function<int()>& body)
{
    return in_child([&] {
        // Ignored, so that a write past the cap fails with EFBIG instead of killing the child; a
        // refused cap is reported as 100.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit cap{static_cast<rlim_t>(limit), static_cast<rlim_t>(limit)};
        if (::setrlimit(RLIMIT_FSIZE, &cap) != 0)
            return 100;
        return body();
    });
}

int run_on_small_filesystem(const std::string& folder, const std::string& options,
                            const std::function<int()>& body)
{
    return with_private_mount(
        [&] { return ::mount("none", folder.c_str(), "tmpfs", 0, options.c_str()) == 0; }, body);
}

bool drop_permission_override()
{
    // The system calls themselves: the C library wraps neither, and two bits need no library.
    // Out of the permitted set as well, so that the child cannot raise them again.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    // Version 3 keeps capabilities in two 32-bit words: cap / 32 selects the word, cap % 32 the
    // bit.
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    if (::syscall(SYS_capget, &header, data) != 0)
        return false;
    for (const int cap : {CAP_DAC_OVERRIDE, CAP_FOWNER}) {
        const __u32 bit = 1u << (cap % 32);
        data[cap / 32].effective &= ~bit;
        data[cap / 32].permitted &= ~bit;
        data[cap / 32].inheritable &= ~bit;
    }
    return ::syscall(SYS_capset, &header, data) == 0;
}

int run_as(uid_t id, const std::function<int()>& body)
{
    return in_child([&] {
        // Groups and group id are changed first, because once setresuid leaves root the process
        // may no longer change them.
        if (::setgroups(0, nullptr) != 0 || ::setresgid(id, id, id) != 0
            || ::setresuid(id, id, id) != 0)
            return NOT_SWITCHED;
        return body();
    });
}

int run_with_file_mounted_over(const std::string& source, const std::string& target,
                               const std::function<int()>& body)
{
    return with_private_mount(
        [&] { return ::mount(source.c_str(), target.c_str(), nullptr, MS_BIND, nullptr) == 0; },
        body);
}

int run_with_watchdog(unsigned seconds, const std::function<int()>& body)
{
    return in_child([&] {
        // Default SIGALRM terminates the child, so a body still running after `seconds` yields -1.
        std::signal(SIGALRM, SIG_DFL);
        ::alarm(seconds);
        return body();
    });
}

bool refuse_fallocate()
{
#if defined(__x86_64__) || defined(__aarch64__)
#if defined(__x86_64__)
    constexpr __u32 ARCH = AUDIT_ARCH_X86_64;
#else
    constexpr __u32 ARCH = AUDIT_ARCH_AARCH64;
#endif
    // Calls of another architecture's numbering pass untouched.
    sock_filter program[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, ARCH, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_fallocate, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EOPNOTSUPP),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    // PR_SET_NO_NEW_PRIVS must be set first: without it an unprivileged process may not install a
    // seccomp filter.
    const sock_fprog filter{static_cast<unsigned short>(std::size(program)), program};
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0
        && ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) == 0;
#else
    return false;
#endif
}

ChildReport::ChildReport()
{
    int ends[2];
    if (::pipe(ends) != 0)
        throw std::runtime_error("no pipe for a child's report");
    // ends[0] is the reading end and ends[1] the writing end.
    read_end_ = ends[0];
    write_end_ = ends[1];
}

ChildReport::~ChildReport()
{
    ::close(read_end_);
    if (write_end_ >= 0)
        ::close(write_end_);
}

void ChildReport::send(const std::string& text) const
{
    for (std::size_t sent = 0; sent < text.size();) {
        // Partial writes resume where they stopped and EINTR is retried; any other error drops the
        // rest of the text.
        const ssize_t n = ::write(write_end_, text.data() + sent, text.size() - sent);
        if (n < 0 && errno != EINTR)
            return;
        if (n > 0)
            sent += static_cast<std::size_t>(n);
    }
}

std::string ChildReport::take()
{
    // The parent closes its own write end first; otherwise read would never see end of file and
    // would wait forever.
    if (write_end_ >= 0) {
        ::close(write_end_);
        write_end_ = -1;
    }
    std::string text;
    char buffer[4096];
    for (;;) {
        // A return of 0 means every write end is closed; an error other than EINTR returns what
        // was read so far.
        const ssize_t n = ::read(read_end_, buffer, sizeof buffer);
        if (n > 0)
            text.append(buffer, static_cast<std::size_t>(n));
        else if (n == 0 || errno != EINTR)
            return text;
    }
}

#endif  // !_WIN32

}  // namespace orvanta::test
