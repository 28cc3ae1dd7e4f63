// Opening a large project: 100 000 points in 10 series through the shown window, from the file to
// the moment the window has drawn the result. Also reports what each point costs in memory.

#include "image_view.h"
#include "main_window.h"
#include "project.h"

#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace orvanta {
namespace {

// Bytes handed out by the allocator right now, so that a point's cost is what it holds, not what
// the allocator keeps in reserve. Zero where the C library cannot tell.
double heap_in_use()
{
#if defined(__GLIBC__)
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd);
#else
    return 0.0;
#endif
}

// A calibrated chart project with `total` points spread over `series_count` series along curves,
// beside its 2000 × 1500 image, in a scratch folder that lives as long as the process.
QString write_project(int total, int series_count)
{
    static QTemporaryDir folder;
    const QString image = folder.filePath(QStringLiteral("chart.png"));
    if (!QFileInfo::exists(image)) {
        QImage picture(2000, 1500, QImage::Format_RGB32);
        picture.fill(Qt::white);
        picture.save(image);
    }
    const QString path = folder.filePath(QStringLiteral("large_%1.vemk").arg(total));
    if (QFileInfo::exists(path))
        return path;

    Json content = Json::object();
    content["image_path"] = image.toStdString();
    const char* keys[] = {"x1", "x2", "y1", "y2"};
    const double px[4][2] = {{100, 1400}, {1900, 1400}, {100, 1400}, {100, 100}};
    const char* values[] = {"0", "100", "0", "10"};
    for (int i = 0; i < 4; ++i)
        content["calibration"][keys[i]] = {{"px", {px[i][0], px[i][1]}}, {"value", values[i]}};
    content["x_log"] = false;
    content["y_log"] = false;
    const int per_series = total / series_count;  // none at all makes an empty project
    for (int s = 0; s < series_count; ++s) {
        Json points = Json::array();
        for (int i = 0; i < per_series; ++i) {
            const double u = 100.0 + 1800.0 * i / per_series;
            points.push_back({u, 750.0 + 500.0 * std::sin(u / 200.0 + s)});
        }
        content["series"].push_back(
            {{"name", "Serija " + std::to_string(s + 1)}, {"color", "#1f77b4"}, {"points", std::move(points)}});
    }
    content["active"] = 0;
    const auto saved = save_project({path.toStdString(), std::move(content)});
    if (!saved.ok())
        qFatal("the benchmark project could not be written");
    return path;
}

// One fresh shown window per run; closing it is left outside the timing.
std::unique_ptr<MainWindow> shown_window()
{
    auto win = std::make_unique<MainWindow>();
    win->ui->resize(1400, 900);
    win->show();
    QApplication::processEvents();
    return win;
}

// The project opened and the canvas drawn once, as the user first sees it. The offscreen platform
// does not always paint while events are processed, so the canvas is drawn explicitly.
void open_and_draw(MainWindow& win, const QString& path)
{
    win.open_project(path);
    QApplication::processEvents();
    win.view->viewport()->repaint();
}

// A project opened in a window that shows the same image without points, as after starting the
// program with it; what the window holds more afterwards is what the points cost.
void open_in_new_window(benchmark::State& state)
{
    const int total = static_cast<int>(state.range(0));
    const QString path = write_project(total, 10);
    const QString empty = write_project(0, 10);
    double per_point = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        auto win = shown_window();
        open_and_draw(*win, empty);
        const double before = heap_in_use();
        state.ResumeTiming();
        open_and_draw(*win, path);
        state.PauseTiming();
        per_point = (heap_in_use() - before) / total;
        if (win->dirty || win->series.size() != 10 || win->series[9]->items.size() != 10000u * total / 100000)
            state.SkipWithError("the project did not open cleanly");
        win.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["bytes_per_point"] = per_point;
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void project_open_100k(benchmark::State& state) { open_in_new_window(state); }

// The same project opened again over itself: the old points go, the new ones come.
void project_reopen_100k(benchmark::State& state)
{
    const QString path = write_project(100000, 10);
    auto win = shown_window();
    open_and_draw(*win, path);
    for (auto _ : state)
        open_and_draw(*win, path);
    state.SetItemsProcessed(state.iterations() * 100000);
}

BENCHMARK(project_open_100k)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(project_reopen_100k)->Unit(benchmark::kMillisecond)->Iterations(3);
// How the time grows with the project's size.
BENCHMARK(open_in_new_window)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
}  // namespace orvanta
