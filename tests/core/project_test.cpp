/*
 * Tests saving and loading project files through save_project and load_project, which return a
 * result that is either ok or a failure with a code, a message and JSON args. Saving writes the
 * caller's JSON object with CRLF line ends and two-space indents, stores the image path relative
 * to the project folder and sets format and app_version. Loading checks the format, turns a
 * relative stored image path back into an absolute one and reports unreadable files as failures.
 * Helpers build window-like content, switch the current folder and put the temporary folder into
 * expected paths; caller errors throw invalid_argument instead.
 */
#include "project.h"

#include "paths.h"
#include "support/files.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace orvanta {
namespace {

using _paths::HOST;
using test::read_bytes;
using test::TempDir;
using test::write_bytes;

Json parse(const char* text) { return Json::parse(text); }

// A path written with "/" as the host writes it (with "\\" on Windows).
std::string native(std::string path)
{
    for (char& c : path)
        if (c == '/')
            c = test::SEP;
    return path;
}

// The content as the main window collects it, with a non-ASCII series name.
Json window_content(const std::string& image_path)
{
    // The content holds one set and one unset reference point, text values with a comma, a float
    // that prints with '.0' and a non-ASCII name, each of which the exact-text test pins down.
    Json content = Json::object();
    content["image_path"] = image_path;
    content["calibration"] = parse(R"({"x1": {"px": [10.0, 20.5], "value": "0,5"},
                                       "x2": {"px": null, "value": ""}})");
    content["x_log"] = false;
    content["series"] = parse(R"([{"name": "Čađa", "color": "#ff0000", "points": [[1.5, 2.0]]}])");
    content["active"] = 0;
    content["export"] = parse(R"({"decimals": 7})");
    content["trace"] = parse(R"({"tolerance": 80.0, "roi": null})");
    return content;
}

TEST(SaveProject, WritesTheExactTextForm)
{
    TempDir dir;
    // The image sits beside the project, so it is stored as the bare file name.
    const auto result = save_project({dir / "p.vemk", window_content(dir / "chart.png")});

    ASSERT_TRUE(result.ok()) << result.failure().error;
    EXPECT_EQ(result->path, dir / "p.vemk");
    // Keys keep their given order, non-ASCII text is written as raw UTF-8, whole floats keep '.0',
    // and format and app_version are appended last.
    EXPECT_EQ(read_bytes(dir / "p.vemk"),
              "{\r\n"
              "  \"image_path\": \"chart.png\",\r\n"
              "  \"calibration\": {\r\n"
              "    \"x1\": {\r\n"
              "      \"px\": [\r\n"
              "        10.0,\r\n"
              "        20.5\r\n"
              "      ],\r\n"
              "      \"value\": \"0,5\"\r\n"
              "    },\r\n"
              "    \"x2\": {\r\n"
              "      \"px\": null,\r\n"
              "      \"value\": \"\"\r\n"
              "    }\r\n"
              "  },\r\n"
              "  \"x_log\": false,\r\n"
              "  \"series\": [\r\n"
              "    {\r\n"
              "      \"name\": \"Čađa\",\r\n"
              "      \"color\": \"#ff0000\",\r\n"
              "      \"points\": [\r\n"
              "        [\r\n"
              "          1.5,\r\n"
              "          2.0\r\n"
              "        ]\r\n"
              "      ]\r\n"
              "    }\r\n"
              "  ],\r\n"
              "  \"active\": 0,\r\n"
              "  \"export\": {\r\n"
              "    \"decimals\": 7\r\n"
              "  },\r\n"
              "  \"trace\": {\r\n"
              "    \"tolerance\": 80.0,\r\n"
              "    \"roi\": null\r\n"
              "  },\r\n"
              "  \"format\": 1,\r\n"
              "  \"app_version\": \"1.0.0\"\r\n"
              "}");
}

TEST(SaveProject, LeavesTheCallersContentAndKeepsAPresentFormatKeyInPlace)
{
    TempDir dir;
    const Json content = {{"format", 7}, {"image_path", dir / "a.png"}, {"app_version", "0"},
                          {"extra", true}};
    const Json before = content;

    ASSERT_TRUE(save_project({dir / "p.vemk", content}).ok());

    EXPECT_EQ(content, before);
    // format and app_version that are already present keep their places with their values
    // replaced, while the image path becomes relative to the project folder.
    EXPECT_EQ(read_bytes(dir / "p.vemk"),
              "{\r\n  \"format\": 1,\r\n  \"image_path\": \"a.png\",\r\n"
              "  \"app_version\": \"1.0.0\",\r\n  \"extra\": true\r\n}");
}

// Changes the current folder for one test.
class InFolder {
public:
    // The current folder is remembered before switching so the destructor can restore it.
    explicit InFolder(const std::string& path) : old_(std::filesystem::current_path())
    {
        std::filesystem::current_path(test::fs_path(path));
    }
    ~InFolder() { std::filesystem::current_path(old_); }

private:
    std::filesystem::path old_;
};

TEST(SaveProject, ReturnsTheAbsoluteNormalisedPath)
{
    TempDir dir;
    std::filesystem::create_directory(dir / "sub");
    // Declared after dir, so it is destroyed first and restores the current folder before the
    // temporary folder goes away.
    InFolder here(dir / "sub");
    // './../p.vemk' from dir/sub resolves to dir/p.vemk, and the bare image name 'chart.png' means
    // dir/sub/chart.png.
    const auto result = save_project({"./../p.vemk", {{"image_path", "chart.png"}}});
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result->path, dir / "p.vemk");
    // The relative image path meant the current folder; it is stored relative to the project.
    EXPECT_NE(read_bytes(dir / "p.vemk").find("\"image_path\": " + Json(native("sub/chart.png")).dump()),
              std::string::npos);
}

