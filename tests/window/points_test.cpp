// Point commands: adding by click, removing, undo over add and remove records, deleting the
// selected rows, clearing a series, rectangle selection and sorting; and the lifetime of markers
// and series that undo records refer to.

#include "window_support.h"

#include "image_view.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QImage>
#include <QItemSelectionModel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace orvanta {
namespace {

using test::answer_next_modal;
using test::calibrate;
using test::load_blank;
using test::make_window;
using test::select_rows;

// The u coordinates of a series' points in row order: the tests give every point its own u.
std::vector<double> us(const Series& s)
{
    // The points come back in row order, so comparing with an expected vector checks both which
    // points are present and their order.
    std::vector<double> out;
    for (const PointRef& p : s.items)
        out.push_back(p->pos().x());
    return out;
}

std::vector<double> table_us(MainWindow& win)
{
    std::vector<double> out;
    for (int r = 0; r < win.w.tablePoints->rowCount(); ++r)
        out.push_back(win.w.tablePoints->item(r, 1)->text().replace(',', '.').toDouble());
    return out;
}

// The message the status bar is showing now; it is empty after clearMessage.
QString status(MainWindow& win) { return win.w.statusbar->currentMessage(); }

// Points at u = each value (v = 100 + u), without undo records.
void fill(MainWindow& win, Series& s, std::initializer_list<double> u)
{
    // This calls _create_point directly rather than _add_point, so no record is pushed and the
    // modified mark is left as it was. RemovingNothingChangesNothing depends on the mark staying
    // clear.
    for (double x : u)
        win._create_point(s, QPointF(x, 100 + x));
}

// selectedRows(0) reports a row only when every column of it is selected, so a partly selected row
// is left out. Sorting makes the result independent of the order in which rows were selected.
std::vector<int> selected_rows(MainWindow& win)
{
    std::vector<int> rows;
    for (const QModelIndex& i : win.w.tablePoints->selectionModel()->selectedRows(0))
        rows.push_back(i.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

// The keyboard state that the next handler reads, as after a key press or release by the user.
void hold_ctrl(MainWindow& win, bool held)
{
    // Both events go to the table widget. The release carries no modifier, so Ctrl is not left
    // held for the checks that follow.
    if (held)
        QTest::keyPress(win.w.tablePoints, Qt::Key_Control, Qt::ControlModifier);
    else
        QTest::keyRelease(win.w.tablePoints, Qt::Key_Control, Qt::NoModifier);
}

// Each test gets a new window with a blank image loaded and the modified mark cleared, so any
// later dirty state comes from the test's own steps.
class Points : public ::testing::Test {
protected:
    void SetUp() override
    {
        win = make_window();
        load_blank(*win);
        win->_set_dirty(false);
    }
    // Series 0, which is the active series until a test calls _set_active.
    Series& s0() { return *win->series[0]; }

    std::unique_ptr<MainWindow> win;
};

// ---- Adding ---------------------------------------------------------------------------------------

TEST_F(Points, EachClickAddsOneRecordAndTheLastRowScrolledIntoView)
{
    // The window is sized and shown so the table has a real viewport and a scroll range; without
    // that, scrolling could not be checked.
    win->ui->resize(1200, 800);
    win->show();
    // Forty rows are more than the table shows at this size, so the scroll bar gets a maximum
    // above 0, as checked below.
    fill(*win, s0(), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23,
                      24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40});
    win->_refresh_table();
    // Starting at the top means that finding the scroll bar at its maximum later proves the click
    // scrolled down.
    win->w.tablePoints->scrollToTop();
    // This clears any mark left by the preparation, so the check after the click sees only what
    // _add_point does.
    win->_set_dirty(false);

    // Unlike _create_point, _add_point pushes an Add record that names the new marker.
    win->_add_point(QPointF(250.5, 60.25));
    ASSERT_EQ(win->history.size(), 1u);
    const UndoRecord& record = win->history.back();
    EXPECT_EQ(record.kind, UndoRecord::Kind::Add);
    ASSERT_EQ(record.add.size(), 1u);
    // The record holds the same shared marker as the series' last item, not a separate one.
    EXPECT_EQ(record.add[0], s0().items.back());
    EXPECT_EQ(record.add[0]->pos(), QPointF(250.5, 60.25));
    EXPECT_EQ(record.add[0]->scene(), win->scene());
    QTableWidget* t = win->w.tablePoints;
    ASSERT_EQ(t->rowCount(), 41);
    // Column 1 shows u with two decimals and a comma, so 250.5 appears as "250,50".
    EXPECT_EQ(t->item(40, 1)->text(), QStringLiteral("250,50"));
    EXPECT_EQ(t->verticalScrollBar()->value(), t->verticalScrollBar()->maximum());
    EXPECT_GT(t->verticalScrollBar()->maximum(), 0);
    // Adding a point leaves both the selection and the current row empty.
    EXPECT_TRUE(selected_rows(*win).empty());
    EXPECT_EQ(t->currentRow(), -1);
    EXPECT_TRUE(win->dirty);

    win->_add_point(QPointF(251, 61));
    EXPECT_EQ(win->history.size(), 2u);
    // A second click makes its own record, holding a different marker.
    EXPECT_NE(win->history[0].add[0], win->history[1].add[0]);
}

// ---- Removing and undo: chains of steps --------------------------------------------------------

struct Chain {
    std::string name;
    // Runs the commands on a freshly loaded window. A chain may hold its own EXPECTs on
    // intermediate states.
    std::function<void(MainWindow&)> steps;
    std::vector<std::vector<double>> expected;  // u of every series, in series order
    const char* last_status;                   // the status bar after the steps
};

// Each Chain is one case. Test names come from the chain's name.
class UndoChains : public ::testing::TestWithParam<Chain> {};

TEST_P(UndoChains, EndInTheExpectedSeries)
{
    const Chain& c = GetParam();
    auto win = make_window();
    load_blank(*win);
    // The steps run against this test's window, so checks inside the lambda count toward this test
    // case.
    c.steps(*win);
    // The series count must match before the loop, so that both vectors are indexed within range.
    ASSERT_EQ(win->series.size(), c.expected.size());
    for (std::size_t i = 0; i < c.expected.size(); ++i)
        EXPECT_EQ(us(*win->series[i]), c.expected[i]) << "series " << i;
    // The table must list the active series, in the same order as its items, which the undo path
    // has to refresh.
    EXPECT_EQ(table_us(*win), us(win->active_series()));
    // Every point left in any series, including those put back by undo, must be in the window's
    // scene again.
    for (const SeriesRef& s : win->series)
        for (const PointRef& p : s->items)
            EXPECT_EQ(p->scene(), win->scene());
    EXPECT_EQ(status(*win), QString::fromUtf8(c.last_status));
}

// Each chain ends with the expected u values per series after its last step. Most end on an undo
// of a removal, so they share the same final status text.
const Chain CHAINS[] = {
    {"positions 1 and 3 of five",
     [](MainWindow& w) {
         fill(w, w.active_series(), {10, 20, 30, 40, 50});
         const auto& it = w.active_series().items;
         // The markers are given out of order, but the record keeps them sorted by former index.
         // Undo puts 20 back at row 1 and then 40 at row 3, which rebuilds 10, 20, 30, 40, 50.
         // Done in the other order, 40 would land before 50.
         w._remove_points({it[3], it[1]});
         EXPECT_EQ(us(w.active_series()), (std::vector<double>{10, 30, 50}));
         // Both markers go into one record.
         EXPECT_EQ(w.history.size(), 1u);
         w.undo();
     },
     {{10, 20, 30, 40, 50}},
     "Obrisane tačke su vraćene."},
    {"removal across two series, one record",
     [](MainWindow& w) {
         fill(w, w.active_series(), {10, 20, 30});
         w._add_series();
         fill(w, *w.series[1], {60, 70});
         // a is 30 at row 2 and b is 10 at row 0 of series 0; c is 70 at row 1 of series 1.
         const PointRef a = w.series[0]->items[2], b = w.series[0]->items[0], c = w.series[1]->items[1];
         w._remove_points({a, c, b, a});  // any order, repeats count once
         ASSERT_EQ(w.history.size(), 1u);
         const auto& removed = w.history.back().remove;
         ASSERT_EQ(removed.size(), 3u);
         // By series, then by former index.
         EXPECT_EQ(removed[0].marker, b);
         EXPECT_EQ(removed[0].index, 0);
         EXPECT_EQ(removed[1].marker, a);
         EXPECT_EQ(removed[1].index, 2);
         EXPECT_EQ(removed[2].marker, c);
         EXPECT_EQ(removed[2].index, 1);
         // The entry names its series through a weak pointer; lock yields the live series while it
         // exists.
         EXPECT_EQ(removed[2].series.lock(), w.series[1]);
         w.undo();
     },
     {{10, 20, 30}, {60, 70}},
     "Obrisane tačke su vraćene."},
    {"add, delete, two undos",
     [](MainWindow& w) {
         // The click pushes an Add record and the removal pushes a Remove record.
         w._add_point(QPointF(15, 115));
         w._remove_points({w.active_series().items[0]});
         // The first undo takes the removal back, leaving only the click's record.
         w.undo();
         EXPECT_EQ(us(w.active_series()), (std::vector<double>{15}));
         EXPECT_EQ(w.history.size(), 1u);
         // Cleared so the final check can show that undoing a click writes no message.
         w.w.statusbar->clearMessage();
         w.undo();  // takes the click back: no message, nothing pushed
         EXPECT_TRUE(w.history.empty());
     },
     {{}},
     ""},
    {"the newest addition comes back first",
     [](MainWindow& w) {
         fill(w, w.active_series(), {10, 20});
         w._remove_points({w.active_series().items[0]});
         w._add_point(QPointF(99, 1));
         // History holds the removal of 10, then the addition of 99. Undo works last-in-first-out:
         // this call drops 99 and leaves [20], and the next one puts 10 back at row 0.
         w.undo();
         EXPECT_EQ(us(w.active_series()), (std::vector<double>{20}));
         w.undo();
     },
     {{10, 20}},
     "Obrisane tačke su vraćene."},
    {"records of a deleted series are passed over in one call",
     [](MainWindow& w) {
         fill(w, w.active_series(), {10, 20});
         w._remove_points({w.active_series().items[1]});  // older record, still useful
         w._add_series();
         w._set_active(1);
         w._add_point(QPointF(60, 1));
         w._add_point(QPointF(70, 1));
         w._remove_points({w.active_series().items[0]});
         // Arms the Yes answer for the confirmation that delete_series shows.
         answer_next_modal([](QWidget* m) {
             qobject_cast<QMessageBox*>(m)->button(QMessageBox::Yes)->click();
         });
         w.delete_series();
         // All four records survive the deletion: the removal of 20 in series 0, and three (add
         // 60, add 70, remove 60) that refer to the deleted series 1.
         ASSERT_EQ(w.history.size(), 4u);
         w.undo();  // three spent records, then the removal of 20
         EXPECT_TRUE(w.history.empty());
     },
     {{10, 20}},
     "Obrisane tačke su vraćene."},
    {"a former index past the end appends",
     [](MainWindow& w) {
         fill(w, w.active_series(), {10, 20, 30, 40});
         const auto& it = w.active_series().items;
         w._remove_points({it[3]});
         // With false, 10 and 20 are removed without a record, so they are gone for good and the
         // series is [30]. The one record left wants 40 back at row 3.
         w._remove_points({w.active_series().items[0], w.active_series().items[1]}, false);
         w.undo();  // 40 wants row 3 of a series of one
     },
     {{30, 40}},
     "Obrisane tačke su vraćene."},
    {"undo after a sort restores former row numbers",
     [](MainWindow& w) {
         fill(w, w.active_series(), {50, 40, 30, 20, 10});
         w._remove_points({w.active_series().items[0]});  // 50 from row 0
         // Sorting pushes no record, so the next undo reaches the removal.
         w.sort_by_x();
         EXPECT_EQ(us(w.active_series()), (std::vector<double>{10, 20, 30, 40}));
         // 50 is put back at its former row 0 of the sorted list, ahead of 10, not beside its old
         // neighbours.
         w.undo();
     },
     {{50, 10, 20, 30, 40}},
     "Obrisane tačke su vraćene."},
    {"empty history",
     [](MainWindow& w) {
         fill(w, w.active_series(), {10});
         // fill does not update the table, and an undo with nothing to do does not refresh it
         // either. This call lets the table check in the test body pass.
         w._refresh_table();
         w.undo();
     },
     {{10}},
     "Nema šta da se poništi."},
    {"history running empty over spent records",
     [](MainWindow& w) {
         w._add_point(QPointF(10, 1));
         w._remove_points({w.active_series().items[0]}, false);  // as a replacing trace would not
         // The Add record's marker is no longer in any series, so undo drops the record as spent.
         // Finding nothing else, it reports an empty history.
         w.undo();
         EXPECT_TRUE(w.history.empty());
     },
     {{}},
     "Nema šta da se poništi."},
};

INSTANTIATE_TEST_SUITE_P(Points, UndoChains, ::testing::ValuesIn(CHAINS),
                         [](const auto& info) { return test::param_name(info); });

TEST_F(Points, RemovingNothingChangesNothing)
{
    fill(*win, s0(), {10});
    // An empty list makes no record and leaves the modified mark clear.
    win->_remove_points({});
    // A marker that was built but never placed in any series.
    PointRef stranger = make_point_ref(new PointMarker(Qt::black));
    EXPECT_TRUE(win->history.empty());
    EXPECT_FALSE(win->dirty);

    // A marker of no series: no record, but the table and the mark follow as for any removal.
    win->_remove_points({stranger});
    EXPECT_TRUE(win->history.empty());
    // The mark is set even though no series changed.
    EXPECT_TRUE(win->dirty);
    EXPECT_EQ(us(s0()), (std::vector<double>{10}));
}

TEST_F(Points, UndoPutsBackTheSameMarkersWithTheirSeriesState)
{
    fill(*win, s0(), {10, 20});
    win->_add_series();
    fill(*win, *win->series[1], {60});
    win->_set_active(1);  // series 0 inactive
    const PointRef inactive = s0().items[1];
    const PointRef active = win->series[1]->items[0];
    // The raw pointer is kept to show that undo reinserts this very object, not a new marker.
    PointMarker* const raw = inactive.get();
    win->_remove_points({inactive, active});
    // Removal takes the marker out of the scene; the record keeps it alive.
    EXPECT_EQ(inactive->scene(), nullptr);

    win->_set_active(0);  // while they are away, the other series becomes the active one
    win->undo();
    EXPECT_EQ(s0().items[1].get(), raw);
    EXPECT_EQ(raw->scene(), win->scene());
    // A restored marker takes the look of its series' state at undo time. Series 0 is active now,
    // so opacity is 1 and z is 11, while the marker of series 1 is dimmed to INACTIVE_OPACITY at z
    // 10.
    EXPECT_EQ(raw->opacity(), 1.0);
    EXPECT_EQ(raw->zValue(), 11);
    EXPECT_EQ(active->opacity(), INACTIVE_OPACITY);
    EXPECT_EQ(active->zValue(), 10);
    // Dragging it afterwards still reaches the window.
    win->_set_dirty(false);
    raw->setPos(25, 125);
    EXPECT_TRUE(win->dirty);
    // The marker went back to its former row 1, so its new u of 25 shows there as "25,00".
    EXPECT_EQ(win->w.tablePoints->item(1, 1)->text(), QStringLiteral("25,00"));
}

TEST_F(Points, RestoredMarkersAreDrawnInTheirSeriesCurrentColour)
{
    win->ui->resize(1000, 800);
    // The window is shown so that the view has a viewport that grab can render.
    win->show();
    fill(*win, s0(), {100, 200});
    const PointRef away = s0().items[0];
    win->_remove_points({away});
    const QColor blue(0, 128, 255);
    // Arms the colour dialog that change_series_color opens to pick blue and accept.
    answer_next_modal([blue](QWidget* m) {
        auto* dialog = qobject_cast<QColorDialog*>(m);
        ASSERT_NE(dialog, nullptr);
        dialog->setCurrentColor(blue);
        dialog->accept();
    });
    // The colour changes while the removed marker sits only in the record.
    win->change_series_color();
    ASSERT_EQ(s0().color, blue);

    win->undo();
    ASSERT_EQ(away->scene(), win->scene());
    // The marker takes the series' colour current at undo time, not the colour it had when
    // removed.
    EXPECT_EQ(away->color(), blue);
    // On screen, not only in the record: the middle of the marker is blue, not the former red.
    win->view->fit();
    // Lets the fit and the repaint take effect before the viewport is grabbed.
    QCoreApplication::processEvents();
    const QImage shot = win->view->viewport()->grab().toImage();
    // The scene position is mapped to viewport coordinates and then scaled by the image's device
    // pixel ratio, because grab returns device pixels on high-DPI screens.
    const QPointF at = win->view->viewportTransform().map(away->pos()) * shot.devicePixelRatio();
    const QRgb shown = shot.pixel(int(at.x()), int(at.y()));
    // Loose bounds on the centre pixel allow for smoothing. Red below 100 and blue above 200 match
    // (0, 128, 255) and exclude a red fill.
    EXPECT_LT(qRed(shown), 100) << std::hex << shown;
    EXPECT_GT(qBlue(shown), 200) << std::hex << shown;
}

TEST_F(Points, NothingKeepsADeletedSeriesOrAnUnreferencedMarkerAlive)
{
    fill(*win, s0(), {10});
    win->_add_series();
    win->_set_active(1);
    fill(*win, win->active_series(), {20, 30});
    win->_remove_points({win->active_series().items[0]});
    win->_add_point(QPointF(40, 1));
    // Weak pointers watch lifetimes without extending them.
    const std::weak_ptr<Series> deleted = win->series[1];
    const std::weak_ptr<PointMarker> removed = win->history[0].remove[0].marker;
    const std::weak_ptr<PointMarker> kept = win->series[1]->items[0];
    const std::weak_ptr<PointMarker> clicked = win->history[1].add[0];

    answer_next_modal([](QWidget* m) { qobject_cast<QMessageBox*>(m)->button(QMessageBox::Yes)->click(); });
    win->delete_series();
    EXPECT_TRUE(deleted.expired());  // the records name it without keeping it
    EXPECT_TRUE(kept.expired());     // only its series held it
    // The removal record still holds its marker, and the Add record holds the clicked one.
    EXPECT_FALSE(removed.expired());
    EXPECT_FALSE(clicked.expired());

    // Both records tied to the deleted series are dropped as spent, so the history runs empty.
    // Dropping them frees their markers.
    win->undo();
    EXPECT_EQ(status(*win), QStringLiteral("Nema šta da se poništi."));
    EXPECT_TRUE(removed.expired());
    EXPECT_TRUE(clicked.expired());
    EXPECT_EQ(us(s0()), (std::vector<double>{10}));
}

TEST_F(Points, UndoingAnAdditionFreesItsMarker)
{
    win->_add_point(QPointF(5, 5));
    const std::weak_ptr<PointMarker> clicked = s0().items[0];
    // Undoing the click takes the marker out of the series and the scene, and the last owner
    // releases it.
    win->undo();
    EXPECT_TRUE(clicked.expired());
    EXPECT_TRUE(s0().items.empty());
    EXPECT_EQ(win->scene()->items().size(), 1);  // the image alone
}

// ---- Deleting selected rows and clearing -------------------------------------------------------

TEST_F(Points, DeletingSelectedRowsTakesOnlyWholeRowsOfTheActiveSeries)
{
    fill(*win, s0(), {10, 20, 30, 40});
    win->_add_series();
    fill(*win, *win->series[1], {60});
    win->_refresh_table();
    win->_set_dirty(false);

    win->delete_selected_points();  // nothing selected: nothing at all
    EXPECT_TRUE(win->history.empty());
    EXPECT_FALSE(win->dirty);

    QTableWidget* t = win->w.tablePoints;
    // Rows 1 and 3 are selected whole, that is, the points at 20 and 40.
    select_rows(*win, {1, 3});
    // Row 2 only partly selected: it does not count.
    t->selectionModel()->select(t->model()->index(2, 1), QItemSelectionModel::Select);
    // Only the whole rows 1 and 3 of the active series are removed, in one record; row 2 stays.
    win->w.btnDeleteSelected->click();
    EXPECT_EQ(us(s0()), (std::vector<double>{10, 30}));
    EXPECT_EQ(us(*win->series[1]), (std::vector<double>{60}));
    EXPECT_EQ(win->history.size(), 1u);
    EXPECT_TRUE(win->dirty);
    // The marker of series 1 stays in the scene, because only the active series is searched.
    EXPECT_EQ(win->series[1]->items[0]->scene(), win->scene());

    // The undo action restores both points at their former rows.
    win->w.actionUndo->trigger();
    EXPECT_EQ(us(s0()), (std::vector<double>{10, 20, 30, 40}));
}

TEST_F(Points, ClearingAsksAndIsOneUndoableStep)
{
    QString asked;
    // Arms the next modal box to record its text, check the window title and click button b.
    const auto answer = [&asked](QMessageBox::StandardButton b) {
        // asked is captured by reference, so the box text can be read after the call returns.
        answer_next_modal([&asked, b](QWidget* m) {
            auto* box = qobject_cast<QMessageBox*>(m);
            ASSERT_NE(box, nullptr);
            asked = box->text();
            EXPECT_EQ(box->windowTitle(), QStringLiteral("Orvanta"));
            box->button(b)->click();
        });
    };

    win->clear_points();  // an empty series: no question (an unanswered one would hang here)
    EXPECT_FALSE(win->dirty);

    // The series name is set so that the question can be checked to quote it.
    win->active_series().name = QStringLiteral("Mjerenje");
    fill(*win, s0(), {30, 10, 20});
    answer(QMessageBox::No);
    win->w.btnClearPoints->click();
    EXPECT_EQ(asked, QStringLiteral("Obrisati svih 3 tačaka serije „Mjerenje”?"));
    // Answering No leaves the points, the history and the mark untouched.
    EXPECT_EQ(s0().items.size(), 3u);
    EXPECT_TRUE(win->history.empty());
    EXPECT_FALSE(win->dirty);

    answer(QMessageBox::Yes);
    // Answering Yes empties the series and the table as one record.
    win->clear_points();
    EXPECT_TRUE(s0().items.empty());
    EXPECT_EQ(win->w.tablePoints->rowCount(), 0);
    EXPECT_EQ(win->history.size(), 1u);
    EXPECT_TRUE(win->dirty);

    win->undo();
    // The points come back in their former unsorted order.
    EXPECT_EQ(us(s0()), (std::vector<double>{30, 10, 20}));
}

// ---- Rectangle selection ------------------------------------------------------------------------

struct RectCase {
    std::string name;
    QRectF rect;
    // Whether Ctrl is held during the call, which adds to the selection instead of replacing it.
    bool ctrl;
    std::vector<int> before;    // rows selected beforehand
    std::vector<int> expected;  // rows selected afterwards
};

// Each RectCase is one case. Test names come from the case name.
class RectSelection : public ::testing::TestWithParam<RectCase> {};

// Points of the active series at (10, 10), (20, 10), (30, 20), (40, 40); another series has a
// point at (20, 12), inside most rectangles.
TEST_P(RectSelection, SelectsTheRowsInside)
{
    const RectCase& c = GetParam();
    auto win = make_window();
    load_blank(*win);
    for (QPointF p : {QPointF(10, 10), QPointF(20, 10), QPointF(30, 20), QPointF(40, 40)})
        win->_create_point(win->active_series(), p);
    win->_add_series();
    // This point lies inside most rectangles; it must never be selected, because only the active
    // series is searched.
    const PointRef other = win->_create_point(*win->series[1], QPointF(20, 12));
    win->_refresh_table();
    // Sets up the selection that the rectangle replaces or, with Ctrl, adds to.
    select_rows(*win, c.before);
    win->_set_dirty(false);

    // Ctrl is held only around the call and released afterwards, so it cannot affect later cases.
    hold_ctrl(*win, c.ctrl);
    win->_select_points_in_rect(c.rect);
    hold_ctrl(*win, false);

    EXPECT_EQ(selected_rows(*win), c.expected);
    // Each of the four markers must be highlighted exactly when its row ends up selected.
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(win->active_series().items[i]->highlighted(),
                  std::find(c.expected.begin(), c.expected.end(), static_cast<int>(i)) != c.expected.end())
            << i;
    EXPECT_FALSE(other->highlighted());
    EXPECT_EQ(status(*win), QStringLiteral("Označeno tačaka: %1. Delete — obriši, Ctrl+Z — vrati obrisane.")
                                .arg(c.expected.size()));
    // A selection is not an edit: no mark is set and no record is pushed.
    EXPECT_FALSE(win->dirty);
    EXPECT_TRUE(win->history.empty());
}

// In the first case, (10,10) and (30,20) lie on the border, so rows 0 to 2 are inside, and row 3
// is dropped because there is no Ctrl. In the second, 10.001 excludes (10,10) and 29.999 excludes
// (30,20), leaving (20,10) alone. The last case adds row 0 at (10,10) to rows 1 and 3, and row 1
// stays selected.
const RectCase RECTS[] = {
    {"corners and edges are inside", QRectF(QPointF(10, 10), QPointF(30, 20)), false, {3}, {0, 1, 2}},
    {"just short of a corner", QRectF(QPointF(10.001, 10), QPointF(29.999, 20)), false, {}, {1}},
    {"nothing inside clears", QRectF(100, 100, 5, 5), false, {1, 3}, {}},
    {"ctrl adds", QRectF(QPointF(35, 35), QPointF(45, 45)), true, {0}, {0, 3}},
    {"ctrl with nothing inside keeps", QRectF(100, 100, 5, 5), true, {1, 2}, {1, 2}},
    {"ctrl over rows already selected", QRectF(QPointF(5, 5), QPointF(25, 15)), true, {1, 3}, {0, 1, 3}},
};

INSTANTIATE_TEST_SUITE_P(Points, RectSelection, ::testing::ValuesIn(RECTS),
                         [](const auto& info) { return test::param_name(info); });

TEST_F(Points, RectangleOverAnEmptySeriesReportsNone)
{
    win->_add_series();
    fill(*win, *win->series[1], {10});
    // The rectangle covers series 1's point, but only the active series 0, which is empty, is
    // searched.
    win->_select_points_in_rect(QRectF(0, 0, 500, 500));
    EXPECT_TRUE(selected_rows(*win).empty());
    EXPECT_EQ(status(*win), QStringLiteral("Označeno tačaka: 0. Delete — obriši, Ctrl+Z — vrati obrisane."));
}

TEST_F(Points, RectangleScrollsToItsLowestRowAlsoWhenAdding)
{
    win->ui->resize(1200, 800);
    win->show();
    // 300 rows: rows 0..4 at u < 50, rows 200..204 at u in 250..254.
    for (int i = 0; i < 300; ++i)
        win->_create_point(s0(), QPointF(i < 5 ? i : 50 + i, 300));
    win->_refresh_table();
    QCoreApplication::processEvents();  // laid out, as a window the user works in
    QTableWidget* t = win->w.tablePoints;
    // A row counts as visible when its first cell's rectangle meets the viewport.
    const auto visible = [t](int row) {
        return t->viewport()->rect().intersects(t->visualItemRect(t->item(row, 0)));
    };

    // The rectangle spans u 250 to 254, so rows 200 to 204 are selected and scrolled to, which
    // moves row 0 out of view.
    win->_select_points_in_rect(QRectF(QPointF(250, 290), QPointF(254, 310)));
    EXPECT_TRUE(visible(200));
    EXPECT_FALSE(visible(0));

    hold_ctrl(*win, true);
    // With Ctrl, rows 0 to 4 are added and the view moves back up to them.
    win->_select_points_in_rect(QRectF(QPointF(0, 290), QPointF(4, 310)));
    EXPECT_TRUE(visible(0));
    // Lower row numbers are selected already; the view still goes to the new rectangle's rows.
    win->_select_points_in_rect(QRectF(QPointF(300, 290), QPointF(304, 310)));
    hold_ctrl(*win, false);
    // u 300 to 304 covers rows 250 to 254.
    EXPECT_TRUE(visible(250));
    EXPECT_FALSE(visible(0));
    // Three rectangles of five rows each, all kept by Ctrl, give 15.
    EXPECT_EQ(selected_rows(*win).size(), 15u);
}

// ---- Sorting --------------------------------------------------------------------------------------

TEST_F(Points, SortingWithoutCalibrationUsesPixelsAndIsStable)
{
    fill(*win, s0(), {30});
    win->_refresh_table();
    win->_set_dirty(false);
    win->sort_by_x();  // one point: nothing, not even a mark
    EXPECT_FALSE(win->dirty);

    // Two points share u 10 and differ only in v (1 and 3), which shows whether the sort keeps
    // their order.
    win->_create_point(s0(), QPointF(10, 1));
    win->_create_point(s0(), QPointF(20, 2));
    win->_create_point(s0(), QPointF(10, 3));
    win->_add_series();
    fill(*win, *win->series[1], {9, 8});
    const PointRef first10 = s0().items[1];
    // A stable sort by pixel u keeps (10,1) ahead of (10,3). Series 1 is not active, so it keeps
    // its order 9, 8.
    win->w.btnSortX->click();
    EXPECT_EQ(us(s0()), (std::vector<double>{10, 10, 20, 30}));
    EXPECT_EQ(s0().items[0], first10);
    EXPECT_EQ(s0().items[1]->pos().y(), 3);
    EXPECT_EQ(table_us(*win), us(s0()));
    EXPECT_EQ(us(*win->series[1]), (std::vector<double>{9, 8}));
    EXPECT_TRUE(win->dirty);
    // Sorting marks the project modified but pushes no record.
    EXPECT_TRUE(win->history.empty());
}

TEST_F(Points, SortingWithCalibrationFollowsTheAxisValue)
{
    // X grows to the left: x1 = 0 at u = 500, x2 = 10 at u = 100.
    win->_place_calib_marker(QStringLiteral("x1"), {500, 420});
    win->_place_calib_marker(QStringLiteral("x2"), {100, 420});
    win->_place_calib_marker(QStringLiteral("y1"), {60, 400});
    win->_place_calib_marker(QStringLiteral("y2"), {60, 50});
    // Typed into the edits in CALIB_KEYS order; entering them is what builds the calibration
    // checked below.
    const char* values[] = {"0", "10", "0", "100"};
    int i = 0;
    for (const char* key : CALIB_KEYS)
        win->calib_edits.at(QString::fromLatin1(key))->setText(QString::fromLatin1(values[i++]));
    ASSERT_TRUE(win->calibration);
    fill(*win, s0(), {150, 450, 300});
    win->sort_by_x();
    // x = (500 − u) / 400 × 10, so u 450 gives 1.25, u 300 gives 5 and u 150 gives 8.75. Ascending
    // x therefore puts the largest u first.
    EXPECT_EQ(us(s0()), (std::vector<double>{450, 300, 150}));
}

TEST_F(Points, SortingPutsNotANumberLastAndKeepsInfinitiesInOrder)
{
    // An axis whose value range overflows: u > 0 maps to +inf, u < 0 to -inf and u = 0 to NaN
    // (0 × inf), as a point beyond the reach of a logarithmic axis does.
    calibrate(*win);
    ASSERT_TRUE(win->calibration);
    // The x axis is set by hand so that u alone decides the axis value.
    win->calibration->x.origin = {0, 0};
    win->calibration->x.direction = {1, 0};
    win->calibration->x.t1 = -1e308;
    win->calibration->x.t2 = 1e308;
    fill(*win, s0(), {0, 5, -3, 0, 2, -1});
    const PointRef nan1 = s0().items[0], nan2 = s0().items[3];
    win->sort_by_x();
    // -3 and -1 both map to -inf and keep their input order, as do 5 and 2 at +inf. The two u = 0
    // points map to NaN and go last, also in input order.
    EXPECT_EQ(us(s0()), (std::vector<double>{-3, -1, 5, 2, 0, 0}));
    EXPECT_EQ(s0().items[4], nan1);
    EXPECT_EQ(s0().items[5], nan2);
    // The NaN value appears in the table as "nan".
    EXPECT_EQ(win->w.tablePoints->item(5, 1)->text(), QStringLiteral("nan"));
}

}  // namespace
}  // namespace orvanta
