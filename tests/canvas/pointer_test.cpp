// Pointer input on the canvas: which press does what in each interaction, the rubber band's
// threshold in image pixels, the middle-button pan, and dropped files.

#include "gui_harness.h"
#include "image_view.h"
#include "markers.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QPixmap>
#include <QScrollBar>
#include <QSignalSpy>
#include <QUrl>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace orvanta {
namespace {

// A 400×300 canvas showing a 2000×1500 image, scrolled to its middle so that every direction
// has room to scroll.
struct Canvas {
    // The view sits on the heap and is released with the Canvas; port caches its viewport, because
    // QGraphicsView receives mouse input through that widget, so every QTest mouse event in this
    // file targets port and not view.
    std::unique_ptr<ImageView> view = std::make_unique<ImageView>();
    QWidget* port = nullptr;

    // The window is shown and exposed before anything is mapped, so that viewport geometry is
    // real. The image is set before the transform and centerOn so there is a scene to scroll over.
    // The interaction is chosen last, after the view is in its final position.
    explicit Canvas(const char* interaction = "pan", double scale = 1.0)
    {
        view->resize(400, 300);
        view->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        QPixmap image(2000, 1500);
        image.fill(Qt::white);
        view->set_image(image);
        // The identity transform stays for scale 1. At scale 10, one image pixel spans ten
        // viewport pixels, which the rubber-band cases rely on.
        if (scale != 1.0)
            view->setTransform(QTransform::fromScale(scale, scale));
        // Centring comes after the transform, so it uses the scaled geometry.
        view->centerOn(1000, 750);
        view->set_interaction(interaction);
        port = view->viewport();
    }
    // Scroll bar values are in viewport pixels; tests compare them before and after an action to
    // tell whether the view panned.
    QPoint scroll() const
    {
        return {view->horizontalScrollBar()->value(), view->verticalScrollBar()->value()};
    }
    // The marker's scene position is mapped from the viewport point, so it sits under that pixel.
    // Once added, the item belongs to the scene.
    PointMarker* add_marker_at(QPoint viewport_pos)
    {
        auto* m = new PointMarker(QColor("#d62728"));
        m->setPos(view->mapToScene(viewport_pos));
        view->scene()->addItem(m);
        return m;
    }
    // A single intermediate move means the view sees exactly one motion between press and release,
    // and the release lands on the same point as that move.
    void drag(Qt::MouseButton button, QPoint from, QPoint to)
    {
        QTest::mousePress(port, button, {}, from);
        QTest::mouseMove(port, to);
        QTest::mouseRelease(port, button, {}, to);
    }
};

// The expected outcome of one button, interaction and marker combination. left, right and rect are
// expected signal counts; the two flags say whether the marker follows the drag and whether the
// scroll position changes.
struct PressCase {
    Qt::MouseButton button;
    const char* interaction;
    bool on_marker;
    int left, right, rect;
    bool marker_moves, view_scrolls;
};

// Builds names such as Left_pan_OnMarker; any button that is neither left nor right is labelled
// Middle.
std::string press_case_name(const ::testing::TestParamInfo<PressCase>& info)
{
    const auto& c = info.param;
    const char* b = c.button == Qt::LeftButton ? "Left" : c.button == Qt::RightButton ? "Right" : "Middle";
    return std::string(b) + "_" + c.interaction + (c.on_marker ? "_OnMarker" : "_Free");
}

class PressRules : public ::testing::TestWithParam<PressCase> {};

// Each case presses, moves by (30, 20) with the button held and releases.
TEST_P(PressRules, ButtonInteractionAndMarker)
{
    const auto c = GetParam();
    Canvas canvas(c.interaction);
    const QPoint marker_at(200, 150);
    PointMarker* marker = canvas.add_marker_at(marker_at);
    const QPointF marker_pos = marker->pos();

    QSignalSpy left(canvas.view.get(), &ImageView::leftClicked);
    QSignalSpy right(canvas.view.get(), &ImageView::rightClicked);
    QSignalSpy rect(canvas.view.get(), &ImageView::rectSelected);
    // An on-marker press lands 3 pixels right of and 2 above the marker's position, inside its
    // body rather than at its exact point. A free press at (80, 70) is well away from (200, 150).
    const QPoint from = c.on_marker ? marker_at + QPoint(3, -2) : QPoint(80, 70);
    // Mapped before the drag, because a pan would change the viewport-to-scene mapping afterwards.
    const QPointF from_scene = canvas.view->mapToScene(from);
    const QPoint scroll = canvas.scroll();

    canvas.drag(c.button, from, from + QPoint(30, 20));

    EXPECT_EQ(left.count(), c.left);
    EXPECT_EQ(right.count(), c.right);
    EXPECT_EQ(rect.count(), c.rect);
    if (c.left) {
        // Click signals carry the press point in scene coordinates, not the release point 30 and
        // 20 pixels further on.
        EXPECT_EQ(left.first().first().toPointF(), from_scene);
    }
    if (c.right) {
        EXPECT_EQ(right.first().first().toPointF(), from_scene);
    }
    // At scale 1, a 30 by 20 pixel drag moves the marker by exactly (30, 20) in scene units.
    if (c.marker_moves)
        EXPECT_EQ(marker->pos(), marker_pos + QPointF(30, 20));
    else
        EXPECT_EQ(marker->pos(), marker_pos);
    // Only checks that scrolling happened, not by how much; the middle-pan test checks the
    // amounts.
    if (c.view_scrolls)
        EXPECT_NE(canvas.scroll(), scroll);
    else
        EXPECT_EQ(canvas.scroll(), scroll);
}

// Short aliases keep each table row on one aligned line.
constexpr auto L = Qt::LeftButton;
constexpr auto R = Qt::RightButton;
constexpr auto M = Qt::MiddleButton;

// The table requires the following. A left press pans on free ground in pan mode but drags a
// marker. In click mode it reports a click only off a marker. In rect mode it always starts a
// band. A right press always reports one click and moves nothing. A middle press always scrolls
// and never moves a marker.
INSTANTIATE_TEST_SUITE_P(
    Matrix, PressRules,
    ::testing::Values(
        //         button interaction marker left right rect marker_moves view_scrolls
        PressCase{L, "pan", false, 0, 0, 0, false, true},
        PressCase{L, "pan", true, 0, 0, 0, true, false},
        PressCase{L, "click", false, 1, 0, 0, false, false},
        PressCase{L, "click", true, 0, 0, 0, true, false},
        PressCase{L, "rect", false, 0, 0, 1, false, false},
        PressCase{L, "rect", true, 0, 0, 1, false, false},
        PressCase{R, "pan", false, 0, 1, 0, false, false},
        PressCase{R, "pan", true, 0, 1, 0, false, false},
        PressCase{R, "click", false, 0, 1, 0, false, false},
        PressCase{R, "click", true, 0, 1, 0, false, false},
        PressCase{R, "rect", false, 0, 1, 0, false, false},
        PressCase{R, "rect", true, 0, 1, 0, false, false},
        PressCase{M, "pan", false, 0, 0, 0, false, true},
        PressCase{M, "pan", true, 0, 0, 0, false, true},
        PressCase{M, "click", false, 0, 0, 0, false, true},
        PressCase{M, "click", true, 0, 0, 0, false, true},
        PressCase{M, "rect", false, 0, 0, 0, false, true},
        PressCase{M, "rect", true, 0, 0, 0, false, true}),
    press_case_name);

// Only the topmost item counts: a marker's label box is no marker, the cross is.
TEST(PressRulesClick, CalibrationMarkerTakesPressesOnItsCrossOnly)
{
    Canvas canvas("click");
    auto* calib = new CalibMarker("X1", "#0057d9");
    calib->setPos(canvas.view->mapToScene(QPoint(200, 150)));
    canvas.view->scene()->addItem(calib);
    QSignalSpy left(canvas.view.get(), &ImageView::leftClicked);

    // The label box sits up and right of the cross. A press there still reaches the view as a
    // click, so the label does not take presses.
    QTest::mouseClick(canvas.port, Qt::LeftButton, {}, QPoint(200 + 20, 150 - 22));  // label box
    EXPECT_EQ(left.count(), 1);
    // A press at (+13, +13) falls on the cross. The marker takes it, so the count stays at 1.
    QTest::mouseClick(canvas.port, Qt::LeftButton, {}, QPoint(200 + 13, 150 + 13));  // cross
    EXPECT_EQ(left.count(), 1);
}

TEST(PressRulesClick, DoubleClickReportsOnce)
{
    Canvas canvas("click");
    QSignalSpy left(canvas.view.get(), &ImageView::leftClicked);
    QSignalSpy right(canvas.view.get(), &ImageView::rightClicked);
    for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton}) {
        // A press and release, then a double-click and release, for each button. Only the first
        // press may be reported, so the double-click event must not count as a second click.
        QTest::mousePress(canvas.port, b, {}, QPoint(50, 50));
        QTest::mouseRelease(canvas.port, b, {}, QPoint(50, 50));
        QTest::mouseDClick(canvas.port, b, {}, QPoint(50, 50));
        QTest::mouseRelease(canvas.port, b, {}, QPoint(50, 50));
    }
    EXPECT_EQ(left.count(), 1);
    EXPECT_EQ(right.count(), 1);
}

