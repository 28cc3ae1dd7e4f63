// Working on a large scan: the mask preview is rebuilt after every change of its inputs, the loupe
// is redrawn on every mouse move, and a trace must reach the table without a pause the user feels.

#include "image_view.h"
#include "main_window.h"
#include "markers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <map>
#include <string>

namespace orvanta {
namespace {

const QColor CURVE(200, 0, 0);

// A chart as scanned: white paper, grey grid, black axes, and one red curve across the whole
// width, 3 pixels thick, that the "largest" trace with Δx = 5 turns into about 800 points. `lines`
// more red lines across make a dense scan for the "all" algorithm.
QImage chart(int width, int height, int lines = 0)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(QPen(QColor(200, 200, 200), 1));
    for (int x = 0; x < width; x += width / 20)
        painter.drawLine(x, 0, x, height);
    for (int y = 0; y < height; y += height / 15)
        painter.drawLine(0, y, width, y);
    painter.setPen(QPen(Qt::black, 3));
    painter.drawLine(width / 20, height - height / 15, width, height - height / 15);
    painter.drawLine(width / 20, 0, width / 20, height);
    painter.setPen(QPen(CURVE, 3));
    QPolygonF curve;
    for (int x = 0; x < width; x += 2)
        curve << QPointF(x, height / 2.0 + height / 3.0 * std::sin(x * 6.0 / width));
    painter.drawPolyline(curve);
    painter.setPen(QPen(CURVE, 1));
    for (int i = 1; i <= lines; ++i)
        painter.drawLine(0, height * i / (lines + 1) + 7, width, height * i / (lines + 1) + 7);
    return image;
}

QString chart_file(int width, int height, int lines = 0)
{
    static QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(
        QStringLiteral("chart_%1x%2_%3.png").arg(width).arg(height).arg(lines));
    if (!QFileInfo::exists(path))
        chart(width, height, lines).save(path, "PNG", 100);  // fastest compression: it only feeds a load
    return path;
}

// Shown, laid out, with the 4000 × 3000 chart loaded and the trace colour set. It is left to the end
// of the process on purpose: a static owner would destroy the widgets after the application object.
MainWindow& chart_window()
{
    static MainWindow* win = [] {
        auto* w = new MainWindow();
        w->ui->resize(1400, 900);
        w->show();
        w->_load_image_file(chart_file(4000, 3000));
        w->_set_trace_color(CURVE);
        w->w.spinTraceDx->setValue(5);
        w->w.spinTraceDy->setValue(5);
        QApplication::processEvents();
        return w;
    }();
    return *win;
}

// Answers every question box that a call opens with Yes, or with the button labelled `label`.
class AnswerBoxes {
public:
    explicit AnswerBoxes(QString label = QString()) : _label(std::move(label))
    {
        _timer.setInterval(0);
        QObject::connect(&_timer, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            for (QAbstractButton* b : box->buttons())
                if (b->text() == _label || box->buttonRole(b) == QMessageBox::YesRole) {
                    b->click();
                    return;
                }
        });
        _timer.start();
    }

private:
    QString _label;
    QTimer _timer;
};

// Empties the active series and the history, untimed, so that every trace starts alike.
void clear_points(MainWindow& win)
{
    win._remove_all_series();
    win._add_series();
    win._set_active(0);
    QApplication::processEvents();
}

void mask_preview_12MP(benchmark::State& state)
{
    MainWindow& win = chart_window();
    win.w.chkTraceMask->setChecked(true);
    win._mask_timer->stop();
    win._update_mask_preview();  // the buffers now exist
    for (auto _ : state)
        win._update_mask_preview();
    state.counters["matched"] = win.w.lblTraceInfo->text().section(QLatin1Char(' '), -1).toDouble();
}

// The first rebuild after the preview is switched on: the buffers are made anew.
void mask_preview_12MP_first(benchmark::State& state)
{
    MainWindow& win = chart_window();
    for (auto _ : state) {
        state.PauseTiming();
        win.w.chkTraceMask->setChecked(false);
        win._update_mask_preview();  // switched off: the buffers are let go
        win.w.chkTraceMask->setChecked(true);
        win._mask_timer->stop();
        state.ResumeTiming();
        win._update_mask_preview();
    }
}

void loupe_update(benchmark::State& state)
{
    MainWindow& win = chart_window();
    clear_points(win);
    Series& s = win.active_series();
    for (int i = 0; i < 3000; ++i)
        win._create_point(s, QPointF(1.3 * i, 1500 + 1000 * std::sin(i / 300.0)));
    win.w.lblLoupe->setFixedSize(160, 160);
    double x = 2000;
    for (auto _ : state) {
        win._update_loupe(QPointF(x, 1500 + 1000 * std::sin(x / 390.0)));
        x = x > 3900 ? 100 : x + 1.7;
    }
    clear_points(win);
}

