// Temporary empty bodies so that the controller links while its areas are being written.
#include "main_window.h"

#include <QEvent>

namespace orvanta {

void MainWindow::_place_calib_marker(const QString&, QPointF) {}
void MainWindow::_on_calib_moved(const QString&) {}
void MainWindow::_on_calib_value_changed() {}
void MainWindow::_on_calib_value_entered(const QString&) {}
void MainWindow::clear_calibration() {}
void MainWindow::_recompute_calibration() {}
// Gives std::nullopt for every input.
std::optional<std::pair<std::vector<double>, std::vector<double>>> MainWindow::_to_data(
    const PixelArray&) const { return std::nullopt; }
void MainWindow::_set_trace_color(const QColor&) {}
void MainWindow::choose_trace_color() {}
void MainWindow::reset_trace_roi() {}
std::optional<QRectF> MainWindow::_effective_roi() const { return std::nullopt; }
void MainWindow::_update_roi_item() {}
void MainWindow::_schedule_mask() {}
// Returns a default-constructed MaskRequest.
MaskRequest MainWindow::_trace_params() const { return {}; }
void MainWindow::_update_mask_preview() {}

// Returns 0 whatever its arguments.
int MainWindow::_add_series(std::optional<QString>, std::optional<QColor>) { return 0; }
void MainWindow::_remove_all_series() {}
void MainWindow::_set_active(int) {}
void MainWindow::_on_series_selected(int) {}
void MainWindow::add_series_interactive() {}
void MainWindow::rename_series() {}
void MainWindow::change_series_color() {}
void MainWindow::delete_series() {}
// Returns a value-initialised PointRef.
PointRef MainWindow::_create_point(Series&, QPointF) { return {}; }
void MainWindow::_on_point_moved(MarkerItem*) {}
// _decimal_sep and _fmt return empty strings.
QString MainWindow::_decimal_sep() const { return {}; }
QString MainWindow::_fmt(double, std::optional<int>) const { return {}; }
// Returns a default RowValues.
MainWindow::RowValues MainWindow::_row_values(const PixelArray&) const { return {}; }
void MainWindow::_refresh_table() {}
void MainWindow::_update_row(int, PointMarker*) {}
void MainWindow::_refresh_numbers() {}
void MainWindow::_on_table_selection() {}
void MainWindow::_on_table_current_changed(int) {}

}  // namespace orvanta
