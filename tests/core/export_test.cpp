/*
 * Tests CSV export end to end by writing into a temporary folder and comparing the file's exact
 * bytes. Each request gives a path, a list of series (a name, X values and Y values), a decimals
 * count, a column delimiter and a decimal separator. export_csv returns either the path and row
 * count or a failure with a code, a message and args. Tables cover how numbers are rounded and
 * written, the order in which bad requests are refused, header quoting and column padding. The
 * other tests check how the target file is replaced, that a link and the file's mode and owner
 * survive, and that a failed write leaves the old file and no stray files behind.
 */
#include "export.h"

#include "number_text.h"
#include "support/files.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <filesystem>
#include <limits>
#include <random>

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

// Every exported file starts with these three bytes, so expected contents are built as BOM plus
// the text, and the header test skips the first three bytes.
constexpr char BOM[] = "\xEF\xBB\xBF";
// NaN and the infinities feed the number table, where they come out as nan, inf and -inf; a NaN's
// sign is not written.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double INF = std::numeric_limits<double>::infinity();

// No delimiter or decimal separator is set, and the expected bytes show the defaults as ';' and
// ','. Series A has two points and B;1 has one, so there are two rows and B's fields are empty in
// the second. -0.00000001 rounds to 0,00 with no minus sign, and the name B;1 holds the delimiter,
// so its headers are quoted.
TEST(ExportCsv, WorkedExampleGivesExactBytes)
{
    TempDir dir;
    ExportRequest request;
    request.path = dir / "out.csv";
    request.series = {{"A", {1, 2.5}, {0.1, -0.00000001}}, {"B;1", {3}, {4}}};
    request.decimals = 2;

    const auto result = export_csv(request);

    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result->path, request.path);
    // rows counts data lines only, which is the length of the longest column; the header is not
    // counted.
    EXPECT_EQ(result->rows, 2u);
    EXPECT_EQ(read_bytes(request.path), std::string(BOM)
                  + "A X;A Y;\"B;1 X\";\"B;1 Y\"\r\n"
                    "1,00;0,10;3,00;4,00\r\n"
                    "2,50;0,00;;\r\n");
}

// The one data field that a single value becomes.
std::string field_of(double value, int decimals, const std::string& separator = ".")
{
    // Exports one series with a single X value and no Y values, so the first data line holds the
    // number's field, the delimiter and an empty Y field. A refused request returns its failure
    // code instead.
    TempDir dir;
    ExportRequest request;
    request.path = dir / "v.csv";
    request.series = {{"s", {value}, {}}};
    request.decimals = decimals;
    request.decimal_separator = separator;
    const auto result = export_csv(request);
    if (!result.ok())
        return "failure: " + result.failure().code;
    const std::string bytes = read_bytes(request.path);
    // The header ends at the first CRLF. The field runs from there to the default ';' delimiter,
    // which no number text in the table below contains, so quoting never gets in the way.
    const std::size_t line = bytes.find("\r\n") + 2;
    const std::size_t end = bytes.find(';', line);
    return bytes.substr(line, end - line);
}

// One row of the number table: a value, the decimals, the decimal separator and the exact text the
// field must hold.
struct NumberCase {
    double value;
    int decimals;
    const char* separator;
    const char* text;
};

class ExportNumber : public testing::TestWithParam<NumberCase> {};