void trace_to_table_12MP(benchmark::State& state)
{
    MainWindow& win = chart_window();
    win.w.comboTraceAlgo->setCurrentIndex(0);
    std::size_t points = 0;
    for (auto _ : state) {
        state.PauseTiming();
        clear_points(win);
        state.ResumeTiming();
        win.run_trace();
        QApplication::processEvents();  // the table and the canvas show the result
        points = win.active_series().items.size();
    }
    state.counters["points"] = static_cast<double>(points);
    clear_points(win);
}

// A trace of every group of a dense scan (about 16 000 or 32 000 points with 3 or 7 more lines,
// over the 3000 question) and its undo: both must grow with the number of points, not its square.
void trace_all_and_undo(benchmark::State& state)
{
    static std::map<std::int64_t, MainWindow*> windows;
    MainWindow*& dense = windows[state.range(0)];
    if (!dense) {
        auto* w = new MainWindow();
        w->ui->resize(1400, 900);
        w->show();
        w->_load_image_file(chart_file(4000, 3000, static_cast<int>(state.range(0))));
        w->_set_trace_color(CURVE);
        w->w.comboTraceAlgo->setCurrentIndex(1);
        w->w.spinTraceDx->setValue(1);
        w->w.spinTraceDy->setValue(1);
        QApplication::processEvents();
        dense = w;
    }
    MainWindow& win = *dense;
    AnswerBoxes yes;
    std::size_t points = 0;
    double trace_ms = 0, undo_ms = 0;
    for (auto _ : state) {
        state.PauseTiming();
        clear_points(win);
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        win.run_trace();
        QApplication::processEvents();
        const auto t1 = std::chrono::steady_clock::now();
        points = win.active_series().items.size();
        win.undo();
        QApplication::processEvents();
        const auto t2 = std::chrono::steady_clock::now();
        trace_ms += std::chrono::duration<double, std::milli>(t1 - t0).count();
        undo_ms += std::chrono::duration<double, std::milli>(t2 - t1).count();
    }
    state.counters["points"] = static_cast<double>(points);
    state.counters["trace_ms"] = trace_ms / static_cast<double>(state.iterations());
    state.counters["undo_ms"] = undo_ms / static_cast<double>(state.iterations());
    clear_points(win);
}

// Peak resident memory of the process so far, in megabytes (Linux).
double peak_mb()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

// A 100-megapixel scan (11 500 × 8700): opening it, one preview rebuild and one trace, with the
// program's peak memory. Reported, not bounded.
void scan_100MP(benchmark::State& state)
{
    const QString path = chart_file(11500, 8700);
    double open_ms = 0, preview_ms = 0, trace_ms = 0;
    std::size_t points = 0;
    for (auto _ : state) {
        MainWindow win;
        win.ui->resize(1400, 900);
        win.show();
        QApplication::processEvents();
        const auto t0 = std::chrono::steady_clock::now();
        win._load_image_file(path);
        QApplication::processEvents();
        const auto t1 = std::chrono::steady_clock::now();
        win._set_trace_color(CURVE);
        win.w.chkTraceMask->setChecked(true);
        win._mask_timer->stop();
        win._update_mask_preview();
        QApplication::processEvents();
        const auto t2 = std::chrono::steady_clock::now();
        win.w.spinTraceDx->setValue(5);
        win.w.spinTraceDy->setValue(5);
        win.w.comboTraceAlgo->setCurrentIndex(0);
        win.run_trace();
        QApplication::processEvents();
        const auto t3 = std::chrono::steady_clock::now();
        points = win.active_series().items.size();
        open_ms = std::chrono::duration<double, std::milli>(t1 - t0).count();
        preview_ms = std::chrono::duration<double, std::milli>(t2 - t1).count();
        trace_ms = std::chrono::duration<double, std::milli>(t3 - t2).count();
        win._set_dirty(false);
    }
    state.counters["open_ms"] = open_ms;
    state.counters["preview_ms"] = preview_ms;
    state.counters["trace_ms"] = trace_ms;
    state.counters["points"] = static_cast<double>(points);
    state.counters["peak_MB"] = peak_mb();
}

BENCHMARK(mask_preview_12MP)->Unit(benchmark::kMillisecond);
BENCHMARK(mask_preview_12MP_first)->Unit(benchmark::kMillisecond);
BENCHMARK(loupe_update)->Unit(benchmark::kMillisecond);
BENCHMARK(trace_to_table_12MP)->Unit(benchmark::kMillisecond);
BENCHMARK(trace_all_and_undo)->Arg(3)->Arg(7)->Unit(benchmark::kMillisecond)->Iterations(2);
// Last, and once: it leaves the process's peak memory where the scan put it.
BENCHMARK(scan_100MP)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace orvanta
