// The points table: number format, the two display states, rebuilds that keep the selection by
// row number, single-row updates and the selection highlight.

#include "window_support.h"

#include "image_view.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStatusBar>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>

namespace orvanta {
namespace {

using test::calibrate;
using test::load_blank;
using test::make_window;

// Returns a visible marker text instead of dereferencing null, so a missing item shows up in the
// failure message instead of crashing the test.
QString cell(MainWindow& win, int row, int column)
{
    QTableWidgetItem* item = win.w.tablePoints->item(row, column);
    return item ? item->text() : QStringLiteral("<none>");
}

// Assumes header items exist for all three columns; a missing one would be dereferenced as null.
QStringList headers(MainWindow& win)
{
    QStringList out;
    for (int c = 0; c < 3; ++c)
        out << win.w.tablePoints->horizontalHeaderItem(c)->text();
    return out;
}

using test::select_rows;

// The cases pin down rounding of the stored binary value. Exact halves go to the even digit (2.5 →
// 2, 3.5 → 4, 0.125 → 0.12, 0.375 → 0.38). 2.675 is stored slightly below the half, so it gives
// 2.67. Negative zero keeps its sign, and 1e21 is written out without an exponent.
TEST(TableFormat, FixedDecimalsRoundTheExactValueAndUseTheChosenSeparator)
{
    auto win = make_window();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double value;
        int decimals;
        const char* comma;
        const char* point;
    };
    // Each case carries both expected outputs: `comma` for combo index 0 and `point` for index 1.
    // NaN of either sign prints unsigned, while infinity keeps its sign.
    const std::vector<Case> cases = {
        {1.23456, 3, "1,235", "1.235"}, {2.5, 0, "2", "2"},          {3.5, 0, "4", "4"},
        {0.125, 2, "0,12", "0.12"},     {0.375, 2, "0,38", "0.38"},   {2.675, 2, "2,67", "2.67"},
        {-0.001, 2, "-0,00", "-0.00"},  {12345.678, 2, "12345,68", "12345.68"},
        {-0.0, 2, "-0,00", "-0.00"},    {-0.4, 0, "-0", "-0"},
        {nan, 2, "nan", "nan"},         {-nan, 3, "nan", "nan"},      {inf, 2, "inf", "inf"},
        {-inf, 2, "-inf", "-inf"},      {1e21, 1, "1000000000000000000000,0", "1000000000000000000000.0"},
    };
    // Index 0 of the separator combo selects the comma and index 1 the point; the loop checks
    // every case under both.
    for (int index : {0, 1}) {
        win->w.comboDecimal->setCurrentIndex(index);
        for (const Case& c : cases)
            EXPECT_EQ(win->_fmt(c.value, c.decimals), QString::fromLatin1(index == 0 ? c.comma : c.point))
                << c.value << " with " << c.decimals;
    }
    // Without decimals the spin box decides, read at the call.
    win->w.spinDecimals->setValue(4);
    // The loop left the combo at index 1, so the point separator applies, and the four decimals
    // come from the spin box.
    EXPECT_EQ(win->_fmt(0.5), QStringLiteral("0.5000"));
}

TEST(TableFormat, AComboWithoutCurrentEntryStillGivesASeparator)
{
    auto win = make_window();
    // Index -1 leaves the combo with no current entry; the separator then falls back to the comma.
    win->w.comboDecimal->setCurrentIndex(-1);
    EXPECT_EQ(win->_decimal_sep(), QStringLiteral(","));
}

TEST(TableRows, PixelsBeforeCalibrationAxisValuesAfter)
{
    auto win = make_window();
    load_blank(*win);
    Series& s = win->active_series();
    win->_create_point(s, {10.5, 20.25});
    win->_create_point(s, {300, 225});
    // Five decimals are set here, yet the pixel cells below show two. Pixel columns keep two
    // decimals, and only calibrated axis values follow the spin box, as the three-decimal X and Y
    // later show.
    win->w.spinDecimals->setValue(5);
    win->w.comboDecimal->setCurrentIndex(0);
    win->_refresh_table();

    EXPECT_EQ(headers(*win), QStringList({"#", "u [px]", "v [px]"}));
    ASSERT_EQ(win->w.tablePoints->rowCount(), 2);
    EXPECT_EQ(cell(*win, 0, 0), QStringLiteral("1"));
    EXPECT_EQ(cell(*win, 0, 1), QStringLiteral("10,50"));
    EXPECT_EQ(cell(*win, 0, 2), QStringLiteral("20,25"));
    // Changing the separator rewrites the cells at once, with no explicit refresh.
    win->w.comboDecimal->setCurrentIndex(1);
    EXPECT_EQ(cell(*win, 0, 1), QStringLiteral("10.50"));

    win->w.spinDecimals->setValue(3);
    // With this calibration, pixel (300, 225) reads as X 5, Y 50 in row 2.
    calibrate(*win);
    EXPECT_EQ(headers(*win), QStringList({"#", "X", "Y"}));
    EXPECT_EQ(cell(*win, 1, 0), QStringLiteral("2"));
    EXPECT_EQ(cell(*win, 1, 1), QStringLiteral("5.000"));
    EXPECT_EQ(cell(*win, 1, 2), QStringLiteral("50.000"));

    // Losing the calibration switches back in the same step.
    win->calib_edits.at(QStringLiteral("x2"))->setText(QStringLiteral("x"));
    // Setting x2 to a non-number drops the calibration. Headers and cells return to pixels, still
    // using the point separator chosen above.
    EXPECT_EQ(headers(*win), QStringList({"#", "u [px]", "v [px]"}));
    EXPECT_EQ(cell(*win, 1, 1), QStringLiteral("300.00"));
}

TEST(TableRows, CellsAreRightAlignedAndOnlyTheValuesEditable)
{
    auto win = make_window();
    load_blank(*win);
    win->_create_point(win->active_series(), {1, 2});
    win->_refresh_table();
    for (int c = 0; c < 3; ++c) {
        QTableWidgetItem* item = win->w.tablePoints->item(0, c);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->textAlignment(), int(Qt::AlignRight | Qt::AlignVCenter)) << c;
        // Only the number column is read-only; both value columns carry the editable flag.
        EXPECT_EQ(bool(item->flags() & Qt::ItemIsEditable), c != 0) << c;
    }
}

