/*
 * Keeps the chosen interface language in QSettings and installs the matching translators.
 * install_translators_from removes the translators of its previous call, then adds the program
 * catalogue (only for a language other than the source one) and the toolkit catalogue, and sets
 * the default locale. It can therefore be called again to switch languages.
 */
#include "i18n.h"

#include "ui_loader.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>
#include <QVariant>

#include <vector>

namespace orvanta {

namespace {

const QString LANGUAGE_KEY = QStringLiteral("ui/language");

// The translators installed by the last call, in the order of installation. They are children of
// the application and live as long as it does.
std::vector<QTranslator*> _translators;

bool is_known_language(const QString& code)
{
    for (const auto& [known, name] : LANGUAGES)
        if (code == QLatin1String(known))
            return true;
    return false;
}

}  // namespace

QString I18N_DIR() { return QDir(RESOURCES_DIR()).filePath(QStringLiteral("i18n")); }

QString current_language()
{
    // A stored value that is not a string naming a known language falls back to SOURCE_LANGUAGE,
    // so a stale or hand-edited setting cannot select a missing catalogue.
    const QVariant value = QSettings().value(LANGUAGE_KEY, QString::fromLatin1(SOURCE_LANGUAGE));
    if (value.typeId() == QMetaType::QString && is_known_language(value.toString()))
        return value.toString();
    return QString::fromLatin1(SOURCE_LANGUAGE);
}

// Stored unchecked; current_language validates the value when reading it.
void set_language(const QString& lang) { QSettings().setValue(LANGUAGE_KEY, lang); }

QString install_translators(QCoreApplication& app, const QString& lang)
{
    return _i18n::install_translators_from(app, lang, I18N_DIR());
}

namespace _i18n {

QString install_translators_from(QCoreApplication& app, QString lang, const QString& i18n_dir)
{
    if (lang.isEmpty())
        lang = current_language();

    // Removing does not delete them; they stay children of the application.
    for (QTranslator* t : _translators)
        QCoreApplication::removeTranslator(t);
    _translators.clear();

    if (lang != QLatin1String(SOURCE_LANGUAGE)) {
        // As a child of app, the translator stays owned by the application even when its load
        // fails.
        auto* program = new QTranslator(&app);
        // Looks for "orvanta_<lang>" in i18n_dir.
        if (program->load(QStringLiteral("orvanta_") + lang, i18n_dir)) {
            QCoreApplication::installTranslator(program);
            _translators.push_back(program);
        }
    }

    // The toolkit's own dialog texts; a catalogue shipped beside ours wins over the system's.
    auto* toolkit = new QTranslator(&app);
    const QString qt_dir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // The shipped qtbase_<lang> is tried first. Only when it is absent is the system translations
    // path searched using the locale. The source language also gets a toolkit catalogue this way.
    if (toolkit->load(QStringLiteral("qtbase_") + lang, i18n_dir)
        || toolkit->load(QLocale(lang), QStringLiteral("qtbase"), QStringLiteral("_"), qt_dir)) {
        QCoreApplication::installTranslator(toolkit);
        _translators.push_back(toolkit);
    }

    // The default locale follows the language: Bosnian (Bosnia and Herzegovina) for the source
    // language, English (United Kingdom) for any other.
    if (lang == QLatin1String(SOURCE_LANGUAGE))
        QLocale::setDefault(QLocale(QLocale::Bosnian, QLocale::BosniaAndHerzegovina));
    else
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    // Returns the resolved language, so an empty request reports the one chosen from the settings.
    return lang;
}

}  // namespace _i18n

}  // namespace orvanta
