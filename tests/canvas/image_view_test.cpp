// The canvas's scene, zoom and fit: scene units are image pixels, the zoom stays in its limits.

#include "gui_harness.h"
#include "image_view.h"
#include "markers.h"

#include <QCursor>
#include <QDir>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QImage>
#include <QPixmap>
#include <QScrollBar>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace orvanta {
namespace {

QPixmap blank(int w, int h, QColor fill = Qt::white)
{
    QPixmap p(w, h);
    p.fill(fill);
    return p;
}

// A view shown offscreen at a fixed size, so that fitting and anchoring have a real viewport.
std::unique_ptr<ImageView> shown_view(int w = 400, int h = 300)
{
    auto view = std::make_unique<ImageView>();
    view->resize(w, h);
    view->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    return view;
}

struct SceneRectCase {
    int w, h;
    QRectF scene_rect;
};

class SceneRect : public ::testing::TestWithParam<SceneRectCase> {};

TEST_P(SceneRect, ImageAtOriginWithMarginOfTheLongerSide)
{
    const auto c = GetParam();
    ImageView view;
    view.set_image(blank(c.w, c.h));
    ASSERT_TRUE(view.image_rect().has_value());
    EXPECT_EQ(*view.image_rect(), QRectF(0, 0, c.w, c.h));
    EXPECT_EQ(view.sceneRect(), c.scene_rect);
}

INSTANTIATE_TEST_SUITE_P(Images, SceneRect,
                         ::testing::Values(SceneRectCase{640, 480, QRectF(-32, -32, 704, 544)},
                                           SceneRectCase{1000, 600, QRectF(-50, -50, 1100, 700)},
                                           SceneRectCase{600, 1000, QRectF(-50, -50, 700, 1100)},
                                           SceneRectCase{1, 1, QRectF(-0.05, -0.05, 1.1, 1.1)}));

TEST(ImageViewScene, NoImageYet)
{
    ImageView view;
    EXPECT_FALSE(view.image_rect().has_value());
    const QTransform before = view.transform();
    view.fit();
    EXPECT_EQ(view.transform(), before);
    EXPECT_TRUE(view.scene()->items().isEmpty());
}

TEST(ImageViewScene, SetImageReplacesEverythingAndResetsTheZoom)
{
    ImageView view;
    view.set_image(blank(100, 80));
    auto* point = new PointMarker(QColor("#ff0000"));
    point->setPos(10, 10);
    view.scene()->addItem(point);
    view.scene()->addItem(new CalibMarker("X1", "#0057d9"));
    view.zoom(3.0, false);

    view.set_image(blank(50, 40));

    const auto items = view.scene()->items();
    ASSERT_EQ(items.size(), 1);
    auto* image = dynamic_cast<QGraphicsPixmapItem*>(items.front());
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->pos(), QPointF(0, 0));
    EXPECT_EQ(image->zValue(), 0.0);
    EXPECT_EQ(*view.image_rect(), QRectF(0, 0, 50, 40));
    EXPECT_EQ(view.current_scale(), 1.0);
}

// The toolkit gives images from "…@2x" files a device pixel ratio of 2: the canvas must still show
// them one scene unit per image pixel.
TEST(ImageViewScene, HighDensityFileKeepsOneSceneUnitPerPixel)
{
    const QString path = QDir(test::scratch_dir()).filePath("chart@2x.png");
    ASSERT_TRUE(QImage(120, 90, QImage::Format_RGB32).save(path));
    QPixmap loaded(path);
    ASSERT_FALSE(loaded.isNull());

    ImageView view;
    view.set_image(loaded);
    EXPECT_EQ(*view.image_rect(), QRectF(0, 0, 120, 90));
    EXPECT_EQ(view.sceneRect(), QRectF(-6, -6, 132, 102));

    QPixmap dense = blank(64, 32);
    dense.setDevicePixelRatio(2.0);
    view.set_image(dense);
    EXPECT_EQ(*view.image_rect(), QRectF(0, 0, 64, 32));
    EXPECT_EQ(dense.devicePixelRatio(), 2.0) << "the caller's pixmap is left as it was";
}

