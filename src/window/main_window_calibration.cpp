// Calibration input (four reference markers, four typed values, two log boxes) and the calibration
// state that the window derives from it on every change.

#include "main_window.h"

#include "image_view.h"
#include "markers.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGraphicsScene>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QStringList>

namespace orvanta {

using namespace main_window;

namespace {

// Shown in a key's position label while that key has no marker.
const char* const NO_POSITION = "—";

}  // namespace

// Moves the marker of `key` to `pos`, creating it, coloured by its key and labelled with the key
// in capitals, on the first placement; the scene then holds the new marker and calib_markers
// records it in order of first placement.
void MainWindow::_place_calib_marker(const QString& key, QPointF pos)
{
    if (CalibMarker* marker = calib_marker(key)) {
        marker->setPos(pos);
    } else {
        marker = new CalibMarker(key.toUpper(), calib_color(key));
        marker->setPos(pos);
        // Installed after the first position, so that the placement itself reports nothing.
        marker->on_moved = [this, key](MarkerItem*) {
            _run_guarded(ui.get(), [&] { _on_calib_moved(key); });
        };
        scene()->addItem(marker);
        calib_markers.emplace_back(key, marker);
    }
    // Called explicitly because a new marker's callback was installed only after its first setPos,
    // so this is what updates its label, the calibration and the dirty flag.
    _on_calib_moved(key);
}

// Returns quietly for a key without a marker; otherwise shows its position to one decimal, so
// (12.345, 6.78) reads "12.3; 6.8", recomputes the calibration and marks the document changed.
void MainWindow::_on_calib_moved(const QString& key)
{
    const CalibMarker* marker = calib_marker(key);
    if (!marker)
        return;
    const QPointF p = marker->pos();
    _show_whole(calib_labels.at(key), _fixed(p.x(), 1) + QStringLiteral("; ") + _fixed(p.y(), 1));
    _recompute_calibration();
    _set_dirty();
}

void MainWindow::_on_calib_value_changed()
{
    _recompute_calibration();
    _set_dirty();
}

// After a value is entered, walks the other keys in circular order starting after this one, so
// "y1" visits y2, x1, then x2. The first key without a marker starts a pick for it; the first
// whose text does not parse gets focus with its text selected.
void MainWindow::_on_calib_value_entered(const QString& key)
{
    std::size_t start = 0;
    while (start < CALIB_KEYS.size() && key != QLatin1String(CALIB_KEYS[start]))
        ++start;
    // The keys after this one, then those before it; the key itself is not visited.
    for (std::size_t step = 1; step < CALIB_KEYS.size(); ++step) {
        const QString k = QString::fromLatin1(CALIB_KEYS[(start + step) % CALIB_KEYS.size()]);
        if (!calib_marker(k)) {
            start_pending(k);
            return;
        }
        QLineEdit* edit = calib_edits.at(k);
        if (!parse_number(edit->text().toStdString())) {
            edit->setFocus();
            edit->selectAll();
            return;
        }
    }
    // Reached only when every other key has a marker and a parsable value; point mode follows only
    // if the calibration actually succeeded.
    if (calibration) {
        set_mode(QStringLiteral("points"));
        view->setFocus();
    }
}

// Drops any pending pick, frees every reference marker from the scene, blanks all labels and value
// fields, then recomputes so the status lists all four points as missing.
void MainWindow::clear_calibration()
{
    cancel_pending();
    for (auto& entry : calib_markers)
        _discard_item(entry.second);
    calib_markers.clear();
    for (const char* k : CALIB_KEYS) {
        const QString key = QString::fromLatin1(k);
        _show_whole(calib_labels.at(key), QString::fromUtf8(NO_POSITION));
        calib_edits.at(key)->clear();
    }
    _recompute_calibration();
    _set_dirty();
}

// Blank value text counts as valid but missing; only non-blank text that fails to parse marks its
// field invalid. Missing points are reported before missing values, each as capitalised keys in
// key order, for example "X2, Y1".
void MainWindow::_recompute_calibration()
{
    std::map<QString, std::optional<double>> values;
    QStringList missing_points;
    QStringList missing_values;
    for (const char* k : CALIB_KEYS) {
        const QString key = QString::fromLatin1(k);
        QLineEdit* edit = calib_edits.at(key);
        const QString text = edit->text();
        const std::optional<double> value = parse_number(text.toStdString());
        values[key] = value;
        const bool invalid = !text.trimmed().isEmpty() && !value;
        _set_state(edit, "valid", invalid ? QStringLiteral("false") : QStringLiteral("true"));
    }
    for (const char* k : CALIB_KEYS)
        if (!calib_marker(QString::fromLatin1(k)))
            missing_points << QString::fromLatin1(k).toUpper();
    for (const char* k : CALIB_KEYS)
        if (!values[QString::fromLatin1(k)])
            missing_values << QString::fromLatin1(k).toUpper();

    // Cleared before any branch, so a missing input or a failed computation leaves no earlier
    // calibration behind.
    calibration.reset();
    QString status;
    QString state;
    if (!missing_points.isEmpty()) {
        status = _tr(QT_TRANSLATE_NOOP("MainWindow", "Nedostaju tačke: {0}"),
                     {missing_points.join(QStringLiteral(", "))});
        state = QStringLiteral("pending");
    } else if (!missing_values.isEmpty()) {
        status = _tr(QT_TRANSLATE_NOOP("MainWindow", "Unesi vrijednosti: {0}"),
                     {missing_values.join(QStringLiteral(", "))});
        state = QStringLiteral("pending");
    } else {
        CalibrationRequest request;
        for (const char* k : CALIB_KEYS) {
            const QString key = QString::fromLatin1(k);
            const QPointF p = calib_marker(key)->pos();
            request.points[k] = ReferencePoint{{p.x(), p.y()}, *values[key]};
        }
        request.x_log = w.chkLogX->isChecked();
        request.y_log = w.chkLogY->isChecked();
        const Result<Calibration> result = compute_calibration(request);
        if (result.ok()) {
            calibration = result.value();
            status = _tr(QT_TRANSLATE_NOOP("MainWindow", "Kalibracija je ispravna ✓"));
            state = QStringLiteral("ok");
        } else {
            status = _error_text(result.failure());
            state = QStringLiteral("error");
        }
    }
    w.lblCalibStatus->setText(status);
    _set_state(w.lblCalibStatus, "state", state);

    // The table is rebuilt because its data values come from the calibration via _to_data.
    _refresh_table();
    _update_hint();
    // The search frame and mask preview are renewed here only while no explicit trace region is
    // set.
    if (!trace_roi) {
        _update_roi_item();
        _schedule_mask();
    }
}

// Yields nothing while uncalibrated; otherwise the data x and y values, one per pixel row.
std::optional<std::pair<std::vector<double>, std::vector<double>>> MainWindow::_to_data(
    const PixelArray& pixels) const
{
    if (!calibration)
        return std::nullopt;
    PixelsToDataResult result = pixels_to_data(PixelsToDataRequest{*calibration, pixels});
    return std::make_pair(std::move(result.x), std::move(result.y));
}

}  // namespace orvanta