// A discarded Json value in given, stored or loaded marks the image_path key as absent there.
struct ImageCase {
    const char* label;
    Json given;     // "image_path" as the window gives it ("@" stands for the scratch folder)
    Json stored;    // as written into the file; absent when discarded
    Json loaded;    // as load_project returns it
};

std::string scratch_in(std::string text, const std::string& dir)
{
    // Only the first '@' is replaced; each case uses at most one.
    if (const auto at = text.find('@'); at != std::string::npos)
        text.replace(at, 1, dir);
    return text;
}

// The expected path: the scratch folder put in, written as the host writes paths.
Json with_dir(const Json& v, const std::string& dir)
{
    // Non-string expectations such as null pass through unchanged.
    return v.is_string() ? Json(scratch_in(native(v.get<std::string>()), dir)) : v;
}

class ProjectImagePath : public testing::TestWithParam<ImageCase> {};

TEST_P(ProjectImagePath, IsStoredRelativeAndFoundAgain)
{
    const ImageCase& c = GetParam();
    TempDir dir;
    std::filesystem::create_directory(dir / "project");
    Json content = {{"series", Json::array()}};
    // An absent case leaves image_path out of the content altogether.
    if (!c.given.is_discarded())
        content["image_path"] =
            c.given.is_string() ? Json(scratch_in(c.given.get<std::string>(), dir.path())) : c.given;

    ASSERT_TRUE(save_project({dir / "project/p.vemk", content}).ok());
    const auto loaded = load_project({dir / "project/p.vemk"});
    ASSERT_TRUE(loaded.ok()) << loaded.failure().error;

    const Json file = Json::parse(read_bytes(dir / "project/p.vemk"));
    // A key absent from the content must stay absent in both the file and the loaded project.
    if (c.stored.is_discarded()) {
        EXPECT_FALSE(file.contains("image_path"));
        EXPECT_FALSE(loaded->project.contains("image_path"));
        return;
    }
    // The file holds the relative form, and loading rebuilds the absolute one, normalised and in
    // host separators.
    EXPECT_EQ(file["image_path"], with_dir(c.stored, dir.path()));
    EXPECT_EQ(loaded->project["image_path"], with_dir(c.loaded, dir.path()));
    EXPECT_EQ(loaded->project.begin().key(), "series");  // the key kept its place
}

// This marks a key left out, distinct from a null or empty image path.
const Json ABSENT = Json(Json::value_t::discarded);

