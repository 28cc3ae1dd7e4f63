// Point markers: creating them in a series and following their moves; removing them, undo,
// rectangle selection and sorting.

#include "main_window.h"

#include "image_view.h"
#include "markers.h"
#include "version.h"

#include <QGraphicsScene>
#include <QGuiApplication>
#include <QItemSelection>
#include <QItemSelectionModel>
#include <QMainWindow>
#include <QMessageBox>
#include <QStatusBar>
#include <QTableWidget>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>
#include <unordered_set>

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

void MainWindow::_add_point(QPointF pos)
{
    PointRef point = _create_point(active_series(), pos);
    history.push_back(UndoRecord{UndoRecord::Kind::Add, {std::move(point)}, {}});
    _refresh_table();
    w.tablePoints->scrollToBottom();
    _set_dirty();
}

void MainWindow::_remove_points(const std::vector<PointRef>& items, bool record)
{
    // An own list of the markers, each once: `items` may be the very list of a series that is
    // rewritten below, and it keeps every marker alive until it is off the scene.
    std::unordered_set<const PointMarker*> doomed;
    std::vector<PointRef> victims;
    victims.reserve(items.size());
    for (const PointRef& marker : items)
        if (marker && doomed.insert(marker.get()).second)
            victims.push_back(marker);
    if (victims.empty())
        return;

    std::vector<RemovedPoint> removed;
    for (const SeriesRef& s : series) {
        std::vector<PointRef> kept;
        kept.reserve(s->items.size());
        for (std::size_t i = 0; i < s->items.size(); ++i) {
            if (doomed.count(s->items[i].get()))
                removed.push_back(RemovedPoint{s, s->items[i], static_cast<int>(i)});
            else
                kept.push_back(s->items[i]);
        }
        if (kept.size() != s->items.size())
            s->items = std::move(kept);
    }
    for (const PointRef& marker : victims)
        if (QGraphicsScene* s = marker->scene())
            s->removeItem(marker.get());
    if (record && !removed.empty())
        history.push_back(UndoRecord{UndoRecord::Kind::Remove, {}, std::move(removed)});
    _refresh_table();
    _set_dirty();
}

int MainWindow::_restore_points(const std::vector<RemovedPoint>& removed)
{
    // Ascending former index, ties in record order: each point then lands on its former row
    // while its series is as it was at the removal.
    std::vector<const RemovedPoint*> order;
    order.reserve(removed.size());
    for (const RemovedPoint& entry : removed)
        order.push_back(&entry);
    std::stable_sort(order.begin(), order.end(),
                     [](const RemovedPoint* a, const RemovedPoint* b) { return a->index < b->index; });

    // Entries whose series is still in the document, grouped by series, each group still in
    // ascending index. A deleted series is only looked at through its weak reference.
    std::vector<std::pair<Series*, std::vector<const RemovedPoint*>>> groups;
    int count = 0;
    for (const RemovedPoint* entry : order) {
        const SeriesRef owner = entry->series.lock();
        if (!owner || std::find(series.begin(), series.end(), owner) == series.end())
            continue;
        // The series may have been recoloured while the point was away.
        entry->marker->set_color(owner->color);
        scene()->addItem(entry->marker.get());
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [&](const auto& g) { return g.first == owner.get(); });
        if (group == groups.end())
            group = groups.insert(groups.end(), {owner.get(), {}});
        group->second.push_back(entry);
        ++count;
    }

    // Inserting one by one at min(former index, current length) is the same as this single merge:
    // the old markers fill the rows between the restored ones, and a former index past the end
    // appends.
    for (auto& [target, entries] : groups) {
        std::vector<PointRef> merged;
        merged.reserve(target->items.size() + entries.size());
        std::size_t next_old = 0;
        for (const RemovedPoint* entry : entries) {
            const auto wanted = static_cast<std::size_t>(std::max(entry->index, 0));
            while (merged.size() < wanted && next_old < target->items.size())
                merged.push_back(target->items[next_old++]);
            merged.push_back(entry->marker);
        }
        while (next_old < target->items.size())
            merged.push_back(target->items[next_old++]);
        target->items = std::move(merged);
    }

    _set_active(active);
    _set_dirty();
    return count;
}