// Clicks are not limited to the image: the window decides what a click in the margin means.
TEST(PressRulesClick, PressesBeyondTheImageAreReported)
{
    Canvas canvas("click");
    // Centring on the image's top-left corner leaves margin up and left; the two ASSERTs confirm
    // that (5, 7) really maps left of and above the image before clicking.
    canvas.view->centerOn(0, 0);
    QSignalSpy left(canvas.view.get(), &ImageView::leftClicked);
    QSignalSpy right(canvas.view.get(), &ImageView::rightClicked);
    const QPoint at(5, 7);
    const QPointF scene_at = canvas.view->mapToScene(at);
    ASSERT_LT(scene_at.x(), 0.0);
    ASSERT_LT(scene_at.y(), 0.0);
    QTest::mouseClick(canvas.port, Qt::LeftButton, {}, at);
    QTest::mouseClick(canvas.port, Qt::RightButton, {}, at);
    ASSERT_EQ(left.count(), 1);
    ASSERT_EQ(right.count(), 1);
    EXPECT_EQ(left.first().first().toPointF(), scene_at);
    EXPECT_EQ(right.first().first().toPointF(), scene_at);
}

TEST(MiddlePan, ScrollsPixelForPixelAndRestoresTheCursor)
{
    for (const char* interaction : {"pan", "click", "rect"}) {
        SCOPED_TRACE(interaction);
        Canvas canvas(interaction);
        const QPoint start = canvas.scroll();
        QSignalSpy moved(canvas.view.get(), &ImageView::mouseMoved);
        // The closed hand appears on press, in every interaction, not only in pan mode.
        QTest::mousePress(canvas.port, Qt::MiddleButton, {}, QPoint(100, 100));
        EXPECT_EQ(canvas.port->cursor().shape(), Qt::ClosedHandCursor);
        // The moves of (+30, −20) and then (−5, +10) add up to a mouse displacement of (+25, −10).
        // Scrolling follows the content, so the scroll bars move the opposite way, by (−25, +10),
        // one pixel per pixel at scale 1.
        QTest::mouseMove(canvas.port, QPoint(130, 80));
        QTest::mouseMove(canvas.port, QPoint(125, 90));
        EXPECT_EQ(canvas.scroll(), start + QPoint(-25, 10));
        // Each move is still reported while panning, one signal per move.
        ASSERT_EQ(moved.count(), 2);
        // The reported point uses the mapping after the scroll, not the one at press time.
        EXPECT_EQ(moved.last().first().toPointF(), canvas.view->mapToScene(QPoint(125, 90)));
        QTest::mouseRelease(canvas.port, Qt::MiddleButton, {}, QPoint(125, 90));
        // Release restores the interaction's own cursor: an open hand for pan, a cross for the
        // rest.
        EXPECT_EQ(canvas.port->cursor().shape(),
                  std::string(interaction) == "pan" ? Qt::OpenHandCursor : Qt::CrossCursor);
    }
}

