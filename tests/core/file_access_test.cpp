// The core's file access where systems differ: names with non-ASCII characters everywhere, and on
// Windows the read-only attribute, a file held open by another handle, drive-letter paths and
// network share paths (the Windows build runs under Wine in scripts/test-windows, which also
// lends it a share).

#include "export.h"
#include "paths.h"
#include "project.h"
#include "support/files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

namespace orvanta {
namespace {

using _paths::HOST;
using test::quoted;
using test::read_bytes;
using test::TempDir;
using test::write_bytes;

// The exact file that SOME gives at 0 decimals, with ';' between columns and ',' as the decimal
// sign, after the BOM bytes.
constexpr char BOM[] = "\xEF\xBB\xBF";
const std::vector<ExportSeries> SOME = {{"A", {1.0}, {2.0}}};
const std::string SOME_CSV = std::string(BOM) + "A X;A Y\r\n1;2\r\n";

// A folder, a project, a CSV and an image path all hold non-ASCII letters. The project is saved
// and read back, and a CSV is written over an existing file, with every path kept byte for byte.
TEST(FileAccess, NamesWithNonAsciiCharactersAreWrittenAndReadAsTheyAre)
{
    TempDir dir;
    const std::string folder = dir / "Čađa žito";
    std::filesystem::create_directory(test::fs_path(folder));
    const std::string project = folder + test::SEP + "projekat ćš.vemk";
    const std::string csv = folder + test::SEP + "izvoz — ž.csv";
    write_bytes(csv, "old");

    // The saved path comes back as given. The listing below holds only the two files, so neither
    // write leaves a temporary file.
    const auto saved = save_project({project, {{"image_path", folder + test::SEP + "slika đ.png"}}});
    ASSERT_TRUE(saved.ok()) << saved.failure().error;
    EXPECT_EQ(saved->path, project);
    const auto loaded = load_project({project});
    ASSERT_TRUE(loaded.ok()) << loaded.failure().error;
    EXPECT_EQ(loaded->project["image_path"], folder + test::SEP + "slika đ.png");
    ASSERT_TRUE(export_csv({csv, SOME, 0, ";", ","}).ok());
    EXPECT_EQ(read_bytes(csv), SOME_CSV);

    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(test::fs_path(folder))) {
        // The name's UTF-8 bytes are copied into a std::string so that they compare with the UTF-8
        // literals on every system.
        const std::u8string name = entry.path().filename().u8string();
        names.emplace_back(name.begin(), name.end());
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"izvoz — ž.csv", "projekat ćš.vemk"}));

    // A missing project is reported with errno 2 and the quoted path in the detail.
    const auto missing = load_project({folder + test::SEP + "nema ž.vemk"});
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.failure().args["detail"],
              "[Errno 2] No such file or directory: '" + quoted(folder + test::SEP + "nema ž.vemk")
                  + "'");
}

#ifdef _WIN32

// The wide-character form of a UTF-8 path, for the W calls of the Windows API.
std::wstring wide(const std::string& utf8) { return test::fs_path(utf8).wstring(); }

// The read-only attribute makes the export fail with errno 13 and the path. The attribute is
// cleared right after the export, so the temporary folder can be removed. The old file and the
// folder stay as they were.
TEST(FileAccess, TheReadOnlyAttributeRefusesTheTarget)
{
    TempDir dir;
    const std::string path = dir / "locked.csv";
    write_bytes(path, "locked");
    ASSERT_TRUE(::SetFileAttributesW(wide(path).c_str(), FILE_ATTRIBUTE_READONLY));

    const auto result = export_csv({path, SOME, 0, ";", ","});
    ::SetFileAttributesW(wide(path).c_str(), FILE_ATTRIBUTE_NORMAL);

    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.failure().code, "write_failed");
    EXPECT_EQ(result.failure().args["detail"], "[Errno 13] Permission denied: '" + quoted(path) + "'");
    EXPECT_EQ(read_bytes(path), "locked");
    EXPECT_EQ(dir.names(), std::vector<std::string>{"locked.csv"});
}

// A hidden file is replaced with the new content and still carries the hidden attribute
// afterwards; no temporary file is left.
TEST(FileAccess, AHiddenTargetIsReplacedAndStaysHidden)
{
    TempDir dir;
    const std::string path = dir / "hidden.csv";
    write_bytes(path, "old");
    ASSERT_TRUE(::SetFileAttributesW(wide(path).c_str(), FILE_ATTRIBUTE_HIDDEN));

    ASSERT_TRUE(export_csv({path, SOME, 0, ";", ","}).ok());

    EXPECT_EQ(read_bytes(path), SOME_CSV);
    EXPECT_TRUE(::GetFileAttributesW(wide(path).c_str()) & FILE_ATTRIBUTE_HIDDEN);
    EXPECT_EQ(dir.names(), std::vector<std::string>{"hidden.csv"});
}

