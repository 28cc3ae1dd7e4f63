// Point markers come in thousands (an auto-trace adds up to 3000 at once, several series add up):
// adding them to the canvas's scene and taking them off again must stay fast.

#include "image_view.h"
#include "markers.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QPixmap>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace orvanta {
namespace {

// One shown canvas with a 4000×3000 image, fitted as after opening a file. It is left to the end of
// the process on purpose: a static owner would destroy the widget after the application object.
ImageView& canvas()
{
    static ImageView* view = [] {
        auto* v = new ImageView();
        v->resize(1000, 750);
        v->show();
        QPixmap image(4000, 3000);
        image.fill(Qt::white);
        v->set_image(image);
        v->fit();
        QApplication::processEvents();
        return v;
    }();
    return *view;
}

// With `draw`, the view paints once after the markers are added and once after they are gone, as
// when a trace's points appear and are undone; without, only the scene's bookkeeping is measured.
void add_remove(benchmark::State& state, bool draw)
{
    ImageView& view = canvas();
    QGraphicsScene* scene = view.scene();
    const auto n = static_cast<std::size_t>(state.range(0));
    std::vector<PointMarker*> markers;
    markers.reserve(n);
    int moved = 0;
    for (auto _ : state) {
        // Positions along a curve across the whole image, as a trace makes them.
        std::uint32_t seed = 12345;
        for (std::size_t i = 0; i < n; ++i) {
            seed = seed * 1664525u + 1013904223u;
            auto* m = new PointMarker(QColor("#1f77b4"));
            m->setPos(4000.0 * static_cast<double>(i) / static_cast<double>(n), 300.0 + (seed >> 20) % 2400);
            m->on_moved = [&moved](MarkerItem*) { ++moved; };
            scene->addItem(m);
            markers.push_back(m);
        }
        if (draw)
            QApplication::processEvents();
        for (PointMarker* m : markers) {
            scene->removeItem(m);
            delete m;
        }
        markers.clear();
        if (draw) {
            QApplication::processEvents();
        } else {
            // The scene tidies its index in queued calls; let them run, untimed, so that one
            // iteration does not inherit the previous one's leftovers.
            state.PauseTiming();
            QApplication::processEvents();
            state.ResumeTiming();
        }
    }
    benchmark::DoNotOptimize(moved);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}

void scene_add_remove_3000(benchmark::State& state) { add_remove(state, true); }
void scene_add_remove_30000(benchmark::State& state) { add_remove(state, true); }
void scene_bookkeeping(benchmark::State& state) { add_remove(state, false); }

BENCHMARK(scene_add_remove_3000)->Arg(3000)->Unit(benchmark::kMillisecond);
BENCHMARK(scene_add_remove_30000)->Arg(30000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(scene_bookkeeping)->Arg(3000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvanta
