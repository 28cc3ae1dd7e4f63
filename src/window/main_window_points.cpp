// Point markers: creating them in a series and following their moves; removing them, undo,
// rectangle selection and sorting.

#include "main_window.h"

#include "image_view.h"
#include "markers.h"

#include <QGraphicsScene>
#include <QMainWindow>

namespace orvanta {

using namespace main_window;

PointRef MainWindow::_create_point(Series& target, QPointF pos)
{
    auto* marker = new PointMarker(target.color);
    PointRef point = make_point_ref(marker);
    marker->setPos(pos);
    // Installed after the first position, so that creating a point reports no move.
    marker->on_moved = [this](MarkerItem* item) {
        _run_guarded(ui.get(), [&] { _on_point_moved(item); });
    };
    scene()->addItem(marker);
    target.items.push_back(point);
    return point;
}

void MainWindow::_on_point_moved(MarkerItem* item)
{
    if (!series.empty()) {
        const std::vector<PointRef>& items = active_series().items;
        for (std::size_t row = 0; row < items.size(); ++row) {
            if (items[row].get() == item) {
                _update_row(static_cast<int>(row), items[row].get());
                break;
            }
        }
    }
    _set_dirty();
}

void MainWindow::_add_point(QPointF) {}
void MainWindow::_remove_points(const std::vector<PointRef>&, bool) {}
int MainWindow::_restore_points(const std::vector<RemovedPoint>&) { return 0; }
void MainWindow::undo() {}
void MainWindow::delete_selected_points() {}
void MainWindow::clear_points() {}
void MainWindow::_select_points_in_rect(const QRectF&) {}
void MainWindow::sort_by_x() {}

}  // namespace orvanta
