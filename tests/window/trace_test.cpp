// Trace colour, search region and its rectangle, and the debounced mask preview.

#include "window_support.h"

#include "image_view.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QLabel>
#include <QPen>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace orvanta {
namespace {

using test::answer_next_modal;
using test::load_blank;
using test::make_window;

// An invalid colour is ignored, so the default red stays. A valid one updates trace_color, the
// button's lower-case #rrggbb text and its single 48 × 14 swatch icon: for example (0, 200, 17) is
// 00, c8, 11 in hex, giving "#00c811". Neither call marks the document modified or starts the
// rebuild timer.
TEST(TraceColour, OnlyAValidColourIsTaken)
{
    auto win = make_window();
    // Stopped first, so the isActive check at the end can only see a request made by
    // _set_trace_color itself.
    win->_mask_timer->stop();  // the reset's own request
    win->_set_trace_color(QColor(QStringLiteral("not a colour")));
    EXPECT_EQ(win->trace_color, QColor(255, 0, 0));
    EXPECT_EQ(win->w.btnTraceColor->text(), QStringLiteral("#ff0000"));

    win->_set_trace_color(QColor(0, 200, 17));
    EXPECT_EQ(win->trace_color, QColor(0, 200, 17));
    EXPECT_EQ(win->w.btnTraceColor->text(), QStringLiteral("#00c811"));
    const QList<QSize> sizes = win->w.btnTraceColor->icon().availableSizes();
    ASSERT_EQ(sizes.size(), 1);
    EXPECT_EQ(sizes[0], QSize(48, 14));
    // (47, 13) is the icon's bottom-right pixel, so the swatch is filled with the colour right up
    // to its corner.
    EXPECT_EQ(win->w.btnTraceColor->icon().pixmap(48, 14).toImage().pixelColor(47, 13), QColor(0, 200, 17));
    EXPECT_FALSE(win->dirty);
    EXPECT_FALSE(win->_mask_timer->isActive());
}

// Rejecting the colour dialog changes nothing. Accepting it counts as an edit even when the colour
// stays the same, so the document becomes modified and a mask rebuild is scheduled.
TEST(TraceColour, TheDialogChangesTheColourOnlyWhenConfirmed)
{
    auto win = make_window();
    win->_mask_timer->stop();  // the reset's own request
    // The queued answer rejects whatever modal choose_trace_color opens.
    answer_next_modal([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
    win->choose_trace_color();
    EXPECT_EQ(win->trace_color, QColor(255, 0, 0));
    EXPECT_FALSE(win->dirty);
    EXPECT_FALSE(win->_mask_timer->isActive());

    // Confirming the colour already in use still counts.
    answer_next_modal([](QWidget* modal) {
        auto* dialog = qobject_cast<QColorDialog*>(modal);
        // An ASSERT inside the lambda returns only from the lambda, so a dialog of another type
        // fails the test without being accepted.
        ASSERT_NE(dialog, nullptr);
        dialog->accept();
    });
    win->choose_trace_color();
    EXPECT_EQ(win->trace_color, QColor(255, 0, 0));
    EXPECT_TRUE(win->dirty);
    EXPECT_TRUE(win->_mask_timer->isActive());
}

// One search-region case. The markers are placed in the listed order, user is what trace_roi holds
// (or nothing), and expected is the rectangle _effective_roi must return for a 600 × 500 blank
// image.
struct RoiCase {
    const char* name;
    std::vector<std::pair<const char*, QPointF>> markers;
    std::optional<QRectF> user;
    QRectF expected;
};

// Keeps the test log readable: the case's name instead of its bytes.
void PrintTo(const RoiCase& c, std::ostream* os) { *os << c.name; }

class SearchRegion : public ::testing::TestWithParam<RoiCase> {};

TEST_P(SearchRegion, IsTheUserRectangleElseTheMarkerBoxElseTheImage)
{
    auto win = make_window();
    // Before any image is loaded there is no region at all, not even an empty rectangle.
    EXPECT_FALSE(win->_effective_roi().has_value());
    load_blank(*win);
    // Placing the markers in the listed order lets the reverse-order case show that the box comes
    // from the smaller and larger u and v values, not from which key holds which.
    for (const auto& [key, pos] : GetParam().markers)
        win->_place_calib_marker(QString::fromLatin1(key), pos);
    // Assigned even when empty, so the cases without a user rectangle exercise the fallbacks.
    win->trace_roi = GetParam().user;
    const std::optional<QRectF> roi = win->_effective_roi();
    ASSERT_TRUE(roi.has_value());
    EXPECT_DOUBLE_EQ(roi->left(), GetParam().expected.left());
    EXPECT_DOUBLE_EQ(roi->top(), GetParam().expected.top());
    EXPECT_DOUBLE_EQ(roi->width(), GetParam().expected.width());
    EXPECT_DOUBLE_EQ(roi->height(), GetParam().expected.height());
}

// With all four markers, the box spans the X markers' u range and the Y markers' v range, shrunk
// by 3 on each side: u 100..500 and v 50..400 give (103, 53)–(497, 397). An X span of 8 leaves
// 103..105 and falls back to the whole image, while 8.5 leaves 103..105.5, width 2.5, and is kept.
// Three markers also fall back. A user rectangle wins and is returned as stored, even past the
// image's edges.
INSTANTIATE_TEST_SUITE_P(
    Cases, SearchRegion,
    ::testing::Values(
        RoiCase{"no markers", {}, std::nullopt, QRectF(0, 0, 600, 500)},
        RoiCase{"three markers", {{"x1", {100, 420}}, {"x2", {500, 420}}, {"y1", {60, 400}}},
                std::nullopt, QRectF(0, 0, 600, 500)},
        RoiCase{"four markers",
                {{"x1", {100, 420}}, {"x2", {500, 420}}, {"y1", {60, 400}}, {"y2", {60, 50}}},
                std::nullopt, QRectF(QPointF(103, 53), QPointF(497, 397))},
        RoiCase{"markers in reverse order",
                {{"x1", {500, 10}}, {"x2", {100, 30}}, {"y1", {9, 50}}, {"y2", {7, 400}}},
                std::nullopt, QRectF(QPointF(103, 53), QPointF(497, 397))},
        RoiCase{"X span of 8 is too narrow",
                {{"x1", {100, 420}}, {"x2", {108, 420}}, {"y1", {60, 400}}, {"y2", {60, 50}}},
                std::nullopt, QRectF(0, 0, 600, 500)},
        RoiCase{"X span of 8.5 is enough",
                {{"x1", {100, 420}}, {"x2", {108.5, 420}}, {"y1", {60, 400}}, {"y2", {60, 50}}},
                std::nullopt, QRectF(103, 53, 2.5, 344)},
        RoiCase{"user rectangle as stored",
                {{"x1", {100, 420}}, {"x2", {500, 420}}, {"y1", {60, 400}}, {"y2", {60, 50}}},
                QRectF(QPointF(550, -20), QPointF(700, 80)), QRectF(550, -20, 150, 100)}),
    [](const auto& info) { return test::param_name(info); });

// The outline appears only once an image is loaded and either the preview is on or a user
// rectangle exists. It draws the effective region with an orange dashed pen and no fill, at z 2,
// above the mask overlay.
TEST(SearchRectangle, ShownForAUserRectangleOrWhileThePreviewIsOn)
{
    auto win = make_window();
    win->_update_roi_item();
    EXPECT_EQ(win->roi_item, nullptr);  // no image
    load_blank(*win);
    win->_update_roi_item();
    EXPECT_EQ(win->roi_item, nullptr);

    win->w.chkTraceMask->setChecked(true);
    win->_update_roi_item();
    ASSERT_NE(win->roi_item, nullptr);
    EXPECT_EQ(win->roi_item->scene(), win->scene());
    // No markers and no user rectangle, so the outline covers the whole 600 × 500 image.
    EXPECT_EQ(win->roi_item->rect(), QRectF(0, 0, 600, 500));
    EXPECT_EQ(win->roi_item->zValue(), 2);
    const QPen pen = win->roi_item->pen();
    EXPECT_EQ(pen.color(), QColor(QStringLiteral("#ff8c00")));
    EXPECT_EQ(pen.widthF(), 1.5);
    EXPECT_EQ(pen.style(), Qt::DashLine);
    // A cosmetic pen keeps its 1.5-pixel width at every zoom level.
    EXPECT_TRUE(pen.isCosmetic());
    EXPECT_EQ(win->roi_item->brush().style(), Qt::NoBrush);

    // The same item follows a user rectangle, and stays while the preview is off.
    QGraphicsRectItem* item = win->roi_item;
    win->trace_roi = QRectF(10, 20, 30, 40);
    win->w.chkTraceMask->setChecked(false);
    win->_update_roi_item();
    // Same pointer: the existing item is moved to the new rectangle rather than replaced.
    EXPECT_EQ(win->roi_item, item);
    EXPECT_EQ(item->rect(), QRectF(10, 20, 30, 40));

    // Cleared first so that the reset's own effect on the flag shows.
    win->_set_dirty(false);
    // With the preview off and no user rectangle left, the reset removes the outline. It also
    // marks the document modified and schedules a mask rebuild.
    win->reset_trace_roi();
    EXPECT_EQ(win->roi_item, nullptr);
    EXPECT_FALSE(win->trace_roi.has_value());
    EXPECT_TRUE(win->dirty);
    EXPECT_TRUE(win->_mask_timer->isActive());
}

TEST(SearchRectangle, ResettingWithoutAnImageStillCounts)
{
    auto win = make_window();
    // Without an image, the reset still marks the document modified but creates no outline.
    win->reset_trace_roi();
    EXPECT_TRUE(win->dirty);
    EXPECT_EQ(win->roi_item, nullptr);
}

// A 6 × 4 white image with three red pixels: (1, 1), (4, 2) and (5, 3).
QString red_dots_png()
{
    return test::write_png(QStringLiteral("dots.png"), 6, 4, Qt::white, [](QImage& image) {
        image.setPixelColor(1, 1, Qt::red);
        image.setPixelColor(4, 2, Qt::red);
        image.setPixelColor(5, 3, Qt::red);
    });
}

TEST(MaskPreview, PaintsMatchingPixelsInsideTheRegionAndCountsThem)
{
    auto win = make_window();
    ASSERT_TRUE(win->_load_image_file(red_dots_png()));
    win->w.spinTolerance->setValue(10);
    win->w.chkTraceMask->setChecked(true);
    // QRectF(0, 0, 5, 3) spans x 0..5 and y 0..3, so pixel (4, 2), covering 4..5 by 2..3, is
    // inside.
    win->trace_roi = QRectF(0, 0, 5, 3);  // leaves (5, 3) outside
    // Called directly instead of waiting for the debounce timer.
    win->_update_mask_preview();

    ASSERT_NE(win->mask_item, nullptr);
    // The overlay sits at the image origin at z 1, below the outline's z 2.
    EXPECT_EQ(win->mask_item->zValue(), 1);
    EXPECT_EQ(win->mask_item->pos(), QPointF(0, 0));
    // Converted to RGBA8888 so that pixel colours, alpha included, compare the same whatever
    // format the pixmap holds.
    const QImage overlay = win->mask_item->pixmap().toImage().convertToFormat(QImage::Format_RGBA8888);
    ASSERT_EQ(overlay.size(), QSize(6, 4));
    // Matches are painted translucent green. Everything else, including the third red pixel, stays
    // fully transparent.
    const QColor green(0, 230, 0, 190);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x) {
            const bool match = (x == 1 && y == 1) || (x == 4 && y == 2);
            EXPECT_EQ(overlay.pixelColor(x, y), match ? green : QColor(0, 0, 0, 0)) << x << "," << y;
        }
    // The count covers matches inside the region only: 2 of the image's 3 red pixels.
    EXPECT_EQ(win->w.lblTraceInfo->text(), QStringLiteral("Piksela u boji: 2"));
    ASSERT_NE(win->roi_item, nullptr);

    // Switched off: the overlay goes at the next rebuild, the count stays.
    win->w.chkTraceMask->setChecked(false);
    // A rebuild with the preview off drops the overlay but leaves the label's last count.
    win->_update_mask_preview();
    EXPECT_EQ(win->mask_item, nullptr);
    EXPECT_EQ(win->w.lblTraceInfo->text(), QStringLiteral("Piksela u boji: 2"));
    EXPECT_NE(win->roi_item, nullptr);  // the user rectangle keeps it
    // Counting pixmap items shows that the overlay left the scene rather than being hidden.
    int pixmaps = 0;
    for (QGraphicsItem* item : win->scene()->items())
        pixmaps += dynamic_cast<QGraphicsPixmapItem*>(item) != nullptr;
    EXPECT_EQ(pixmaps, 1);  // only the image
}

// Five requests in a row (the check box and four tolerance values) each restart the debounce
// timer, so only one rebuild follows once it expires. None of them marks the document modified.
TEST(MaskPreview, ABurstOfRequestsRebuildsOnce)
{
    auto win = make_window();
    ASSERT_TRUE(win->_load_image_file(red_dots_png()));
    QSignalSpy rebuilds(win->_mask_timer, &QTimer::timeout);
    // Lets the rebuild requested by the load itself fire before counting starts.
    QTest::qWait(300);  // let the load's own request pass
    rebuilds.clear();
    win->w.chkTraceMask->setChecked(true);
    for (int i = 0; i < 4; ++i)
        win->w.spinTolerance->setValue(20 + i);
    EXPECT_EQ(rebuilds.count(), 0);
    EXPECT_EQ(win->mask_item, nullptr);
    // Waits up to 2 s for the first timeout, then 300 ms more so that any second one would be
    // counted.
    ASSERT_TRUE(rebuilds.wait(2000));
    QTest::qWait(300);
    EXPECT_EQ(rebuilds.count(), 1);
    EXPECT_NE(win->mask_item, nullptr);
    EXPECT_FALSE(win->dirty);
}

TEST(MaskPreview, NothingWithoutAnImage)
{
    auto win = make_window();
    win->w.chkTraceMask->setChecked(true);
    // Without an image, the rebuild makes neither overlay nor outline and leaves the count label
    // empty.
    win->_update_mask_preview();
    EXPECT_EQ(win->mask_item, nullptr);
    EXPECT_EQ(win->roi_item, nullptr);
    EXPECT_TRUE(win->w.lblTraceInfo->text().isEmpty());
}

// The request shares the window's RGB image and carries the colour as three ints, the spin box's
// tolerance and the region.
TEST(MaskPreview, RequestCarriesColourToleranceAndRegion)
{
    auto win = make_window();
    ASSERT_TRUE(win->_load_image_file(red_dots_png()));
    win->_set_trace_color(QColor(1, 2, 3));
    win->w.spinTolerance->setValue(33);
    // The corners are given in reverse, and the request keeps them as stored, (4, 3) then (1, 0),
    // without reordering them.
    win->trace_roi = QRectF(QPointF(4, 3), QPointF(1, 0));
    const MaskRequest request = win->_trace_params();
    EXPECT_EQ(request.image.width, 6);
    EXPECT_EQ(request.image.height, 4);
    EXPECT_EQ(request.image.data(), win->image_rgb->data());  // not copied
    EXPECT_EQ(request.color, (std::array<int, 3>{1, 2, 3}));
    EXPECT_EQ(request.tolerance, 33);
    ASSERT_TRUE(request.roi.has_value());
    EXPECT_EQ(*request.roi, (RectList{4, 3, 1, 0}));
}

}  // namespace
}  // namespace orvanta