TEST(TableRows, CountLabelNamesTheActiveSeriesAndAllPoints)
{
    auto win = make_window();
    load_blank(*win);
    for (int i = 0; i < 5; ++i)
        win->_create_point(win->active_series(), {double(i), 1});
    // The new series starts empty, and making it active rebuilds the table with zero rows. The
    // label still counts the five points of the first series in its total.
    const int second = win->_add_series();
    win->_set_active(second);
    EXPECT_EQ(win->w.tablePoints->rowCount(), 0);
    EXPECT_EQ(win->w.lblPointCount->text(), QStringLiteral("Tačaka u seriji: 0   (ukupno: 5)"));
}

TEST(TableRows, WithoutSeriesARefreshOnlyEmptiesTheTable)
{
    auto win = make_window();
    load_blank(*win);
    win->_create_point(win->active_series(), {1, 2});
    win->_refresh_table();
    const QString label = win->w.lblPointCount->text();
    win->_remove_all_series();
    // With no series left, the refresh clears the rows but leaves the count label as it was and
    // the headers in pixel form.
    win->_refresh_table();
    EXPECT_EQ(win->w.tablePoints->rowCount(), 0);
    EXPECT_EQ(win->w.lblPointCount->text(), label);
    EXPECT_EQ(headers(*win), QStringList({"#", "u [px]", "v [px]"}));
    // The window is left as a project apply leaves it midway; give it its series back.
    win->_add_series();
    // Index 0 is the series just added, so the window again has an active series.
    win->_set_active(0);
}

