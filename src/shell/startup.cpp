/*
 * Implements the start-up helpers declared in startup.h: the identity strings handed to the
 * toolkit and the platform, the image decoder's size limit, the splash timing and message, and the
 * style-sheet and command-line readers. None of the functions keeps state, so they can run in any
 * order. read_style_sheet tells a missing file (no value) apart from a failed read or a bad
 * encoding, which it throws as std::runtime_error with a message that names the native path.
 */
#include "startup.h"

#include "taskbar_identity.h"
#include "text_fill.h"
#include "version.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QStringDecoder>

#include <cmath>
#include <stdexcept>

namespace orvanta {

QString taskbar_identity()
{
    // The three parts are joined with dots, so version "1.2" yields the organisation name, the
    // application name and then "1.2".
    return QStringLiteral("%1.%2.%3")
        .arg(QString::fromUtf8(ORGANIZATION_NAME), QString::fromUtf8(APP_NAME),
             QString::fromUtf8(APP_VERSION));
}

void _set_windows_app_id() { platform::set_process_app_id(taskbar_identity().toStdU16String()); }

void raise_image_allocation_limit() { QImageReader::setAllocationLimit(IMAGE_ALLOCATION_LIMIT_MB); }

void set_application_identity(QApplication& app)
{
    app.setApplicationName(QString::fromUtf8(APP_NAME));
    app.setOrganizationName(QString::fromUtf8(ORGANIZATION_NAME));
    app.setApplicationVersion(QString::fromUtf8(APP_VERSION));
}

int splash_delay_ms(double elapsed_seconds)
{
    // Example: 0.5 s elapsed gives (1.8 − 0.5) × 1000 = 1300 ms to wait; 2.0 s elapsed gives −200,
    // which becomes 0 below.
    const double remaining = (SPLASH_MIN_DURATION - elapsed_seconds) * 1000.0;
    // Also catches NaN, and keeps the conversion below in range.
    if (!(remaining > 0.0))
        return 0;
    // Truncation toward zero, so 1299.9 ms becomes 1299.
    return static_cast<int>(std::trunc(remaining));
}

QString splash_message()
{
    return fill_placeholders(QCoreApplication::translate("main", "Verzija {0} — učitavanje…"),
                             {QString::fromUtf8(APP_VERSION)});
}

std::optional<QString> read_style_sheet(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile())
        return std::nullopt;
    QFile file(path);
    // The error text is read only when the exception is built, so it describes the step that
    // actually failed.
    const auto unreadable = [&] {
        return std::runtime_error((QStringLiteral("Ne mogu pročitati ") + QDir::toNativeSeparators(path)
                                   + QStringLiteral(": ") + file.errorString())
                                      .toStdString());
    };
    if (!file.open(QIODevice::ReadOnly))
        throw unreadable();
    const QByteArray bytes = file.readAll();
    // readAll() has no failure return of its own, so the device error is checked after it.
    if (file.error() != QFileDevice::NoError)
        throw unreadable();

    // A byte-order mark is kept as a character, as a plain text read would keep it.
    QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    QString text = decode(bytes);
    if (decode.hasError())
        throw std::runtime_error(
            (QStringLiteral("Neispravan UTF-8 tekst u ") + QDir::toNativeSeparators(path)).toStdString());
    // CRLF is turned into LF before lone CRs are, so "a\r\nb" ends up with one LF and not two.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

std::optional<QString> first_path_argument(const QStringList& arguments)
{
    // arguments[0] is the program itself; any argument after the first is ignored.
    if (arguments.size() < 2)
        return std::nullopt;
    return arguments.at(1);
}

}  // namespace orvanta
