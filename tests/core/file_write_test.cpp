// Whole-file writes on a full disk and in a folder that takes no new file, which of their failures
// name the file, and the size limit of whole-file reads, also for a file that grows as it is read.

#include "file_write.h"
#include "support/files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#ifndef _WIN32
#include <fcntl.h>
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
            EXPECT_TRUE(out.empty() || out.back() == 'a' + (*c.size - 1) % 26);
        }
        if (c.error == EFBIG)
            EXPECT_TRUE(out.empty());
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
    constexpr int NO_CAPABILITY_DROP = 98, NOT_FILLED = 97;

    const int status = test::run_on_small_filesystem(disk, "size=64k,nr_inodes=16", [&] {
        if (c.old) {
            write_bytes(path, *c.old);
            ::chmod(path.c_str(), c.target_mode);
        }
        if (!fill(disk, c.room))
            return NOT_FILLED;
        if (c.closed_folder || c.target_mode != 0644) {
            ::chmod(disk.c_str(), c.closed_folder ? 0555 : 0755);
            if (!test::drop_permission_override())
                return NO_CAPABILITY_DROP;
        }
        const std::optional<std::string> detail = _files::write_whole_file(path, c.content, path);
        write_bytes(dir / "detail", detail.value_or(""));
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
                  .closed_folder = true, .after = ""}),
    [](const auto& info) { return std::string(info.param.label); });

#else
TEST(WriteOnSmallDisk, KeepsThePreviousFileAndNamesItOnlyWhenOpeningIt)
{
    GTEST_SKIP() << "a small disk is a private memory file system (a Linux mount)";
}
#endif

}  // namespace
}  // namespace orvanta