void MainWindow::undo()
{
    while (!history.empty()) {
        // Taken off the stack first: whatever this record alone kept alive is freed once it is
        // spent or done.
        const UndoRecord record = std::move(history.back());
        history.pop_back();
        if (record.kind == UndoRecord::Kind::Remove) {
            if (_restore_points(record.remove) > 0) {
                w.statusbar->showMessage(
                    _tr(QT_TRANSLATE_NOOP("MainWindow", "Obrisane tačke su vraćene.")), 3000);
                return;
            }
            continue;
        }
        // Markers off the scene were deleted since, or belonged to a deleted series.
        std::vector<PointRef> present;
        for (const PointRef& marker : record.add)
            if (marker && marker->scene())
                present.push_back(marker);
        if (!present.empty()) {
            _remove_points(present, false);
            return;
        }
    }
    w.statusbar->showMessage(_tr(QT_TRANSLATE_NOOP("MainWindow", "Nema šta da se poništi.")), 3000);
}

void MainWindow::delete_selected_points()
{
    if (series.empty())
        return;
    std::set<int> rows;
    for (const QModelIndex& index : w.tablePoints->selectionModel()->selectedRows(0))
        rows.insert(index.row());
    const std::vector<PointRef>& items = active_series().items;
    std::vector<PointRef> chosen;
    for (const int row : rows)
        if (row >= 0 && row < static_cast<int>(items.size()))
            chosen.push_back(items[static_cast<std::size_t>(row)]);
    _remove_points(chosen);
}

void MainWindow::clear_points()
{
    if (series.empty())
        return;
    const SeriesRef target = series[static_cast<std::size_t>(active)];
    if (target->items.empty())
        return;
    const auto answer = QMessageBox::question(
        ui.get(), QString::fromUtf8(APP_NAME),
        _tr(QT_TRANSLATE_NOOP("MainWindow", "Obrisati svih {0} tačaka serije „{1}”?"),
            {QString::number(target->items.size()), target->name}));
    if (answer != QMessageBox::Yes)
        return;
    _remove_points(target->items);
}

void MainWindow::_select_points_in_rect(const QRectF& rect)
{
    QTableWidget* table = w.tablePoints;
    // The modifiers of the mouse release that ended the rubber band.
    const bool additive = QGuiApplication::keyboardModifiers().testFlag(Qt::ControlModifier);

    std::vector<int> rows;
    if (!series.empty()) {
        const PixelArray px = _items_px(active_series().items);
        const int shown = std::min(static_cast<int>(px.size()), table->rowCount());
        const double left = rect.left(), right = rect.right();
        const double top = rect.top(), bottom = rect.bottom();
        for (int i = 0; i < shown; ++i) {
            const PixelPoint& p = px[static_cast<std::size_t>(i)];
            if (p.u >= left && p.u <= right && p.v >= top && p.v <= bottom)
                rows.push_back(i);
        }
    }

    // Neighbouring rows go into one range: the same selection, far fewer ranges to merge.
    QItemSelection selection;
    QAbstractItemModel* model = table->model();
    const int last_column = table->columnCount() - 1;
    for (std::size_t i = 0; i < rows.size();) {
        std::size_t j = i;
        while (j + 1 < rows.size() && rows[j + 1] == rows[j] + 1)
            ++j;
        selection.select(model->index(rows[i], 0), model->index(rows[j], last_column));
        i = j + 1;
    }
    const QItemSelectionModel::SelectionFlags flags =
        QItemSelectionModel::Rows |
        (additive ? QItemSelectionModel::Select : QItemSelectionModel::ClearAndSelect);
    table->selectionModel()->select(selection, flags);

    if (!rows.empty())
        table->scrollToItem(table->item(rows.front(), 0));
    const auto count = table->selectionModel()->selectedRows(0).size();
    w.statusbar->showMessage(
        _tr(QT_TRANSLATE_NOOP("MainWindow", "Označeno tačaka: {0}. Delete — obriši, Ctrl+Z — vrati obrisane."),
            {QString::number(count)}),
        6000);
}

void MainWindow::sort_by_x()
{
    if (series.empty())
        return;
    Series& target = active_series();
    const std::size_t n = target.items.size();
    if (n < 2)
        return;
    const PixelArray px = _items_px(target.items);
    std::vector<double> keys;
    if (auto data = _to_data(px)) {
        keys = std::move(data->first);
    } else {
        keys.reserve(n);
        for (const PixelPoint& p : px)
            keys.push_back(p.u);
    }
    // A point beyond a logarithmic axis can map to NaN: such keys go last, among themselves in
    // their previous order, so the comparison stays a strict weak order.
    const auto before = [](double a, double b) {
        if (std::isnan(a))
            return false;
        if (std::isnan(b))
            return true;
        return a < b;
    };
    std::vector<std::size_t> order(n);
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return before(keys[a], keys[b]); });
    std::vector<PointRef> sorted;
    sorted.reserve(n);
    for (const std::size_t i : order)
        sorted.push_back(target.items[i]);
    target.items = std::move(sorted);
    _refresh_table();
    _set_dirty();
}

}  // namespace orvanta