TEST(TableSelection, RowsStaySelectedByNumberAndHighlightTheirMarkers)
{
    auto win = make_window();
    load_blank(*win);
    Series& first = win->active_series();
    for (int i = 0; i < 4; ++i)
        win->_create_point(first, {10.0 * i, 5});
    win->_refresh_table();
    // The helper selects whole rows, and the highlight of the active series' markers follows the
    // selected row numbers.
    select_rows(*win, {1, 3});
    EXPECT_FALSE(first.items[0]->highlighted());
    EXPECT_TRUE(first.items[1]->highlighted());
    EXPECT_TRUE(first.items[3]->highlighted());

    // A row with only some cells selected does not count.
    QTableWidget* t = win->w.tablePoints;
    // Only one cell of row 0 is selected; a row counts only when all its cells are, so marker 0
    // stays unhighlighted.
    t->selectionModel()->select(t->model()->index(0, 1), QItemSelectionModel::Select);
    EXPECT_FALSE(first.items[0]->highlighted());

    // Another series with two points: row 1 stays selected, row 3 drops out; the first series'
    // markers keep their highlight.
    const int second_index = win->_add_series();
    Series& second = *win->series[static_cast<std::size_t>(second_index)];
    win->_create_point(second, {1, 1});
    win->_create_point(second, {2, 2});
    // Activating the two-point series rebuilds the table. Row 1 still exists and keeps its
    // selection; row 3 does not, so it is dropped. The first series' highlight is not touched.
    win->_set_active(second_index);
    EXPECT_FALSE(second.items[0]->highlighted());
    EXPECT_TRUE(second.items[1]->highlighted());
    EXPECT_TRUE(first.items[3]->highlighted());
    QList<int> rows;
    // selectedRows(0) lists only rows whose every column is selected, which is the same rule the
    // highlight uses.
    for (const QModelIndex& index : t->selectionModel()->selectedRows(0))
        rows << index.row();
    EXPECT_EQ(rows, QList<int>({1}));

    // An empty selection clears the highlight of the active series' markers.
    select_rows(*win, {});
    EXPECT_FALSE(second.items[1]->highlighted());
}

TEST(TableRows, ARebuildRunsNoTableHandlerAndSetsTheHighlightOnce)
{
    auto win = make_window();
    load_blank(*win);
    Series& s = win->active_series();
    for (int i = 0; i < 3; ++i)
        win->_create_point(s, {10.0 * i, 5});
    win->_refresh_table();
    QTableWidget* t = win->w.tablePoints;
    // The current cell sits on row 2, the row that is removed below.
    t->setCurrentCell(2, 1);
    select_rows(*win, {0, 2});
    // The spies are created after the setup, so they count only the signals of the rebuild.
    QSignalSpy edits(t, &QTableWidget::itemChanged);
    QSignalSpy selections(t, &QTableWidget::itemSelectionChanged);
    QSignalSpy currents(t, &QTableWidget::currentCellChanged);

    // The last row goes away, taking its selection and the current cell with it.
    PointRef gone = s.items.back();
    // Popping directly from the series bypasses the window, so only the following refresh learns
    // of the removal.
    s.items.pop_back();
    gone->set_highlighted(false);
    // Clearing marker 0's highlight by hand lets the test see the rebuild set it again from the
    // kept selection of row 0.
    s.items.front()->set_highlighted(false);
    win->_refresh_table();
    EXPECT_EQ(edits.count(), 0);
    EXPECT_EQ(selections.count(), 0);
    EXPECT_EQ(currents.count(), 0);
    // Two rows remain, and the selection on the removed row 2 is gone without a selection signal.
    EXPECT_EQ(t->rowCount(), 2);
    EXPECT_TRUE(s.items[0]->highlighted());  // set again from the kept selection
    EXPECT_FALSE(s.items[1]->highlighted());
}

