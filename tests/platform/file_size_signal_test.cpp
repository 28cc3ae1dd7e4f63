// A write past the file-size limit, in a child process that carries the limit (the runner keeps
// none) and starts from the signal's default action, as a freshly started program does.

#include "file_size_signal.h"
#include "file_write.h"
#include "support/files.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <csignal>
#include <cstring>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

#ifndef _WIN32

constexpr long LIMIT = 4096;

struct ChildEnd {
    int exit_status = -1;  // when it exited
    int signal = 0;        // when a signal ended it
    std::string report;    // what it wrote to its pipe
};

// Writes `content` to `path` through the core's file access in a child limited to LIMIT bytes per
// file, after the platform call when `ignore` is set; the child reports the write's error text.
ChildEnd write_in_limited_child(bool ignore, const std::string& path, const std::string& content)
{
    int pipe_ends[2];
    if (::pipe(pipe_ends) != 0)
        return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe_ends[0]);
        std::signal(SIGXFSZ, SIG_DFL);
        const rlimit cap{static_cast<rlim_t>(LIMIT), static_cast<rlim_t>(LIMIT)};
        if (::setrlimit(RLIMIT_FSIZE, &cap) != 0)
            ::_exit(100);
        if (ignore)
            orvanta::platform::ignore_file_size_signal();
        const auto error = orvanta::_files::write_whole_file(path, content, path);
        const std::string report = error ? *error : "written";
        const bool sent = ::write(pipe_ends[1], report.data(), report.size())
                       == static_cast<ssize_t>(report.size());
        ::_exit(sent ? 0 : 101);
    }
    ::close(pipe_ends[1]);
    ChildEnd end;
    char buffer[512];
    for (ssize_t n; (n = ::read(pipe_ends[0], buffer, sizeof buffer)) > 0;)
        end.report.append(buffer, static_cast<std::size_t>(n));
    ::close(pipe_ends[0]);
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child)
        return end;
    if (WIFEXITED(status))
        end.exit_status = WEXITSTATUS(status);
    else if (WIFSIGNALED(status))
        end.signal = WTERMSIG(status);
    return end;
}

#endif  // !_WIN32

TEST(FileSizeSignal, AWritePastTheLimitFailsAndTheProcessGoesOn)
{
#ifdef _WIN32
    GTEST_SKIP() << "Windows has neither a file-size limit nor its signal (the call does nothing)";
#else
    const std::string previous = "previous content";
    const std::string too_big(4 * LIMIT, 'x');
    struct Case {
        const char* name;
        bool ignore;
    };
    // Without the call the signal ends the child, which shows the limit is in force.
    for (const Case& c : {Case{"signal ignored", true}, Case{"default action", false}}) {
        SCOPED_TRACE(c.name);
        orvanta::test::TempDir dir;
        const std::string path = dir / "data.csv";
        orvanta::test::write_bytes(path, previous);

        const ChildEnd end = write_in_limited_child(c.ignore, path, too_big);

        if (c.ignore) {
            EXPECT_EQ(end.signal, 0) << strsignal(end.signal);
            EXPECT_EQ(end.exit_status, 0);
            // Writing beside an existing file, not opening it, fails: the detail names no path.
            EXPECT_EQ(end.report, "[Errno 27] File too large");
            EXPECT_EQ(dir.names(), std::vector<std::string>{"data.csv"});  // no temporary file
        } else {
            EXPECT_EQ(end.signal, SIGXFSZ) << "exit status " << end.exit_status << ": " << end.report;
        }
        EXPECT_EQ(orvanta::test::read_bytes(path), previous);
    }
#endif
}

}  // namespace