struct ModeCase {
    const char* mode;
    QGraphicsView::DragMode drag;
    Qt::CursorShape cursor;
};

class Interactions : public ::testing::TestWithParam<ModeCase> {};

TEST_P(Interactions, DragModeCursorAndHoverMoves)
{
    const auto c = GetParam();
    Canvas canvas(c.mode);
    // "other" is not a named interaction; the table expects it to behave like click and rect, with
    // no drag mode and a cross cursor.
    EXPECT_EQ(canvas.view->dragMode(), c.drag);
    EXPECT_EQ(canvas.port->cursor().shape(), c.cursor);

    // Moves without a button are reported everywhere, beyond the image too.
    canvas.view->centerOn(0, 0);
    QSignalSpy moved(canvas.view.get(), &ImageView::mouseMoved);
    test::mouse_move(canvas.port, QPoint(5, 7));
    ASSERT_EQ(moved.count(), 1);
    // Exactly one signal for one move, carrying the scene point, which lies left of the image
    // here.
    const QPointF at = moved.first().first().toPointF();
    EXPECT_EQ(at, canvas.view->mapToScene(QPoint(5, 7)));
    EXPECT_LT(at.x(), 0.0);
}

INSTANTIATE_TEST_SUITE_P(Modes, Interactions,
                         ::testing::Values(ModeCase{"pan", QGraphicsView::ScrollHandDrag, Qt::OpenHandCursor},
                                           ModeCase{"click", QGraphicsView::NoDrag, Qt::CrossCursor},
                                           ModeCase{"rect", QGraphicsView::NoDrag, Qt::CrossCursor},
                                           ModeCase{"other", QGraphicsView::NoDrag, Qt::CrossCursor}),
                         [](const auto& info) { return std::string(info.param.mode); });

