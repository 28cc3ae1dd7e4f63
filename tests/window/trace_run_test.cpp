// Running the automatic trace from the window: its questions, its undo records, its messages, and
// traced values that match the drawn curve.

#include "window_support.h"
#include "window_dialogs.h"

#include "image_view.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMainWindow>
#include <QPainter>
#include <QSpinBox>
#include <QStatusBar>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace orvanta {
namespace {

using test::calibrate;
using test::choose;
using test::make_window;
using test::press;
using test::with_dialogs;
using test::write_png;

const QColor RED(255, 0, 0);

// A white image whose red pixels are the given (column, row) pairs.
QString dots_png(const QString& name, int width, int height, const std::vector<QPoint>& dots)
{
    return write_png(name, width, height, Qt::white, [&](QImage& image) {
        for (QPoint p : dots)
            image.setPixelColor(p, RED);
    });
}

// With Δx = Δy = 1 and the "all" algorithm every red pixel standing apart is one traced point.
void trace_each_pixel(MainWindow& win)
{
    win.w.comboTraceAlgo->setCurrentIndex(1);
    win.w.spinTraceDx->setValue(1);
    win.w.spinTraceDy->setValue(1);
}

std::vector<QPoint> columns_of_dots(int columns, std::vector<int> rows)
{
    std::vector<QPoint> dots;
    for (int c = 0; c < columns; ++c)
        for (int r : rows)
            dots.emplace_back(c, r);
    return dots;
}

std::unique_ptr<MainWindow> window_with(const QString& path)
{
    auto win = make_window();
    EXPECT_TRUE(win->_load_image_file(path));
    win->_set_trace_color(RED);
    win->_set_dirty(false);
    return win;
}

TEST(RunTrace, WithoutAnImageOnlyAMessage)
{
    auto win = make_window();
    const auto seen = with_dialogs([&] { win->run_trace(); });
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(win->w.statusbar->currentMessage(), QStringLiteral("Prvo učitaj sliku."));
    EXPECT_TRUE(win->history.empty());
    EXPECT_FALSE(win->dirty);
}

TEST(RunTrace, NoMatchWarnsAndChangesNothing)
{
    auto win = window_with(dots_png(QStringLiteral("none.png"), 30, 20, {}));
    win->start_pending(QStringLiteral("roi"));
    const auto seen = with_dialogs([&] { win->run_trace(); }, {press(QMessageBox::Ok)});
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].title, QStringLiteral("Orvanta"));
    EXPECT_EQ(seen[0].text, win->w.lblTraceInfo->text());
    EXPECT_FALSE(seen[0].text.isEmpty());
    EXPECT_FALSE(win->pending.has_value());  // the pick was ended before the trace ran
    EXPECT_TRUE(win->active_series().items.empty());
    EXPECT_TRUE(win->history.empty());
    EXPECT_FALSE(win->dirty);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

struct ThresholdCase {
    const char* name;
    int extra;                          // dots beyond 3000
    std::vector<test::Answer> answers;  // to the questions asked
    std::size_t questions;
    std::size_t added;
};

void PrintTo(const ThresholdCase& c, std::ostream* os) { *os << c.name; }

class TraceThreshold : public ::testing::TestWithParam<ThresholdCase> {};

