#pragma once
// The user-interface language: stored for the next start, read back with validation, and put in
// force once per process by installing the translators and the default locale.

#include <QString>

#include <array>
#include <utility>

class QCoreApplication;

namespace orvanta {

// The language every text of the code and the layouts is written in; it needs no catalogue.
inline constexpr const char* SOURCE_LANGUAGE = "bs";
// The known codes with their display names, in this order.
inline constexpr std::array<std::pair<const char*, const char*>, 2> LANGUAGES = {{
    {"bs", "Crnogorski"},
    {"en", "English"},
}};

// RESOURCES_DIR/i18n: the program's translation catalogues.
QString I18N_DIR();

// The code stored under "ui/language" when it is exactly one of LANGUAGES, else SOURCE_LANGUAGE.
QString current_language();
// Stores `lang` unchanged under "ui/language"; it takes effect at the next start.
void set_language(const QString& lang);
// Replaces the translators this module installed before with those of `lang` (the stored
// language when empty) and sets the matching default locale. Returns the code it used.
QString install_translators(QCoreApplication& app, const QString& lang = {});

namespace _i18n {
// install_translators with the program's catalogues taken from `i18n_dir`.
QString install_translators_from(QCoreApplication& app, QString lang, const QString& i18n_dir);
}  // namespace _i18n

}  // namespace orvanta