TEST(TableRows, UpdateRowRewritesOnlyTheValuesAndRunsNoEditHandler)
{
    auto win = make_window();
    load_blank(*win);
    Series& s = win->active_series();
    PointRef a = win->_create_point(s, {1, 2});
    PointRef b = win->_create_point(s, {3, 4});
    win->_refresh_table();
    QSignalSpy edits(win->w.tablePoints, &QTableWidget::itemChanged);
    const QString count = win->w.lblPointCount->text();

    // Moved without its callback, so the row is stale until updated.
    const auto callback = std::exchange(a->on_moved, nullptr);
    a->setPos(7, 8);
    a->on_moved = callback;
    // With only rows 0 and 1 present, row 2 and row -1 are out of range and change nothing, as the
    // unchanged "1,00" shows.
    win->_update_row(2, a.get());
    win->_update_row(-1, a.get());
    EXPECT_EQ(cell(*win, 0, 1), QStringLiteral("1,00"));
    win->_update_row(0, a.get());
    // The number column keeps its text; only the two value cells are rewritten.
    EXPECT_EQ(cell(*win, 0, 0), QStringLiteral("1"));
    EXPECT_EQ(cell(*win, 0, 1), QStringLiteral("7,00"));
    EXPECT_EQ(cell(*win, 0, 2), QStringLiteral("8,00"));
    EXPECT_EQ(cell(*win, 1, 1), QStringLiteral("3,00"));
    EXPECT_EQ(win->w.lblPointCount->text(), count);
    EXPECT_EQ(edits.count(), 0);
}

TEST(TableRows, ChangingTheNumberFormatRewritesCellsWithoutMarkingTheDocument)
{
    auto win = make_window();
    load_blank(*win);
    calibrate(*win);
    win->_create_point(win->active_series(), {300, 225});
    win->_refresh_table();
    // Setup may have marked the document, so the flag is cleared before the format change is
    // tested.
    win->_set_dirty(false);
    win->w.spinDecimals->setValue(1);
    // The calibrated X of pixel 300 is 5; with one decimal and the comma it reads "5,0".
    EXPECT_EQ(cell(*win, 0, 1), QStringLiteral("5,0"));
    win->w.comboDecimal->setCurrentIndex(1);
    EXPECT_EQ(cell(*win, 0, 1), QStringLiteral("5.0"));
    EXPECT_FALSE(win->dirty);
}

TEST(TablePoints, MovingAMarkerRewritesItsRowOnlyInTheActiveSeries)
{
    auto win = make_window();
    load_blank(*win);
    Series& s = win->active_series();
    PointRef p = win->_create_point(s, {1, 2});
    // The marker is created on top of other scene items at z 10 and fully opaque.
    EXPECT_FALSE(win->dirty);  // creating reports no move
    EXPECT_EQ(p->zValue(), 10);
    EXPECT_EQ(p->opacity(), 1.0);
    win->_refresh_table();

    // setPos runs the marker's on_moved callback, which rewrites row 0 and marks the document
    // dirty.
    p->setPos(40, 50);
    EXPECT_EQ(cell(*win, 0, 1), QStringLiteral("40,00"));
    EXPECT_EQ(cell(*win, 0, 2), QStringLiteral("50,00"));
    EXPECT_TRUE(win->dirty);

    const int other = win->_add_series();
    PointRef q = win->_create_point(*win->series[static_cast<std::size_t>(other)], {9, 9});
    win->_set_dirty(false);
    // Moving a point of an inactive series marks the document, but the table keeps showing the
    // active series, so row 0 still reads "40,00".
    q->setPos(11, 12);  // a point of an inactive series
    EXPECT_TRUE(win->dirty);
    EXPECT_EQ(cell(*win, 0, 1), QStringLiteral("40,00"));
}