TEST_P(ExportNumber, IsRoundedTwiceAndWrittenInFixedNotation)
{
    const NumberCase& c = GetParam();
    EXPECT_EQ(field_of(c.value, c.decimals, c.separator), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ExportNumber,
    testing::Values(
        // Scaled first, tie to even, then formatted: direct formatting would give 0.03 and 0.01.
        NumberCase{0.025, 2, ".", "0.02"}, NumberCase{0.015, 2, ".", "0.02"},
        NumberCase{0.125, 2, ".", "0.12"}, NumberCase{0.375, 2, ".", "0.38"},
        NumberCase{-0.00000001, 7, ",", "0,0000000"}, NumberCase{1, 7, ",", "1,0000000"},
        NumberCase{2.5, 0, ",", "2"}, NumberCase{3.5, 0, ",", "4"}, NumberCase{-0.4, 0, ",", "0"},
        NumberCase{-2.5, 0, ".", "-2"}, NumberCase{-0.004, 2, ".", "0.00"},
        NumberCase{-1.25, 1, ".", "-1.2"}, NumberCase{123456.789, 2, ",", "123456,79"},
        NumberCase{0.1, 15, ".", "0.100000000000000"}, NumberCase{-0.0, 3, ".", "0.000"},
        NumberCase{INF, 2, ",", "inf"}, NumberCase{-INF, 0, ",", "-inf"},
        NumberCase{NaN, 2, ",", "nan"}, NumberCase{-NaN, 2, ",", "nan"},
        NumberCase{1.5, 1, " dec ", "1 dec 5"}));

TEST(ExportNumber, FiniteValueTooLargeForItsStepKeepsItsDigits)
{
    // 1e300 × 10^15 overflows; the value has nothing to round and is written as it is.
    for (const double v : {1e300, -1e300, std::numeric_limits<double>::max()}) {
        // Each text must be plain fixed notation: fifteen zeros after the point, no inf, and as
        // many digits before the point as the magnitude needs.
        const std::string text = field_of(v, 15);
        SCOPED_TRACE(text);
        const std::size_t point = text.find('.');
        ASSERT_NE(point, std::string::npos);
        EXPECT_EQ(text.substr(point), ".000000000000000");
        EXPECT_EQ(text.find("inf"), std::string::npos);
        const std::size_t sign = v < 0 ? 1 : 0;
        // For 1e300 the floor of log10 is 300, so 301 digits come before the point; a minus sign
        // moves the point one place further on.
        EXPECT_EQ(point - sign, static_cast<std::size_t>(std::floor(std::log10(std::fabs(v)))) + 1);
        // The leading digits come from the exact binary value of each double: 1000 for plus or
        // minus 1e300, and 1797 for the largest double.
        EXPECT_EQ(text.substr(sign, 4), v == 1e300 || v == -1e300 ? "1000" : "1797");
    }
}

TEST(ExportNumber, ShortCutForSmallValuesAgreesWithGeneralConversion)
{
    // Values of every magnitude, the largest that take the short cut, and ties.
    std::mt19937_64 random(3);
    // The hand-picked values lie on both sides of 2^50. They include halves, the ±2.675 pair and a
    // value smaller than every rounding step.
    std::vector<double> values = {0x1p50 - 1, -(0x1p50 - 1), 0x1p50, 1125899906842.6245,
                                  0.5, 1.5, 2.675, -2.675, 1e-16, 4503599627370495.5};
    // Random mantissas in [-10, 10) are scaled by 10^k for k from -20 to 19. The generator is
    // seeded with 3, so every run checks the same 20 000 values.
    for (int i = 0; i < 20000; ++i) {
        const double mantissa = std::uniform_real_distribution<double>(-10, 10)(random);
        values.push_back(mantissa * std::pow(10.0, static_cast<int>(random() % 40) - 20));
    }
    char fast[_number_text::FIXED_BUFFER];
    char general[_number_text::FIXED_BUFFER];
    for (const double v : values) {
        for (int d = 0; d <= MAX_DECIMALS; ++d) {
            const double p = std::pow(10.0, d);
            // The reference path scales by 10^d, rounds with nearbyint in the current rounding
            // mode (ties to even by default), then scales back. With no decimals, the value itself
            // is rounded.
            double r = d == 0 ? std::nearbyint(v) : std::nearbyint(v * p) / p;
            // Adding 0.0 turns -0.0 into +0.0, so the reference writes 0 where a negative value
            // rounds to zero, just as the export does.
            r += 0.0;
            // to_chars in fixed format with precision d is the general conversion that the short
            // cut must match byte for byte, for every decimals count from 0 to MAX_DECIMALS.
            char* end = std::to_chars(general, general + sizeof general, r,
                                            std::chars_format::fixed, d).ptr;
            // The short cut writes its text into a buffer of FIXED_BUFFER bytes and returns the
            // length written.
            const std::size_t n = _number_text::format_rounded_fixed(v, d, fast);
            ASSERT_EQ(std::string(fast, n), std::string(general, end)) << v << " with " << d;
        }
    }
}

// One refused request: a test name; the decimals, delimiter, separator and series of the request;
// and the code, message and args its failure must carry.
struct FailureCase {
    const char* label;
    int decimals;
    const char* delimiter;
    const char* separator;
    std::vector<ExportSeries> series;
    const char* code;
    const char* error;
    Json args;
};

class ExportFailure : public testing::TestWithParam<FailureCase> {};

// Besides the failure's fields, the folder must stay empty: a refused request creates no file at
// all, not even a temporary one.
TEST_P(ExportFailure, IsReportedInOrderAndWritesNothing)
{
    const FailureCase& c = GetParam();
    TempDir dir;
    ExportRequest request;
    request.path = dir / "out.csv";
    request.series = c.series;
    request.decimals = c.decimals;
    request.delimiter = c.delimiter;
    request.decimal_separator = c.separator;

    const auto result = export_csv(request);

    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.failure().code, c.code);
    EXPECT_EQ(result.failure().error, c.error);
    EXPECT_EQ(result.failure().args.dump(), c.args.dump());
    EXPECT_TRUE(dir.names().empty());
}

