// Whole-file writes on a full disk, in a folder that takes no new file, over a file that may be
// written but not replaced and over a named pipe; which of their failures name the file; and the
// size limit of whole-file reads, also for a file that grows as it is read.

#include "file_write.h"
#include "support/files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#ifndef _WIN32
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace orvanta {
namespace {

using test::read_bytes;
using test::TempDir;
using test::write_bytes;

TEST(ReadWholeFile, TheSizeLimitIsOneGibibyte)
{
    constexpr std::uint64_t GIB = std::uint64_t{1} << 30;
    struct Case {
        std::uint64_t size;
        bool refused;
    };
    for (const Case c : {Case{0, false}, Case{40'000'000, false}, Case{GIB, false},
                         Case{GIB + 1, true}, Case{UINT64_MAX, true}}) {
        SCOPED_TRACE(c.size);
        EXPECT_EQ(_files::too_large_to_read(c.size), c.refused);
    }
}

// A file read through read_within: `size` bytes (none: it grows for ever while it is read), given
// at most `chunk` bytes a step; `failing_at`, when set, is the offset at which a step fails.
TEST(ReadWholeFile, StopsOnePastTheLimitWhileItReads)
{
    constexpr std::uint64_t LIMIT = 100'000;
    struct Case {
        const char* label;
        std::optional<std::uint64_t> size;
        std::size_t chunk;
        std::optional<std::uint64_t> failing_at;
        int error;
    };
    for (const Case& c : {
             Case{"empty", 0, 4096, std::nullopt, 0},
             Case{"exactly the limit", LIMIT, 4096, std::nullopt, 0},
             Case{"one byte over", LIMIT + 1, 4096, std::nullopt, EFBIG},
             Case{"growing without end", std::nullopt, 65536, std::nullopt, EFBIG},
             Case{"growing a byte at a time", std::nullopt, 1, std::nullopt, EFBIG},
             Case{"failing part-way", LIMIT, 4096, 8192, EIO},
         }) {
        SCOPED_TRACE(c.label);
        std::uint64_t given = 0;
        const _files::ReadStep step = [&](char* buffer, std::size_t size, std::size_t& got) {
            if (c.failing_at && given >= *c.failing_at)
                return EIO;
            std::uint64_t n = std::min<std::uint64_t>(size, c.chunk);
            if (c.size)
                n = std::min(n, *c.size - given);
            for (std::uint64_t i = 0; i < n; ++i)
                buffer[i] = static_cast<char>('a' + (given + i) % 26);
            given += n;
            got = static_cast<std::size_t>(n);
            return 0;
        };
        std::string out;
        EXPECT_EQ(_files::read_within(step, LIMIT, out), c.error);
        EXPECT_LE(given, LIMIT + 1);  // never read past the one byte that tells
        if (c.error == 0) {
            ASSERT_EQ(out.size(), *c.size);
            EXPECT_TRUE(out.empty() || out.back() == static_cast<char>('a' + (*c.size - 1) % 26));
        }
        if (c.error == EFBIG) {
            EXPECT_TRUE(out.empty());
        }
    }
}

#ifndef _WIN32

// What the small disk has left when the write begins.
enum class Room { Plenty, NoInode, NoSpace, OnePage };

struct WriteCase {
    const char* label;
    std::optional<std::string> old;  // the target before the write; none when there is none
    std::string content;
    Room room = Room::Plenty;
    bool closed_folder = false;  // a 0555 folder, which refuses new files to root too
    mode_t target_mode = 0644;
    std::size_t sparse_size = 0;  // when set, `old` is followed by a hole up to this size
    long file_size_limit = 0;     // when set, the write runs under this RLIMIT_FSIZE
    bool no_reservation = false;  // fallocate refused, as on a file system that cannot reserve
    std::string error = {};  // empty when the write succeeds
    bool names_path = false;
    std::optional<std::string> after = {};  // the target after the write; none when there is none
};

void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.label; }

std::string text_of(std::size_t size, const char* pattern)
{
    std::string text;
    while (text.size() < size)
        text += pattern;
    text.resize(size);
    return text;
}

const std::string OLD = text_of(30000, "old line;");
const std::string LONGER = text_of(40000, "NEW;");
const std::string SHORTER = text_of(10000, "NEW;");
// Four bytes of data and 39 996 of hole: only its first page takes room.
const std::string SPARSE = std::string("HEAD") + std::string(40000 - 4, '\0');
constexpr const char* NO_SPACE = "[Errno 28] No space left on device";
constexpr const char* REFUSED = "[Errno 13] Permission denied";

// Uses up the disk's room as `room` says; false when the disk did not fill as expected.
bool fill(const std::string& folder, Room room)
{
    if (room == Room::NoInode) {
        for (int i = 0; i < 1000; ++i) {
            const std::string name = folder + "/filler" + std::to_string(i);
            const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
            if (fd < 0)
                return errno == ENOSPC;
            ::close(fd);
        }
        return false;
    }
    if (room == Room::Plenty)
        return true;
    const int fd = ::open((folder + "/filler").c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (fd < 0)
        return false;
    const long page = ::sysconf(_SC_PAGESIZE);
    const std::string block(static_cast<std::size_t>(page), 'f');
    off_t size = 0;
    while (::write(fd, block.data(), block.size()) == page)
        size += page;
    const bool full =
        errno == ENOSPC && (room == Room::NoSpace || ::ftruncate(fd, size - page) == 0);
    ::close(fd);
    return full;
}

class WriteOnSmallDisk : public testing::TestWithParam<WriteCase> {};

// The target lives on a memory file system of 64 KiB and 16 inodes, mounted for one child
// process; the child reports the detail and what the folder holds afterwards through files
// beside the mount point.
TEST_P(WriteOnSmallDisk, KeepsThePreviousFileAndNamesItOnlyWhenOpeningIt)
{
    const WriteCase& c = GetParam();
    TempDir dir;
    const std::string disk = dir / "disk";
    std::filesystem::create_directory(disk);
    const std::string path = disk + "/out.csv";
    constexpr int NO_CAPABILITY_DROP = 98, NOT_FILLED = 97, NO_FILTER = 96;

    const int status = test::run_on_small_filesystem(disk, "size=64k,nr_inodes=16", [&] {
        if (c.old) {
            write_bytes(path, *c.old);
            if (c.sparse_size != 0)
                ::truncate(path.c_str(), static_cast<off_t>(c.sparse_size));
            ::chmod(path.c_str(), c.target_mode);
        }
        if (!fill(disk, c.room))
            return NOT_FILLED;
        if (c.closed_folder || c.target_mode != 0644) {
            ::chmod(disk.c_str(), c.closed_folder ? 0555 : 0755);
            if (!test::drop_permission_override())
                return NO_CAPABILITY_DROP;
        }
        const auto write = [&] {
            if (c.no_reservation && !test::refuse_fallocate())
                return NO_FILTER;
            const std::optional<std::string> detail =
                _files::write_whole_file(path, c.content, path);
            write_bytes(dir / "detail", detail.value_or(""));
            return 0;
        };
        // What follows reads and writes more than the file-size limit allows.
        const int written = c.file_size_limit != 0
                                ? test::run_with_file_size_limit(c.file_size_limit, write)
                                : write();
        if (written != 0)
            return written;
        std::string names;
        for (const auto& entry : std::filesystem::directory_iterator(disk)) {
            const std::string name = entry.path().filename().string();
            if (name.rfind("filler", 0) != 0)
                names += name + " ";
        }
        write_bytes(dir / "names", names);
        if (std::filesystem::exists(path))
            write_bytes(dir / "after", read_bytes(path));
        return 0;
    });

    if (status == test::NO_MOUNT)
        GTEST_SKIP() << "no private memory file system may be mounted here";
    if (status == NO_CAPABILITY_DROP)
        GTEST_SKIP() << "the capabilities that pass over permission bits cannot be dropped here";
    if (status == NO_FILTER)
        GTEST_SKIP() << "no system call filter may be set here to refuse fallocate";
    ASSERT_NE(status, NOT_FILLED) << "the small disk did not fill as planned";
    ASSERT_EQ(status, 0);
    const std::string expected_detail =
        c.error.empty() ? "" : c.error + (c.names_path ? ": '" + path + "'" : "");
    EXPECT_EQ(read_bytes(dir / "detail"), expected_detail);
    // Compared by size first, so that a mismatch does not print 40 000 bytes.
    const std::optional<std::string> after = std::filesystem::exists(dir / "after")
                                                  ? std::optional(read_bytes(dir / "after"))
                                                  : std::nullopt;
    ASSERT_EQ(after.has_value(), c.after.has_value());
    if (after) {
        ASSERT_EQ(after->size(), c.after->size());
        EXPECT_TRUE(*after == *c.after);
    }
    EXPECT_EQ(read_bytes(dir / "names"), c.after ? "out.csv " : "");
}

INSTANTIATE_TEST_SUITE_P(
    Table, WriteOnSmallDisk,
    testing::Values(
        // Creating or opening the target, where a direct write fails too: the detail names it.
        WriteCase{.label = "closedFolderNoTarget", .old = std::nullopt, .content = SHORTER,
                  .closed_folder = true, .error = REFUSED, .names_path = true},
        WriteCase{.label = "readOnlyTarget", .old = OLD, .content = SHORTER, .target_mode = 0444,
                  .error = REFUSED, .names_path = true, .after = OLD},
        WriteCase{.label = "noInodeNoTarget", .old = std::nullopt, .content = SHORTER,
                  .room = Room::NoInode, .error = NO_SPACE, .names_path = true},
        // Any later step gives the bare error.
        WriteCase{.label = "noInodeBesideTarget", .old = OLD, .content = SHORTER,
                  .room = Room::NoInode, .error = NO_SPACE, .after = OLD},
        WriteCase{.label = "noSpaceNoTarget", .old = std::nullopt, .content = SHORTER,
                  .room = Room::NoSpace, .error = NO_SPACE},
        WriteCase{.label = "noSpaceBesideTarget", .old = OLD, .content = SHORTER,
                  .room = Room::NoSpace, .error = NO_SPACE, .after = OLD},
        // In place, where the folder takes no new file: nothing old is lost for want of room.
        WriteCase{.label = "inPlaceLongerNoSpace", .old = OLD, .content = LONGER,
                  .room = Room::NoSpace, .closed_folder = true, .error = NO_SPACE, .after = OLD},
        WriteCase{.label = "inPlaceLongerOnePageOfRoom", .old = OLD, .content = LONGER,
                  .room = Room::OnePage, .closed_folder = true, .error = NO_SPACE, .after = OLD},
        WriteCase{.label = "inPlaceShorterNoSpace", .old = OLD, .content = SHORTER,
                  .room = Room::NoSpace, .closed_folder = true, .after = SHORTER},
        WriteCase{.label = "inPlaceLonger", .old = OLD, .content = LONGER, .closed_folder = true,
                  .after = LONGER},
        WriteCase{.label = "inPlaceEmpty", .old = OLD, .content = "", .room = Room::NoSpace,
                  .closed_folder = true, .after = ""},
        // A shorter write takes new room too where it fills holes; with no room reserved for it,
        // the overwrite fails part-way and the old bytes go back.
        WriteCase{.label = "inPlaceSparseNoSpace", .old = "HEAD", .content = text_of(30000, "NEW;"),
                  .room = Room::NoSpace, .closed_folder = true, .sparse_size = SPARSE.size(),
                  .error = NO_SPACE, .after = SPARSE},
        WriteCase{.label = "inPlaceSparseNoSpaceNoReservation", .old = "HEAD",
                  .content = text_of(30000, "NEW;"), .room = Room::NoSpace, .closed_folder = true,
                  .sparse_size = SPARSE.size(), .no_reservation = true, .error = NO_SPACE,
                  .after = SPARSE},
        // A file already over the file-size limit: the overwrite would stop at the limit.
        WriteCase{.label = "inPlaceOverFileSizeLimit", .old = text_of(2000, "old line;"),
                  .content = text_of(1454, "NEW;"), .closed_folder = true, .file_size_limit = 1000,
                  .error = "[Errno 27] File too large", .after = text_of(2000, "old line;")}),
    [](const auto& info) { return std::string(info.param.label); });

// Whether the kernel refuses to open another user's file with O_CREAT in a sticky folder.
bool protected_regular()
{
    try {
        return read_bytes("/proc/sys/fs/protected_regular").rfind('0', 0) != 0;
    } catch (const std::runtime_error&) {
        return false;
    }
}

// A file that may be written but not replaced: the target in a 1777 folder of root's, written by
// nobody (65534), whom the sticky bit lets replace only his own files; or a file bind-mounted over
// the target, which no rename moves. Both are written in place, as a direct write would write
// them, and the temporary file is gone.
TEST(WriteWhereTheRenameIsRefused, WritesInPlaceAsADirectWriteWould)
{
    constexpr uid_t NOBODY = 65534, STRANGER = 65533;
    const bool guarded = protected_regular();
    std::string not_run;  // the rows whose set-up the system refuses, with the reason
    struct Case {
        const char* label;
        uid_t owner;  // of the target
        mode_t mode;
        bool mounted_over;  // written by root through a file bind-mounted over the target
        bool refused;       // with the path named, the old content kept
    };
    for (const Case& c : {
             Case{"the folder owner's file", 0, 0666, false, false},
             Case{"a file that may be written but not read", 0, 0222, false, false},
             // fs.protected_regular refuses it to a direct write as well.
             Case{"a third user's file", STRANGER, 0666, false, guarded},
             Case{"a mount point", 0, 0644, true, false},
         }) {
        SCOPED_TRACE(c.label);
        TempDir dir, elsewhere;
        ASSERT_EQ(::chmod(dir.path().c_str(), 01777), 0);
        const std::string path = dir / "out.csv";
        write_bytes(path, OLD);
        if (::chown(path.c_str(), c.owner, c.owner) != 0) {
            not_run += std::string(c.label) + " (only root may give a file to another user); ";
            continue;
        }
        ASSERT_EQ(::chmod(path.c_str(), c.mode), 0);
        // The file that is mounted over the target, and so receives what is written there.
        const std::string mounted = elsewhere / "mounted.csv";
        write_bytes(mounted, OLD);

        test::ChildReport report;
        const auto write = [&] {
            report.send(_files::write_whole_file(path, SHORTER, path).value_or(""));
            return 0;
        };
        const int status = c.mounted_over ? test::run_with_file_mounted_over(mounted, path, write)
                                          : test::run_as(NOBODY, write);
        if (status == test::NO_MOUNT || status == test::NOT_SWITCHED) {
            not_run += std::string(c.label) + " (" + (status == test::NO_MOUNT
                ? "no file may be bind-mounted in a private mount namespace here"
                : "this process may not become user 65534") + "); ";
            continue;
        }
        ASSERT_EQ(status, 0);

        EXPECT_EQ(report.take(),
                  c.refused ? "[Errno 13] Permission denied: '" + path + "'" : std::string());
        const std::string after = read_bytes(c.mounted_over ? mounted : path);
        ASSERT_EQ(after.size(), c.refused ? OLD.size() : SHORTER.size());
        EXPECT_TRUE(after == (c.refused ? OLD : SHORTER));
        EXPECT_EQ(dir.names(), std::vector<std::string>{"out.csv"});
    }
    if (!not_run.empty())
        GTEST_SKIP() << "not run: " << not_run;
}

// A named pipe over which a file is written: never waiting for a reader that is not there, and
// giving one that is there all of the content, more than the pipe holds at once. Each write runs
// in a child that a watchdog ends, so that one that waits fails instead of holding up the suite.
TEST(WriteToAPipe, NeverWaitsForAReaderAndGivesOneEverything)
{
    const std::string content = text_of(200000, "through the pipe;");
    struct Case {
        const char* label;
        bool reader;
        std::string error;  // without the path, which follows it
    };
    for (const Case& c : {Case{"no reader", false, "[Errno 6] No such device or address"},
                          Case{"a reader", true, ""}}) {
        SCOPED_TRACE(c.label);
        TempDir dir;
        const std::string path = dir / "pipe.csv";
        ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);

        test::ChildReport report;
        const int status = test::run_with_watchdog(60, [&] {
            std::string received;
            int reading = -1;
            std::thread reader;
            if (c.reader) {
                // Open before the write begins, so that the writer finds it there.
                reading = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);
                if (reading < 0)
                    return 2;
                reader = std::thread([&] {
                    char buffer[1 << 16];
                    for (;;) {
                        // Woken by data, or by the writer's end once it has been there.
                        pollfd ready{reading, POLLIN, 0};
                        if (::poll(&ready, 1, -1) < 0 && errno != EINTR)
                            return;
                        const ssize_t n = ::read(reading, buffer, sizeof buffer);
                        if (n > 0)
                            received.append(buffer, static_cast<std::size_t>(n));
                        else if (n == 0 || (errno != EAGAIN && errno != EINTR))
                            return;
                    }
                });
            }
            const std::optional<std::string> detail = _files::write_whole_file(path, content, path);
            if (reader.joinable()) {
                reader.join();
                ::close(reading);
            }
            report.send(detail.value_or("") + "\n" + (received == content ? "whole" : "not whole"));
            return 0;
        });
        ASSERT_EQ(status, 0) << "the write did not return (ended by the watchdog)";

        EXPECT_EQ(report.take(),
                  (c.error.empty() ? "" : c.error + ": '" + path + "'") + "\n"
                      + (c.reader ? "whole" : "not whole"));
        EXPECT_EQ(dir.names(), std::vector<std::string>{"pipe.csv"});
    }
}

#else
TEST(WriteOnSmallDisk, KeepsThePreviousFileAndNamesItOnlyWhenOpeningIt)
{
    GTEST_SKIP() << "a small disk is a private memory file system (a Linux mount)";
}

TEST(WriteWhereTheRenameIsRefused, WritesInPlaceAsADirectWriteWould)
{
    GTEST_SKIP() << "sticky folders and bind mounts are POSIX features";
}

TEST(WriteToAPipe, NeverWaitsForAReaderAndGivesOneEverything)
{
    GTEST_SKIP() << "named pipes in a folder are a POSIX feature";
}
#endif

}  // namespace
}  // namespace orvanta