TEST(TableSelection, MakingARowCurrentScrollsItsPointIntoView)
{
    auto win = make_window();
    // The window is resized and shown so the view's viewport has a real size to map to the scene.
    win->ui->resize(1000, 700);
    win->show();
    load_blank(*win, 2000, 1500);
    // Dividing by the current scale makes the resulting scale exactly 4, which keeps the far point
    // at (1900, 1400) outside the visible area.
    win->view->zoom(4.0 / win->view->current_scale(), false);
    win->_create_point(win->active_series(), {10, 10});
    win->_create_point(win->active_series(), {1900, 1400});
    win->_refresh_table();
    auto visible = [&] { return win->view->mapToScene(win->view->viewport()->rect()).boundingRect(); };
    ASSERT_FALSE(visible().contains(QPointF(1900, 1400)));
    win->w.tablePoints->setCurrentCell(1, 1);
    EXPECT_TRUE(visible().contains(QPointF(1900, 1400)));
    // Rows -1 and 7 do not exist and are ignored. The scale stays 4, so scrolling to a row never
    // zooms.
    win->_on_table_current_changed(-1);
    win->_on_table_current_changed(7);
    EXPECT_EQ(win->view->current_scale(), 4.0);
}

// ---- Editing values ------------------------------------------------------------------------------

// Types `text` into a cell as the user's edit does: the table's itemChanged reaches the handler.
void type_into(MainWindow& win, int row, int column, const char* text)
{
    // A programmatic setText emits itemChanged just as a committed user edit does, so the window's
    // edit handler runs.
    win.w.tablePoints->item(row, column)->setText(QString::fromUtf8(text));
}

// Parsing accepts both separators and a space used as thousands grouping ("1 234,5" → 1234.5).
// Table edits mark the document but leave the undo history empty, and typing the unchanged value
// still counts as an edit.
TEST(TableEdits, WithoutCalibrationATypedNumberIsThePixel)
{
    struct Case {
        int column;
        const char* typed;
        QPointF moved_to;
        const char* u_cell;
        const char* v_cell;
    };
    const std::vector<Case> cases = {
        {1, "35", {35, 20}, "35,00", "20,00"},
        {1, "12.5", {12.5, 20}, "12,50", "20,00"},
        {2, "1 234,5", {10, 1234.5}, "10,00", "1234,50"},
        {1, "-20", {-20, 20}, "-20,00", "20,00"},
        {1, "10", {10, 20}, "10,00", "20,00"},  // the same value is still an edit
    };
    for (const Case& c : cases) {
        auto win = make_window();
        load_blank(*win);
        PointRef p = win->_create_point(win->active_series(), {10, 20});
        win->_refresh_table();
        win->_set_dirty(false);
        type_into(*win, 0, c.column, c.typed);
        EXPECT_EQ(p->pos(), c.moved_to) << c.typed;
        EXPECT_EQ(cell(*win, 0, 1), QString::fromLatin1(c.u_cell)) << c.typed;
        EXPECT_EQ(cell(*win, 0, 2), QString::fromLatin1(c.v_cell)) << c.typed;
        EXPECT_TRUE(win->dirty) << c.typed;
        EXPECT_TRUE(win->history.empty()) << c.typed;
    }
}

TEST(TableEdits, TextThatIsNoNumberRestoresTheRow)
{
    // Empty text, "inf", "nan" and a value with two commas are all refused. The row is rewritten
    // with the point's unchanged value and a status message is shown.
    for (const char* typed : {"abc", "", "inf", "nan", "1,2,3"}) {
        auto win = make_window();
        load_blank(*win);
        PointRef p = win->_create_point(win->active_series(), {10, 20});
        win->_refresh_table();
        win->_set_dirty(false);
        type_into(*win, 0, 2, typed);
        EXPECT_EQ(p->pos(), QPointF(10, 20)) << typed;
        EXPECT_EQ(cell(*win, 0, 2), QStringLiteral("20,00")) << typed;
        EXPECT_EQ(win->w.statusbar->currentMessage(), QStringLiteral("Neispravan broj.")) << typed;
        EXPECT_FALSE(win->dirty) << typed;
    }
}