// SOME holds one point. NONE has Y values but no X values, which counts as no points to export.
const std::vector<ExportSeries> SOME = {{"A", {1}, {2}}};
const std::vector<ExportSeries> NONE = {{"A", {}, {1, 2}}};

// The rows fix the order of checks. Decimals outside 0 to 15 are reported even when the separators
// clash and there are no points. A clashing delimiter and separator are reported before the lack
// of points. An empty series list is refused like a series with only Y values.
INSTANTIATE_TEST_SUITE_P(
    Table, ExportFailure,
    testing::Values(
        FailureCase{"decimals16", 16, ";", ",", SOME, "decimals_range",
                    "Broj decimala mora biti između 0 i 15.", Json{{"max", 15}}},
        FailureCase{"decimalsNegative", -1, ";", ",", SOME, "decimals_range",
                    "Broj decimala mora biti između 0 i 15.", Json{{"max", 15}}},
        FailureCase{"decimalsBeforeSeparators", 99, ",", ",", NONE, "decimals_range",
                    "Broj decimala mora biti između 0 i 15.", Json{{"max", 15}}},
        FailureCase{"sameSeparator", 2, ",", ",", SOME, "same_separator",
                    "Separator kolona i decimalni znak ne smiju biti isti.", Json::object()},
        FailureCase{"sameSeparatorBeforePoints", 2, ",", ",", NONE, "same_separator",
                    "Separator kolona i decimalni znak ne smiju biti isti.", Json::object()},
        FailureCase{"onlyYValues", 2, ";", ",", NONE, "no_points", "Nema tačaka za izvoz.",
                    Json::object()},
        FailureCase{"noSeries", 2, ";", ",", {}, "no_points", "Nema tačaka za izvoz.",
                    Json::object()}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(ExportCsv, AcceptsTheEdgesOfTheDecimalsRange)
{
    // Both ends of the range pass; 1.5 at no decimals is a tie and goes to the even 2.
    EXPECT_EQ(field_of(1.5, 0), "2");
    EXPECT_EQ(field_of(1.5, 15), "1.500000000000000");
}

TEST(ExportCsv, RejectsADelimiterThatIsNotOneCharacter)
{
    TempDir dir;
    // An empty or two-character delimiter throws invalid_argument instead of returning a failure.
    // Length is counted in characters, as the accepted two-byte delimiter below shows.
    for (const char* delimiter : {"", ";;"}) {
        // Positional order of ExportRequest: path, series, decimals, delimiter, decimal separator.
        ExportRequest request{dir / "x.csv", SOME, 2, delimiter, ","};
        EXPECT_THROW(export_csv(request), std::invalid_argument);
    }
    ExportRequest wide{dir / "x.csv", SOME, 2, "§", ","};  // one character, two bytes
    EXPECT_TRUE(export_csv(wide).ok());
}

TEST(ExportCsv, ColumnsOfUnequalLengthEndInEmptyFields)
{
    TempDir dir;
    ExportRequest request;
    request.path = dir / "out.csv";
    // long has two X values but one Y value, empty has no X values and gets no columns at all, and
    // three has three points. The longest column gives three rows; fields past a column's end stay
    // empty, as in 2,,2,5 and ,,3,6.
    request.series = {{"long", {1, 2}, {1}}, {"empty", {}, {9}}, {"three", {1, 2, 3}, {4, 5, 6}}};
    request.decimals = 0;
    request.delimiter = ",";
    request.decimal_separator = ".";

    const auto result = export_csv(request);

    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result->rows, 3u);
    EXPECT_EQ(read_bytes(request.path), std::string(BOM)
                  + "long X,long Y,three X,three Y\r\n"
                    "1,1,1,4\r\n"
                    "2,,2,5\r\n"
                    ",,3,6\r\n");
}

struct HeaderCase {
    const char* name;
    const char* delimiter;
    const char* header;
};

class ExportHeader : public testing::TestWithParam<HeaderCase> {};

// A header field is quoted only when the name holds the delimiter, a double quote, a line feed or
// a carriage return, and quotes inside it are doubled. With a tab delimiter B;1 stays bare, an
// empty name gives " X", and non-ASCII letters need no quotes.
TEST_P(ExportHeader, IsQuotedOnlyWhenItMustBe)
{
    const HeaderCase& c = GetParam();
    TempDir dir;
    ExportRequest request{dir / "h.csv", {{c.name, {1}, {1}}}, 0, c.delimiter, ","};
    ASSERT_TRUE(export_csv(request).ok());
    const std::string bytes = read_bytes(request.path);
    // Skips the three BOM bytes and stops at a CRLF followed by the first data field 1, so a CR or
    // LF inside a name does not end the header early.
    EXPECT_EQ(bytes.substr(3, bytes.find("\r\n1") - 3), c.header);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ExportHeader,
    testing::Values(HeaderCase{"B;1", ";", "\"B;1 X\";\"B;1 Y\""},
                    HeaderCase{"B;1", "\t", "B;1 X\tB;1 Y"},
                    HeaderCase{"say \"hi\"", ";", "\"say \"\"hi\"\" X\";\"say \"\"hi\"\" Y\""},
                    HeaderCase{"", ";", " X; Y"},
                    HeaderCase{"two\nlines", ";", "\"two\nlines X\";\"two\nlines Y\""},
                    HeaderCase{"cr\r", ";", "\"cr\r X\";\"cr\r Y\""},
                    HeaderCase{"Čađa 1", ";", "Čađa 1 X;Čađa 1 Y"}));

TEST(ExportCsv, QuotesANumberThatHoldsTheDelimiter)
{
    TempDir dir;
    // The separator ;; differs from the delimiter ; and so is allowed. The written number 1;;5
    // then holds the delimiter, so it is quoted the way a header would be, and the empty Y field
    // follows.
    ExportRequest request{dir / "q.csv", {{"s", {1.5}, {}}}, 1, ";", ";;"};
    ASSERT_TRUE(export_csv(request).ok());
    EXPECT_EQ(read_bytes(request.path), std::string(BOM) + "s X;s Y\r\n\"1;;5\";\r\n");
}

// The request path holds a ./ step, and the result returns it unchanged. The old 10 000-byte file
// is replaced so that none of its bytes remain, and no temporary file is left beside it.
TEST(ExportCsv, ReplacesAnExistingFileWholeAndReturnsThePathAsGiven)
{
    TempDir dir;
    const std::string path = dir.path() + "/./out.csv";
    write_bytes(dir / "out.csv", std::string(10000, 'x'));
    ExportRequest request{path, SOME, 1, ";", ","};

    const auto result = export_csv(request);

    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result->path, path);
    EXPECT_EQ(read_bytes(dir / "out.csv"), std::string(BOM) + "A X;A Y\r\n1,0;2,0\r\n");
    EXPECT_EQ(dir.names(), std::vector<std::string>{"out.csv"});
}

