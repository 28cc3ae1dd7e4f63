#include "files.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <random>

#ifndef _WIN32
#include <linux/capability.h>
#include <sched.h>
#include <sys/syscall.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace orvanta::test {

namespace {

std::string utf8_of(const std::filesystem::path& p)
{
    const std::u8string text = p.u8string();
    return std::string(text.begin(), text.end());
}

}  // namespace

std::filesystem::path fs_path(const std::string& utf8)
{
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

TempDir::TempDir()
{
#ifdef _WIN32
    static std::mt19937_64 random{std::random_device{}()};
    const std::filesystem::path base = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < 16 && path_.empty(); ++attempt) {
        const std::filesystem::path candidate =
            base / ("orvanta-test-" + std::to_string(random() % 1000000000));
        if (std::filesystem::create_directory(candidate))
            path_ = utf8_of(candidate.lexically_normal());
    }
    if (path_.empty())
        throw std::runtime_error("no temporary folder could be made");
#else
    std::string pattern = (std::filesystem::temp_directory_path() / "orvanta-test-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
#endif
}

TempDir::~TempDir()
{
    std::error_code ignored;
    std::filesystem::remove_all(fs_path(path_), ignored);
}

std::vector<std::string> TempDir::names() const
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(fs_path(path_)))
        names.push_back(utf8_of(entry.path().filename()));
    std::sort(names.begin(), names.end());
    return names;
}

std::string quoted(const std::string& path)
{
    std::string out;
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
    s << in.rdbuf();
    return s.str();
}

void write_bytes(const std::string& path, const std::string& bytes)
{
    std::ofstream out(fs_path(path), std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

#ifndef _WIN32
namespace {

// Runs `body` in a forked child; its exit status, or -1 if it died.
int in_child(const std::function<int()>& body)
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(body());
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

}  // namespace

int run_with_file_size_limit(long limit, const std::function<int()>& body)
{
    return in_child([&] {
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
    return in_child([&] {
        if (::unshare(CLONE_NEWNS) != 0
            || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
            || ::mount("none", folder.c_str(), "tmpfs", 0, options.c_str()) != 0)
            return NO_MOUNT;
        return body();
    });
}

bool drop_permission_override()
{
    // The system calls themselves: the C library wraps neither, and two bits need no library.
    // Out of the permitted set as well, so that the child cannot raise them again.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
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

#endif  // !_WIN32

}  // namespace orvanta::test
