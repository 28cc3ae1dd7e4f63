// The entry point: the start-up sequence, then the event loop.

#include "file_size_signal.h"
#include "i18n.h"
#include "main_window.h"
#include "startup.h"
#include "ui_loader.h"

#include <QApplication>
#include <QColor>
#include <QDir>
#include <QElapsedTimer>
#include <QIcon>
#include <QPixmap>
#include <QSplashScreen>
#include <QTimer>

#include <cstdio>
#include <exception>
#include <memory>

namespace orvanta {
namespace {

void report(const char* message)
{
    std::fputs(message, stderr);
    std::fputc('\n', stderr);
}

int run(int argc, char** argv)
{
    // Runs before the QApplication is constructed.
    _set_windows_app_id();

    QApplication app(argc, argv);
    set_application_identity(app);
    raise_image_allocation_limit();
    QApplication::setWindowIcon(QIcon(QDir(ICONS_DIR()).filePath(QStringLiteral("app_icon.png"))));
    // Translators go in before any window is built, so the texts created later are already
    // translated.
    install_translators(app);

    std::unique_ptr<QSplashScreen> splash;
    const QPixmap logo(QDir(RESOURCES_DIR()).filePath(QStringLiteral("logo_Orvanta_white.jpg")));
    // A missing or unreadable logo only means no splash screen; start-up goes on.
    if (!logo.isNull()) {
        splash = std::make_unique<QSplashScreen>(
            logo.scaledToWidth(SPLASH_WIDTH, Qt::SmoothTransformation));
        splash->showMessage(splash_message(), Qt::AlignBottom | Qt::AlignHCenter,
                            QColor(QString::fromLatin1(SPLASH_TEXT_COLOR)));
        splash->show();
        // Lets the splash paint before the slower steps that follow.
        QCoreApplication::processEvents();
    }

    // Measures the start-up work done after the splash has appeared.
    QElapsedTimer started;
    started.start();

    if (auto style = read_style_sheet(QDir(RESOURCES_DIR()).filePath(QStringLiteral("style.qss"))))
        app.setStyleSheet(*style);

    MainWindow window;

    // Taken after the toolkit has removed its own options (-style, -platform, …) from the list.
    const std::optional<QString> path = first_path_argument(QCoreApplication::arguments());
    // The elapsed seconds go to splash_delay_ms, whose result is the wait before the window is
    // shown.
    const int remaining_ms = splash_delay_ms(static_cast<double>(started.nsecsElapsed()) / 1e9);
    // window and splash are captured by reference. Both live in run's frame until exec returns, so
    // the references stay valid while the timer can fire.
    QTimer::singleShot(remaining_ms, &app, [&window, &splash, path] {
        // An exception inside this callback cannot leave the event loop. It is reported, and
        // exit(1) makes exec return 1.
        try {
            window.show();
            if (splash)
                splash->finish(window.ui.get());
            if (path)
                window.open_path(*path);
        } catch (const std::exception& e) {
            report(e.what());
            QCoreApplication::exit(1);
        }
    });
    return QApplication::exec();
}

}  // namespace
}  // namespace orvanta

int main(int argc, char** argv)
{
    // Before anything can write a file: a size limit must fail a write, not end the program.
    orvanta::platform::ignore_file_size_signal();
    // Exceptions from start-up, outside the event loop, are written to stderr and give exit status
    // 1.
    try {
        return orvanta::run(argc, argv);
    } catch (const std::exception& e) {
        orvanta::report(e.what());
        return 1;
    }
}