#ifndef _WIN32
TEST(ExportCsv, KeepsALinkAndTheModeAndOwnerOfTheFileItNames)
{
    TempDir dir;
    write_bytes(dir / "real.csv", "old");
    // Only root may give a file away; for anyone else the owner check below holds trivially.
    const bool given_away = ::chown((dir / "real.csv").c_str(), 65534, 65534) == 0;
    ASSERT_EQ(::chmod((dir / "real.csv").c_str(), 0640), 0);
    ASSERT_EQ(::symlink("real.csv", (dir / "link.csv").c_str()), 0);

    // The export goes through the link. Afterwards the link must still be a link, and the content
    // must be in real.csv.
    ASSERT_TRUE(export_csv({dir / "link.csv", SOME, 0, ";", ","}).ok());

    EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.csv"));
    EXPECT_EQ(read_bytes(dir / "real.csv"), std::string(BOM) + "A X;A Y\r\n1;2\r\n");
    struct stat st;
    ASSERT_EQ(::stat((dir / "real.csv").c_str(), &st), 0);
    // Only the permission bits are compared, masked with 07777. They must be the 0640 that was set
    // before the export.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(st.st_uid, given_away ? 65534u : ::geteuid());
    EXPECT_EQ(dir.names(), (std::vector<std::string>{"link.csv", "real.csv"}));
}