// Covers drag distance, scale and whether a rect may be emitted; band counts covered pixels, so
// its sign gives the direction.
struct BandCase {
    double scale;
    QPoint band;  // screen pixels covered, corners included; negative: dragged up and left
    bool emits;
};

class RubberBand : public ::testing::TestWithParam<BandCase> {};

TEST_P(RubberBand, AtLeastTwoByTwoImagePixels)
{
    const auto c = GetParam();
    Canvas canvas("rect", c.scale);
    QSignalSpy rect(canvas.view.get(), &ImageView::rectSelected);
    const QPoint origin(150, 120);
    // The endpoint is one pixel short of band toward zero, because a press at x and a release at
    // x+1 cover two pixels, corners included. For example, band (2, 2) gives step (1, 1), and band
    // (−3, −3) gives step (−2, −2).
    const QPoint step(c.band.x() > 0 ? c.band.x() - 1 : c.band.x() + 1,
                      c.band.y() > 0 ? c.band.y() - 1 : c.band.y() + 1);
    canvas.drag(Qt::LeftButton, origin, origin + step);
    ASSERT_EQ(rect.count(), c.emits ? 1 : 0);
    if (c.emits) {
        const QRectF r = rect.first().first().toRectF();
        // Scene size is the covered screen pixels divided by the scale: 40 pixels at scale 1 is 40
        // image pixels, 20 at scale 10 is 2.
        EXPECT_NEAR(r.width(), std::abs(c.band.x()) / c.scale, 1e-9);
        EXPECT_NEAR(r.height(), std::abs(c.band.y()) / c.scale, 1e-9);
        // The rect's top-left is the smaller of press and release on each axis, so a drag up and
        // left reports a rect starting at the release point.
        const QPointF corner = canvas.view->mapToScene(
            QPoint(std::min(origin.x(), origin.x() + step.x()), std::min(origin.y(), origin.y() + step.y())));
        EXPECT_NEAR(r.left(), corner.x(), 1e-9);
        EXPECT_NEAR(r.top(), corner.y(), 1e-9);
    }
}

// The limit is 2 by 2 image pixels on both axes, whatever the direction. At scale 1, 1×2 and 2×1
// fail. At scale 10, 19 screen pixels are 1.9 image pixels and fail, as does 15×15.
INSTANTIATE_TEST_SUITE_P(Scales, RubberBand,
                         ::testing::Values(BandCase{1.0, {2, 2}, true}, BandCase{1.0, {1, 2}, false},
                                           BandCase{1.0, {2, 1}, false}, BandCase{1.0, {40, 25}, true},
                                           BandCase{1.0, {-3, -3}, true}, BandCase{1.0, {-2, -2}, true}, BandCase{1.0, {-2, 3}, true}, BandCase{10.0, {20, 20}, true},
                                           BandCase{10.0, {19, 20}, false}, BandCase{10.0, {20, 19}, false},
                                           BandCase{10.0, {-20, -20}, true}, BandCase{10.0, {-19, -20}, false}, BandCase{10.0, {15, 15}, false}));

TEST(RubberBandLife, PressAndReleaseWithoutMoveEmitsNothingAndIsConsumed)
{
    Canvas canvas("rect");
    QSignalSpy rect(canvas.view.get(), &ImageView::rectSelected);
    QTest::mousePress(canvas.port, Qt::LeftButton, {}, QPoint(100, 100));
    // The release is built by hand and starts unaccepted, so isAccepted afterwards shows whether
    // the view itself took it, which QTest::mouseRelease cannot report.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(100, 100),
                        QPointF(canvas.port->mapToGlobal(QPoint(100, 100))), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    release.setAccepted(false);
    QApplication::sendEvent(canvas.port, &release);
    EXPECT_TRUE(release.isAccepted());
    EXPECT_EQ(rect.count(), 0);
}

TEST(RubberBandLife, BandOutlivesAChangeOfInteraction)
{
    Canvas canvas("rect");
    QSignalSpy rect(canvas.view.get(), &ImageView::rectSelected);
    QSignalSpy left(canvas.view.get(), &ImageView::leftClicked);
    QTest::mousePress(canvas.port, Qt::LeftButton, {}, QPoint(100, 100));
    // Switching interaction mid-drag must not end the band. The release completes it as a rect,
    // and no leftClicked comes from the new click mode.
    canvas.view->set_interaction("click");
    QTest::mouseMove(canvas.port, QPoint(140, 130));
    QTest::mouseRelease(canvas.port, Qt::LeftButton, {}, QPoint(140, 130));
    EXPECT_EQ(rect.count(), 1);
    // The next band starts afresh, in the same widget.
    canvas.view->set_interaction("rect");
    // A drag from (10, 10) to (11, 11) covers exactly 2×2 pixels at scale 1, the smallest accepted
    // band, so a second rect shows the band state was reset after the first.
    canvas.drag(Qt::LeftButton, QPoint(10, 10), QPoint(11, 11));
    EXPECT_EQ(rect.count(), 2);
    EXPECT_EQ(left.count(), 0);
}

// ---------------------------------------------------------------------------------------------
// Drops

struct DropFixture {
    QDir dir;
    // Every file lives under the harness's scratch directory; mkpath creates drops and
    // drops/folder together, and cd makes filePath resolve inside drops.
    DropFixture() : dir(test::scratch_dir())
    {
        dir.mkpath("drops/folder");
        dir.cd("drops");
        // Opening for writing creates each file empty; the QFile closes it when it leaves scope at
        // the end of each pass.
        for (const char* name : {"a.png", "b.vemk"}) {
            QFile f(dir.filePath(name));
            EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        }
        // link.png points at an existing file. dangling.png points at gone.png, which is never
        // created, so the missing-file and dangling cases both refer to nothing.
        QFile::link(dir.filePath("a.png"), dir.filePath("link.png"));
        QFile::link(dir.filePath("gone.png"), dir.filePath("dangling.png"));
    }
    QUrl url(const QString& name) const { return QUrl::fromLocalFile(dir.filePath(name)); }
};

