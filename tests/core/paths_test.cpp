/*
 * Table tests for the two path rule sets, WIN for drive letters, shares and backslashes and POSIX
 * for '/' alone. Each parameterised suite pairs an input with the exact expected text, so
 * separator style, letter case and root handling are all pinned down. The relative suites decide
 * how an image path is written into a project file. The stored-path suites turn that text back
 * into a path beside the project file, so together they cover both halves of keeping an image
 * path.
 */
#include "paths.h"

#include <gtest/gtest.h>

#include <string>

namespace orvanta {
namespace {

using _paths::POSIX;
using _paths::WIN;

// One input path and its exact expected normalised form, shared by the Windows and POSIX tables.
struct PathCase {
    std::string in;
    std::string out;
};

class WinNormalize : public testing::TestWithParam<PathCase> {};
TEST_P(WinNormalize, Table) { EXPECT_EQ(WIN.normalize(GetParam().in), GetParam().out); }
// '..' cannot climb above a drive or share root and is dropped there, while a relative path keeps
// its leading '..'. An empty path becomes '.', and a trailing separator goes except on a root.
INSTANTIATE_TEST_SUITE_P(
    Table, WinNormalize,
    testing::Values(PathCase{"C:/work//img/./a.png", "C:\\work\\img\\a.png"},
                    PathCase{"C:\\work\\..\\..\\a.png", "C:\\a.png"},
                    PathCase{"C:\\work\\", "C:\\work"}, PathCase{"C:\\", "C:\\"},
                    PathCase{"..\\a\\..\\..\\b", "..\\..\\b"}, PathCase{"", "."},
                    PathCase{"a/.", "a"}, PathCase{"//server/share/x/../y", "\\\\server\\share\\y"},
                    PathCase{"\\\\server\\share\\..\\..", "\\\\server\\share\\"}));

struct AbsoluteCase {
    std::string path;
    bool absolute;
};
class WinIsAbsolute : public testing::TestWithParam<AbsoluteCase> {};
TEST_P(WinIsAbsolute, Table) { EXPECT_EQ(WIN.is_absolute(GetParam().path), GetParam().absolute); }
// A drive letter with a separator, a leading backslash or a UNC share is absolute; 'C:chart.png'
// names a drive but not a root, so it is not.
INSTANTIATE_TEST_SUITE_P(Table, WinIsAbsolute,
                         testing::Values(AbsoluteCase{"C:\\work\\a.png", true},
                                         AbsoluteCase{"c:/work", true}, AbsoluteCase{"\\work", true},
                                         AbsoluteCase{"\\\\server\\share\\a", true},
                                         AbsoluteCase{"C:chart.png", false},
                                         AbsoluteCase{"chart.png", false},
                                         AbsoluteCase{"..\\img", false}));

// An image path, the folder it should be stored relative to, and the expected stored text.
struct RelativeCase {
    std::string image;
    std::string folder;
    std::string stored;
};

class WinRelative : public testing::TestWithParam<RelativeCase> {};
TEST_P(WinRelative, StoresTheImageRelativeWherePossible)
{
    // The third argument is the current folder that a relative image path is resolved against.
    EXPECT_EQ(WIN.relative_to(GetParam().image, GetParam().folder, "D:\\cwd"), GetParam().stored);
}
// Across drives, or between a drive and a share, no relative form exists, so the normalised
// absolute image path is stored, keeping its own drive letter case.
INSTANTIATE_TEST_SUITE_P(
    Table, WinRelative,
    testing::Values(
        RelativeCase{"C:\\work\\chart.png", "C:\\work", "chart.png"},
        RelativeCase{"C:\\work\\images\\chart.png", "C:\\work\\project", "..\\images\\chart.png"},
        RelativeCase{"D:\\data\\chart.png", "C:\\work", "D:\\data\\chart.png"},
        RelativeCase{"d:/data/./chart.png", "C:\\work", "d:\\data\\chart.png"},
        RelativeCase{"\\\\server\\share\\chart.png", "C:\\work", "\\\\server\\share\\chart.png"},
        RelativeCase{"\\\\SERVER\\Share\\a\\chart.png", "\\\\server\\share\\b", "..\\a\\chart.png"},
        // Letter case does not matter, and the image keeps its own spelling.
        RelativeCase{"C:\\Work\\Images\\Chart.png", "c:\\work\\images", "Chart.png"},
        RelativeCase{"C:\\ČAĐA\\chart.png", "c:\\čađa\\sub", "..\\chart.png"},
        RelativeCase{"C:\\work", "C:\\work", "."},
        // A relative image path is first resolved against the current folder.
        RelativeCase{"img\\chart.png", "D:\\cwd", "img\\chart.png"},
        RelativeCase{"img\\chart.png", "D:\\other", "..\\cwd\\img\\chart.png"}));

struct StoredCase {
    std::string stored;
    std::string project;
    std::string image;
};

class WinResolveStored : public testing::TestWithParam<StoredCase> {};
TEST_P(WinResolveStored, JoinsOnlyARelativePath)
{
    // A relative stored path is joined to the folder of the project file and normalised, its '..'
    // stopping at the drive root; an absolute one comes back untouched, even with '..' in it.
    EXPECT_EQ(WIN.resolve_stored(GetParam().stored, GetParam().project), GetParam().image);
}
INSTANTIATE_TEST_SUITE_P(
    Table, WinResolveStored,
    testing::Values(StoredCase{"chart.png", "C:\\work\\a.vemk", "C:\\work\\chart.png"},
                    StoredCase{"../img/chart.png", "C:\\work\\a.vemk", "C:\\img\\chart.png"},
                    StoredCase{"..\\..\\..\\chart.png", "C:\\work\\a.vemk", "C:\\chart.png"},
                    StoredCase{"D:/data/../x.png", "C:\\work\\a.vemk", "D:/data/../x.png"},
                    StoredCase{"\\\\srv\\s\\x.png", "C:\\work\\a.vemk", "\\\\srv\\s\\x.png"}));

TEST(WinAbsolute, ResolvesAgainstTheCurrentFolder)
{
    // A path starting with a backslash takes the drive of the current folder. 'c:a.vemk' is on the
    // current folder's drive, matched regardless of case, so it resolves against that folder,
    // while a relative path on another drive resolves from that drive's root.
    EXPECT_EQ(WIN.absolute("a.vemk", "C:\\work"), "C:\\work\\a.vemk");
    EXPECT_EQ(WIN.absolute("..\\a.vemk", "C:\\work\\sub"), "C:\\work\\a.vemk");
    EXPECT_EQ(WIN.absolute("\\a.vemk", "C:\\work"), "C:\\a.vemk");
    EXPECT_EQ(WIN.absolute("c:a.vemk", "C:\\work"), "C:\\work\\a.vemk");
    EXPECT_EQ(WIN.absolute("D:a.vemk", "C:\\work"), "D:\\a.vemk");
    EXPECT_EQ(WIN.absolute("D:/x/./y", "C:\\work"), "D:\\x\\y");
}

class PosixNormalize : public testing::TestWithParam<PathCase> {};
TEST_P(PosixNormalize, Table) { EXPECT_EQ(POSIX.normalize(GetParam().in), GetParam().out); }
// These follow the same rules as Windows but with '/' only; the root '/' keeps its separator.
INSTANTIATE_TEST_SUITE_P(Table, PosixNormalize,
                         testing::Values(PathCase{"/work//img/./a.png", "/work/img/a.png"},
                                         PathCase{"/work/../../a.png", "/a.png"},
                                         PathCase{"/work/", "/work"}, PathCase{"/", "/"},
                                         PathCase{"../a/../../b", "../../b"}, PathCase{"", "."},
                                         // "\" and ":" are ordinary name characters here
                                         PathCase{"/a\\b/C:x", "/a\\b/C:x"}));

class PosixRelative : public testing::TestWithParam<RelativeCase> {};
TEST_P(PosixRelative, StoresTheImageRelative)
{
    EXPECT_EQ(POSIX.relative_to(GetParam().image, GetParam().folder, "/cwd"), GetParam().stored);
}
// With no common prefix the path climbs to '/' and back down, three '..' from /home/u/work.
INSTANTIATE_TEST_SUITE_P(
    Table, PosixRelative,
    testing::Values(RelativeCase{"/work/chart.png", "/work", "chart.png"},
                    RelativeCase{"/work/images/chart.png", "/work/project", "../images/chart.png"},
                    RelativeCase{"/data/chart.png", "/home/u/work", "../../../data/chart.png"},
                    // Letter case matters on this host.
                    RelativeCase{"/Work/chart.png", "/work", "../Work/chart.png"},
                    RelativeCase{"img/chart.png", "/cwd", "img/chart.png"},
                    RelativeCase{"/work/C:chart.png", "/work", "C:chart.png"}));

class PosixResolveStored : public testing::TestWithParam<StoredCase> {};
TEST_P(PosixResolveStored, ReadsBothSeparatorsAndJoinsOnlyARelativePath)
{
    // Relative stored text may use '\' as a separator, as a Windows-written project does, while a
    // text starting with '\' is returned as stored, like an absolute one; 'C:chart.png' is just a
    // relative name here.
    EXPECT_EQ(POSIX.resolve_stored(GetParam().stored, GetParam().project), GetParam().image);
}
INSTANTIATE_TEST_SUITE_P(
    Table, PosixResolveStored,
    testing::Values(StoredCase{"chart.png", "/work/a.vemk", "/work/chart.png"},
                    StoredCase{"..\\img\\chart.png", "/work/p/a.vemk", "/work/img/chart.png"},
                    StoredCase{"../img/./chart.png", "/work/p/a.vemk", "/work/img/chart.png"},
                    StoredCase{"C:chart.png", "/work/a.vemk", "/work/C:chart.png"},
                    StoredCase{"/data/../x.png", "/work/a.vemk", "/data/../x.png"},
                    StoredCase{"\\data\\x.png", "/work/a.vemk", "\\data\\x.png"},
                    StoredCase{"chart.png", "/a.vemk", "/chart.png"}));

TEST(PosixAbsolute, ResolvesAgainstTheCurrentFolder)
{
    EXPECT_EQ(POSIX.absolute("a.vemk", "/work"), "/work/a.vemk");
    EXPECT_EQ(POSIX.absolute("../a.vemk", "/work/sub"), "/work/a.vemk");
    // A trailing '/' is dropped, and folder_of a file in the root gives '/' rather than an empty
    // string.
    EXPECT_EQ(POSIX.absolute("/x/./y/", "/work"), "/x/y");
    EXPECT_EQ(POSIX.folder_of("/work/a.vemk"), "/work");
    EXPECT_EQ(POSIX.folder_of("/a.vemk"), "/");
}

}  // namespace
}  // namespace orvanta
