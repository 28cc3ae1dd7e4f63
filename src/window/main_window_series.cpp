// The list of series, the active one, and the series combo box kept in step with both.

#include "main_window.h"

#include "image_view.h"
#include "markers.h"
#include "version.h"

#include <QColorDialog>
#include <QComboBox>
#include <QCoreApplication>
#include <QGraphicsScene>
#include <QInputDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>

namespace orvanta {

using namespace main_window;

namespace {

// Positions are counted from 1; callers pass index + 1 or size + 1, so the first series of an
// empty list gets number 1.
QString default_series_name(std::size_t position)
{
    return _tr(QT_TRANSLATE_NOOP("MainWindow", "Serija {0}"), {QString::number(position)});
}

// Only detaches each marker from the scene holding it; the shared pointers keep the markers alive,
// and a marker already off any scene is passed over.
void take_off_scene(const std::vector<PointRef>& items)
{
    for (const PointRef& marker : items)
        if (QGraphicsScene* s = marker->scene())
            s->removeItem(marker.get());
}

}  // namespace

// Appends the series and its combo entry at the same position, so combo row i always names
// series[i]. Signals are blocked so adding never makes the series active; the caller picks it with
// _set_active. Returns the new index.
int MainWindow::_add_series(std::optional<QString> name, std::optional<QColor> color)
{
    // The default colour cycles by index: with a table of n colours, index n takes the first
    // colour again.
    const std::size_t index = series.size();
    // A colour that names nothing counts as absent, like an empty one.
    const QColor chosen = color && color->isValid()
                              ? *color
                              : QColor(QString::fromLatin1(SERIES_COLORS[index % SERIES_COLORS.size()]));
    // An absent or empty name becomes the numbered default, e.g. "Serija 3" for index 2.
    const QString chosen_name = name && !name->isEmpty() ? *name : default_series_name(index + 1);
    series.push_back(std::make_shared<Series>(Series{chosen_name, chosen, {}}));

    w.comboSeries->blockSignals(true);
    w.comboSeries->addItem(_color_icon(chosen), chosen_name);
    w.comboSeries->blockSignals(false);
    return static_cast<int>(index);
}

void MainWindow::_remove_all_series()
{
    for (const SeriesRef& s : series)
        take_off_scene(s->items);
    series.clear();
    // The undo history goes with the series, so no record outlives the list it was made for.
    history.clear();
    // Clearing the combo would otherwise report a change of the current index to the selection
    // handler.
    w.comboSeries->blockSignals(true);
    w.comboSeries->clear();
    w.comboSeries->blockSignals(false);
}

void MainWindow::_set_active(int index)
{
    if (series.empty())
        return;
    // Clamped to the list, e.g. index 5 with three series selects 2. The combo is set with signals
    // blocked, so _on_series_selected does not call back into here.
    active = std::clamp(index, 0, static_cast<int>(series.size()) - 1);
    w.comboSeries->blockSignals(true);
    w.comboSeries->setCurrentIndex(active);
    w.comboSeries->blockSignals(false);
    // The colour button shows no colour of its own; screen readers hear the active series' colour.
    w.btnSeriesColor->setAccessibleDescription(active_series().color.name());
    // Markers of the active series are drawn fully opaque and above the rest (z 11 over 10); all
    // others are dimmed.
    for (std::size_t i = 0; i < series.size(); ++i) {
        const bool is_active = static_cast<int>(i) == active;
        for (const PointRef& marker : series[i]->items) {
            marker->setOpacity(is_active ? 1.0 : INACTIVE_OPACITY);
            marker->setZValue(is_active ? 11 : 10);
        }
    }
    _refresh_table();
}

void MainWindow::_on_series_selected(int index)
{
    // The combo reports -1 when it has no current entry; that and any index beyond the list are
    // ignored.
    if (index >= 0 && index < static_cast<int>(series.size()))
        _set_active(index);
}

void MainWindow::add_series_interactive()
{
    const QString fallback = default_series_name(series.size() + 1);
    bool accepted = false;
    const QString text = QInputDialog::getText(
        ui.get(), _tr(QT_TRANSLATE_NOOP("MainWindow", "Nova serija")),
        _tr(QT_TRANSLATE_NOOP("MainWindow", "Naziv serije:")), QLineEdit::Normal, fallback, &accepted);
    if (!accepted)
        return;
    // A name left blank or made only of spaces takes the numbered default offered in the dialog.
    const QString name = text.trimmed();
    const int index = _add_series(name.isEmpty() ? fallback : name);
    _set_active(index);
    _set_dirty();
}

void MainWindow::rename_series()
{
    Series& s = active_series();
    bool accepted = false;
    const QString text = QInputDialog::getText(
        ui.get(), _tr(QT_TRANSLATE_NOOP("MainWindow", "Preimenuj seriju")),
        _tr(QT_TRANSLATE_NOOP("MainWindow", "Naziv serije:")), QLineEdit::Normal, s.name, &accepted);
    const QString name = text.trimmed();
    // Cancelling or leaving the name blank keeps the old name.
    if (!accepted || name.isEmpty())
        return;
    s.name = name;
    w.comboSeries->setItemText(active, name);
    _set_dirty();
}

void MainWindow::change_series_color()
{
    Series& s = active_series();
    const QColor color = QColorDialog::getColor(s.color, ui.get(),
                                                _tr(QT_TRANSLATE_NOOP("MainWindow", "Boja serije")));
    // The dialog returns an invalid colour when cancelled, so nothing changes then.
    if (!color.isValid())
        return;
    s.color = color;
    for (const PointRef& marker : s.items)
        marker->set_color(color);
    w.comboSeries->setItemIcon(active, _color_icon(color));
    w.btnSeriesColor->setAccessibleDescription(color.name());
    _set_dirty();
}

void MainWindow::delete_series()
{
    // At least one series must remain, since active_series() and the table expect a non-empty
    // list.
    if (series.size() == 1) {
        QMessageBox::information(
            ui.get(), QString::fromUtf8(APP_NAME),
            _tr(QT_TRANSLATE_NOOP("MainWindow",
                                  "Mora postojati barem jedna serija. Za brisanje tačaka koristi dugme „Obriši sve”.")));
        return;
    }
    const Series& s = active_series();
    if (!s.items.empty()) {
        const auto answer = QMessageBox::question(
            ui.get(), QString::fromUtf8(APP_NAME),
            _tr(QT_TRANSLATE_NOOP("MainWindow", "Obrisati seriju „{0}” sa {1} tačaka?"),
                {s.name, QString::number(s.items.size())}));
        if (answer != QMessageBox::Yes)
            return;
    }
    take_off_scene(s.items);
    // Undo records may still name these markers; they stay alive off the scene and undo passes
    // over them, since their series is gone.
    const int position = active;
    series.erase(series.begin() + position);
    w.comboSeries->blockSignals(true);
    w.comboSeries->removeItem(position);
    w.comboSeries->blockSignals(false);
    // The selection stays at the same position unless it was the last one, e.g. deleting position
    // 2 of 3 leaves two series and selects index 1.
    _set_active(std::min(position, static_cast<int>(series.size()) - 1));
    _set_dirty();
}

}  // namespace orvanta
