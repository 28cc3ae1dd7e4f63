// The points table: one row per point of the active series, in pixels or axis values, and the
// number format it shares with the loupe and the CSV export.

#include "main_window.h"

#include "image_view.h"
#include "markers.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QSpinBox>
#include <QStatusBar>
#include <QTableWidget>

#include <cmath>
#include <unordered_set>

namespace orvanta {

using namespace main_window;

namespace {

constexpr Qt::Alignment CELL_ALIGNMENT = Qt::AlignRight | Qt::AlignVCenter;

QTableWidgetItem* value_cell(const QString& text)
{
    auto* cell = new QTableWidgetItem(text);
    cell->setTextAlignment(CELL_ALIGNMENT);
    return cell;
}

}  // namespace

QString MainWindow::_decimal_sep() const
{
    return QString::fromLatin1(
        DECIMAL_SEPARATORS[table_index(w.comboDecimal->currentIndex(), DECIMAL_SEPARATORS.size())]);
}

QString MainWindow::_fmt(double value, std::optional<int> decimals) const
{
    QString text = _fixed(value, decimals.value_or(w.spinDecimals->value()));
    return text.replace(QLatin1Char('.'), _decimal_sep());
}

MainWindow::RowValues MainWindow::_row_values(const PixelArray& px) const
{
    RowValues values;
    if (auto data = _to_data(px)) {
        values.x = std::move(data->first);
        values.y = std::move(data->second);
        values.decimals = w.spinDecimals->value();
        return values;
    }
    values.x.reserve(px.size());
    values.y.reserve(px.size());
    for (const PixelPoint& p : px) {
        values.x.push_back(p.u);
        values.y.push_back(p.v);
    }
    values.decimals = 2;
    return values;
}

void MainWindow::_refresh_table()
{
    if (_table_on_hold)
        return;
    QTableWidget* table = w.tablePoints;
    if (series.empty()) {
        table->setRowCount(0);
        return;
    }
    const std::vector<PointRef>& items = active_series().items;
    const RowValues values = _row_values(_items_px(items));
    if (calibration)
        table->setHorizontalHeaderLabels({QStringLiteral("#"), QStringLiteral("X"), QStringLiteral("Y")});
    else
        table->setHorizontalHeaderLabels(
            {QStringLiteral("#"), QStringLiteral("u [px]"), QStringLiteral("v [px]")});

    table->blockSignals(true);
    // A column that sizes itself to its contents would be measured again for every new cell;
    // it is held fixed while the cells are replaced and measured once afterwards.
    QHeaderView* header = table->horizontalHeader();
    const QHeaderView::ResizeMode number_mode = header->sectionResizeMode(0);
    header->setSectionResizeMode(0, QHeaderView::Fixed);
    const int rows = static_cast<int>(items.size());
    table->setRowCount(rows);
    for (int r = 0; r < rows; ++r) {
        auto* number = value_cell(QString::number(r + 1));
        number->setFlags(number->flags() & ~Qt::ItemIsEditable);
        table->setItem(r, 0, number);
        const auto row = static_cast<std::size_t>(r);
        table->setItem(r, 1, value_cell(_fmt(values.x[row], values.decimals)));
        table->setItem(r, 2, value_cell(_fmt(values.y[row], values.decimals)));
    }
    header->setSectionResizeMode(0, number_mode);
    table->blockSignals(false);

    _on_table_selection();
    std::size_t total = 0;
    for (const SeriesRef& s : series)
        total += s->items.size();
    w.lblPointCount->setText(_tr(QT_TRANSLATE_NOOP("MainWindow", "Tačaka u seriji: {0}   (ukupno: {1})"),
                                 {QString::number(rows), QString::number(total)}));
}

void MainWindow::_update_row(int row, PointMarker* item)
{
    const RowValues values = _row_values(_items_px(std::vector<MarkerItem*>{item}));
    QTableWidget* table = w.tablePoints;
    if (row < 0 || row >= table->rowCount() || !table->item(row, 1))
        return;
    table->blockSignals(true);
    table->item(row, 1)->setText(_fmt(values.x.at(0), values.decimals));
    if (QTableWidgetItem* y = table->item(row, 2))
        y->setText(_fmt(values.y.at(0), values.decimals));
    table->blockSignals(false);
}

void MainWindow::_on_table_edited(QTableWidgetItem* cell)
{
    if (!cell || series.empty())
        return;
    const int row = cell->row();
    const int column = cell->column();
    const std::vector<PointRef>& items = active_series().items;
    if ((column != 1 && column != 2) || row < 0 || row >= static_cast<int>(items.size()))
        return;
    PointMarker* marker = items[static_cast<std::size_t>(row)].get();
    // A refused edit shows the marker's own values again, in the current format.
    const auto refuse = [&](const QString& message, int timeout) {
        _update_row(row, marker);
        w.statusbar->showMessage(message, timeout);
    };
    const QString not_a_number = _tr(QT_TRANSLATE_NOOP("MainWindow", "Neispravan broj."));

    const std::optional<double> typed = parse_number(cell->text().toStdString());
    if (!typed) {
        refuse(not_a_number, 4000);
        return;
    }
    const PixelArray px = _items_px(std::vector<MarkerItem*>{marker});
    QPointF target;
    if (!calibration) {
        target = column == 1 ? QPointF(*typed, px[0].v) : QPointF(px[0].u, *typed);
    } else {
        // The other coordinate keeps its axis value, so the point moves along a line of the axes.
        const auto data = _to_data(px);
        const double x = column == 1 ? *typed : data->first.at(0);
        const double y = column == 2 ? *typed : data->second.at(0);
        const Result<DataToPixelsResult> mapped = data_to_pixels(DataToPixelsRequest{*calibration, {x}, {y}});
        if (!mapped.ok()) {
            refuse(_error_text(mapped.failure()), 5000);
            return;
        }
        target = QPointF(mapped->pixels.at(0).u, mapped->pixels.at(0).v);
    }
    // A value far beyond the calibrated range maps to no pixel at all, or to one whose own values
    // are no longer finite (shown and exported as "inf"); a marker put there could not be brought
    // back by any later value, so it is refused like a text that is no number.
    const auto finite_values = [&] {
        const auto data = _to_data(PixelArray{PixelPoint{target.x(), target.y()}});
        return !data || (std::isfinite(data->first.at(0)) && std::isfinite(data->second.at(0)));
    };
    if (!std::isfinite(target.x()) || !std::isfinite(target.y()) || !finite_values()) {
        refuse(not_a_number, 4000);
        return;
    }
    marker->setPos(target);
    _update_row(row, marker);
    _set_dirty();
}

void MainWindow::_refresh_numbers()
{
    _refresh_table();
    _update_loupe(_last_mouse);
}

void MainWindow::_on_table_selection()
{
    if (series.empty())
        return;
    std::unordered_set<int> selected;
    for (const QModelIndex& index : w.tablePoints->selectionModel()->selectedRows(0))
        selected.insert(index.row());
    const std::vector<PointRef>& items = active_series().items;
    for (std::size_t i = 0; i < items.size(); ++i)
        items[i]->set_highlighted(selected.count(static_cast<int>(i)) > 0);
}

void MainWindow::_on_table_current_changed(int row)
{
    if (series.empty())
        return;
    const std::vector<PointRef>& items = active_series().items;
    if (row < 0 || row >= static_cast<int>(items.size()))
        return;
    const QPointF p = items[static_cast<std::size_t>(row)]->pos();
    view->ensureVisible(QRectF(p.x() - 2, p.y() - 2, 4, 4), 60, 60);
}

}  // namespace orvanta
