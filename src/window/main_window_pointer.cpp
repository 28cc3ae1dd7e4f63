// What the mouse means on the image (clicks, right clicks, rectangles, the point under the cursor)
// and the magnifying loupe that follows the cursor.

#include "main_window.h"

#include "image_view.h"
#include "markers.h"

#include <QColor>
#include <QGraphicsScene>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPainter>
#include <QPen>
#include <QPixmap>
#include <QStatusBar>

#include <algorithm>
#include <cmath>

namespace orvanta {

using namespace main_window;

namespace {

// One decimal and a point, whatever number format the table uses.
QString pixel_coordinate(double value)
{
    return _fixed(value, 1);
}

}  // namespace

void MainWindow::_on_mouse_moved(QPointF pos)
{
    // Kept for code elsewhere that needs the last pointer position in image coordinates.
    _last_mouse = pos;
    _update_loupe(pos);
}

void MainWindow::_on_left_clicked(QPointF pos)
{
    if (!pixmap)
        return;
    const std::optional<QRectF> image = view->image_rect();
    // A click outside the image rectangle, or one made with no rectangle, only gets a status
    // message.
    if (!image || !image->contains(pos)) {
        w.statusbar->showMessage(_tr(QT_TRANSLATE_NOOP("MainWindow", "Tačka je izvan slike.")), 3000);
        return;
    }

    // The marker is placed and the pick ended. The edit then gets focus with its text selected, so
    // typing replaces the old value. The hint is set after cancel_pending, whose own hint update
    // would otherwise leave the generic text.
    if (pending && is_calib_key(*pending)) {
        const QString key = *pending;
        _place_calib_marker(key, pos);
        cancel_pending();
        QLineEdit* edit = calib_edits.at(key);
        edit->setFocus();
        edit->selectAll();
        _update_hint(_tr(QT_TRANSLATE_NOOP("MainWindow", "Upiši stvarnu vrijednost za {0} i pritisni Enter."),
                         {key.toUpper()}));
    } else if (pending == QLatin1String("color")) {
        if (image_rgb && image_rgb->width > 0 && image_rgb->height > 0) {
            // A click on the right or bottom edge lies on the image but past its last pixel.
            const int u = std::min(static_cast<int>(std::floor(pos.x())), image_rgb->width - 1);
            const int v = std::min(static_cast<int>(std::floor(pos.y())), image_rgb->height - 1);
            // The row start plus u times the channel count is the pixel's first byte; the first
            // three bytes are read as red, green and blue.
            const std::uint8_t* px = image_rgb->row(v) + static_cast<std::size_t>(u) * image_rgb->channels;
            _set_trace_color(QColor(px[0], px[1], px[2]));
        }
        // The pick ends even when there is no pixel data to read.
        cancel_pending();
        _schedule_mask();
        _set_dirty();
    } else if (!pending && mode == QLatin1String("points")) {
        _add_point(pos);
    }
    _update_loupe(pos);
}

void MainWindow::_on_right_clicked(QPointF pos)
{
    // A right click first cancels a pending pick; only with nothing pending does it remove the
    // nearest point of the active series.
    if (pending) {
        cancel_pending();
        return;
    }
    const std::optional<int> index = _nearest_point(pos);
    if (!index)
        return;
    // Removal goes through _remove_points, which records it for undo.
    _remove_points({active_series().items.at(static_cast<std::size_t>(*index))});
}

void MainWindow::_on_rect_selected(QRectF rect)
{
    if (!pixmap)
        return;
    // In select mode with nothing pending, the rectangle selects points. Any pending pick other
    // than "roi" ignores the rectangle.
    if (!pending && mode == QLatin1String("select")) {
        _select_points_in_rect(rect);
        return;
    }
    if (pending != QLatin1String("roi"))
        return;
    const std::optional<QRectF> image = view->image_rect();
    // With no image rectangle, the result is an empty rectangle, which the size check below
    // rejects.
    const QRectF clipped = image ? rect.intersected(*image) : QRectF();
    cancel_pending();
    // A region narrower or shorter than 2 pixels after clipping is discarded, though the pick has
    // already ended.
    if (clipped.width() < 2 || clipped.height() < 2)
        return;
    trace_roi = clipped;
    _update_roi_item();
    _schedule_mask();
    _set_dirty();
}

std::optional<int> MainWindow::_nearest_point(QPointF pos) const
{
    if (series.empty())
        return std::nullopt;
    const std::vector<PointRef>& items = series.at(static_cast<std::size_t>(active))->items;
    if (items.empty())
        return std::nullopt;
    const PixelArray px = _items_px(items);
    const double scale = view->current_scale();
    std::size_t best = 0;
    double best_dist = 0.0;
    for (std::size_t i = 0; i < px.size(); ++i) {
        // The distance is multiplied by the view's current scale, so PICK_RADIUS is measured in
        // view units rather than in image pixels.
        const double dist = std::hypot(px[i].u - pos.x(), px[i].v - pos.y()) * scale;
        // Strictly smaller only, so that of equal distances the lowest row wins.
        if (i == 0 || dist < best_dist) {
            best = i;
            best_dist = dist;
        }
    }
    // Written as a negation, so a NaN distance also finds no point.
    if (!(best_dist <= PICK_RADIUS))
        return std::nullopt;
    return static_cast<int>(best);
}

void MainWindow::_update_loupe(std::optional<QPointF> pos)
{
    const int size = w.lblLoupe->width();
    // At least 1×1, so the pixmap stays valid even for a label of zero width.
    QPixmap picture(std::max(size, 1), std::max(size, 1));
    picture.fill(QColor(QStringLiteral("#7f7f7f")));
    if (!pixmap || !pos) {
        w.lblLoupe->setPixmap(picture);
        _show_whole(w.lblCursor, QStringLiteral("—"));
        return;
    }

    const double x = pos->x();
    const double y = pos->y();
    // The source square is the label size divided by LOUPE_ZOOM. With a 160-pixel label and a zoom
    // of 8, half is 10, so 20×20 image pixels fill the loupe and each becomes an 8×8 block.
    const double half = size / (2.0 * LOUPE_ZOOM);
    const QRectF source(x - half, y - half, 2 * half, 2 * half);
    {
        QPainter painter(&picture);
        // No smoothing: each image pixel becomes a hard-edged block, which is what makes the loupe
        // useful for picking a single pixel.
        painter.drawPixmap(QRectF(0, 0, size, size), *pixmap, source);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setBrush(Qt::NoBrush);

        // Read straight from the markers: this runs on every move of the pointer.
        const auto circle = [&](QPointF p) {
            const double lu = (p.x() - source.left()) * LOUPE_ZOOM;
            const double lv = (p.y() - source.top()) * LOUPE_ZOOM;
            // Circles are drawn while their centre lies within 8 pixels of the loupe, so one of
            // radius 5 that is partly inside still shows.
            if (lu > -8 && lu < size + 8 && lv > -8 && lv < size + 8)
                painter.drawEllipse(QPointF(lu, lv), 5.0, 5.0);
        };
        for (const SeriesRef& s : series) {
            painter.setPen(QPen(s->color, 1.5));
            for (const PointRef& marker : s->items)
                circle(marker->pos());
        }
        for (const auto& [key, marker] : calib_markers) {
            painter.setPen(QPen(calib_color(key), 1.5));
            circle(marker->pos());
        }

        const double c = size / 2.0;
        painter.setPen(QPen(QColor(255, 0, 0, 220), 1));
        // The crosshair leaves a 12-pixel gap at the centre, so the pixel under the cursor stays
        // visible.
        painter.drawLine(QPointF(0, c), QPointF(c - 6, c));
        painter.drawLine(QPointF(c + 6, c), QPointF(size, c));
        painter.drawLine(QPointF(c, 0), QPointF(c, c - 6));
        painter.drawLine(QPointF(c, c + 6), QPointF(c, size));
    }
    w.lblLoupe->setPixmap(picture);

    QString text = _tr(QT_TRANSLATE_NOOP("MainWindow", "Piksel: {0}; {1}"),
                       {pixel_coordinate(x), pixel_coordinate(y)});
    // Axis values are added only when the calibration can convert the point.
    if (const auto data = _to_data(PixelArray{PixelPoint{x, y}})) {
        text += QStringLiteral("\nX = ") + _fmt(data->first.at(0));
        text += QStringLiteral("\nY = ") + _fmt(data->second.at(0));
    }
    _show_whole(w.lblCursor, text);
}

}  // namespace orvanta
