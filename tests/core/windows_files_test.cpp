// The core's file access on Windows: full paths past 260 characters, devices, files held open by
// another program, folders that take no new file, a full disk, and what is refused for reading.
// The path form is a pure function and is checked on every host; the rest needs Windows (under
// Wine in scripts/test-windows, which also lends the folders and the small disk named below).

#include "export.h"
#include "file_write.h"
#include "project.h"
#include "support/files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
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

using _files::extended_path;

// A path as ASCII text for the trace, any other character as "\uXXXX".
std::string ascii(const std::wstring& path)
{
    std::string text;
    for (wchar_t c : path) {
        if (c >= 0x20 && c < 0x7f) {
            text += static_cast<char>(c);
            continue;
        }
        char escape[8];
        std::snprintf(escape, sizeof escape, "\\u%04X", static_cast<unsigned>(c) & 0xffffu);
        text += escape;
    }
    return text;
}

TEST(ExtendedPath, PrefixesOnlyFullPathsThatReadTheSameLiterally)
{
    struct Case {
        std::wstring path;
        std::wstring expected;  // empty: unchanged
    };
    const std::wstring long_name(300, L'n');
    const std::vector<Case> cases = {
        {L"C:\\dir\\out.csv", L"\\\\?\\C:\\dir\\out.csv"},
        {L"c:\\", L"\\\\?\\c:\\"},
        {L"C:\\dir\\", L"\\\\?\\C:\\dir\\"},
        {L"C:\\" + long_name + L"\\out.csv", L"\\\\?\\C:\\" + long_name + L"\\out.csv"},
        {L"C:\\dir\\nula.csv", L"\\\\?\\C:\\dir\\nula.csv"},
        {L"C:\\dir\\com10.csv", L"\\\\?\\C:\\dir\\com10.csv"},
        {L"C:\\nul\\out.csv", L"\\\\?\\C:\\nul\\out.csv"},  // only the last name can be a device
        {L"C:\\dir\\...csv", L"\\\\?\\C:\\dir\\...csv"},
        // A share: its leading "\\" is replaced.
        {L"\\\\server\\share\\dir\\out.csv", L"\\\\?\\UNC\\server\\share\\dir\\out.csv"},
        {L"\\\\server\\share", L"\\\\?\\UNC\\server\\share"},
        {L"\\\\server", L""},
        {L"\\\\server\\", L""},
        // Not as the system gives a full path: prefixed, these would name other files.
        {L"C:/dir/out.csv", L""},
        {L"C:\\dir/out.csv", L""},
        {L"\\\\server\\share/out.csv", L""},
        {L"C:\\dir\\..\\out.csv", L""},
        {L"C:\\dir\\.\\out.csv", L""},
        {L"C:\\dir\\..", L""},
        {L"C:\\dir\\out.csv.", L""},
        {L"C:\\dir\\out.csv ", L""},
        {L"C:\\dir.\\out.csv", L""},
        {L"C:\\dir\\\\out.csv", L""},
        // Devices, in any folder and with any extension.
        {L"C:\\dir\\nul.csv", L""},
        {L"C:\\dir\\NUL", L""},
        {L"C:\\dir\\Con .txt", L""},
        {L"C:\\dir\\com1.csv", L""},
        {L"C:\\dir\\LPT9", L""},
        {L"C:\\dir\\conout$", L""},
        {L"C:\\dir\\COM\u00B9", L""},
        {L"C:\\dir\\com\u00B2.csv", L""},
        {L"C:\\dir\\COM\u00B3", L""},
        {L"C:\\dir\\LPT\u00B9.txt", L""},
        {L"C:\\dir\\lpt\u00B2", L""},
        {L"C:\\dir\\LPT\u00B3", L""},
        // Only those three superscripts: four and zero are names like any other.
        {L"C:\\dir\\COM\u2074", L"\\\\?\\C:\\dir\\COM\u2074"},
        {L"C:\\dir\\LPT\u2070.csv", L"\\\\?\\C:\\dir\\LPT\u2070.csv"},
        {L"C:\\dir\\COM\u00B9\u00B9", L"\\\\?\\C:\\dir\\COM\u00B9\u00B9"},
        {L"\\\\server\\share\\aux.csv", L""},
        // Already in a form the system takes literally, or not absolute.
        {L"\\\\?\\C:\\dir\\out.csv", L""},
        {L"\\\\?\\UNC\\server\\share\\out.csv", L""},
        {L"\\\\.\\NUL", L""},
        {L"\\\\.\\pipe\\name", L""},
        {L"NUL", L""},
        {L"dir\\out.csv", L""},
        {L"\\dir\\out.csv", L""},
        {L"C:dir\\out.csv", L""},
        {L"", L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ascii(c.path));
        EXPECT_EQ(extended_path(c.path), c.expected.empty() ? c.path : c.expected);
    }
}