// A press on a fully transparent pixel of the image still finds the image item: hit testing uses
// its rectangle, not a path traced around its opaque pixels.
TEST(ImageViewScene, TransparentPixelsStillBelongToTheImage)
{
    QImage img(200, 200, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    for (int i = 0; i < 200; i += 7)
        img.setPixel(i, i, qRgba(0, 0, 0, 255));
    ImageView view;
    view.set_image(QPixmap::fromImage(img));
    const auto found = view.scene()->items(QPointF(150.5, 20.5));
    ASSERT_EQ(found.size(), 1);
    EXPECT_NE(dynamic_cast<QGraphicsPixmapItem*>(found.front()), nullptr);
}

struct ZoomCase {
    double start;
    double factor;
    double expected;
};

class ZoomClamp : public ::testing::TestWithParam<ZoomCase> {};

TEST_P(ZoomClamp, ResultingScaleIsClampedNotTheFactor)
{
    const auto c = GetParam();
    ImageView view;
    view.set_image(blank(200, 100));
    view.setTransform(QTransform::fromScale(c.start, c.start));
    view.zoom(c.factor, false);
    EXPECT_NEAR(view.current_scale(), c.expected, 1e-12);
    EXPECT_NEAR(view.transform().m22(), c.expected, 1e-12) << "scaled the same both ways";
}

INSTANTIATE_TEST_SUITE_P(
    Scales, ZoomClamp,
    ::testing::Values(ZoomCase{1.0, 1.25, 1.25}, ZoomCase{1.0, 0.8, 0.8}, ZoomCase{60.0, 1.25, 64.0},
                      ZoomCase{64.0, 2.0, 64.0}, ZoomCase{0.021, 0.5, 0.02},
                      // outside the limits (only a fit gets there): back to the nearest limit
                      ZoomCase{0.01, 0.8, 0.02}, ZoomCase{0.01, 1.0, 0.02}, ZoomCase{100.0, 1.25, 64.0},
                      ZoomCase{100.0, 1.0, 64.0}, ZoomCase{100.0, 0.5, 50.0}));

TEST(ImageViewZoom, RepeatedZoomStopsAtEachLimit)
{
    ImageView view;
    view.set_image(blank(200, 100));
    for (int i = 0; i < 40; ++i)
        view.zoom(1.25);
    EXPECT_DOUBLE_EQ(view.current_scale(), ImageView::MAX_SCALE);
    for (int i = 0; i < 60; ++i)
        view.zoom(0.8);
    EXPECT_DOUBLE_EQ(view.current_scale(), ImageView::MIN_SCALE);
}

struct FitCase {
    const char* name;
    int w, h;
    bool above_max;  // else below min
};

class FitBeyondLimits : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitBeyondLimits, FitIsUnclampedAndTheNextZoomClampsIt)
{
    const auto c = GetParam();
    auto view = shown_view(400, 300);
    view->set_image(blank(c.w, c.h));
    view->fit();
    const double fitted = view->current_scale();
    if (c.above_max)
        EXPECT_GT(fitted, ImageView::MAX_SCALE);
    else
        EXPECT_LT(fitted, ImageView::MIN_SCALE);
    // The whole image is inside the viewport.
    const QRect shown = view->mapFromScene(*view->image_rect()).boundingRect();
    EXPECT_TRUE(view->viewport()->rect().adjusted(-1, -1, 1, 1).contains(shown)) << c.name;

    view->zoom(1.0, false);
    EXPECT_DOUBLE_EQ(view->current_scale(), c.above_max ? ImageView::MAX_SCALE : ImageView::MIN_SCALE);
}

INSTANTIATE_TEST_SUITE_P(Images, FitBeyondLimits,
                         ::testing::Values(FitCase{"tiny", 3, 2, true}, FitCase{"long strip", 40000, 4, false}),
                         [](const auto& info) { return info.index == 0 ? "Tiny" : "LongStrip"; });

TEST(ImageViewZoom, CentreZoomKeepsTheCentreAndRestoresTheMouseAnchor)
{
    auto view = shown_view(400, 300);
    view->set_image(blank(2000, 1500));
    view->centerOn(700, 500);
    const QPoint centre = view->viewport()->rect().center();
    const QPointF before = view->mapToScene(centre);
    view->zoom(1.25, false);
    const QPointF after = view->mapToScene(centre);
    EXPECT_NEAR(after.x(), before.x(), 1.5);
    EXPECT_NEAR(after.y(), before.y(), 1.5);
    EXPECT_EQ(view->transformationAnchor(), QGraphicsView::AnchorUnderMouse);
}

struct WheelCase {
    QPoint delta;
    double expected_scale;
};

class Wheel : public ::testing::TestWithParam<WheelCase> {};

TEST_P(Wheel, ZoomsByTheVerticalDeltaAndAlwaysAccepts)
{
    const auto c = GetParam();
    auto view = shown_view();
    view->set_image(blank(2000, 1500));
    const int h = view->horizontalScrollBar()->value();
    const int v = view->verticalScrollBar()->value();
    EXPECT_TRUE(test::wheel(view->viewport(), QPoint(100, 100), c.delta));
    EXPECT_NEAR(view->current_scale(), c.expected_scale, 1e-9);
    if (c.expected_scale == 1.0) {
        // The wheel never scrolls the view.
        EXPECT_EQ(view->horizontalScrollBar()->value(), h);
        EXPECT_EQ(view->verticalScrollBar()->value(), v);
    }
}

