// The English catalogue against the texts that the code and the layouts actually use: a text
// added without a finished translation, or a translation that lost a placeholder, fails here.

#include "gui_harness.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <vector>

namespace orvanta {
namespace {

// One message of a .ts catalogue with the context it sits in; type holds the translation element's
// type attribute and is empty when that attribute is absent.
struct Message {
    QString context, source, translation, type;
};

// The source tree: this file lives in <root>/tests/shell/.
QDir source_root()
{
    // __FILE__ names this source file; going up two folders from tests/shell gives the root.
    QDir dir = QFileInfo(QString::fromUtf8(__FILE__)).absoluteDir();
    dir.cdUp();
    dir.cdUp();
    return dir;
}

// Returns the catalogue's messages in file order, or none if the file cannot be opened.
std::vector<Message> read_catalogue(const QString& path)
{
    std::vector<Message> out;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return out;
    QXmlStreamReader xml(&file);
    QString context;
    Message current;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        // A context's name element precedes its messages, so each message started afterwards takes
        // that context until the next name.
        if (xml.name() == u"name")
            context = xml.readElementText();
        else if (xml.name() == u"message")
            current = Message{context, {}, {}, {}};
        else if (xml.name() == u"source")
            current.source = xml.readElementText();
        else if (xml.name() == u"translation") {
            current.type = xml.attributes().value("type").toString();
            current.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            out.push_back(current);
        }
    }
    // A parse error records a failure but still returns what was read up to that point.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return out;
}

QSet<QString> placeholders(const QString& text)
{
    // Collects numbered placeholders such as {0} into a set, so order and repetition do not matter
    // when two texts are compared.
    static const QRegularExpression re(QStringLiteral("\\{\\d+\\}"));
    QSet<QString> found;
    for (const auto& m : re.globalMatch(text))
        found.insert(m.captured());
    return found;
}

TEST(EnglishCatalogue, TranslatesEveryTextOfTheCodeAndTheLayouts)
{
    const QDir root = source_root();
    const QString committed = root.filePath("resources/i18n/orvanta_en.ts");
    ASSERT_TRUE(QFileInfo::exists(committed)) << committed.toStdString();
    const QString lupdate = QDir(QLibraryInfo::path(QLibraryInfo::BinariesPath)).filePath("lupdate");
    ASSERT_TRUE(QFileInfo(lupdate).isExecutable()) << "lupdate not found: " << lupdate.toStdString();

    // Update a copy, exactly as scripts/update-translations updates the real one.
    QTemporaryDir dir;
    const QString copy = QDir(dir.path()).filePath("orvanta_en.ts");
    // lupdate runs on a copy so the committed catalogue is never changed; the copy may inherit
    // read-only permissions, which would stop lupdate writing it.
    ASSERT_TRUE(QFile::copy(committed, copy));
    QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QProcess run;
    run.setWorkingDirectory(root.path());
    // Scans the src and ui folders from the root and records no source locations, so only the set
    // of messages itself can differ.
    run.start(lupdate, {"-silent", "-locations", "none", "-no-ui-lines", "-source-language", "bs",
                        "-target-language", "en", "src", "ui", "-ts", copy});
    // Allows lupdate up to two minutes before the test gives up.
    ASSERT_TRUE(run.waitForFinished(120000));
    ASSERT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();

    const auto messages = read_catalogue(copy);
    ASSERT_FALSE(messages.empty());
    // The program loads the catalogue compiled from the committed file, which skips texts marked
    // as vanished there: a text back in use must be revived in the committed file too.
    QSet<QString> committed_in_use;
    for (const auto& m : read_catalogue(committed))
        if (m.type != "vanished" && m.type != "obsolete")
            committed_in_use.insert(m.context + QChar(0) + m.source);
    int in_use = 0;
    for (const auto& m : messages) {
        if (m.type == "vanished" || m.type == "obsolete")
            continue;
        ++in_use;
        const std::string where = "[" + m.context.toStdString() + "] " + m.source.toStdString();
        EXPECT_TRUE(m.type != "unfinished" && !m.translation.trimmed().isEmpty())
            << "no finished English translation: " << where;
        EXPECT_TRUE(committed_in_use.contains(m.context + QChar(0) + m.source))
            << "in use but not live in the committed catalogue (run scripts/update-translations): " << where;
    }
    EXPECT_GT(in_use, 0);
}

TEST(EnglishCatalogue, TranslationsKeepTheirPlaceholders)
{
    // Reads the committed file directly without running lupdate; empty translations are skipped
    // here and left to the test above.
    for (const auto& m : read_catalogue(source_root().filePath("resources/i18n/orvanta_en.ts"))) {
        if (m.translation.isEmpty())
            continue;
        EXPECT_EQ(placeholders(m.translation), placeholders(m.source))
            << "[" << m.context.toStdString() << "] " << m.source.toStdString();
    }
}

}  // namespace
}  // namespace orvanta
