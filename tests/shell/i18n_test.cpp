// Language storage and the installation of translators and the default locale.

#include "gui_harness.h"
#include "i18n.h"
#include "startup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace orvanta {
namespace {

// Source text of the splash message under context main; the written catalogues use it as their
// key, so it must match the program's text exactly.
const char* const SPLASH_TEXT = "Verzija {0} — učitavanje…";

// Compiles a one-message catalogue with the toolkit's own compiler.
bool write_catalogue(const QString& qm_path, const char* context, const char* source,
                     const char* translation)
{
    // lrelease is looked for among the toolkit's own binaries; when it is absent, the caller skips
    // its test instead of failing.
    const QString lrelease = QDir(QLibraryInfo::path(QLibraryInfo::BinariesPath)).filePath("lrelease");
    if (!QFileInfo(lrelease).isExecutable())
        return false;
    // The .ts source is written beside the target and then compiled into it.
    const QString ts_path = qm_path + ".ts";
    QFile ts(ts_path);
    if (!ts.open(QIODevice::WriteOnly))
        return false;
    ts.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                            "<TS version=\"2.1\" language=\"en\"><context><name>%1</name>"
                            "<message><source>%2</source><translation>%3</translation>"
                            "</message></context></TS>\n")
                 .arg(context, QString::fromUtf8(source), QString::fromUtf8(translation))
                 .toUtf8());
    ts.close();
    // execute returns the tool's exit code, or a negative value when the tool could not start;
    // only 0 counts as compiled.
    return QProcess::execute(lrelease, {"-silent", ts_path, "-qm", qm_path}) == 0;
}

QString splash_text() { return QCoreApplication::translate("main", SPLASH_TEXT); }

class Languages : public ::testing::Test {
protected:
    // Each test starts with no language stored.
    void SetUp() override { QSettings().remove("ui/language"); }
    void TearDown() override
    {
        // Leave the source language in force for the tests that follow.
        QSettings().remove("ui/language");
        // Installing Bosnian from an empty folder drops any translator a test added and resets the
        // default locale.
        _i18n::install_translators_from(*QCoreApplication::instance(), "bs", empty.path());
    }
    // A folder with no catalogues, used to install a language that has none.
    QTemporaryDir empty;
};

TEST_F(Languages, StoredValueIsReadWithValidation)
{
    struct Case { QVariant stored; const char* expected; };
    const Case cases[] = {
        {QVariant(), "bs"},         // nothing stored
        {"bs", "bs"},
        {"en", "en"},
        {"EN", "bs"},               // codes compare case-sensitively
        {"de", "bs"},
        {" en", "bs"},
        {QStringList{"en"}, "bs"},  // a value of another type
    };
    for (const auto& c : cases) {
        // An invalid QVariant stands for nothing stored, so the key is removed instead of set.
        if (c.stored.isValid())
            QSettings().setValue("ui/language", c.stored);
        else
            QSettings().remove("ui/language");
        EXPECT_EQ(current_language(), c.expected) << c.stored.toString().toStdString();
    }
}

TEST_F(Languages, SetLanguageStoresUncheckedForTheNextStart)
{
    // set_language stores the value without checking it, but current_language rejects de on
    // reading and gives bs.
    set_language("de");
    EXPECT_EQ(QSettings().value("ui/language").toString(), "de");
    EXPECT_EQ(current_language(), "bs");
    set_language("en");
    EXPECT_EQ(current_language(), "en");
}

TEST_F(Languages, StoredEnglishInstallsTheProgramCatalogueAndTheBritishLocale)
{
    QTemporaryDir dir;
    if (!write_catalogue(QDir(dir.path()).filePath("orvanta_en.qm"), "main", SPLASH_TEXT,
                         "Version {0} — loading…"))
        GTEST_SKIP() << "lrelease not available";
    set_language("en");
    // An empty language makes the call read the stored one, here en.
    EXPECT_EQ(_i18n::install_translators_from(*QCoreApplication::instance(), {}, dir.path()), "en");
    EXPECT_EQ(splash_text(), QStringLiteral("Version {0} — loading…"));
    EXPECT_EQ(QLocale().language(), QLocale::English);
    EXPECT_EQ(QLocale().territory(), QLocale::UnitedKingdom);
}

TEST_F(Languages, EnglishWithoutCatalogueKeepsTheSourceTextsButNotTheLocale)
{
    // With no catalogue in the folder, the call still reports en and switches the default locale.
    EXPECT_EQ(_i18n::install_translators_from(*QCoreApplication::instance(), "en", empty.path()), "en");
    EXPECT_EQ(splash_text(), QString::fromUtf8(SPLASH_TEXT));
    EXPECT_EQ(QLocale().language(), QLocale::English);
    EXPECT_EQ(QLocale().territory(), QLocale::UnitedKingdom);
}

TEST_F(Languages, SourceLanguageRemovesEarlierTranslators)
{
    QTemporaryDir dir;
    if (!write_catalogue(QDir(dir.path()).filePath("orvanta_en.qm"), "main", SPLASH_TEXT,
                         "Version {0} — loading…"))
        GTEST_SKIP() << "lrelease not available";
    auto& app = *QCoreApplication::instance();
    _i18n::install_translators_from(app, "en", dir.path());
    ASSERT_NE(splash_text(), QString::fromUtf8(SPLASH_TEXT));

    // An empty language with nothing stored falls back to bs, and the English translator installed
    // above must be removed.
    EXPECT_EQ(_i18n::install_translators_from(app, {}, dir.path()), "bs");  // nothing stored
    EXPECT_EQ(splash_text(), QString::fromUtf8(SPLASH_TEXT));
    EXPECT_EQ(QLocale().language(), QLocale::Bosnian);
    EXPECT_EQ(QLocale().territory(), QLocale::BosniaAndHerzegovina);
}

TEST_F(Languages, ToolkitCatalogueBesideTheProgramsWins)
{
    QTemporaryDir dir;
    // A toolkit catalogue placed in the program's catalogue folder, with a made-up translation so
    // that its use is visible.
    if (!write_catalogue(QDir(dir.path()).filePath("qtbase_en.qm"), "QPlatformTheme", "Cancel",
                         "Stop it"))
        GTEST_SKIP() << "lrelease not available";
    _i18n::install_translators_from(*QCoreApplication::instance(), "en", dir.path());
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Stop it");
}

TEST_F(Languages, ShippedCatalogueGivesTheEnglishSplashMessage)
{
    ASSERT_TRUE(QFileInfo::exists(QDir(I18N_DIR()).filePath("orvanta_en.qm")));
    // This is the entry point that takes no folder; the expected English text can only come from a
    // catalogue it finds itself.
    ASSERT_EQ(install_translators(*QCoreApplication::instance(), "en"), "en");
    // The {0} of the source text comes back filled with the application version.
    EXPECT_EQ(splash_message(), QStringLiteral("Version 1.0.0 — loading…"));
}

}  // namespace
}  // namespace orvanta