#ifdef _WIN32

using test::quoted;
using test::read_bytes;
using test::TempDir;
using test::write_bytes;

constexpr char BOM[] = "\xEF\xBB\xBF";

std::wstring wide(const std::string& utf8) { return test::fs_path(utf8).wstring(); }

// An export whose CSV text is `rows` lines long (about 12 bytes a line).
ExportRequest export_of(const std::string& path, std::size_t rows)
{
    return {path, {{"S", std::vector<double>(rows, 1.5), std::vector<double>(rows, 2.25)}}, 2, ";",
            ","};
}

std::string csv_of(std::size_t rows)
{
    std::string text = std::string(BOM) + "S X;S Y\r\n";
    for (std::size_t i = 0; i < rows; ++i)
        text += "1,50;2,25\r\n";
    return text;
}

// Text of `size` bytes that differs from line to line, so that a misplaced block shows.
std::string numbered_text(std::size_t size)
{
    std::string text;
    for (int i = 0; text.size() < size; ++i)
        text += "old line " + std::to_string(i) + "\n";
    text.resize(size);
    return text;
}

// Whether the file holds exactly `expected`; where not, its size and the first byte that differs
// (the texts are too long to show whole).
::testing::AssertionResult holds(const std::string& path, const std::string& expected)
{
    const std::string actual = read_bytes(path);
    if (actual == expected)
        return ::testing::AssertionSuccess();
    std::size_t at = 0;
    while (at < actual.size() && at < expected.size() && actual[at] == expected[at])
        ++at;
    return ::testing::AssertionFailure() << path << " holds " << actual.size() << " bytes, not "
                                         << expected.size() << "; the first difference at " << at;
}

// The names in a folder, sorted.
std::vector<std::string> names_in(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(test::fs_path(folder)))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A folder named by the environment variable, or empty.
std::string lent(const char* variable)
{
    const char* value = std::getenv(variable);
    return value ? value : "";
}

TEST(WindowsPaths, AbsolutePathsReachTheSystemInTheirFullLongForm)
{
    struct Case {
        std::wstring path;
        std::wstring expected;
    };
    for (const Case& c : std::vector<Case>{
             {L"C:/dir/sub/../out.csv", L"\\\\?\\C:\\dir\\out.csv"},
             {L"c:\\dir\\.\\out.csv", L"\\\\?\\c:\\dir\\out.csv"},
             {L"C:\\dir\\out.csv.", L"\\\\?\\C:\\dir\\out.csv"},
             {L"\\\\server\\share\\a\\..\\out.csv", L"\\\\?\\UNC\\server\\share\\out.csv"},
             {L"//server/share/out.csv", L"\\\\?\\UNC\\server\\share\\out.csv"},
             {L"\\\\?\\C:\\dir\\..\\out.csv", L"\\\\?\\C:\\dir\\..\\out.csv"},
             {L"\\\\.\\NUL", L"\\\\.\\NUL"},
             {L"dir\\out.csv", L"dir\\out.csv"},
         }) {
        SCOPED_TRACE(ascii(c.path));
        EXPECT_EQ(_files::system_path(c.path), c.expected);
    }
    // A device keeps a form the system reads as the device.
    for (const wchar_t* device : {L"C:\\dir\\nul", L"C:\\dir\\nul.csv", L"C:\\dir\\CON"})
        EXPECT_FALSE(_files::system_path(device).starts_with(L"\\\\?\\"));
}

