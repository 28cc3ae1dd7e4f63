// The point commands work on whole traces: an undo takes back 3000 traced points at once, a
// rectangle selects them all for one deletion, a sort reorders them, and the export writes three
// such series. Each must feel immediate, the table and the canvas included.

#include "image_view.h"
#include "main_window.h"
#include "markers.h"
#include "window_dialogs.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <random>

#include <benchmark/benchmark.h>

namespace orvanta {
namespace {

constexpr int POINTS = 3000;

// One shown, laid-out and calibrated window with a 2000 × 1500 image. It is left to the end of the
// process on purpose: a static owner would destroy the widgets after the application object.
MainWindow& window()
{
    static MainWindow* win = [] {
        auto* w = new MainWindow();
        w->ui->resize(1400, 900);
        w->show();
        QImage image(2000, 1500, QImage::Format_RGB32);
        image.fill(Qt::white);
        w->pixmap = QPixmap::fromImage(image);
        w->view->set_image(*w->pixmap);
        w->view->fit();
        w->_place_calib_marker(QStringLiteral("x1"), {100, 1400});
        w->_place_calib_marker(QStringLiteral("x2"), {1900, 1400});
        w->_place_calib_marker(QStringLiteral("y1"), {100, 1400});
        w->_place_calib_marker(QStringLiteral("y2"), {100, 100});
        const char* values[] = {"0", "100", "0", "10"};
        int i = 0;
        for (const char* key : CALIB_KEYS)
            w->calib_edits.at(QString::fromLatin1(key))->setText(QString::fromLatin1(values[i++]));
        QApplication::processEvents();
        return w;
    }();
    return *win;
}

// Fills series `index` (made as needed) with a traced-looking curve of `count` points, unrecorded.
void fill_series(MainWindow& win, std::size_t index, int count)
{
    while (win.series.size() <= index)
        win._add_series();
    Series& s = *win.series[index];
    for (int i = 0; i < count; ++i) {
        const double u = 100.0 + 1800.0 * i / count;
        win._create_point(s, QPointF(u, 750.0 + 400.0 * std::sin(u / 150.0 + static_cast<double>(index))));
    }
}

// Every series emptied and the history dropped, so that the markers are freed outside the timing.
void reset(MainWindow& win)
{
    win.history.clear();
    std::vector<PointRef> all;
    for (const SeriesRef& s : win.series)
        all.insert(all.end(), s->items.begin(), s->items.end());
    win._remove_points(all, false);
    win._set_active(0);
    QApplication::processEvents();
}

void undo_add_3000(benchmark::State& state)
{
    MainWindow& win = window();
    for (auto _ : state) {
        state.PauseTiming();
        reset(win);
        fill_series(win, 0, POINTS);
        win.history.push_back(UndoRecord{UndoRecord::Kind::Add, win.active_series().items, {}});
        win._refresh_table();
        QApplication::processEvents();
        state.ResumeTiming();

        win.undo();
        QApplication::processEvents();
    }
    state.counters["left"] = static_cast<double>(win.active_series().items.size());
}

void select_all_delete_3000(benchmark::State& state)
{
    MainWindow& win = window();
    for (auto _ : state) {
        state.PauseTiming();
        reset(win);
        fill_series(win, 0, POINTS);
        win._refresh_table();
        QApplication::processEvents();
        state.ResumeTiming();

        win._select_points_in_rect(QRectF(0, 0, 2000, 1500));
        win.delete_selected_points();
        QApplication::processEvents();
    }
    state.counters["records"] = static_cast<double>(win.history.size());
}

void sort_by_x_3000(benchmark::State& state)
{
    MainWindow& win = window();
    reset(win);
    fill_series(win, 0, POINTS);
    win._refresh_table();
    std::mt19937 random(7);
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<PointRef>& items = win.active_series().items;
        std::shuffle(items.begin(), items.end(), random);
        QApplication::processEvents();
        state.ResumeTiming();

        win.sort_by_x();
    }
    reset(win);
}

// Answers every save dialog that opens with `path`, at once, as long as it lives.
class SaveDialogAnswer {
public:
    explicit SaveDialogAnswer(const QString& path)
    {
        _poll.setInterval(0);
        QObject::connect(&_poll, &QTimer::timeout, [answer = test::choose(path)] {
            if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget()))
                answer(dialog);
        });
        _poll.start();
    }

private:
    QTimer _poll;
};

void export_command_3x3000(benchmark::State& state)
{
    MainWindow& win = window();
    reset(win);
    for (std::size_t i = 0; i < 3; ++i)
        fill_series(win, i, POINTS);
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("points.csv"));
    SaveDialogAnswer answer(path);
    qint64 bytes = 0;
    for (auto _ : state) {
        // A new file each time, so that no replace question comes up.
        state.PauseTiming();
        QFile::remove(path);
        state.ResumeTiming();

        win.export_csv();
        bytes = QFileInfo(path).size();
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    reset(win);
}

BENCHMARK(undo_add_3000)->Unit(benchmark::kMillisecond);
BENCHMARK(select_all_delete_3000)->Unit(benchmark::kMillisecond);
BENCHMARK(sort_by_x_3000)->Unit(benchmark::kMillisecond);
BENCHMARK(export_command_3x3000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvanta
