// Marker items: when on_moved runs, what repaints, what the markers look like, and that they keep
// their screen size and layer at every zoom.

#include "gui_harness.h"
#include "image_view.h"
#include "markers.h"

#include <QGraphicsScene>
#include <QImage>
#include <QGraphicsPixmapItem>
#include <QPainter>
#include <QPicture>
#include <QScreen>
#include <QVBoxLayout>
#include <QPixmap>
#include <QSignalSpy>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orvanta {
namespace {

std::unique_ptr<ImageView> shown_view()
{
    auto view = std::make_unique<ImageView>();
    view->resize(400, 300);
    view->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    QPixmap image(1000, 800);
    image.fill(Qt::white);
    view->set_image(image);
    view->centerOn(500, 400);
    return view;
}

std::unique_ptr<MarkerItem> make_marker(bool calib)
{
    if (calib)
        return std::make_unique<CalibMarker>("Y1", "#008a3e");
    return std::make_unique<PointMarker>(QColor("#1f77b4"));
}

// ---------------------------------------------------------------------------------------------
// on_moved

// A marker placed the way the window places it: position first, then the callback, then the
// scene. Every call records the position the marker has inside the callback.
struct Placed {
    std::unique_ptr<ImageView> view = shown_view();
    MarkerItem* marker;
    std::vector<QPointF> calls;

    explicit Placed(bool calib)
    {
        auto m = make_marker(calib);
        m->setPos(500, 400);
        m->on_moved = [this](MarkerItem* moved) {
            EXPECT_EQ(moved, marker);
            calls.push_back(moved->pos());
        };
        marker = m.get();
        view->scene()->addItem(m.release());
    }
    QPoint on_screen() const { return view->mapFromScene(marker->pos()); }
};

struct MoveCase {
    const char* name;
    std::function<void(Placed&)> act;
    std::vector<QPointF> expected;
};

class OnMoved : public ::testing::TestWithParam<std::tuple<MoveCase, bool>> {};

TEST_P(OnMoved, CalledOncePerRealMoveWithTheNewPosition)
{
    const auto& [c, calib] = GetParam();
    Placed placed(calib);
    c.act(placed);
    EXPECT_EQ(placed.calls, c.expected);
}

const MoveCase kMoveCases[] = {
    {"FirstPlacement", [](Placed&) {}, {}},
    {"SetPosSamePosition", [](Placed& p) { p.marker->setPos(500, 400); }, {}},
    {"MoveByZero", [](Placed& p) { p.marker->moveBy(0, 0); }, {}},
    {"SetPosNewPositions",
     [](Placed& p) {
         p.marker->setPos(510.5, 399);
         p.marker->setPos(510.5, 399);
         p.marker->setPos(0, 0);
     },
     {QPointF(510.5, 399), QPointF(0, 0)}},
    {"OtherChanges",
     [](Placed& p) {
         p.marker->setZValue(11);
         p.marker->setOpacity(0.4);
         p.marker->setFlag(QGraphicsItem::ItemIsSelectable);
         p.marker->setCursor(Qt::CrossCursor);
         p.marker->setVisible(false);
         p.marker->set_color(QColor("#ff7f0e"));
     },
     {}},
    {"OffTheSceneAndBack",
     [](Placed& p) {
         auto* scene = p.view->scene();
         scene->removeItem(p.marker);
         scene->addItem(p.marker);
     },
     {}},
    {"Drag",
     [](Placed& p) {
         const QPoint at = p.on_screen() + QPoint(2, 1);
         QTest::mousePress(p.view->viewport(), Qt::LeftButton, {}, at);
         QTest::mouseMove(p.view->viewport(), at + QPoint(10, 0));
         QTest::mouseMove(p.view->viewport(), at + QPoint(10, 0));
         QTest::mouseMove(p.view->viewport(), at + QPoint(4, -6));
         QTest::mouseRelease(p.view->viewport(), Qt::LeftButton, {}, at + QPoint(4, -6));
     },
     {QPointF(510, 400), QPointF(504, 394)}},
};

INSTANTIATE_TEST_SUITE_P(Cases, OnMoved, ::testing::Combine(::testing::ValuesIn(kMoveCases), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "_Calib" : "_Point");
                         });

