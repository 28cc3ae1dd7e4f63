// Clicks, rectangles and picking on the image, and the magnifying loupe.

#include "main_window.h"

namespace orvanta {

using namespace main_window;

void MainWindow::_on_mouse_moved(QPointF) {}
void MainWindow::_on_left_clicked(QPointF) {}
void MainWindow::_on_right_clicked(QPointF) {}
void MainWindow::_on_rect_selected(QRectF) {}
std::optional<int> MainWindow::_nearest_point(QPointF) const { return std::nullopt; }
void MainWindow::_update_loupe(std::optional<QPointF>) {}

}  // namespace orvanta