#else
TEST(ExportCsv, KeepsALinkAndTheModeAndOwnerOfTheFileItNames)
{
    GTEST_SKIP() << "POSIX symbolic links, permission bits and owners";
}
#endif

// Each target fails at a different point: a folder that does not exist, a plain file used as a
// folder, and an existing folder named as the file. Every failure has code write_failed and args
// holding only the detail. Its message is a fixed prefix followed by that detail, which gives the
// errno and the path.
TEST(ExportCsv, WriteFailuresNameTheTargetAndLeaveNothingBehind)
{
    TempDir dir;
    write_bytes(dir / "plain", "keep");
    std::filesystem::create_directory(dir / "taken.csv");
    struct Case {
        std::string path;
        std::string detail;
    };
    // The detail for a missing path, with the path passed through test::quoted on every system.
    const auto no_such = [](const std::string& p) {
        return "[Errno 2] No such file or directory: '" + test::quoted(p) + "'";
    };
    const std::vector<Case> cases = {
        {dir / "missing/out.csv", no_such(dir / "missing/out.csv")},
#ifdef _WIN32
        // Windows says the path is not found, and refuses a folder as it refuses any access.
        {dir / "plain/out.csv", no_such(dir / "plain/out.csv")},
        {dir / "taken.csv", "[Errno 13] Permission denied: '" + test::quoted(dir / "taken.csv") + "'"},
#else
        {dir / "plain/out.csv", "[Errno 20] Not a directory: '" + (dir / "plain/out.csv") + "'"},
        {dir / "taken.csv", "[Errno 21] Is a directory: '" + (dir / "taken.csv") + "'"},
#endif
        {dir / "back\\slash/out.csv", no_such(dir / "back\\slash/out.csv")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const auto result = export_csv({c.path, SOME, 2, ";", ","});
        ASSERT_FALSE(result.ok());
        EXPECT_EQ(result.failure().code, "write_failed");
        EXPECT_EQ(result.failure().args.dump(), Json({{"detail", c.detail}}).dump());
        EXPECT_EQ(result.failure().error, "Greška pri snimanju: " + c.detail);
    }
    // After all cases the plain file keeps its bytes, and the folder holds only what the test
    // made: no output and no temporary file.
    EXPECT_EQ(read_bytes(dir / "plain"), "keep");
    EXPECT_EQ(dir.names(), (std::vector<std::string>{"plain", "taken.csv"}));
}

#ifndef _WIN32
TEST(ExportCsv, AFullDiskKeepsThePreviousFile)
{
    // A name as long as the folder allows leaves no room to lengthen it for a temporary file.
    for (const std::string& name : {std::string("out.csv"), std::string(251, 'n') + ".csv"}) {
        SCOPED_TRACE(name.size());
        TempDir dir;
        const std::string path = dir / name;
        write_bytes(path, "previous export");
        // Each of the 5000 rows is 1,0000000; followed by CRLF, about 60 000 bytes in all. That is
        // far past the 4096-byte limit the write runs under.
        ExportRequest request{path, {{"big", std::vector<double>(5000, 1.0), {}}}, 7, ";", ","};

        // The export runs under the file-size limit and reports a status. 0 means the expected
        // failure, 1 an unexpected success, and 2 any other detail.
        const int status = test::run_with_file_size_limit(4096, [&] {
            const auto result = export_csv(request);
            if (result.ok())
                return 1;
            const std::string detail = result.failure().args["detail"];
            // The write itself failed, not the opening of the target: the bare error.
            return detail == "[Errno 27] File too large" ? 0 : 2;
        });

        // The previous content must survive, and the folder must hold nothing but the target, for
        // the long name as well.
        EXPECT_EQ(status, 0);
        EXPECT_EQ(read_bytes(path), "previous export");
        EXPECT_EQ(dir.names(), std::vector<std::string>{name});
    }
}

TEST(ExportCsv, AFolderWithoutRoomForANewFileKeepsThePreviousFile)
{
    TempDir dir;
    std::filesystem::create_directory(dir / "disk");
    const std::string path = dir / "disk/out.csv";
    // 20 000 rows are far more than the small file system can hold.
    ExportRequest request{path, {{"big", std::vector<double>(20000, 1.0), {}}}, 7, ";", ","};

    // The old file is written before the fillers take every inode. Status 1 means the export
    // succeeded, 2 a different detail, and 3 that the previous content was lost.
    const int status = test::run_on_small_filesystem(dir / "disk", "size=64k,nr_inodes=4", [&] {
        test::write_bytes(path, "previous export");
        // Every inode taken: no new file fits, while the existing one may still be written.
        for (int i = 0; i < 100; ++i) {
            const std::string filler = dir / ("disk/filler" + std::to_string(i));
            const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
            if (fd < 0)
                break;
            ::close(fd);
        }
        const auto result = export_csv(request);
        if (result.ok())
            return 1;
        if (result.failure().args["detail"] != "[Errno 28] No space left on device")
            return 2;
        return read_bytes(path) == "previous export" ? 0 : 3;
    });

    // NO_MOUNT comes back when the private file system cannot be mounted; the test is then
    // skipped, not failed.
    if (status == test::NO_MOUNT)
        GTEST_SKIP() << "no private memory file system may be mounted here";
    EXPECT_EQ(status, 0);
}

// A 0444 file is refused with its path named and keeps its bytes.
TEST(ExportCsv, RefusesAnExistingFileThatMayNotBeWritten)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may write any file";
    TempDir dir;
    const std::string path = dir / "locked.csv";
    write_bytes(path, "locked");
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);

    const auto result = export_csv({path, SOME, 2, ";", ","});

    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.failure().args["detail"], "[Errno 13] Permission denied: '" + path + "'");
    EXPECT_EQ(read_bytes(path), "locked");
}

