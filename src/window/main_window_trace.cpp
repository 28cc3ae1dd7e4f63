// The trace inputs (colour and search region), the dashed rectangle that shows the region, and the
// debounced colour-mask preview.

#include "main_window.h"

#include "image_view.h"
#include "markers.h"
#include "version.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QCoreApplication>
#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QPen>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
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
    // The button's accessible name replaces its caption for screen readers; the colour is told
    // in its description instead.
    w.btnTraceColor->setAccessibleDescription(color.name());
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
    if (!pixmap || !image_rgb || !w.chkTraceMask->isChecked()) {
        // Kept only while the preview is on: on a large scan they are hundreds of megabytes.
        _mask_buffer = {};
        _mask_overlay = QImage();
        return;
    }

    // The mask and the overlay reuse their buffers from the previous rebuild: on a large scan a
    // freshly mapped buffer costs more in page faults than the whole computation. The previous
    // overlay's pixmap is gone by now (its item was discarded above), so the overlay's pixels are
    // no longer shared and are written in place without a copy.
    color_mask_into(_trace_params(), _mask_buffer);
    const int width = image_rgb->width;
    const int height = image_rgb->height;
    if (_mask_overlay.width() != width || _mask_overlay.height() != height)
        _mask_overlay = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
    // Premultiplied, the pixmap's own format, so the pixmap takes the pixels as they are; the colour
    // is the one an unpremultiplied MASK_RGBA pixel would show.
    const QRgb on = qPremultiply(qRgba(MASK_RGBA[0], MASK_RGBA[1], MASK_RGBA[2], MASK_RGBA[3]));
    long long matched = 0;
    for (int r = 0; r < height; ++r) {
        const std::uint8_t* mask_row = _mask_buffer.data() + static_cast<std::size_t>(r) * width;
        auto* line = reinterpret_cast<QRgb*>(_mask_overlay.scanLine(r));
        long long row_matched = 0;
        for (int c = 0; c < width; ++c) {
            line[c] = mask_row[c] ? on : 0u;
            row_matched += mask_row[c];
        }
        matched += row_matched;
    }
    auto* item = scene()->addPixmap(QPixmap::fromImage(_mask_overlay, Qt::NoFormatConversion));
    // An image-sized item would otherwise be hit-tested pixel by pixel under the pointer.
    item->setShapeMode(QGraphicsPixmapItem::BoundingRectShape);
    item->setZValue(1);
    mask_item = item;
    w.lblTraceInfo->setText(
        _tr(QT_TRANSLATE_NOOP("MainWindow", "Piksela u boji: {0}"), {QString::number(matched)}));
}

namespace {

// The wait cursor for as long as the trace computes, taken back on every way out, an exception
// (such as running out of memory on a huge result) included.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace

void MainWindow::run_trace()
{
    if (!pixmap) {
        w.statusbar->showMessage(_tr(QT_TRANSLATE_NOOP("MainWindow", "Prvo učitaj sliku.")), 4000);
        return;
    }
    cancel_pending();

    const MaskRequest mask = _trace_params();
    TraceRequest request;
    request.image = mask.image;
    request.color = mask.color;
    request.tolerance = mask.tolerance;
    request.roi = mask.roi;
    request.algorithm = TRACE_ALGORITHMS[table_index(w.comboTraceAlgo->currentIndex(), TRACE_ALGORITHMS.size())];
    request.dx = w.spinTraceDx->value();
    request.dy = w.spinTraceDy->value();

    std::optional<Result<TraceResult>> traced;
    {
        WaitCursor wait;
        traced.emplace(trace_curve(request));
    }
    const Result<TraceResult>& result = *traced;
    if (!result.ok()) {
        const QString text = _error_text(result.failure());
        w.lblTraceInfo->setText(text);
        QMessageBox::warning(ui.get(), QString::fromUtf8(APP_NAME), text);
        return;
    }

    const PixelArray& pixels = result->pixels;
    const auto n = static_cast<long long>(pixels.size());
    if (n > MAX_AUTO_POINTS) {
        const auto answer = QMessageBox::question(
            ui.get(), QString::fromUtf8(APP_NAME),
            _tr(QT_TRANSLATE_NOOP("MainWindow", "Pronađeno je {0} tačaka. Nastaviti?\n(Veće Δx daje manje tačaka.)"),
                {QString::number(n)}));
        if (answer != QMessageBox::Yes)
            return;
    }

    // Held by reference count: a dialog below cannot make the series vanish under us, and the
    // points go to the very series that was active when the trace ran.
    const SeriesRef target = series.at(static_cast<std::size_t>(active));
    if (!target->items.empty()) {
        QMessageBox box(QMessageBox::Question, QString::fromUtf8(APP_NAME),
                        _tr(QT_TRANSLATE_NOOP("MainWindow", "Serija „{0}” već ima {1} tačaka."),
                            {target->name, QString::number(target->items.size())}),
                        QMessageBox::NoButton, ui.get());
        QPushButton* replace =
            box.addButton(_tr(QT_TRANSLATE_NOOP("MainWindow", "Zamijeni")), QMessageBox::DestructiveRole);
        QPushButton* append =
            box.addButton(_tr(QT_TRANSLATE_NOOP("MainWindow", "Dodaj")), QMessageBox::AcceptRole);
        box.addButton(_tr(QT_TRANSLATE_NOOP("MainWindow", "Otkaži")), QMessageBox::RejectRole);
        box.exec();
        if (box.clickedButton() == replace)
            _remove_points(target->items);
        else if (box.clickedButton() != append)
            return;
    }

    UndoRecord record;
    record.kind = UndoRecord::Kind::Add;
    record.add.reserve(pixels.size());
    target->items.reserve(target->items.size() + pixels.size());
    for (const PixelPoint& p : pixels)
        record.add.push_back(_create_point(*target, QPointF(p.u, p.v)));
    history.push_back(std::move(record));
    _refresh_table();
    _set_dirty();

    const QString summary =
        _tr(QT_TRANSLATE_NOOP("MainWindow", "Dodano {0} tačaka u „{1}” ({2} piksela u boji)."),
            {QString::number(n), target->name, QString::number(result->matched)});
    w.lblTraceInfo->setText(summary);
    w.statusbar->showMessage(summary, 6000);
}

}  // namespace orvanta