// Wine does not enforce the 260-character limit, so under Wine this only checks that nothing on
// the way breaks such a path; on Windows without long-path support it is the limit itself.
TEST(WindowsPaths, AFullPathOfThreeHundredCharactersIsWrittenReplacedAndRead)
{
    TempDir dir;
    std::string folder = dir.path();
    while (folder.size() + 41 < 260) {
        folder += test::SEP + std::string(40, 'd');
        ASSERT_TRUE(::CreateDirectoryW(_files::system_path(wide(folder)).c_str(), nullptr));
    }
    const std::string name(300 - folder.size() - 1 - 4, 'p');
    const std::string path = folder + test::SEP + name + ".csv";
    ASSERT_EQ(path.size(), 300u);

    ASSERT_TRUE(export_csv(export_of(path, 3)).ok());
    ASSERT_TRUE(export_csv(export_of(path, 2)).ok());  // replaces it
    const auto saved = save_project({folder + test::SEP + name + ".vemk", {{"image_path", path}}});
    ASSERT_TRUE(saved.ok()) << saved.failure().error;
    const auto loaded = load_project({saved->path});
    ASSERT_TRUE(loaded.ok()) << loaded.failure().error;
    EXPECT_EQ(loaded->project["image_path"], path);

    std::string text;
    ASSERT_FALSE(_files::read_whole_file(path, text));
    EXPECT_EQ(text, csv_of(2));
}

TEST(WindowsDevices, AreWrittenAndNeverReplaced)
{
    TempDir dir;
    for (const std::string& path : {std::string("NUL"), std::string("nul"), dir / "nul",
                                    dir / "nul.csv", dir / "NUL.vemk", std::string("\\\\.\\NUL")}) {
        SCOPED_TRACE(path);
        const auto exported = export_csv(export_of(path, 2));
        EXPECT_TRUE(exported.ok()) << exported.failure().error;
    }
    EXPECT_TRUE(dir.names().empty());
}

