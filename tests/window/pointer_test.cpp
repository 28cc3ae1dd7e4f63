// Clicks, right clicks and rectangles on the image, the point under the cursor, and the loupe.

#include "window_support.h"

#include "image_view.h"

#include <QApplication>
#include <QComboBox>
#include <QGraphicsRectItem>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QTransform>

#include <gtest/gtest.h>

namespace orvanta {
namespace {

using test::calibrate;
using test::load_blank;
using test::make_window;
using test::write_png;

// Applies a uniform view transform and confirms that current_scale reads it back, because the
// nearest-point radius is measured in screen pixels and depends on this scale.
void set_scale(MainWindow& win, double scale)
{
    win.view->setTransform(QTransform::fromScale(scale, scale));
    ASSERT_DOUBLE_EQ(win.view->current_scale(), scale);
}

// Adds a marker to the active series through _create_point directly, not through a simulated
// click.
PointRef add_at(MainWindow& win, QPointF pos)
{
    return win._create_point(win.active_series(), pos);
}

// ---- Left click --------------------------------------------------------------------------------

TEST(LeftClick, WithoutAnImageNothingHappens)
{
    auto win = make_window();
    win->set_mode(QStringLiteral("points"));
    const QString cursor = win->w.lblCursor->text();
    // With no image loaded, the click leaves every trace: no marker, no history record, no status
    // message and an unchanged read-out label.
    win->_on_left_clicked({10, 10});
    EXPECT_TRUE(win->active_series().items.empty());
    EXPECT_TRUE(win->history.empty());
    EXPECT_TRUE(win->w.statusbar->currentMessage().isEmpty());
    EXPECT_EQ(win->w.lblCursor->text(), cursor);  // the loupe was not drawn either
}

TEST(LeftClick, CalibrationPickPlacesFocusesAndHints)
{
    auto win = make_window();
    load_blank(*win);
    // The window is shown and activated so that the edit can actually take keyboard focus; the
    // hasFocus check further down depends on this.
    win->ui->show();
    win->ui->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(win->ui.get()));
    // The pre-filled "7" lets the test check that the pick selects the edit's existing text, ready
    // to be typed over.
    win->calib_edits.at(QStringLiteral("x2"))->setText(QStringLiteral("7"));
    win->start_pending(QStringLiteral("x2"));

    // Outside the image: a message, and the pick stays.
    win->_on_left_clicked({600.5, 10});
    EXPECT_EQ(win->w.statusbar->currentMessage(), QStringLiteral("Tačka je izvan slike."));
    EXPECT_EQ(win->pending, QStringLiteral("x2"));
    EXPECT_EQ(win->calib_marker(QStringLiteral("x2")), nullptr);