// The folder is 0555, so no new file can be made beside the target. The export still succeeds by
// writing the existing file in place.
TEST(ExportCsv, WritesInPlaceWhereTheFolderTakesNoNewFile)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may create files in any folder";
    TempDir dir;
    std::filesystem::create_directory(dir / "closed");
    const std::string path = dir / "closed/out.csv";
    write_bytes(path, "old");
    ASSERT_EQ(::chmod((dir / "closed").c_str(), 0555), 0);

    // The folder's write permission is given back right after the export, before any assertion can
    // end the test, so the temporary folder can still be removed.
    const auto result = export_csv({path, SOME, 0, ";", ","});
    ::chmod((dir / "closed").c_str(), 0755);

    ASSERT_TRUE(result.ok());
    EXPECT_EQ(read_bytes(path), std::string(BOM) + "A X;A Y\r\n1;2\r\n");
}

#else
// On Windows these tests stay in the list, each skipped with the reason it cannot run there.
TEST(ExportCsv, AFullDiskKeepsThePreviousFile)
{
    GTEST_SKIP() << "a full disk is made with RLIMIT_FSIZE, a POSIX limit";
}

TEST(ExportCsv, AFolderWithoutRoomForANewFileKeepsThePreviousFile)
{
    GTEST_SKIP() << "a folder without room is a private memory file system (a Linux mount)";
}

TEST(ExportCsv, RefusesAnExistingFileThatMayNotBeWritten)
{
    GTEST_SKIP() << "POSIX permission bits; tests/core/file_access_test.cpp checks the "
                    "read-only attribute";
}

TEST(ExportCsv, WritesInPlaceWhereTheFolderTakesNoNewFile)
{
    GTEST_SKIP() << "a folder closed by POSIX permission bits";
}
#endif

}  // namespace
}  // namespace orvanta