INSTANTIATE_TEST_SUITE_P(Deltas, Wheel,
                         ::testing::Values(WheelCase{QPoint(0, 120), std::pow(1.0015, 120)},
                                           WheelCase{QPoint(0, -120), std::pow(1.0015, -120)},
                                           WheelCase{QPoint(0, 15), std::pow(1.0015, 15)},
                                           WheelCase{QPoint(0, 0), 1.0},
                                           WheelCase{QPoint(120, 0), 1.0}));

TEST(ImageViewZoom, SmallWheelStepsAddUpToOneNotch)
{
    auto view = shown_view();
    view->set_image(blank(2000, 1500));
    for (int i = 0; i < 8; ++i)
        test::wheel(view->viewport(), QPoint(100, 100), QPoint(0, 15));
    EXPECT_NEAR(view->current_scale(), std::pow(1.0015, 120), 1e-9);
}

// The wheel zooms about the pointer, also after a button zoom has anchored at the view's centre.
TEST(ImageViewZoom, WheelKeepsThePointUnderThePointer)
{
    auto view = shown_view(400, 300);
    view->set_image(blank(2000, 1500));
    view->centerOn(1000, 750);
    view->zoom(1.25, false);
    const QPoint at(330, 60);  // well away from the centre, so a centre anchor would show
    QCursor::setPos(view->viewport()->mapToGlobal(at));
    QCoreApplication::processEvents();
    ASSERT_TRUE(view->underMouse());
    const QPointF before = view->mapToScene(at);
    EXPECT_TRUE(test::wheel(view->viewport(), at, QPoint(0, 240)));
    EXPECT_NEAR(view->current_scale(), 1.25 * std::pow(1.0015, 240), 1e-9);
    // Scroll bars hold whole screen pixels: allow the rounding of both of them.
    const QPointF now_at = view->mapFromScene(before);
    EXPECT_NEAR(now_at.x(), at.x(), 2.0);
    EXPECT_NEAR(now_at.y(), at.y(), 2.0);
}


// Resizing the canvas (a splitter, the window) keeps the point at the view's centre in place.
TEST(ImageViewScene, ResizeKeepsTheCentre)
{
    auto view = shown_view(400, 300);
    view->set_image(blank(2000, 1500));
    view->centerOn(700, 500);
    view->resize(300, 180);
    QCoreApplication::processEvents();
    const QPointF centre = view->mapToScene(view->viewport()->rect().center());
    EXPECT_NEAR(centre.x(), 700, 1.5);
    EXPECT_NEAR(centre.y(), 500, 1.5);
}

// Magnified image pixels show as sharp squares, so that the user can place a point on one pixel.
TEST(ImageViewScene, MagnifiedPixelsStaySharp)
{
    QImage img(3, 1, QImage::Format_RGB32);
    img.setPixel(0, 0, qRgb(0, 0, 0));
    img.setPixel(1, 0, qRgb(255, 255, 255));
    img.setPixel(2, 0, qRgb(0, 0, 0));
    auto view = shown_view(200, 100);
    view->set_image(QPixmap::fromImage(img));
    view->zoom(16.0, false);
    view->centerOn(1.5, 0.5);
    const QImage shot = view->viewport()->grab().toImage();
    const int row = view->mapFromScene(QPointF(1.5, 0.5)).y();
    const int left = view->mapFromScene(QPointF(1, 0.5)).x();
    const int right = view->mapFromScene(QPointF(2, 0.5)).x();
    // One screen pixel either side of each edge: black outside, white inside, nothing in between.
    for (int x : {left - 2, right + 1})
        EXPECT_EQ(shot.pixelColor(x, row).name(), "#000000") << x;
    for (int x : {left + 1, right - 2})
        EXPECT_EQ(shot.pixelColor(x, row).name(), "#ffffff") << x;
}

}  // namespace
}  // namespace orvanta

namespace orvanta {
namespace {

// A marker that its document holds: clearing the scene for a new image, or destroying the canvas,
// takes it off but leaves it alive, while the scene still frees what it owns.
TEST(SceneOwnership, HeldMarkersSurviveClearAndDestructionOwnedOnesAreFreed)
{
    auto held = std::make_unique<PointMarker>(Qt::red);
    held->set_held_elsewhere(true);
    auto view = std::make_unique<ImageView>();
    view->set_image(blank(50, 40));
    view->scene()->addItem(held.get());
    auto* owned = new CalibMarker(QStringLiteral("X1"), Qt::blue);
    view->scene()->addItem(owned);

    view->set_image(blank(60, 30));
    EXPECT_EQ(held->scene(), nullptr);
    EXPECT_EQ(view->scene()->items().size(), 1);  // the new image only

    view->scene()->addItem(held.get());
    view.reset();
    EXPECT_EQ(held->scene(), nullptr);
    held->setPos(3, 4);  // still a live object (the sanitizer build would catch a freed one)
    EXPECT_EQ(held->pos(), QPointF(3, 4));
}

}  // namespace
}  // namespace orvanta