    // On the right edge counts as inside.
    win->_on_left_clicked({600, 250});
    // An accepted pick places the marker at the exact float position, ends the pick, unchecks its
    // button, focuses the edit and marks the document dirty.
    ASSERT_NE(win->calib_marker(QStringLiteral("x2")), nullptr);
    EXPECT_EQ(win->calib_marker(QStringLiteral("x2"))->pos(), QPointF(600, 250));
    EXPECT_FALSE(win->pending.has_value());
    EXPECT_FALSE(win->calib_buttons.at(QStringLiteral("x2"))->isChecked());
    QLineEdit* edit = win->calib_edits.at(QStringLiteral("x2"));
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_EQ(edit->selectedText(), QStringLiteral("7"));
    EXPECT_EQ(win->w.lblHint->text(), QStringLiteral("Upiši stvarnu vrijednost za X2 i pritisni Enter."));
    EXPECT_TRUE(win->dirty);
    // The read-out is refreshed at the click position as part of the same pick.
    EXPECT_TRUE(win->w.lblCursor->text().startsWith(QStringLiteral("Piksel: 600.0; 250.0")));
}

struct ColourPickCase {
    const char* name;
    QPointF click;
    // Points are white apart from this one pixel, so any other pixel would yield white and fail
    // the colour check.
    QPoint pixel;  // the one pixel painted in the picked colour
};

void PrintTo(const ColourPickCase& c, std::ostream* os) { *os << c.name; }

class ColourPick : public ::testing::TestWithParam<ColourPickCase> {};

// The colour comes from the image data, from the pixel whose square holds the click; a click on the
// right or bottom edge lies past the last pixel and takes the last column or row.
TEST_P(ColourPick, ReadsThePixelUnderTheClick)
{
    const ColourPickCase c = GetParam();
    auto win = make_window();
    const QString path = write_png(QStringLiteral("pick.png"), 40, 30, Qt::white,
                                   [&](QImage& image) { image.setPixelColor(c.pixel, QColor(10, 120, 230)); });
    ASSERT_TRUE(win->_load_image_file(path));
    // Stopping the mask timer and clearing dirty first means that an active timer and a dirty flag
    // afterwards can only come from the colour pick.
    win->_mask_timer->stop();
    win->_set_dirty(false);
    win->start_pending(QStringLiteral("color"));
    win->w.statusbar->clearMessage();
    win->_on_left_clicked(c.click);
    EXPECT_EQ(win->trace_color, QColor(10, 120, 230));
    EXPECT_FALSE(win->pending.has_value());
    EXPECT_TRUE(win->_mask_timer->isActive());
    EXPECT_TRUE(win->dirty);
    // A successful colour pick leaves no status message.
    EXPECT_TRUE(win->w.statusbar->currentMessage().isEmpty());
}

// (12.9, 3.2) floors to pixel (12, 3). An x of 40 equals the width, so it is clamped to column 39,
// and 30 likewise becomes row 29. The corner is clamped on both axes, and the origin maps to (0,
// 0).
INSTANTIATE_TEST_SUITE_P(
    Positions, ColourPick,
    ::testing::Values(ColourPickCase{"inside", {12.9, 3.2}, {12, 3}},
                      ColourPickCase{"right_edge", {40, 7.5}, {39, 7}},
                      ColourPickCase{"bottom_edge", {5.5, 30}, {5, 29}},
                      ColourPickCase{"corner", {40, 30}, {39, 29}},
                      ColourPickCase{"origin", {0, 0}, {0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LeftClick, PointsModeAddsAtTheExactPositionAndEdgesCount)
{
    auto win = make_window();
    // On a 60 × 50 image, (60, 50) is the inclusive far corner and is accepted. −0.01 lies just
    // left of column 0 and is refused with the outside message.
    load_blank(*win, 60, 50);
    win->set_mode(QStringLiteral("points"));
    win->_on_left_clicked({60, 50});
    win->_on_left_clicked({12.25, 7.75});
    win->_on_left_clicked({-0.01, 7});  // outside: refused
    const auto& items = win->active_series().items;
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->pos(), QPointF(60, 50));
    EXPECT_EQ(items[1]->pos(), QPointF(12.25, 7.75));
    // Each accepted point adds one history record and the refused click adds none.
    EXPECT_EQ(win->history.size(), 2u);
    EXPECT_EQ(win->w.statusbar->currentMessage(), QStringLiteral("Tačka je izvan slike."));

    // In pan and select mode a click adds nothing.
    for (const char* mode : {"pan", "select"}) {
        win->set_mode(QString::fromLatin1(mode));
        win->_on_left_clicked({20, 20});
    }
    // items refers to the live series, so this checks that neither mode appended a marker.
    EXPECT_EQ(items.size(), 2u);
}

// ---- Right click and the nearest point ---------------------------------------------------------

struct NearestCase {
    const char* name;
    double scale;
    std::vector<QPointF> points;
    QPointF click;
    // expected holds the row index in the active series, or nothing when no marker is within
    // range.
    std::optional<int> expected;
};

void PrintTo(const NearestCase& c, std::ostream* os) { *os << c.name; }

class Nearest : public ::testing::TestWithParam<NearestCase> {};

// The radius is in screen pixels: image distance times the view scale, the bound included.
TEST_P(Nearest, WithinTenScreenPixelsLowestRowOnTies)
{
    const NearestCase c = GetParam();
    auto win = make_window();
    load_blank(*win);
    set_scale(*win, c.scale);
    for (QPointF p : c.points)
        add_at(*win, p);
    // _nearest_point returns a row index, the same one the undo and removal paths act on.
    EXPECT_EQ(win->_nearest_point(c.click), c.expected);
}

// Screen distance is image distance × scale, and 10 is included. At scale 2, 5 image px becomes 10
// and is found, while 6 becomes 12 and is not. At scale 0.5, 18 becomes 9 and is found, while 21
// becomes 10.5 and is not. In the tie case, rows 1 and 2 both lie 4 away and row 1 wins. In
// closest_wins, row 2 at 2 beats row 0 at 5.
INSTANTIATE_TEST_SUITE_P(
    Radius, Nearest,
    ::testing::Values(
        NearestCase{"scale1_exactly_10", 1.0, {{110, 100}}, {100, 100}, 0},
        NearestCase{"scale1_10_01", 1.0, {{110.01, 100}}, {100, 100}, std::nullopt},
        NearestCase{"scale2_6px_is_12_on_screen", 2.0, {{100, 106}}, {100, 100}, std::nullopt},
        NearestCase{"scale2_5px_is_10_on_screen", 2.0, {{100, 105}}, {100, 100}, 0},
        NearestCase{"scale0_5_18px_is_9_on_screen", 0.5, {{118, 100}}, {100, 100}, 0},
        NearestCase{"scale0_5_21px_is_10_5_on_screen", 0.5, {{121, 100}}, {100, 100}, std::nullopt},
        NearestCase{"tie_takes_lower_row", 1.0, {{50, 50}, {104, 100}, {96, 100}}, {100, 100}, 1},
        NearestCase{"closest_wins", 1.0, {{105, 100}, {50, 50}, {102, 100}}, {100, 100}, 2},
        NearestCase{"empty_series", 1.0, {}, {100, 100}, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RightClick, EndsAPendingPickEvenOnAPoint)
{
    auto win = make_window();
    load_blank(*win);
    // The marker sits exactly under the right click, so only the pending-pick rule keeps it from
    // being removed.
    const PointRef p = add_at(*win, {100, 100});
    win->start_pending(QStringLiteral("roi"));
    win->_on_right_clicked({100, 100});
    EXPECT_FALSE(win->pending.has_value());
    EXPECT_EQ(win->active_series().items.size(), 1u);
    // Cancelling the pick is not undoable, so history stays empty.
    EXPECT_TRUE(win->history.empty());
}

TEST(RightClick, RemovesTheNearestPointOfTheActiveSeriesInEveryMode)
{
    auto win = make_window();
    load_blank(*win);
    const PointRef a = add_at(*win, {100, 100});
    const PointRef b = add_at(*win, {200, 100});
    win->_add_series();
    // series[1] is filled directly; the later checks show that the active series is still
    // series[0].
    win->_create_point(*win->series[1], {300, 100});

    // A point of an inactive series is never picked, however close.
    win->_on_right_clicked({300, 100});
    EXPECT_EQ(win->series[1]->items.size(), 1u);
    EXPECT_TRUE(win->history.empty());

    win->set_mode(QStringLiteral("pan"));
    // (203, 104) lies exactly 5 from b, and (97, 96) lies exactly 5 from a. Both are within the
    // radius, so the removal works in pan mode and in select mode alike.
    win->_on_right_clicked({203, 104});
    EXPECT_EQ(b->scene(), nullptr);
    win->set_mode(QStringLiteral("select"));
    win->_on_right_clicked({97, 96});
    EXPECT_EQ(a->scene(), nullptr);
    EXPECT_TRUE(win->active_series().items.empty());
    EXPECT_EQ(win->history.size(), 2u);
    win->set_mode(QStringLiteral("points"));
    // The active series is empty now, so this right click finds nothing and adds no record.
    win->_on_right_clicked({100, 100});
    EXPECT_EQ(win->history.size(), 2u);

    // Each removal was one undoable record; undo brings the very marker back.
    win->undo();
    ASSERT_EQ(win->active_series().items.size(), 1u);
    EXPECT_EQ(win->active_series().items[0].get(), a.get());
    EXPECT_NE(a->scene(), nullptr);
}

// ---- Rectangles ----------------------------------------------------------------------------------

struct RegionCase {
    const char* name;
    QRectF drawn;
    std::optional<QRectF> roi;  // none: the pick ends and nothing else changes
};

void PrintTo(const RegionCase& c, std::ostream* os) { *os << c.name; }

class RegionPick : public ::testing::TestWithParam<RegionCase> {};

TEST_P(RegionPick, ClippedToTheImageAndAtLeastTwoPixels)
{
    const RegionCase c = GetParam();
    auto win = make_window();
    load_blank(*win, 600, 500);
    // The timer is stopped and dirty cleared so that both show whether the region was accepted.
    win->_mask_timer->stop();
    win->_set_dirty(false);
    win->start_pending(QStringLiteral("roi"));
    win->_on_rect_selected(c.drawn);
    EXPECT_FALSE(win->pending.has_value());
    EXPECT_EQ(win->trace_roi, c.roi);
    EXPECT_EQ(win->dirty, c.roi.has_value());
    EXPECT_EQ(win->_mask_timer->isActive(), c.roi.has_value());
    if (c.roi) {
        ASSERT_NE(win->roi_item, nullptr);
        EXPECT_EQ(win->roi_item->rect(), *c.roi);
    }
}

// The image is 600 × 500. (550, −30, 100, 90) clips to x 550..600 and y 0..60, giving 50 × 60. A
// 598.5 start leaves only 1.5 wide, and −20 + 21.5 leaves only 1.5 high, so both are refused.
// 598..600 by 498..500 is exactly 2 × 2 and kept. A rectangle starting at 700 lies wholly outside.
INSTANTIATE_TEST_SUITE_P(
    Rectangles, RegionPick,
    ::testing::Values(RegionCase{"inside", {10, 20, 100, 50}, QRectF(10, 20, 100, 50)},
                      RegionCase{"beyond_right_and_top", {550, -30, 100, 90}, QRectF(550, 0, 50, 60)},
                      RegionCase{"strip_1_5_wide", {598.5, 10, 40, 40}, std::nullopt},
                      RegionCase{"strip_1_5_high", {10, -20, 40, 21.5}, std::nullopt},
                      RegionCase{"exactly_2_by_2", {598, 498, 10, 10}, QRectF(598, 498, 2, 2)},
                      RegionCase{"wholly_outside", {700, 10, 40, 40}, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Rectangle, SelectModeGetsTheRectangleUnclippedAndOtherwiseNothing)
{
    auto win = make_window();
    load_blank(*win, 100, 80);
    const PointRef inside = add_at(*win, {99, 79});
    const PointRef outside = add_at(*win, {50, 10});
    // The table has to be filled first so that a rectangle selection has rows to select.
    win->_refresh_table();
    win->w.statusbar->clearMessage();  // the load's own message

    win->set_mode(QStringLiteral("points"));
    win->_on_rect_selected({90, 70, 50, 50});  // neither select mode nor a region pick
    EXPECT_TRUE(win->w.tablePoints->selectionModel()->selectedRows().isEmpty());
    EXPECT_TRUE(win->w.statusbar->currentMessage().isEmpty());

    win->set_mode(QStringLiteral("select"));
    // The rectangle reaches to (140, 120), past the 100 × 80 image. It still selects row 0, the
    // marker at (99, 79), and not the one at (50, 10).
    win->_on_rect_selected({90, 70, 50, 50});
    const auto rows = win->w.tablePoints->selectionModel()->selectedRows();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].row(), 0);
    // A select-mode rectangle leaves the trace region untouched.
    EXPECT_FALSE(win->trace_roi.has_value());
}

// ---- The loupe --------------------------------------------------------------------------------------

const QColor GREY(0x7f, 0x7f, 0x7f);

// A 600 × 500 white image with one dark blue pixel at column 101, row 98, and a window whose loupe
// is 160 pixels wide (a source square of 40 × 40 image pixels).
std::unique_ptr<MainWindow> loupe_window()
{
    auto win = make_window();
    const QString path = write_png(QStringLiteral("loupe.png"), 600, 500, Qt::white,
                                   [](QImage& image) { image.setPixelColor(101, 98, QColor(0, 0, 90)); });
    EXPECT_TRUE(win->_load_image_file(path));
    win->w.lblLoupe->setFixedSize(160, 160);
    return win;
}

QImage loupe_image(MainWindow& win)
{
    // Converting to RGB32 makes pixel comparisons independent of the pixmap's native format and
    // alpha.
    return win.w.lblLoupe->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
}

TEST(Loupe, WithoutAnImageGreyAndADash)
{
    auto win = make_window();
    win->w.lblLoupe->setFixedSize(160, 160);
    win->_update_loupe(QPointF(10, 10));
    const QImage picture = loupe_image(*win);
    ASSERT_EQ(picture.size(), QSize(160, 160));
    // With no image, the whole loupe is the same grey, checked at the centre and at a corner.
    EXPECT_EQ(picture.pixelColor(80, 80), GREY);
    EXPECT_EQ(picture.pixelColor(0, 159), GREY);
    EXPECT_EQ(win->w.lblCursor->text(), QStringLiteral("—"));
}

// 160 loupe pixels over a 40-pixel square give 4 loupe pixels per image pixel. With the cursor at
// (100, 100), the square starts at image (80, 80). Pixel (101, 98) therefore maps to x (101 − 80)
// × 4 = 84..87 and y (98 − 80) × 4 = 72..75.
TEST(Loupe, HardPixelBlocksGreyBeyondTheImageAndAnOpenCrosshair)
{
    auto win = loupe_window();
    win->_update_loupe(QPointF(100, 100));
    QImage picture = loupe_image(*win);
    ASSERT_EQ(picture.size(), QSize(160, 160));
    // Image pixel (101, 98) covers loupe x 84..87, y 72..75: one solid block, white around it.
    for (int x = 84; x < 88; ++x)
        for (int y = 72; y < 76; ++y)
            EXPECT_EQ(picture.pixelColor(x, y), QColor(0, 0, 90)) << x << "," << y;
    EXPECT_EQ(picture.pixelColor(83, 73), QColor(Qt::white));
    EXPECT_EQ(picture.pixelColor(88, 73), QColor(Qt::white));
    EXPECT_EQ(picture.pixelColor(85, 71), QColor(Qt::white));
    // The crosshair's arms reach the edges, red over white; its centre stays open (12 pixels).
    const auto reddish = [&](int x, int y) {
        const QColor c = picture.pixelColor(x, y);
        return c.red() > 200 && c.green() < 200 && c.blue() < 200;
    };
    const auto arm = [&](int x, int y, bool vertical) {
        // A line drawn at centre 80 can land on pixel 79 or pixel 80, so each arm test accepts
        // either neighbour.
        return vertical ? reddish(x - 1, y) || reddish(x, y) : reddish(x, y - 1) || reddish(x, y);
    };
    EXPECT_TRUE(arm(80, 2, true));
    EXPECT_TRUE(arm(80, 157, true));
    EXPECT_TRUE(arm(2, 80, false));
    EXPECT_TRUE(arm(157, 80, false));
    // No red within 5 pixels of the centre on either axis keeps the crosshair open in the middle.
    for (int d = -5; d <= 5; ++d) {
        EXPECT_FALSE(arm(80, 80 + d, true)) << d;
        EXPECT_FALSE(arm(80 + d, 80, false)) << d;
    }

    // Five pixels from the left edge: the 60 loupe pixels beyond the image are grey.
    win->_update_loupe(QPointF(5, 300));
    picture = loupe_image(*win);
    EXPECT_EQ(picture.pixelColor(0, 20), GREY);
    EXPECT_EQ(picture.pixelColor(59, 20), GREY);
    EXPECT_EQ(picture.pixelColor(60, 20), QColor(Qt::white));
}

TEST(Loupe, MarkerCirclesOnlyNearTheSquare)
{
    auto win = loupe_window();
    win->_add_series(QStringLiteral("b"), QColor(0, 160, 0));
    // (110 − 80) × 4 = 120 on both axes. The calibration marker at (90, 110) likewise maps to (40,
    // 120).
    win->_create_point(*win->series[1], {110, 110});  // loupe centre (120, 120)
    win->_place_calib_marker(QStringLiteral("y1"), {90, 110});  // loupe centre (40, 120)
    win->_update_loupe(QPointF(100, 100));
    const QImage picture = loupe_image(*win);
    const auto tinted = [&](int x, int y, auto test) { return test(picture.pixelColor(x, y)); };
    // Outlines only: the centre stays white, the ring at radius 5 carries the colour.
    EXPECT_EQ(picture.pixelColor(120, 120), QColor(Qt::white));
    // The green series colour and the calibration marker's outline both pass "red and blue below
    // 200", which white does not.
    EXPECT_TRUE(tinted(125, 120, [](QColor c) { return c.red() < 200 && c.blue() < 200; }));
    EXPECT_TRUE(tinted(120, 115, [](QColor c) { return c.red() < 200 && c.blue() < 200; }));
    EXPECT_EQ(picture.pixelColor(40, 120), QColor(Qt::white));
    EXPECT_TRUE(tinted(45, 120, [](QColor c) { return c.red() < 200 && c.blue() < 200; }));
}

// A marker whose circle centre lies just beyond the left edge still shows the part of its circle
// that reaches into the picture.
TEST(Loupe, MarkerJustBeyondTheEdgeShowsItsPart)
{
    auto win = loupe_window();
    win->_update_loupe(QPointF(100, 100));
    // Before any marker is added, this pixel near the left edge is plain white.
    EXPECT_EQ(loupe_image(*win).pixelColor(1, 40), QColor(Qt::white));
    win->_add_series(QStringLiteral("b"), QColor(0, 0, 0));
    // x = 80 − 3 / LOUPE_ZOOM maps to loupe x −3, and y (90 − 80) × 4 = 40. The ring of radius 5
    // still reaches loupe x 2, so pixel (1, 40) darkens.
    win->_create_point(*win->series[1], {80 - 3.0 / LOUPE_ZOOM, 90});  // loupe centre (−3, 40)
    win->_update_loupe(QPointF(100, 100));
    EXPECT_LT(loupe_image(*win).pixelColor(1, 40).lightness(), 250);
}

TEST(Loupe, ReadOutWithAndWithoutCalibration)
{
    auto win = loupe_window();
    win->_update_loupe(QPointF(10.5, 20));
    EXPECT_EQ(win->w.lblCursor->text(), QStringLiteral("Piksel: 10.5; 20.0"));
    // Without calibration, the read-out shows the raw position with one decimal, −3.25 as −3.2. A
    // position far outside the image is shown unclamped.
    win->_update_loupe(QPointF(-3.25, 1e6));
    EXPECT_EQ(win->w.lblCursor->text(), QStringLiteral("Piksel: -3.2; 1000000.0"));

    calibrate(*win);  // X: u 100 → 0, u 500 → 10; Y: v 400 → 0, v 50 → 100
    win->w.comboDecimal->setCurrentIndex(0);  // ","
    win->w.spinDecimals->setValue(3);
    // X gives 400 px per 10 units, or 40 px per unit, so u = 100 + 1.234 × 40 = 149.36, shown as
    // 149.4. Y gives 350 px per 100 upward, or 3.5 px per unit, so v = 400 − 122.5 = 277.5 and Y
    // is 35.
    win->_update_loupe(QPointF(100 + 1.234 * 40, 400 - 35 * 3.5));
    EXPECT_EQ(win->w.lblCursor->text(), QStringLiteral("Piksel: 149.4; 277.5\nX = 1,234\nY = 35,000"));
}

TEST(Loupe, NumberFormatChangesRedrawAtTheLastCursorPosition)
{
    auto win = loupe_window();
    calibrate(*win);
    // The mouse handler stores the position in _last_mouse, and the format controls reuse it when
    // they redraw.
    win->_on_mouse_moved(QPointF(140, 400));
    EXPECT_EQ(win->_last_mouse, QPointF(140, 400));
    win->w.spinDecimals->setValue(1);
    win->w.comboDecimal->setCurrentIndex(1);  // "."
    // u 140 gives X = (140 − 100) / 40 = 1.0, and v 400 is Y = 0. Both are shown with the newly
    // chosen point and one decimal.
    EXPECT_EQ(win->w.lblCursor->text(), QStringLiteral("Piksel: 140.0; 400.0\nX = 1.0\nY = 0.0"));
}

}  // namespace
}  // namespace orvanta
