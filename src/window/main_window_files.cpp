// Turning an image file into the document, opening whatever path arrives from outside a dialog
// (command line, drop), and the folder that the next file dialog starts in.

#include "main_window.h"

#include "image_view.h"
#include "version.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QMainWindow>
#include <QMessageBox>
#include <QStatusBar>
#include <QTimer>

namespace orvanta {

using main_window::_tr;

QString MainWindow::_file_suffix(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot <= 0 || dot == name.size() - 1)
        return {};
    return name.mid(dot);
}

QString MainWindow::_canonical(const QString& path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return QDir::toNativeSeparators(canonical.isEmpty() ? info.absoluteFilePath() : canonical);
}

void MainWindow::open_path(const QString& path)
{
    if (_file_suffix(path).toLower() == QLatin1String(PROJECT_SUFFIX))
        open_project(path);
    else
        open_image(path);
}

void MainWindow::open_image(std::optional<QString> path)
{
    if (!_confirm_discard())
        return;
    if (!path) {
        const QString chosen = QFileDialog::getOpenFileName(
            ui.get(), _tr(QT_TRANSLATE_NOOP("MainWindow", "Otvori sliku")), _last_dir(),
            _image_filter());
        if (chosen.isEmpty())
            return;
        path = chosen;
    }
    if (!_load_image_file(*path))
        return;
    project_path.reset();
    _set_dirty(false);
}

bool MainWindow::_load_image_file(const QString& path)
{
    // Everything that can fail happens before the document is touched, so a file that is no
    // image, a truncated one or one too large to hold leaves the open document as it was.
    QImage image;
    QImageReader reader(path);
    const bool read = reader.read(&image);
    QPixmap shown;
    if (read && !image.isNull()) {
        // A file named "…@2x" would get a ratio of 2; a scene unit must stay one image pixel.
        image.setDevicePixelRatio(1.0);
        shown = QPixmap::fromImage(image);
        shown.setDevicePixelRatio(1.0);
    }
    if (shown.isNull()) {
        QMessageBox::critical(ui.get(), QString::fromUtf8(APP_NAME),
                              _tr(QT_TRANSLATE_NOOP("MainWindow", "Ne mogu učitati sliku:\n{0}"), {path}));
        return false;
    }
    RgbImage rgb = main_window::_qimage_to_rgb(image);

    pixmap.reset();
    // From the reset on, the document is no longer the project's: should a later step fail, a
    // plain save must not write the emptied document over the previous project file.
    project_path.reset();
    _reset_document();
    pixmap = std::move(shown);
    image_rgb = std::move(rgb);
    _show_picture(*pixmap);
    image_path = _canonical(path);
    _remember_dir(path);
    QTimer::singleShot(0, view, [v = view] { v->fit(); });
    set_mode(QStringLiteral("pan"));
    _recompute_calibration();
    w.statusbar->showMessage(
        _tr(QT_TRANSLATE_NOOP("MainWindow", "Učitana slika {0} ({1} × {2} px)"),
            {QFileInfo(path).fileName(), QString::number(image.width()),
             QString::number(image.height())}),
        5000);
    return true;
}

void MainWindow::_show_picture(const QPixmap& picture)
{
    view->set_image(picture);
}

QString MainWindow::_last_dir()
{
    return settings->value(QStringLiteral("paths/last_dir"), QString()).toString();
}

void MainWindow::_remember_dir(const QString& path)
{
    settings->setValue(QStringLiteral("paths/last_dir"),
                       QDir::toNativeSeparators(QFileInfo(path).path()));
}

}  // namespace orvanta