TEST(WindowsDevices, TheConsoleIsWritten)
{
    // The console is the test's own: a short text, seen in its output.
    const HANDLE console = ::CreateFileW(L"CONOUT$", GENERIC_WRITE, FILE_SHARE_WRITE, nullptr,
                                         OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (console == INVALID_HANDLE_VALUE)
        GTEST_SKIP() << "the test runs without a console (under scripts/test-windows its output "
                        "is a pipe)";
    ::CloseHandle(console);
    const auto exported = export_csv(export_of("CON", 1));
    EXPECT_TRUE(exported.ok()) << exported.failure().error;
}

TEST(WindowsReading, OnlyDiskFilesOfABoundedSizeAreRead)
{
    TempDir dir;
    const std::string pipe = "\\\\.\\pipe\\orvanta-test-" + std::to_string(::GetCurrentProcessId());
    const HANDLE server = ::CreateNamedPipeW(wide(pipe).c_str(), PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE,
                                             1, 4096, 4096, 0, nullptr);
    ASSERT_NE(server, INVALID_HANDLE_VALUE);
    // A file one byte over the limit, with no data written: it must be refused before reading.
    const std::string huge = dir / "huge.vemk";
    const HANDLE file = ::CreateFileW(wide(huge).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    LARGE_INTEGER end;
    end.QuadPart = (1LL << 30) + 1;
    const bool sized = ::SetFilePointerEx(file, end, nullptr, FILE_BEGIN) && ::SetEndOfFile(file);
    ::CloseHandle(file);
    ASSERT_TRUE(sized);

    struct Case {
        std::string path;
        std::string detail;
    };
    for (const Case& c : std::vector<Case>{
             {"NUL", "[Errno 22] Invalid argument: 'NUL'"},
             {dir / "nul.vemk", "[Errno 22] Invalid argument: '" + quoted(dir / "nul.vemk") + "'"},
             {pipe, "[Errno 22] Invalid argument: '" + quoted(pipe) + "'"},
             {huge, "[Errno 27] File too large: '" + quoted(huge) + "'"},
         }) {
        SCOPED_TRACE(c.path);
        std::string text = "untouched";
        EXPECT_EQ(_files::read_whole_file(c.path, text), c.detail);
    }
    const auto project = load_project({huge});
    ASSERT_FALSE(project.ok());
    EXPECT_EQ(project.failure().code, "read_failed");
    EXPECT_EQ(project.failure().args["detail"], "[Errno 27] File too large: '" + quoted(huge) + "'");
    ::CloseHandle(server);
}

// The whole content of a file, read through a handle that may read it.
std::string read_through(HANDLE file)
{
    std::string text;
    LARGE_INTEGER start{};
    if (!::SetFilePointerEx(file, start, nullptr, FILE_BEGIN))
        return text;
    char buffer[4096];
    DWORD n = 0;
    while (::ReadFile(file, buffer, sizeof buffer, &n, nullptr) && n > 0)
        text.append(buffer, n);
    return text;
}

// Another program holds the target open. Sharing writing, it lets the file be written though not
// replaced: it is written in place, as a direct write would, also where it shares no reading (the
// old bytes cannot be kept then, but the write is not refused). Sharing reading only, it keeps
// writers out: refused, the file as it was. Either way no temporary file is left.
TEST(WindowsHeldFiles, AreWrittenInPlaceWhereTheHolderSharesWriting)
{
    for (const DWORD share : {DWORD{FILE_SHARE_READ | FILE_SHARE_WRITE}, DWORD{FILE_SHARE_WRITE},
                              DWORD{FILE_SHARE_READ}}) {
        SCOPED_TRACE(share);
        TempDir dir;
        const std::string path = dir / "held.csv";
        const std::string old = numbered_text(5000);
        write_bytes(path, old);
        const HANDLE held = ::CreateFileW(wide(path).c_str(), GENERIC_READ, share, nullptr,
                                          OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(held, INVALID_HANDLE_VALUE);

        const auto longer = export_csv(export_of(path, 1000));
        // Read through the holder: one that shares no reading keeps every other reader out.
        const std::string after_longer = read_through(held);
        const auto shorter = export_csv(export_of(path, 3));
        ::CloseHandle(held);

        if (share & FILE_SHARE_WRITE) {
            EXPECT_TRUE(longer.ok()) << longer.failure().error;
            EXPECT_TRUE(after_longer == csv_of(1000)) << after_longer.size() << " bytes";
            EXPECT_TRUE(shorter.ok()) << shorter.failure().error;
            EXPECT_TRUE(holds(path, csv_of(3)));
        } else {
            for (const auto& result : {longer, shorter}) {
                ASSERT_FALSE(result.ok());
                EXPECT_EQ(result.failure().args["detail"],
                          "[Errno 13] Permission denied: '" + quoted(path) + "'");
            }
            EXPECT_TRUE(holds(path, old));
        }
        EXPECT_EQ(dir.names(), std::vector<std::string>{"held.csv"});
    }
}

// A folder that takes no new file (scripts/test-windows lends one, with a writable file
// "target.csv" in it): the file is written in place, growing and shrinking.
TEST(WindowsInPlace, AFolderThatTakesNoNewFileHasTheTargetWrittenInPlace)
{
    const std::string folder = lent("ORVANTA_TEST_CLOSED_FOLDER");
    if (folder.empty())
        GTEST_SKIP() << "no folder that refuses new files was lent (scripts/test-windows lends "
                        "one: a 0555 folder, with root's override of it dropped)";
    const std::string path = folder + "\\target.csv";
    ASSERT_EQ(names_in(folder), std::vector<std::string>{"target.csv"});
    const HANDLE probe = ::CreateFileW(wide(folder + "\\new.csv").c_str(), GENERIC_WRITE, 0,
                                       nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_EQ(probe, INVALID_HANDLE_VALUE) << "the folder takes new files";
    EXPECT_EQ(::GetLastError(), DWORD{ERROR_ACCESS_DENIED});

    write_bytes(path, numbered_text(3000));
    for (const std::size_t rows : {std::size_t{2000}, std::size_t{5}, std::size_t{1}}) {
        SCOPED_TRACE(rows);
        const auto result = export_csv(export_of(path, rows));
        ASSERT_TRUE(result.ok()) << result.failure().error;
        EXPECT_TRUE(holds(path, csv_of(rows)));
    }
}

// Another program's hold on a file, as a viewer or a database takes it: open for reading and
// writing, sharing reading, writing and deletion, and mapped into memory. While it is mapped the
// file may grow, but the system refuses to cut it (ERROR_USER_MAPPED_FILE).
class MappedFile {
public:
    explicit MappedFile(const std::string& path)
        : file_(::CreateFileW(wide(path).c_str(), GENERIC_READ | GENERIC_WRITE,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr))
    {
        if (file_ == INVALID_HANDLE_VALUE)
            return;
        mapping_ = ::CreateFileMappingW(file_, nullptr, PAGE_READWRITE, 0, 0, nullptr);
        if (mapping_)
            view_ = ::MapViewOfFile(mapping_, FILE_MAP_READ | FILE_MAP_WRITE, 0, 0, 0);
    }
    ~MappedFile()
    {
        if (view_)
            ::UnmapViewOfFile(view_);
        if (mapping_)
            ::CloseHandle(mapping_);
        if (file_ != INVALID_HANDLE_VALUE)
            ::CloseHandle(file_);
    }
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    bool mapped() const { return view_ != nullptr; }

private:
    HANDLE file_;
    HANDLE mapping_ = nullptr;
    void* view_ = nullptr;
};

// A mapped target is written in place (by the held-file path, the move being refused, or by the
// direct write where the folder takes no new file). Shorter content overwrites the old bytes,
// then the cut to the new length is refused: the old bytes are written back, and the error is
// the bare detail of a step after opening. Longer content needs no cut and is written.
TEST(WindowsInPlace, AMappedTargetThatCannotBeCutKeepsItsOldBytes)
{
    TempDir dir;
    const std::string closed = lent("ORVANTA_TEST_CLOSED_FOLDER");
    struct Case {
        const char* what;
        std::string path;
        std::size_t rows;
        bool refused;
    };
    std::vector<Case> cases = {
        {"held, shorter", dir / "mapped.csv", 3, true},
        {"held, longer", dir / "mapped.csv", 1000, false},
    };
    if (!closed.empty())
        cases.push_back({"folder closed to new files, shorter", closed + "\\target.csv", 3, true});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string old = numbered_text(5000);
        write_bytes(c.path, old);
        std::optional<Result<ExportResult>> result;
        {
            const MappedFile holder(c.path);
            ASSERT_TRUE(holder.mapped()) << ::GetLastError();
            result = export_csv(export_of(c.path, c.rows));
        }
        if (c.refused) {
            ASSERT_FALSE(result->ok());
            EXPECT_EQ(result->failure().args["detail"], "[Errno 22] Invalid argument");
            EXPECT_TRUE(holds(c.path, old));
        } else {
            EXPECT_TRUE(result->ok()) << result->failure().error;
            EXPECT_TRUE(holds(c.path, csv_of(c.rows)));
        }
    }
    EXPECT_EQ(dir.names(), std::vector<std::string>{"mapped.csv"});
    if (closed.empty())
        GTEST_SKIP() << "the direct-write row needs a folder that refuses new files (scripts/"
                        "test-windows lends one); the held-file rows ran";
}

// Fills the disk with a file at `filler`; returns how many bytes it took.
std::size_t fill_disk(const std::string& filler)
{
    const HANDLE file = ::CreateFileW(wide(filler).c_str(), GENERIC_WRITE, 0, nullptr,
                                      CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return 0;
    const std::string block(4096, 'f');
    std::size_t total = 0;
    for (std::size_t size = block.size(); size > 0; size /= 2) {
        DWORD written = 0;
        while (::WriteFile(file, block.data(), static_cast<DWORD>(size), &written, nullptr)
               && written == size)
            total += written;
        total += written;
    }
    ::CloseHandle(file);
    return total;
}

// A full disk (scripts/test-windows lends a small memory file system as a drive, with a folder
// "open" and a folder "closed" that takes no new file and holds "target.csv"): neither the
// replacement nor the in-place write loses a byte of the old file, and both report 28.
TEST(WindowsFullDisk, KeepsTheOldFileByteForByte)
{
    const std::string disk = lent("ORVANTA_TEST_SMALL_DISK");
    if (disk.empty())
        GTEST_SKIP() << "no small disk was lent (scripts/test-windows mounts one as root only: a "
                        "memory file system in a private mount namespace)";
    const std::string filler = disk + "open\\filler";
    for (const std::string& path : {disk + "open\\old.csv", disk + "closed\\target.csv"}) {
        SCOPED_TRACE(path);
        const std::string old = numbered_text(30000);
        write_bytes(path, old);
        ASSERT_GT(fill_disk(filler), 0u);

        const auto result = export_csv(export_of(path, 6000));  // about 66 000 bytes

        ASSERT_FALSE(result.ok());
        EXPECT_EQ(result.failure().args["detail"], "[Errno 28] No space left on device");
        EXPECT_TRUE(holds(path, old));
        ASSERT_TRUE(::DeleteFileW(wide(filler).c_str()));
        // With room again, it is written.
        const auto again = export_csv(export_of(path, 6000));
        EXPECT_TRUE(again.ok()) << again.failure().error;
        EXPECT_TRUE(holds(path, csv_of(6000)));
    }
    EXPECT_EQ(names_in(disk + "open"), std::vector<std::string>{"old.csv"});
    EXPECT_EQ(names_in(disk + "closed"), std::vector<std::string>{"target.csv"});
    ::DeleteFileW(wide(disk + "open\\old.csv").c_str());
}

#else

TEST(WindowsFiles, WindowsOnlyCases)
{
    GTEST_SKIP() << "devices, held-open files, long paths and the Windows in-place and full-disk "
                    "cases are Windows matters (scripts/test-windows runs them under Wine)";
}

#endif

}  // namespace
}  // namespace orvanta
