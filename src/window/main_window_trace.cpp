// The trace inputs (colour and search region), the dashed rectangle that shows the region, and the
// debounced colour-mask preview.

#include "main_window.h"

#include "image_view.h"
#include "markers.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QCoreApplication>
#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QLabel>
#include <QPen>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

#include <algorithm>
#include <cstring>

namespace orvanta {

using namespace main_window;

void MainWindow::_set_trace_color(const QColor& color)
{
    if (!color.isValid())
        return;
    trace_color = color;
    w.btnTraceColor->setIcon(_color_icon(color, 48, 14));
    w.btnTraceColor->setText(color.name());
}

void MainWindow::choose_trace_color()
{
    const QColor color = QColorDialog::getColor(trace_color, ui.get(),
                                                _tr(QT_TRANSLATE_NOOP("MainWindow", "Boja krive")));
    if (!color.isValid())
        return;
    _set_trace_color(color);
    _schedule_mask();
    _set_dirty();
}

void MainWindow::reset_trace_roi()
{
    cancel_pending();
    trace_roi.reset();
    _update_roi_item();
    _schedule_mask();
    _set_dirty();
}

std::optional<QRectF> MainWindow::_effective_roi() const
{
    if (!pixmap)
        return std::nullopt;
    if (trace_roi)
        return trace_roi;
    const CalibMarker* x1 = calib_marker(QStringLiteral("x1"));
    const CalibMarker* x2 = calib_marker(QStringLiteral("x2"));
    const CalibMarker* y1 = calib_marker(QStringLiteral("y1"));
    const CalibMarker* y2 = calib_marker(QStringLiteral("y2"));
    if (x1 && x2 && y1 && y2) {
        // The X markers give the horizontal extent, the Y markers the vertical one.
        const double ux1 = x1->pos().x(), ux2 = x2->pos().x();
        const double vy1 = y1->pos().y(), vy2 = y2->pos().y();
        const QRectF box = QRectF(QPointF(std::min(ux1, ux2), std::min(vy1, vy2)),
                                  QPointF(std::max(ux1, ux2), std::max(vy1, vy2)))
                               .adjusted(ROI_INSET, ROI_INSET, -ROI_INSET, -ROI_INSET);
        if (box.width() > 2 && box.height() > 2)
            return box;
    }
    if (const std::optional<QRectF> image = view->image_rect())
        return image;
    return QRectF(0, 0, pixmap->width(), pixmap->height());
}

void MainWindow::_update_roi_item()
{
    const bool shown = pixmap && (trace_roi || w.chkTraceMask->isChecked());
    if (!shown) {
        _discard_item(roi_item);
        return;
    }
    if (!roi_item) {
        QPen pen(QColor(QStringLiteral("#ff8c00")), 1.5, Qt::DashLine);
        pen.setCosmetic(true);
        roi_item = new QGraphicsRectItem;
        roi_item->setPen(pen);
        roi_item->setZValue(2);
        scene()->addItem(roi_item);
    }
    roi_item->setRect(*_effective_roi());
}

void MainWindow::_schedule_mask()
{
    _mask_timer->start();
}

MaskRequest MainWindow::_trace_params() const
{
    MaskRequest request;
    if (image_rgb)
        request.image = image_rgb->view();
    request.color = {trace_color.red(), trace_color.green(), trace_color.blue()};
    request.tolerance = w.spinTolerance->value();
    if (const std::optional<QRectF> roi = _effective_roi())
        request.roi = _rect_to_list(*roi);
    return request;
}

void MainWindow::_update_mask_preview()
{
    _discard_item(mask_item);
    _update_roi_item();
    if (!pixmap || !image_rgb || !w.chkTraceMask->isChecked())
        return;

    const MaskResult result = color_mask(_trace_params());
    const int width = image_rgb->width;
    const int height = image_rgb->height;
    QImage overlay(width, height, QImage::Format_RGBA8888);
    overlay.fill(0);
    const std::uint8_t rgba[4] = {MASK_RGBA[0], MASK_RGBA[1], MASK_RGBA[2], MASK_RGBA[3]};
    long long matched = 0;
    for (int r = 0; r < height; ++r) {
        const std::uint8_t* mask_row = result.mask.data() + static_cast<std::size_t>(r) * width;
        uchar* line = overlay.scanLine(r);
        for (int c = 0; c < width; ++c) {
            if (mask_row[c]) {
                std::memcpy(line + 4 * c, rgba, 4);
                ++matched;
            }
        }
    }
    auto* item = scene()->addPixmap(QPixmap::fromImage(overlay));
    // An image-sized item would otherwise be hit-tested pixel by pixel under the pointer.
    item->setShapeMode(QGraphicsPixmapItem::BoundingRectShape);
    item->setZValue(1);
    mask_item = item;
    w.lblTraceInfo->setText(
        _tr(QT_TRANSLATE_NOOP("MainWindow", "Piksela u boji: {0}"), {QString::number(matched)}));
}

void MainWindow::run_trace() {}

}  // namespace orvanta
