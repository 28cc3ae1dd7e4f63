// The start-up pieces that main() strings together.

#include "gui_harness.h"
#include "startup.h"
#include "text_fill.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace orvanta {
namespace {

// The delay is the 1.8 s splash minimum less the elapsed seconds, in whole milliseconds and never
// below zero: 0.3004 s leaves 1.4996 s, which is 1499.6 ms and becomes 1499.
TEST(SplashDelay, IsWhatIsLeftOfTheMinimumTimeTruncated)
{
    struct Case { double elapsed; int ms; };
    const Case cases[] = {
        {0.3004, 1499},  // 1499.6 is truncated, never rounded up
        {0.0005, 1799},  // 1799.5
        {1.2, 600},
        {0.0, 1800},
        {1.8, 0},
        {2.5, 0},        // construction took longer than the splash minimum
        {1e300, 0},      // no overflow on the way to an integer
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    // Huge and NaN elapsed times must both map to 0, since converting such a double straight to
    // int is undefined behaviour.
    for (const auto& c : cases)
        EXPECT_EQ(splash_delay_ms(c.elapsed), c.ms) << c.elapsed;
}

TEST(Startup, TaskbarIdentityAndSplashMessage)
{
    EXPECT_EQ(taskbar_identity(), QStringLiteral("Dovrelo.Orvanta.1.0.0"));
    EXPECT_EQ(splash_message(), QStringLiteral("Verzija 1.0.0 — učitavanje…"));
}

TEST(Startup, FirstArgumentAfterTheProgramIsThePathToOpen)
{
    // The first element is the program itself, so an empty list or a lone program name gives no
    // path, and arguments after the first path are ignored.
    EXPECT_FALSE(first_path_argument({}));
    EXPECT_FALSE(first_path_argument({"orvanta"}));
    EXPECT_EQ(first_path_argument({"orvanta", "a.png"}), QStringLiteral("a.png"));
    EXPECT_EQ(first_path_argument({"orvanta", "a.png", "b.vemk"}), QStringLiteral("a.png"));
}

TEST(FillPlaceholders, FillsInOnePass)
{
    struct Case { const char* templ; QStringList values; const char* expected; };
    const Case cases[] = {
        {"Verzija {0}", {"1.0.0"}, "Verzija 1.0.0"},
        {"{1} prije {0}", {"a", "b"}, "b prije a"},
        {"{0}/{1}", {"{1}", "x"}, "{1}/x"},           // a value is never filled again
        {"{0}{0}", {"ab"}, "abab"},
        {"{0} i {1}", {"a"}, "a i {1}"},              // no value: the placeholder stays
        {"{x} {} { {0", {"a"}, "{x} {} { {0"},
        {"{10}", {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "ten"}, "ten"},
        {"bez vrijednosti", {}, "bez vrijednosti"},
    };
    // Values are inserted without being scanned again, a missing value or malformed brace leaves
    // the text as it is, and an index may have several digits, so {10} takes the eleventh value.
    for (const auto& c : cases)
        EXPECT_EQ(fill_placeholders(QString::fromUtf8(c.templ), c.values), QString::fromUtf8(c.expected))
            << c.templ;
}

class StyleSheet : public ::testing::Test {
protected:
    // Returns the path of style.qss in the fixture's temporary folder; the file closes when f
    // leaves scope, so its bytes are on disk before the test reads them.
    QString write(const QByteArray& bytes)
    {
        const QString path = QDir(dir.path()).filePath("style.qss");
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    QTemporaryDir dir;
};

TEST_F(StyleSheet, AbsentFileOrFolderIsNoStyleSheet)
{
    EXPECT_FALSE(read_style_sheet(QDir(dir.path()).filePath("style.qss")));
    // A folder carrying the file's name is treated like a missing file, giving no style sheet
    // instead of an error.
    QDir(dir.path()).mkdir("style.qss");
    EXPECT_FALSE(read_style_sheet(QDir(dir.path()).filePath("style.qss")));
}

TEST_F(StyleSheet, LineEndsBecomeLineFeedsAndTheByteOrderMarkStays)
{
    // CRLF and a lone CR both become LF, and the leading byte order mark survives as U+FEFF.
    const auto text = read_style_sheet(write("\xEF\xBB\xBF" "a {}\r\nb {}\rc {}\n\xC4\x8D"));
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, QChar(0xFEFF) + QString::fromUtf8("a {}\nb {}\nc {}\nč"));
}

TEST_F(StyleSheet, TextThatIsNotUtf8IsAnError)
{
    const QString path = write("QLabel { color: \xE8rno; }");
    // Bytes that are not valid UTF-8 throw rather than being read with replacement characters.
    EXPECT_THROW(read_style_sheet(path), std::runtime_error);
}

// A 600-dpi A4 scan is some 35 megapixels; the toolkit's default limit refuses it once decoded to
// 32 bits per pixel.
TEST(ImageAllocationLimit, ScansOfFortyMegapixelsOpen)
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("scan.png");
    {
        QImage scan(7300, 5500, QImage::Format_RGB888);
        scan.fill(Qt::white);
        QImageWriter writer(path);
        writer.setCompression(1);
        ASSERT_TRUE(writer.write(scan)) << writer.errorString().toStdString();
    }
    // 7300 x 5500 is 40.15 million pixels, about 160 MB at four bytes each; the limit must be
    // raised before the reader decodes.
    raise_image_allocation_limit();
    QImageReader reader(path);
    const QImage loaded = reader.read();
    EXPECT_FALSE(loaded.isNull()) << reader.errorString().toStdString();
    EXPECT_EQ(loaded.size(), QSize(7300, 5500));
}

}  // namespace
}  // namespace orvanta