// Another program holds the target open without sharing writing (sharing reading, or nothing), so
// opening it for writing is refused: the old file stays and no temporary file is left. One that
// shares writing has the target written in place (windows_files_test.cpp).
TEST(FileAccess, ATargetHeldOpenElsewhereIsReportedAndKept)
{
    // The target is held open for reading twice over: once sharing reading, once sharing nothing.
    for (const DWORD share : {DWORD{FILE_SHARE_READ}, DWORD{0}}) {
        SCOPED_TRACE(share);
        TempDir dir;
        const std::string path = dir / "held.vemk";
        write_bytes(path, "{\"format\": 1}");
        const HANDLE held = ::CreateFileW(wide(path).c_str(), GENERIC_READ, share, nullptr,
                                          OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(held, INVALID_HANDLE_VALUE);

        // A project with a null image path, saved over the held file.
        const auto result = save_project({path, {{"image_path", nullptr}}});
        ::CloseHandle(held);

        ASSERT_FALSE(result.ok());
        EXPECT_EQ(result.failure().code, "write_failed");
        EXPECT_EQ(result.failure().args["detail"],
                  "[Errno 13] Permission denied: '" + quoted(path) + "'");
        EXPECT_EQ(read_bytes(path), "{\"format\": 1}");
        EXPECT_EQ(dir.names(), std::vector<std::string>{"held.vemk"});
    }
}

// The folder is written with forward slashes, a lower-case drive letter and a sub/.. step. The
// saved path must equal HOST.normalize of the plain form, and an image beside the project is
// stored as just a.png.
TEST(FileAccess, ADriveLetterPathWithEitherSeparatorOrCase)
{
    TempDir dir;
    ASSERT_EQ(dir.path()[1], ':');
    std::string slashed = dir.path();
    for (char& c : slashed)
        if (c == '\\')
            c = '/';
    slashed[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(slashed[0])));

    const auto saved = save_project({slashed + "/sub/../p.vemk", {{"image_path", dir / "a.png"}}});
    ASSERT_TRUE(saved.ok()) << saved.failure().error;
    EXPECT_EQ(saved->path, HOST.normalize(slashed + "/p.vemk"));
    EXPECT_NE(read_bytes(dir / "p.vemk").find("\"image_path\": \"a.png\""), std::string::npos);
    const auto loaded = load_project({dir / "P.VEMK"});  // letter case does not matter
    ASSERT_TRUE(loaded.ok()) << loaded.failure().error;
    // Loading turns the stored a.png back into the full path beside the project.
    EXPECT_EQ(loaded->project["image_path"], dir / "a.png");

    // A folder on a drive that does not exist.
    const auto result = export_csv({"Q:\\nema\\out.csv", SOME, 0, ";", ","});
    ASSERT_FALSE(result.ok());
    // The detail shows each back slash of the path doubled.
    EXPECT_EQ(result.failure().args["detail"],
              "[Errno 2] No such file or directory: 'Q:\\\\nema\\\\out.csv'");
}

// Runs only when the share variable is set and not empty. A folder named after the process id
// keeps runs apart, and it is removed at the end with any error ignored.
TEST(FileAccess, ANetworkSharePath)
{
    const char* share = std::getenv("ORVANTA_TEST_SHARE");  // "\\server\share", writable
    if (!share || !*share)
        GTEST_SKIP() << "no network share to write to (scripts/test-windows lends one under Wine)";
    const std::string base = std::string(share) + "\\orvanta-" + std::to_string(::GetCurrentProcessId());
    ASSERT_TRUE(::CreateDirectoryW(wide(base).c_str(), nullptr));
    const std::string path = base + "\\p.vemk";

    const auto saved = save_project({path, {{"image_path", base + "\\img\\a.png"}}});
    ASSERT_TRUE(saved.ok()) << saved.failure().error;
    EXPECT_EQ(saved->path, path);
    // An image in a subfolder is stored relative to the project, with its back slash escaped in
    // the JSON text.
    EXPECT_NE(read_bytes(path).find("\"image_path\": \"img\\\\a.png\""), std::string::npos);
    // Loading by a path with a forward slash and a different letter case finds the same file.
    const auto loaded = load_project({base + "/P.vemk"});
    ASSERT_TRUE(loaded.ok()) << loaded.failure().error;
    EXPECT_EQ(loaded->project["image_path"], base + "\\img\\a.png");
    // A second save replaces the file through the share.
    ASSERT_TRUE(save_project({path, {{"image_path", nullptr}}}).ok());
    EXPECT_NE(read_bytes(path).find("\"image_path\": null"), std::string::npos);

    const auto missing = export_csv({base + "\\nema\\out.csv", SOME, 0, ";", ","});
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.failure().args["detail"],
              "[Errno 2] No such file or directory: '" + quoted(base + "\\nema\\out.csv") + "'");

    std::error_code ignored;
    std::filesystem::remove_all(test::fs_path(base), ignored);
}

#else

// On other systems, the Windows-only cases are reported as one skipped test.
TEST(FileAccess, WindowsOnlyCases)
{
    GTEST_SKIP() << "the read-only attribute, files held open, drive letters and shares are "
                    "Windows matters (scripts/test-windows runs them under Wine)";
}

#endif

}  // namespace
}  // namespace orvanta