// An unnormalised path is stored in normal form, and null or empty text is stored and loaded
// unchanged.
INSTANTIATE_TEST_SUITE_P(
    Table, ProjectImagePath,
    testing::Values(
        ImageCase{"beside", "@/project/chart.png", "chart.png", "@/project/chart.png"},
        ImageCase{"sibling", "@/images/chart.png", "../images/chart.png", "@/images/chart.png"},
        ImageCase{"below", "@/project/a/b.png", "a/b.png", "@/project/a/b.png"},
        ImageCase{"unnormalised", "@/project/./x/../chart.png", "chart.png",
                  "@/project/chart.png"},
        ImageCase{"nonAscii", "@/slike/čađa ž.png", "../slike/čađa ž.png", "@/slike/čađa ž.png"},
        ImageCase{"null", nullptr, nullptr, nullptr}, ImageCase{"empty", "", "", ""},
        ImageCase{"absent", ABSENT, ABSENT, ABSENT}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(LoadProject, ResolvesOnlyARelativeStoredPath)
{
    TempDir dir;
    struct Case {
        Json stored;
        Json loaded;
    };
    const std::vector<Case> cases = {
        {"..\\img\\chart.png", native(dir / "img/chart.png")},  // written on Windows
        {"../img//./chart.png", native(dir / "img/chart.png")},
        {"/data/../x.png", "/data/../x.png"},  // absolute: exactly as stored
        {"", ""},
        {42, 42},  // not a text: the window's concern, passed through
    };
    std::filesystem::create_directory(dir / "p");
    // Each case rewrites the same file, so one project folder serves all of them.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.dump());
        Json file = {{"image_path", c.stored}, {"format", 1}};
        write_bytes(dir / "p/a.vemk", file.dump());
        const auto loaded = load_project({dir / "p/a.vemk"});
        ASSERT_TRUE(loaded.ok());
        EXPECT_EQ(loaded->project["image_path"], c.loaded);
    }
}

TEST(ProjectFile, RoundTripKeepsEveryKeyInOrderThenFormatAndVersion)
{
    TempDir dir;
    Json content = window_content(dir / "chart.png");
    // -0.0, a tiny float and the largest 64-bit unsigned integer probe number texts that must
    // survive unchanged, under a key the window does not know, which must still be kept.
    content["zzz_unknown"] = {{"b", -0.0}, {"a", 1e-7}, {"n", 18446744073709551615u}};
    // NaN and the infinities are not standard JSON numbers, so this checks that they are written
    // and read back, alongside escapes for a tab and quotes.
    content["weird"] = {std::nan(""), INFINITY, -INFINITY, "tab\t\"q\"", nullptr};

    const auto saved = save_project({dir / "p.vemk", content});
    ASSERT_TRUE(saved.ok());
    const auto loaded = load_project({saved->path});
    ASSERT_TRUE(loaded.ok()) << loaded.failure().error;

    Json expected = content;
    expected["format"] = 1;
    expected["app_version"] = "1.0.0";
    // NaN never equals itself: compare the texts, which also compares the key order.
    EXPECT_EQ(loaded->project.dump(), expected.dump());
    EXPECT_TRUE(std::isnan(loaded->project["weird"][0].get<double>()));
    // The sign of -0.0 must survive the round trip.
    EXPECT_TRUE(std::signbit(loaded->project["zzz_unknown"]["b"].get<double>()));
}

struct LoadCase {
    const char* label;
    std::string bytes;
    const char* code;
    std::string detail;  // "" when the failure has no args
};

class LoadFailure : public testing::TestWithParam<LoadCase> {};

TEST_P(LoadFailure, IsReturnedNeverThrown)
{
    const LoadCase& c = GetParam();
    TempDir dir;
    write_bytes(dir / "p.vemk", c.bytes);

    const auto result = load_project({dir / "p.vemk"});

    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.failure().code, c.code);
    // An empty detail marks the unknown_format failures, which carry a fixed message and empty
    // args; read failures put the detail into both the args and the message.
    if (c.detail.empty()) {
        EXPECT_EQ(result.failure().error, "Nepoznat format projekta.");
        EXPECT_EQ(result.failure().args, Json::object());
    } else {
        EXPECT_EQ(result.failure().args, Json({{"detail", c.detail}}));
        EXPECT_EQ(result.failure().error, "Greška pri učitavanju: " + c.detail);
    }
}