TEST(OnMovedRemoval, TakenOffMarkerStillReportsProgramMoves)
{
    Placed placed(false);
    placed.view->scene()->removeItem(placed.marker);
    std::unique_ptr<MarkerItem> owned(placed.marker);
    owned->setPos(1, 2);
    EXPECT_EQ(placed.calls, std::vector<QPointF>{QPointF(1, 2)});
}

// A drag at zoom 4 moves the marker by the pointer's displacement in image pixels.
TEST(OnMovedZoomed, DragDisplacementIsInImagePixels)
{
    Placed placed(true);
    placed.view->zoom(4.0, false);
    const QPoint at = placed.on_screen();
    QTest::mousePress(placed.view->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseMove(placed.view->viewport(), at + QPoint(8, -12));
    QTest::mouseRelease(placed.view->viewport(), Qt::LeftButton, {}, at + QPoint(8, -12));
    EXPECT_EQ(placed.calls, std::vector<QPointF>{QPointF(502, 397)});
}

// ---------------------------------------------------------------------------------------------
// Repaints

// Counts how often the view paints; the scene draws its point markers through their layer, so a
// paint of the viewport is what a marker's change asks for.
struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// Lets the scene gather the updates and the viewport repaint (queued calls, then an update request).
void settle()
{
    for (int i = 0; i < 4; ++i)
        QCoreApplication::processEvents();
}

struct RepaintCase {
    const char* name;
    std::function<void(PointMarker&)> act;
    bool repaints;
    bool highlighted_after;
};

class Repaint : public ::testing::TestWithParam<RepaintCase> {};

TEST_P(Repaint, OnlyRealChangesAskForARepaint)
{
    const auto& c = GetParam();
    auto view = shown_view();
    PaintCounter counter;
    view->viewport()->installEventFilter(&counter);
    auto* marker = new PointMarker(QColor("#2ca02c"));
    marker->setPos(500, 400);
    view->scene()->addItem(marker);
    marker->set_highlighted(true);
    marker->set_highlighted(false);
    settle();
    ASSERT_GT(counter.paints, 0) << "the view paints the marker at all";
    counter.paints = 0;

    c.act(*marker);
    settle();
    EXPECT_EQ(counter.paints > 0, c.repaints);
    EXPECT_EQ(marker->highlighted(), c.highlighted_after);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, Repaint,
    ::testing::Values(RepaintCase{"HighlightUnchanged", [](PointMarker& m) { m.set_highlighted(false); }, false, false},
                      RepaintCase{"HighlightOn", [](PointMarker& m) { m.set_highlighted(true); }, true, true},
                      RepaintCase{"ColourByName", [](PointMarker& m) { m.set_color(QString("#9467bd")); }, true, false},
                      RepaintCase{"ColourByValue", [](PointMarker& m) { m.set_color(QColor(148, 103, 189)); }, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MarkerColour, NameAndValueGiveTheSameColour)
{
    PointMarker by_name(QColor("#0057d9"));
    CalibMarker by_text("X1", "#0057d9");
    PointMarker by_value(QColor(0x00, 0x57, 0xd9));
    EXPECT_EQ(by_name.color(), by_value.color());
    EXPECT_EQ(by_text.color(), by_value.color());
    by_value.set_color("#008a3e");
    EXPECT_EQ(by_value.color(), QColor(0x00, 0x8a, 0x3e));
}

// ---------------------------------------------------------------------------------------------
// Looks

// Paints one marker at (40, 40) of a 100×100 picture filled with `background`.
QImage painted(MarkerItem& marker, QColor background = Qt::white)
{
    QImage img(100, 100, QImage::Format_ARGB32);
    img.fill(background);
    QPainter painter(&img);
    painter.translate(40, 40);
    marker.paint(&painter, nullptr, nullptr);
    return img;
}

void expect_colour_near(QRgb got, QColor want, const char* where)
{
    SCOPED_TRACE(where);
    EXPECT_NEAR(qRed(got), want.red(), 3);
    EXPECT_NEAR(qGreen(got), want.green(), 3);
    EXPECT_NEAR(qBlue(got), want.blue(), 3);
}

TEST(PointMarkerLooks, BodyFillIsAlways70WhileOutlineAndDotKeepTheColour)
{
    PointMarker m(QColor(0, 0, 255, 128));
    const QImage img = painted(m);
    // Pixel (40, 40) lies in the centre dot, (42, 40) in the fill, (46, 40) where the ring would be.
    // The dot at alpha 128 lies over the fill at alpha 70: 255 × 185/255 × 127/255 ≈ 92.
    expect_colour_near(img.pixel(40, 40), QColor(92, 92, 255), "dot keeps the colour's alpha");
    expect_colour_near(img.pixel(42, 40), QColor(185, 185, 255), "fill at alpha 70");
    expect_colour_near(img.pixel(46, 40), Qt::white, "no ring while not highlighted");
    expect_colour_near(img.pixel(50, 40), Qt::white, "nothing beyond the ring");

    m.set_highlighted(true);
    const QImage lit = painted(m);
    expect_colour_near(lit.pixel(46, 40), QColor(0xff, 0xb0, 0x00), "ring on");
    expect_colour_near(lit.pixel(40, 46), QColor(0xff, 0xb0, 0x00), "ring below");
    expect_colour_near(lit.pixel(42, 40), QColor(185, 185, 255), "fill unchanged");
}

TEST(CalibMarkerLooks, OpenCrossAndTranslucentLabelBox)
{
    CalibMarker m("X2", "#0057d9");
    const QImage img = painted(m, Qt::black);
    expect_colour_near(img.pixel(40 + 9, 40), QColor("#0057d9"), "right arm");
    expect_colour_near(img.pixel(40, 40 - 9), QColor("#0057d9"), "upper arm");
    expect_colour_near(img.pixel(40 + 2, 40 + 1), Qt::black, "open inside the circle");
    expect_colour_near(img.pixel(40 + 9, 40 - 29), QColor(210, 210, 210), "box corner: white at 210");
    int text_pixels = 0;
    for (int y = 40 - 30; y < 40 - 14; ++y)
        for (int x = 40 + 8; x < 40 + 38; ++x) {
            const QRgb p = img.pixel(x, y);
            text_pixels += qBlue(p) > qRed(p) + 60;
        }
    EXPECT_GT(text_pixels, 10) << "the label is written in the marker's colour";
    expect_colour_near(img.pixel(40 + 40, 40 - 20), Qt::black, "nothing right of the box");
}

// ---------------------------------------------------------------------------------------------
// Size and layer at any zoom

struct ZoomedCase {
    bool calib;
    double zoom;
};

class AtZoom : public ::testing::TestWithParam<ZoomedCase> {};

TEST_P(AtZoom, ScreenSizeHitAreaAndLayerStay)
{
    const auto c = GetParam();
    auto view = shown_view();
    view->zoom(c.zoom, false);
    auto* marker = make_marker(c.calib).release();
    marker->setPos(500.5, 400.5);
    view->scene()->addItem(marker);

    const QPoint centre = view->mapFromScene(marker->pos());
    const QRectF on_screen = marker->deviceTransform(view->viewportTransform()).mapRect(marker->boundingRect());
    EXPECT_EQ(on_screen.size(), c.calib ? QSizeF(72, 48) : QSizeF(16, 16));
    EXPECT_NEAR(on_screen.left() - centre.x(), c.calib ? -16 : -8, 1.0);

    // The hit area reaches 8 (point) or 14 (calibration) screen pixels from the centre both ways;
    // a one-pixel allowance covers where the centre falls inside its screen pixel.
    const int reach = c.calib ? 14 : 8;
    for (QPoint d : {QPoint(1, 1), QPoint(-1, -1), QPoint(1, -1), QPoint(-1, 1)}) {
        EXPECT_EQ(view->itemAt(centre + d * (reach - 2)), marker) << d.x() << "," << d.y();
        EXPECT_NE(view->itemAt(centre + d * (reach + 2)), marker) << d.x() << "," << d.y();
    }
    if (c.calib) {
        EXPECT_NE(view->itemAt(centre + QPoint(20, -22)), marker) << "the label box takes no presses";
    }

    EXPECT_EQ(marker->zValue(), c.calib ? 20.0 : 10.0);
}

INSTANTIATE_TEST_SUITE_P(Markers, AtZoom,
                         ::testing::Values(ZoomedCase{false, 0.25}, ZoomedCase{false, 4.0}, ZoomedCase{true, 0.25},
                                           ZoomedCase{true, 4.0}),
                         [](const auto& info) {
                             return std::string(info.param.calib ? "Calib" : "Point") +
                                    (info.param.zoom < 1 ? "_Quarter" : "_Four");
                         });

TEST(MarkerLayers, CalibrationMarkerLiesAbovePointAboveImage)
{
    auto view = shown_view();
    auto* point = new PointMarker(QColor("#d62728"));
    auto* calib = new CalibMarker("X1", "#0057d9");
    for (MarkerItem* m : {static_cast<MarkerItem*>(calib), static_cast<MarkerItem*>(point)}) {
        m->setPos(300, 300);
        view->scene()->addItem(m);
    }
    const QPoint at = view->mapFromScene(QPointF(300, 300));
    EXPECT_EQ(view->itemAt(at), calib);
    view->scene()->removeItem(calib);
    delete calib;
    EXPECT_EQ(view->itemAt(at), point);
}

// ---------------------------------------------------------------------------------------------
// Drawing: a scene draws its point markers through one layer, from pictures made once per look

struct PictureCase {
    const char* name;
    QPointF at;
    bool highlighted;
    double opacity;
    double pixel_ratio;
};

class Pictures : public ::testing::TestWithParam<PictureCase> {};

// The marker drawn onto a white picture with its centre at `at`, by the marker itself (`copied`:
// a raster picture, where it copies a prepared picture of its look) or from a recording of its
// circles played back there (a recording holds the circles themselves).
QImage drawn(PointMarker& marker, const PictureCase& c, bool copied)
{
    QImage img(60, 60, QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(c.pixel_ratio);
    img.fill(Qt::white);
    QPainter painter(&img);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(c.opacity);
    painter.translate(c.at);
    if (copied) {
        marker.paint(&painter, nullptr, nullptr);
    } else {
        QPicture circles;
        QPainter recorder(&circles);
        recorder.setRenderHint(QPainter::Antialiasing);
        marker.paint(&recorder, nullptr, nullptr);
        recorder.end();
        circles.play(&painter);
    }
    return img;
}

TEST_P(Pictures, CopiesLookLikeTheCirclesWhereverTheCentreFalls)
{
    const auto& c = GetParam();
    PointMarker marker(QColor("#d62728"));
    marker.set_highlighted(c.highlighted);
    const QImage copy = drawn(marker, c, true);
    const QImage circles = drawn(marker, c, false);
    int worst = 0;
    long total = 0;
    for (int y = 0; y < copy.height(); ++y) {
        for (int x = 0; x < copy.width(); ++x) {
            const QRgb a = copy.pixel(x, y);
            const QRgb b = circles.pixel(x, y);
            const int d = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                    std::abs(qBlue(a) - qBlue(b))});
            worst = std::max(worst, d);
            total += d;
        }
    }
    // A copy lies at most 1/16 pixel from the circles: only the antialiased rims may differ, a
    // little (more rim on a denser screen); a copy misplaced by a pixel, cut off or of another
    // look differs by far more.
    EXPECT_LE(worst, 40);
    EXPECT_LE(total, 1500 * c.pixel_ratio * c.pixel_ratio);
    EXPECT_NE(copy.pixel(int(c.at.x() * c.pixel_ratio), int(c.at.y() * c.pixel_ratio)), qRgb(255, 255, 255))
        << "the marker is drawn at all";
}

INSTANTIATE_TEST_SUITE_P(
    PointMarker, Pictures,
    ::testing::Values(PictureCase{"WholePixel", {30, 30}, false, 1.0, 1.0},
                      PictureCase{"HalfPixel", {30.5, 30.5}, false, 1.0, 1.0},
                      PictureCase{"NearlyNextPixel", {29.97, 31.96}, true, 1.0, 1.0},
                      PictureCase{"ThirdsHighlighted", {30.33, 29.67}, true, 1.0, 1.0},
                      PictureCase{"Faint", {30.2, 30.8}, false, 0.4, 1.0},
                      PictureCase{"FaintHighlighted", {30.6, 30.1}, true, 0.4, 1.0},
                      PictureCase{"DenseScreen", {15.3, 15.7}, true, 0.4, 2.0},
                      PictureCase{"ScreenAtOneAndAHalf", {20.1, 19.45}, true, 1.0, 1.5},
                      PictureCase{"ScreenAtOneAndAQuarter", {24.5, 23.9}, false, 0.4, 1.25}),
    [](const auto& info) { return std::string(info.param.name); });

// The colour of the viewport's pixel under the scene point `at`.
QRgb shown_at(ImageView& view, QPointF at)
{
    QCoreApplication::processEvents();
    const QImage shot = view.viewport()->grab().toImage();
    const QPointF p = view.viewportTransform().map(at) * shot.devicePixelRatio();
    return shot.pixel(int(std::floor(p.x())), int(std::floor(p.y())));
}

// A scene point that falls on the middle of a device pixel, near `near` (the middle of the view).
QPointF pixel_middle(ImageView& view, QPointF near = QPointF(500, 400))
{
    const double ratio = view.viewport()->devicePixelRatioF();
    const QPointF p = view.viewportTransform().map(near) * ratio;
    const QPointF middle(std::floor(p.x()) + 0.5, std::floor(p.y()) + 0.5);
    return view.viewportTransform().inverted().map(middle / ratio);
}

struct StackCase {
    const char* name;
    std::function<void(PointMarker& first, PointMarker& second, ImageView& view)> act;
    bool first_on_top;
};

class Stacking : public ::testing::TestWithParam<StackCase> {};

TEST_P(Stacking, MarkersStackAsItemsWould)
{
    const auto& c = GetParam();
    auto view = shown_view();
    const QPointF at = pixel_middle(*view);
    auto* first = new PointMarker(QColor(200, 0, 0));
    auto* second = new PointMarker(QColor(0, 0, 200));
    for (PointMarker* m : {first, second}) {
        m->setPos(at);
        view->scene()->addItem(m);
    }
    c.act(*first, *second, *view);
    // The opaque centre dot of the marker on top.
    expect_colour_near(shown_at(*view, at), c.first_on_top ? QColor(200, 0, 0) : QColor(0, 0, 200), c.name);
}

INSTANTIATE_TEST_SUITE_P(
    PointLayer, Stacking,
    ::testing::Values(
        StackCase{"LaterOnTop", [](PointMarker&, PointMarker&, ImageView&) {}, false},
        StackCase{"HigherOnTop", [](PointMarker& f, PointMarker&, ImageView&) { f.setZValue(11); }, true},
        StackCase{"HeightChangedAfterAPaint",
                  [](PointMarker& f, PointMarker& s, ImageView& v) {
                      shown_at(v, s.pos());
                      f.setZValue(11);
                  },
                  true},
        StackCase{"HiddenNotDrawn", [](PointMarker&, PointMarker& s, ImageView&) { s.setVisible(false); }, true},
        StackCase{"ReturnsOnTop",
                  [](PointMarker& f, PointMarker&, ImageView& v) {
                      v.scene()->removeItem(&f);
                      v.scene()->addItem(&f);
                  },
                  true},
        StackCase{"MovedAway",
                  [](PointMarker&, PointMarker& s, ImageView& v) {
                      shown_at(v, s.pos());
                      s.setPos(s.pos() + QPointF(40, 0));
                  },
                  true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PointLayerLooks, FaintMarkersAndNewColoursShowAtOnce)
{
    auto view = shown_view();
    const QPointF at = pixel_middle(*view);
    auto* marker = new PointMarker(QColor(0, 0, 200));
    marker->setPos(at);
    view->scene()->addItem(marker);
    marker->setOpacity(0.4);
    // Each circle at 40 %: the body's fill, then the dot, over the white image.
    expect_colour_near(shown_at(*view, at), QColor(136, 136, 229), "faint");
    marker->setOpacity(1.0);
    marker->set_color(QColor(0, 150, 0));
    expect_colour_near(shown_at(*view, at), QColor(0, 150, 0), "recoloured");
    marker->set_highlighted(true);
    const QPointF ring = view->viewportTransform().inverted().map(view->viewportTransform().map(at) + QPointF(6.5, 0));
    expect_colour_near(shown_at(*view, ring), QColor(0xff, 0xb0, 0x00), "highlight ring");
}

// On the screen the view lies somewhere inside its window, which the window's own painting adds
// to every position: read back from what the window shows, not from the view drawn alone.
TEST(PointLayerLooks, MarkersLieWhereTheViewShowsTheirPositionInsideAWindow)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(37, 23, 11, 5);
    auto* view = new ImageView();
    layout->addWidget(view);
    window.resize(400, 300);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QPixmap image(1000, 800);
    image.fill(Qt::white);
    view->set_image(image);
    view->centerOn(500, 400);
    QCoreApplication::processEvents();
    // Near the window's top left corner: this platform's picture of a window on a dense screen
    // holds only as many device pixels as the window has logical ones.
    const QPointF at = pixel_middle(*view, view->mapToScene(QPoint(30, 20)));
    auto* marker = new PointMarker(QColor(0, 0, 200));
    marker->setPos(at);
    view->scene()->addItem(marker);
    // Laid out and scrolled where it stays, then drawn into the window.
    QCoreApplication::processEvents();
    view->viewport()->repaint();

    const QImage shown = window.screen()->grabWindow(window.winId()).toImage();
    ASSERT_FALSE(shown.isNull());
    const double ratio = shown.devicePixelRatio();
    const QPointF in_window = view->viewport()->mapTo(&window, QPointF(view->viewportTransform().map(at)));
    const QPointF device = in_window * ratio;
    const QPoint pixel(int(std::floor(device.x())), int(std::floor(device.y())));
    expect_colour_near(shown.pixel(pixel), QColor(0, 0, 200), "the marker's centre");
}

TEST(PointLayerLife, ComesWithTheFirstMarkerAndGoesWithTheLast)
{
    auto view = shown_view();
    QGraphicsScene* scene = view->scene();
    ASSERT_EQ(scene->items().size(), 1);  // the image
    auto* a = new PointMarker(Qt::red);
    auto* b = new PointMarker(Qt::blue);
    scene->addItem(a);
    scene->addItem(b);
    EXPECT_EQ(scene->items().size(), 4);  // the image, the layer and the markers
    const QPoint empty_spot = view->mapFromScene(QPointF(700, 600));
    EXPECT_EQ(qgraphicsitem_cast<QGraphicsPixmapItem*>(view->itemAt(empty_spot)) != nullptr, true)
        << "the layer takes no presses";

    scene->removeItem(a);
    EXPECT_EQ(scene->items().size(), 3);
    delete b;
    EXPECT_EQ(scene->items().size(), 1);

    QGraphicsScene other;
    scene->addItem(a);
    other.addItem(a);  // straight from one scene to the other
    EXPECT_EQ(scene->items().size(), 1);
    EXPECT_EQ(other.items().size(), 2);

    // Markers the scene owns go with it, whichever of them and their layer goes first.
    for (int i = 0; i < 3; ++i)
        scene->addItem(new PointMarker(Qt::green));
    scene->clear();
    EXPECT_TRUE(scene->items().isEmpty());
    for (int i = 0; i < 3; ++i)
        scene->addItem(new PointMarker(Qt::green));
    view->set_image(QPixmap(10, 10));
    EXPECT_EQ(scene->items().size(), 1);
    scene->addItem(new PointMarker(Qt::green));
}

}  // namespace
}  // namespace orvanta
