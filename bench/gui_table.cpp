// The points table is rebuilt whole after every structural change (a calibration keystroke, a point
// added, a series switched), and a trace can fill a series with 3000 points: that rebuild must stay
// well below a frame or two.

#include "image_view.h"
#include "main_window.h"
#include "markers.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QTableWidget>

#include <cmath>

#include <benchmark/benchmark.h>

namespace orvanta {
namespace {

// One shown, laid-out window with an image and a series of `rows` points. It is left to the end of
// the process on purpose: a static owner would destroy the widgets after the application object.
MainWindow& window_with_points(int rows)
{
    static MainWindow* win = nullptr;
    if (!win) {
        win = new MainWindow();
        win->ui->resize(1400, 900);
        win->show();
        QImage image(2000, 1500, QImage::Format_RGB32);
        image.fill(Qt::white);
        win->pixmap = QPixmap::fromImage(image);
        win->view->set_image(*win->pixmap);
    }
    Series& s = win->active_series();
    while (static_cast<int>(s.items.size()) < rows) {
        const double i = static_cast<double>(s.items.size());
        win->_create_point(s, QPointF(0.5 * i, 700.0 + 300.0 * std::sin(i / 50.0)));
    }
    win->_refresh_table();
    QApplication::processEvents();
    return *win;
}

void table_refresh_3000(benchmark::State& state)
{
    MainWindow& win = window_with_points(3000);
    for (auto _ : state) {
        win._refresh_table();
        QApplication::processEvents();
    }
    state.counters["rows"] = static_cast<double>(win.w.tablePoints->rowCount());
}

BENCHMARK(table_refresh_3000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvanta
