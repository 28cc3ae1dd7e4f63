#pragma once
// Small helpers shared by the main-window tests: a fresh window over clean settings, tiny images
// written to the scratch folder, and a calibrated document.

#include "gui_harness.h"
#include "main_window.h"
#include "markers.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QSettings>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>
#include <vector>

namespace orvanta::test {

// A window built over an empty settings store, unless `keep_settings`.
inline std::unique_ptr<MainWindow> make_window(bool keep_settings = false)
{
    if (!keep_settings)
        QSettings().clear();
    return std::make_unique<MainWindow>();
}

// Every test works in its own folder of the scratch folder, so that file names never collide.
inline QString folder(const QString& name)
{
    QDir root(scratch_dir());
    root.mkpath(name);
    return root.filePath(name);
}

inline QString write_file(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
    return path;
}

inline QByteArray read_file(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Selects whole rows of the points table, as the user's clicks do.
inline void select_rows(MainWindow& win, const std::vector<int>& rows)
{
    QTableWidget* t = win.w.tablePoints;
    t->clearSelection();
    for (int r : rows)
        t->selectionModel()->select(t->model()->index(r, 0),
                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

// A PNG of `width` × `height` filled with `fill`, in the scratch folder; `paint` may set pixels.
template <class Paint>
QString write_png(const QString& name, int width, int height, QColor fill, Paint paint)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(fill);
    paint(image);
    const QString path = QDir(scratch_dir()).filePath(name);
    EXPECT_TRUE(image.save(path, "PNG"));
    return path;
}

inline QString write_png(const QString& name, int width = 600, int height = 500,
                         QColor fill = Qt::white)
{
    return write_png(name, width, height, fill, [](QImage&) {});
}

// Loads a plain white image into the window.
inline void load_blank(MainWindow& win, int width = 600, int height = 500)
{
    ASSERT_TRUE(win._load_image_file(write_png(QStringLiteral("blank.png"), width, height)));
}

// Places the four reference markers and types their values: X from (100, 420) = 0 to
// (500, 420) = 10, Y from (60, 400) = 0 to (60, 50) = 100.
inline void calibrate(MainWindow& win)
{
    win._place_calib_marker(QStringLiteral("x1"), {100, 420});
    win._place_calib_marker(QStringLiteral("x2"), {500, 420});
    win._place_calib_marker(QStringLiteral("y1"), {60, 400});
    win._place_calib_marker(QStringLiteral("y2"), {60, 50});
    win.calib_edits.at(QStringLiteral("x1"))->setText(QStringLiteral("0"));
    win.calib_edits.at(QStringLiteral("x2"))->setText(QStringLiteral("10"));
    win.calib_edits.at(QStringLiteral("y1"))->setText(QStringLiteral("0"));
    win.calib_edits.at(QStringLiteral("y2"))->setText(QStringLiteral("100"));
}

// A test-parameter name made of the case's own name: letters and digits kept, the rest '_'.
template <class Info>
std::string param_name(const Info& info)
{
    std::string name = info.param.name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

}  // namespace orvanta::test