// Parse failures give read_failed with a message locating the fault, and a file that parses but is
// not an object whose format equals 1 gives unknown_format. A byte order mark and bytes that are
// not UTF-8 are refused. Text, null, true, NaN and a number overflowing to infinity all fail the
// format check. An overflowing number elsewhere still parses, yet the broken delimiter after it
// wins, so parsing finishes before format is looked at. Nesting is refused at the bracket with
// zero-based offset 512.
INSTANTIATE_TEST_SUITE_P(
    Table, LoadFailure,
    testing::Values(
        LoadCase{"empty", "", "read_failed", "Expecting value: line 1 column 1 (char 0)"},
        LoadCase{"bom", "\xEF\xBB\xBF{\"format\": 1}", "read_failed",
                 "Unexpected UTF-8 BOM (decode using utf-8-sig): line 1 column 1 (char 0)"},
        LoadCase{"notUtf8", "{\"format\": 1, \"name\": \"\xe8\"}", "read_failed",
                 "'utf-8' codec can't decode byte 0xe8 in position 23: invalid continuation byte"},
        LoadCase{"trailing", "{\"format\": 1}\r\n{}", "read_failed",
                 "Extra data: line 2 column 1 (char 14)"},
        LoadCase{"array", "[{\"format\": 1}]", "unknown_format", ""},
        LoadCase{"noFormat", "{}", "unknown_format", ""},
        LoadCase{"textFormat", "{\"format\": \"1\"}", "unknown_format", ""},
        LoadCase{"format2", "{\"format\": 2}", "unknown_format", ""},
        LoadCase{"nullFormat", "{\"format\": null}", "unknown_format", ""},
        LoadCase{"trueFormat", "{\"format\": true}", "unknown_format", ""},
        LoadCase{"nanFormat", "{\"format\": NaN}", "unknown_format", ""},
        LoadCase{"hugeFormat", "{\"format\": 1e999}", "unknown_format", ""},
        LoadCase{"hugeThenBroken", "{\"x\": [1e999 2], \"format\": 1}", "read_failed",
                 "Expecting ',' delimiter: line 1 column 14 (char 13)"},
        LoadCase{"deep", std::string(100000, '[') + std::string(100000, ']'), "read_failed",
                 "Nesting too deep: line 1 column 513 (char 512)"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(LoadProject, AcceptsFormatOneAsIntegerOrFloat)
{
    TempDir dir;
    // Format 1.0 counts as 1, and other keys are not checked for type, leaving that to the window.
    for (const char* text : {"{\"format\": 1}", "{\"format\": 1.0, \"image_path\": 3}",
                             "{\"format\": 1, \"calibration\": \"wrong type\", \"x\": 1e300}"}) {
        write_bytes(dir / "p.vemk", text);
        const auto result = load_project({dir / "p.vemk"});
        EXPECT_TRUE(result.ok()) << text;
    }
}

TEST(LoadProject, NamesTheFileWhenItCannotBeRead)
{
    TempDir dir;
    std::filesystem::create_directory(dir / "folder.vemk");
    // Sparse: its size is refused before a byte of it is read.
    write_bytes(dir / "huge.vemk", "");
    // The file is one byte past 2^30 bytes.
    std::filesystem::resize_file(test::fs_path(dir / "huge.vemk"), (std::uintmax_t{1} << 30) + 1);
#ifndef _WIN32
    ASSERT_EQ(::mkfifo((dir / "pipe.vemk").c_str(), 0644), 0);
    std::filesystem::create_symlink("/dev/zero", dir / "zeros.vemk");
    const auto invalid = [](const std::string& p) {
        return "[Errno 22] Invalid argument: '" + p + "'";
    };
#endif
    struct Case {
        std::string path;
        std::string detail;
    };
    // Each detail holds an errno-style number, its description and the quoted path, and every case
    // fails with read_failed.
    for (const Case& c : std::vector<Case>{
             {dir / "missing.vemk",
              "[Errno 2] No such file or directory: '" + test::quoted(dir / "missing.vemk") + "'"},
             {dir / "huge.vemk",
              "[Errno 27] File too large: '" + test::quoted(dir / "huge.vemk") + "'"},
#ifdef _WIN32
             {dir / "folder.vemk",
              "[Errno 13] Permission denied: '" + test::quoted(dir / "folder.vemk") + "'"},
#else
             {dir / "folder.vemk", "[Errno 21] Is a directory: '" + (dir / "folder.vemk") + "'"},
             // No plain file: refused at once, be it empty, endless or waiting for a writer.
             {"/dev/null", invalid("/dev/null")},
             {dir / "pipe.vemk", invalid(dir / "pipe.vemk")},
             {dir / "zeros.vemk", invalid(dir / "zeros.vemk")},
#endif
         }) {
        SCOPED_TRACE(c.path);
        const auto result = load_project({c.path});
        ASSERT_FALSE(result.ok());
        EXPECT_EQ(result.failure().code, "read_failed");
        EXPECT_EQ(result.failure().args["detail"], c.detail);
    }
}

TEST(SaveProject, WriteFailuresKeepThePreviousFile)
{
    TempDir dir;
    write_bytes(dir / "plain", "x");
    std::filesystem::create_directory(dir / "taken.vemk");
    struct Case {
        std::string path;
        std::string detail;
    };
    // Each target cannot be written: its folder is missing, its folder is a plain file, or a
    // folder already holds its name.
    for (const Case& c : std::vector<Case>{
             {dir / "missing/p.vemk", "[Errno 2] No such file or directory: '"
                                          + test::quoted(HOST.normalize(dir / "missing/p.vemk")) + "'"},
#ifdef _WIN32
             // Windows says the path is not found, and refuses a folder as it refuses any access.
             {dir / "plain/p.vemk", "[Errno 2] No such file or directory: '"
                                        + test::quoted(HOST.normalize(dir / "plain/p.vemk")) + "'"},
             {dir / "taken.vemk",
              "[Errno 13] Permission denied: '" + test::quoted(dir / "taken.vemk") + "'"},
#else
             {dir / "plain/p.vemk", "[Errno 20] Not a directory: '" + (dir / "plain/p.vemk") + "'"},
             {dir / "taken.vemk", "[Errno 21] Is a directory: '" + (dir / "taken.vemk") + "'"},
#endif
         }) {
        // A null image path is allowed, so only the write itself can fail.
        const auto result = save_project({c.path, {{"image_path", nullptr}}});
        ASSERT_FALSE(result.ok());
        EXPECT_EQ(result.failure().code, "write_failed");
        EXPECT_EQ(result.failure().args, Json({{"detail", c.detail}}));
        EXPECT_EQ(result.failure().error, "Greška pri snimanju: " + c.detail);
    }
    // Only the files made beforehand remain, so a failed save leaves neither a partial project nor
    // any other new file behind.
    EXPECT_EQ(dir.names(), (std::vector<std::string>{"plain", "taken.vemk"}));
}

#ifndef _WIN32
TEST(SaveProject, AFullDiskKeepsThePreviousFile)
{
    TempDir dir;
    const std::string path = dir / "p.vemk";
    write_bytes(path, "{\"format\": 1, \"previous\": true}");
    // 2000 points make the text well over the 8192-byte limit.
    Json big = {{"points", Json::array()}};
    for (int i = 0; i < 2000; ++i)
        big["points"].push_back({i + 0.5, i * 2.25});

    // The save runs under the size limit and its outcome comes back as a status: 0 for the
    // expected too-large failure, 1 for an unexpected success, 2 for any other failure.
    const int status = test::run_with_file_size_limit(8192, [&] {
        const auto result = save_project({path, big});
        if (result.ok())
            return 1;
        return result.failure().args["detail"] == "[Errno 27] File too large" ? 0 : 2;
    });

    EXPECT_EQ(status, 0);
    // The old contents remain byte for byte, and no other file is left in the folder.
    EXPECT_EQ(read_bytes(path), "{\"format\": 1, \"previous\": true}");
    EXPECT_EQ(dir.names(), std::vector<std::string>{"p.vemk"});
    const auto still = load_project({path});
    ASSERT_TRUE(still.ok());
    EXPECT_EQ(still->project["previous"], true);
}

#else
TEST(SaveProject, AFullDiskKeepsThePreviousFile)
{
    GTEST_SKIP() << "a full disk is made with RLIMIT_FSIZE, a POSIX limit";
}
#endif

TEST(SaveProject, ABrokenRequestIsTheCallersError)
{
    TempDir dir;
    // Content that is not an object, an image path that is neither text nor null, and text that is
    // not valid UTF-8 are programming errors that throw.
    EXPECT_THROW(save_project({dir / "p.vemk", Json::array()}), std::invalid_argument);
    EXPECT_THROW(save_project({dir / "p.vemk", {{"image_path", 5}}}), std::invalid_argument);
    EXPECT_THROW(save_project({dir / "p.vemk", {{"name", "\xff"}}}), std::invalid_argument);
    // Nothing is written when the request throws.
    EXPECT_TRUE(dir.names().empty());
}

}  // namespace
}  // namespace orvanta