// Returns whether the canvas took the drag in, and whether it accepted the drop.
std::pair<bool, bool> drop(ImageView& view, QMimeData* data)
{
    // Both events start unaccepted, so their flags afterwards reflect only the view's handling.
    // The drop is sent even when enter was refused, so refused drags also exercise the drop path.
    QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    enter.setAccepted(false);
    QApplication::sendEvent(view.viewport(), &enter);
    QDropEvent dropped(QPointF(50, 50), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    dropped.setAccepted(false);
    QApplication::sendEvent(view.viewport(), &dropped);
    return {enter.isAccepted(), dropped.isAccepted()};
}

struct DropCase {
    const char* name;
    QStringList entries;  // file names in the fixture folder, or URLs with a scheme
    QString expected;     // file name emitted, or empty
};

class Drops : public ::testing::TestWithParam<DropCase> {};

TEST_P(Drops, FirstExistingLocalFileOnly)
{
    const auto c = GetParam();
    DropFixture files;
    ImageView view;
    QSignalSpy dropped(&view, &ImageView::fileDropped);
    QList<QUrl> urls;
    // Entries containing "://" are taken as URLs as they stand; every other entry becomes a file
    // URL inside the fixture folder.
    for (const QString& e : c.entries)
        urls << (e.contains("://") ? QUrl(e) : files.url(e));
    QMimeData data;
    data.setUrls(urls);

    const auto [entered, accepted] = drop(view, &data);
    EXPECT_TRUE(entered);
    // Every case here carries URLs, so enter is always accepted; an empty expected name means the
    // drop itself is declined and nothing is emitted.
    if (c.expected.isEmpty()) {
        EXPECT_EQ(dropped.count(), 0);
        EXPECT_FALSE(accepted);
    } else {
        ASSERT_EQ(dropped.count(), 1);
        // The emitted path is the dropped entry's own path; for link.png it is the link, not its
        // target.
        EXPECT_EQ(dropped.first().first().toString(), files.dir.filePath(c.expected));
        EXPECT_TRUE(accepted);
    }
}

// The first entry that is an existing local file wins, in list order. Folders, missing files,
// remote URLs and dangling links are passed over, so b.vemk beats a.png, and a.png is found after
// a remote URL and a folder.
INSTANTIATE_TEST_SUITE_P(
    Urls, Drops,
    ::testing::Values(DropCase{"ExistingFile", {"a.png"}, "a.png"},
                      DropCase{"Folder", {"folder"}, ""},
                      DropCase{"MissingFile", {"gone.png"}, ""},
                      DropCase{"RemoteUrl", {"https://example.org/a.png"}, ""},
                      DropCase{"TwoFiles", {"b.vemk", "a.png"}, "b.vemk"},
                      DropCase{"LinkToFile", {"link.png"}, "link.png"},
                      DropCase{"DanglingLink", {"dangling.png"}, ""},
                      DropCase{"FileAfterRemoteAndFolder", {"https://example.org/x.png", "folder", "a.png"}, "a.png"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DropsRefused, DragWithoutUrlsIsNotTakenIn)
{
    ImageView view;
    QSignalSpy dropped(&view, &ImageView::fileDropped);
    QMimeData data;
    // Text that looks like a path is not a URL list, so the drag is refused at enter and no file
    // is emitted.
    data.setText("/tmp");
    const auto [entered, accepted] = drop(view, &data);
    EXPECT_FALSE(entered);
    EXPECT_FALSE(accepted);
    EXPECT_EQ(dropped.count(), 0);
}

}  // namespace
}  // namespace orvanta