TEST(TableEdits, WithCalibrationTheOtherAxisValueIsKept)
{
    auto win = make_window();
    load_blank(*win);
    calibrate(*win);
    win->w.spinDecimals->setValue(7);
    PointRef p = win->_create_point(win->active_series(), {300, 225});  // x 5, y 50
    win->_refresh_table();
    // The calibration maps X 5 to pixel 300 at 40 pixels per unit, so X 3 gives u = 300 − 2·40 =
    // 220. The other axis is kept at Y 50, so v stays 225.
    type_into(*win, 0, 1, "3");
    EXPECT_EQ(cell(*win, 0, 1), QStringLiteral("3,0000000"));
    EXPECT_EQ(cell(*win, 0, 2), QStringLiteral("50,0000000"));
    EXPECT_NEAR(p->pos().x(), 220, 1e-9);
    EXPECT_NEAR(p->pos().y(), 225, 1e-9);

    // A value a log axis cannot take restores the row and names the axis.
    win->w.chkLogX->setChecked(true);
    // With a log X axis, x1 must be positive, so setting it to 1 makes the calibration valid again
    // before a zero is typed.
    win->calib_edits.at(QStringLiteral("x1"))->setText(QStringLiteral("1"));
    ASSERT_TRUE(win->calibration.has_value());
    const QPointF before = p->pos();
    const QString shown = cell(*win, 0, 1);
    win->_set_dirty(false);
    type_into(*win, 0, 1, "0");
    EXPECT_EQ(p->pos(), before);
    EXPECT_EQ(cell(*win, 0, 1), shown);
    EXPECT_EQ(win->w.statusbar->currentMessage(), QStringLiteral("Log skala: vrijednost X mora biti > 0."));
    EXPECT_FALSE(win->dirty);
}

// A finite value far outside the calibrated range would put the marker at infinity, or where its
// own values read back as infinite, from where no later edit brings it back; it is refused like a
// text that is no number.
TEST(TableEdits, AValueThatMapsBeyondEveryPixelIsRefused)
{
    // Each case is typed into a fresh calibrated window; ±1e306 is refused just like ±1e308.
    const std::vector<std::pair<int, const char*>> cases = {
        {1, "1e308"}, {2, "-1e308"}, {1, "1e306"}, {2, "-1e306"}};
    for (const auto& [column, typed] : cases) {
        auto win = make_window();
        load_blank(*win);
        calibrate(*win);
        PointRef p = win->_create_point(win->active_series(), {300, 225});
        win->_refresh_table();
        const QString x = cell(*win, 0, 1);
        const QString y = cell(*win, 0, 2);
        win->_set_dirty(false);
        type_into(*win, 0, column, typed);
        EXPECT_EQ(p->pos(), QPointF(300, 225)) << typed;
        EXPECT_EQ(cell(*win, 0, 1), x) << typed;
        EXPECT_EQ(cell(*win, 0, 2), y) << typed;
        EXPECT_EQ(win->w.statusbar->currentMessage(), QStringLiteral("Neispravan broj.")) << typed;
        EXPECT_FALSE(win->dirty) << typed;
        // The point still takes a plain value afterwards.
        type_into(*win, 0, column, "3");
        EXPECT_TRUE(win->dirty) << typed;
        // Only the first two characters are compared, since the count of decimals comes from the
        // spin box's default.
        EXPECT_EQ(cell(*win, 0, column).left(2), QStringLiteral("3,")) << typed;
    }
}

TEST(TableEdits, TheNumberColumnIsNeverAnEdit)
{
    auto win = make_window();
    load_blank(*win);
    PointRef p = win->_create_point(win->active_series(), {10, 20});
    win->_refresh_table();
    win->_set_dirty(false);
    // The item is not editable, yet setText still emits itemChanged; the test expects the edit
    // handler to ignore column 0.
    type_into(*win, 0, 0, "99");
    EXPECT_EQ(p->pos(), QPointF(10, 20));
    EXPECT_FALSE(win->dirty);
}

}  // namespace
}  // namespace orvanta