// Exactly 3000 points go in without a question; 3001 ask, and only Yes adds them.
TEST_P(TraceThreshold, MoreThan3000PointsAskFirst)
{
    const ThresholdCase c = GetParam();
    std::vector<QPoint> dots = columns_of_dots(1000, {0, 4, 8});
    for (int i = 0; i < c.extra; ++i)
        dots.emplace_back(1000 + i, 2);
    auto win = window_with(dots_png(QStringLiteral("many.png"), 1000 + c.extra, 10, dots));
    trace_each_pixel(*win);
    win->w.lblTraceInfo->setText(QStringLiteral("before"));
    const auto seen = with_dialogs([&] { win->run_trace(); }, c.answers);
    ASSERT_EQ(seen.size(), c.questions);
    if (c.questions) {
        EXPECT_EQ(seen[0].text, QStringLiteral("Pronađeno je 3001 tačaka. Nastaviti?\n(Veće Δx daje manje tačaka.)"));
    }
    EXPECT_EQ(win->active_series().items.size(), c.added);
    EXPECT_EQ(win->history.size(), c.added ? 1u : 0u);
    EXPECT_EQ(win->dirty, c.added > 0);
    if (!c.added) {
        EXPECT_EQ(win->w.lblTraceInfo->text(), QStringLiteral("before"));
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, TraceThreshold,
    ::testing::Values(ThresholdCase{"exactly_3000", 0, {}, 0, 3000},
                      ThresholdCase{"3001_yes", 1, {press(QMessageBox::Yes)}, 1, 3001},
                      ThresholdCase{"3001_no", 1, {press(QMessageBox::No)}, 1, 0},
                      ThresholdCase{"3001_closed", 1, {test::dismiss()}, 1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Clicks the button of the replace question whose text is `label`.
test::Answer click_button(const QString& label)
{
    return [label](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        for (QAbstractButton* b : box->buttons())
            if (b->text() == label) {
                b->click();
                return;
            }
        FAIL() << "no button " << label.toStdString();
    };
}

// A series of 10 clicked points, then a trace of 25: the question's three answers, and undo.
class ReplaceQuestion : public ::testing::Test {
protected:
    void SetUp() override
    {
        win = window_with(dots_png(QStringLiteral("row.png"), 25, 10, columns_of_dots(25, {6})));
        trace_each_pixel(*win);
        for (int i = 0; i < 10; ++i)
            old.push_back(win->_create_point(win->active_series(), QPointF(20 - i, 1)));
        win->_refresh_table();
    }

    std::vector<test::SeenDialog> trace(const QString& answer)
    {
        return with_dialogs([&] { win->run_trace(); }, {click_button(answer)});
    }

    std::unique_ptr<MainWindow> win;
    std::vector<PointRef> old;
};

TEST_F(ReplaceQuestion, AsksWithTheSeriesNameAndCount)
{
    const auto seen = trace(QStringLiteral("Otkaži"));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text, QStringLiteral("Serija „%1” već ima 10 tačaka.").arg(win->active_series().name));
    EXPECT_EQ(win->active_series().items, old);
    EXPECT_TRUE(win->history.empty());
    EXPECT_FALSE(win->dirty);
}

TEST_F(ReplaceQuestion, ReplaceRecordsTheRemovalThenTheAdditionAndUndoesInTwoSteps)
{
    trace(QStringLiteral("Zamijeni"));
    const auto& items = win->active_series().items;
    ASSERT_EQ(items.size(), 25u);
    EXPECT_EQ(items[0]->pos(), QPointF(0.5, 6.5));
    ASSERT_EQ(win->history.size(), 2u);
    EXPECT_EQ(win->history[0].kind, UndoRecord::Kind::Remove);
    EXPECT_EQ(win->history[0].remove.size(), 10u);
    EXPECT_EQ(win->history[1].kind, UndoRecord::Kind::Add);
    EXPECT_EQ(win->history[1].add.size(), 25u);
    EXPECT_EQ(win->w.lblTraceInfo->text(),
              QStringLiteral("Dodano 25 tačaka u „%1” (25 piksela u boji).").arg(win->active_series().name));
    EXPECT_EQ(win->w.statusbar->currentMessage(), win->w.lblTraceInfo->text());
    EXPECT_TRUE(win->dirty);

    win->undo();
    EXPECT_TRUE(win->active_series().items.empty());
    win->undo();
    EXPECT_EQ(win->active_series().items, old);
    for (const PointRef& p : old)
        EXPECT_EQ(p->scene(), win->scene());
}

TEST_F(ReplaceQuestion, AddKeepsTheOldPointsFirstAndTheTracedOnesInTheirOrder)
{
    trace(QStringLiteral("Dodaj"));
    const auto& items = win->active_series().items;
    ASSERT_EQ(items.size(), 35u);
    EXPECT_TRUE(std::equal(old.begin(), old.end(), items.begin()));
    for (std::size_t i = 10; i < items.size(); ++i)
        EXPECT_EQ(items[i]->pos(), QPointF(static_cast<double>(i - 10) + 0.5, 6.5));
    ASSERT_EQ(win->history.size(), 1u);
    EXPECT_TRUE(win->w.lblTraceInfo->text().startsWith(QStringLiteral("Dodano 25 tačaka")));
    win->undo();
    EXPECT_EQ(win->active_series().items, old);
}

// The algorithm combo's index 0 is "largest" (one point per strip), 1 is "all".
TEST(RunTrace, AlgorithmFollowsTheComboIndex)
{
    for (int index : {0, 1}) {
        auto win = window_with(dots_png(QStringLiteral("two.png"), 3, 20, {{1, 2}, {1, 3}, {1, 4}, {1, 15}}));
        win->w.comboTraceAlgo->setCurrentIndex(index);
        win->w.spinTraceDx->setValue(5);
        win->w.spinTraceDy->setValue(2);
        with_dialogs([&] { win->run_trace(); });
        ASSERT_EQ(win->active_series().items.size(), index == 0 ? 1u : 2u) << index;
        EXPECT_EQ(win->active_series().items[0]->pos(), QPointF(1.5, 3.5));
        EXPECT_TRUE(win->w.lblTraceInfo->text().endsWith(QStringLiteral("(4 piksela u boji).")));
    }
}

struct ChartCase {
    const char* name;
    bool y_log;
    std::function<double(double)> f;  // the drawn curve, in axis units
};

void PrintTo(const ChartCase& c, std::ostream* os) { *os << c.name; }

class TracedChart : public ::testing::TestWithParam<ChartCase> {};

// A curve drawn on a calibrated chart comes back, through the table, within one pixel's worth of
// axis units of the values it was drawn from.
TEST_P(TracedChart, TableValuesFollowTheDrawnCurve)
{
    const ChartCase c = GetParam();
    // X: u = 100 + 40 x (0 … 10); Y: v = 400 − 350 t with t = y / 100, or log10(y) / 3 on a log axis.
    const auto u_of = [](double x) { return 100 + 40 * x; };
    const auto t_of = [&](double y) { return c.y_log ? std::log10(y) / 3 : y / 100; };
    const auto v_of = [&](double y) { return 400 - 350 * t_of(y); };
    const QString path = write_png(QStringLiteral("chart.png"), 600, 500, Qt::white, [&](QImage& image) {
        QPainter painter(&image);
        painter.setPen(QPen(RED, 3));
        QPolygonF line;
        for (double x = 0.5; x <= 9.5; x += 0.05)
            line << QPointF(u_of(x), v_of(c.f(x)));
        painter.drawPolyline(line);
    });
    auto win = window_with(path);
    calibrate(*win);
    if (c.y_log) {
        win->calib_edits.at(QStringLiteral("y1"))->setText(QStringLiteral("1"));
        win->calib_edits.at(QStringLiteral("y2"))->setText(QStringLiteral("1000"));
        win->w.chkLogY->setChecked(true);
    }
    ASSERT_TRUE(win->calibration.has_value());
    win->w.comboTraceAlgo->setCurrentIndex(0);
    win->w.spinTraceDx->setValue(5);
    win->w.spinTraceDy->setValue(5);
    win->w.spinDecimals->setValue(6);
    win->w.comboDecimal->setCurrentIndex(1);  // "."
    with_dialogs([&] { win->run_trace(); });

    QTableWidget* table = win->w.tablePoints;
    ASSERT_GT(table->rowCount(), 60);
    for (int row = 0; row < table->rowCount(); ++row) {
        const double x = table->item(row, 1)->text().toDouble();
        const double y = table->item(row, 2)->text().toDouble();
        ASSERT_GE(x, 0.4);
        ASSERT_LE(x, 9.6);
        // One pixel along v, in the axis's own terms.
        EXPECT_NEAR(t_of(y), t_of(c.f(x)), 1.0 / 350) << "row " << row << ": " << x << ", " << y;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Axes, TracedChart,
    ::testing::Values(ChartCase{"linear", false, [](double x) { return 20 + 50 * std::sin(x / 2) + 3 * x; }},
                      ChartCase{"logarithmic", true, [](double x) { return std::pow(10.0, 0.2 + x / 4); }}),
    [](const auto& info) { return std::string(info.param.name); });

// The markers a trace made are shared by the series and the undo record; clearing the scene for
// another image, closing the window and undoing afterwards must neither free one twice nor reach a
// freed one (the sanitizer build runs these).
TEST(TraceOwnership, UndoOpenAnotherImageUndoAgain)
{
    auto win = window_with(dots_png(QStringLiteral("own.png"), 25, 10, columns_of_dots(25, {6})));
    trace_each_pixel(*win);
    with_dialogs([&] { win->run_trace(); });
    ASSERT_EQ(win->active_series().items.size(), 25u);
    win->undo();
    ASSERT_TRUE(win->_load_image_file(write_png(QStringLiteral("other.png"), 40, 30)));
    win->undo();
    EXPECT_TRUE(win->active_series().items.empty());
    EXPECT_EQ(win->w.statusbar->currentMessage(), QStringLiteral("Nema šta da se poništi."));
}

TEST(TraceOwnership, ReplaceThenCloseTheWindow)
{
    auto win = window_with(dots_png(QStringLiteral("own.png"), 25, 10, columns_of_dots(25, {6})));
    trace_each_pixel(*win);
    with_dialogs([&] { win->run_trace(); });
    const PointRef kept = win->active_series().items.front();
    with_dialogs([&] { win->run_trace(); }, {click_button(QStringLiteral("Zamijeni"))});
    ASSERT_EQ(win->history.size(), 3u);
    win->_set_dirty(false);
    win->ui->close();
    win.reset();
    EXPECT_EQ(kept->scene(), nullptr);  // alive, off any scene, after the window is gone
}

}  // namespace
}  // namespace orvanta
