// Calibration input and state of the main window: markers, values, status, Enter walk, clearing
// and the conversion to axis values.

#include "window_support.h"

#include "image_view.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <optional>

namespace orvanta {
namespace {

using test::calibrate;
using test::load_blank;
using test::make_window;

// Each helper looks up a calibration widget by key, such as "x1", in the window's per-key maps, so
// a test can address a point's value field and pixel label directly.
QLineEdit* edit(MainWindow& win, const char* key) { return win.calib_edits.at(QString::fromLatin1(key)); }
QLabel* px_label(MainWindow& win, const char* key) { return win.calib_labels.at(QString::fromLatin1(key)); }
// Returns the "valid" dynamic property of the value field as text. The tests compare it with
// "true" or "false", so a field that has never been checked would match neither.
QString valid(MainWindow& win, const char* key) { return edit(win, key)->property("valid").toString(); }

// One row of the parametrised status test. It lists the markers to place as key and pixel, the
// texts to type, whether the X axis is logarithmic, and the expected status text and "state"
// property. It also names the keys whose field must be flagged invalid; every other key must read
// "true".
struct StatusCase {
    const char* name;
    std::vector<std::pair<const char*, QPointF>> markers;
    std::vector<std::pair<const char*, const char*>> values;
    bool x_log;
    const char* status;
    const char* state;
    std::vector<const char*> invalid_fields;
};

class CalibrationStatus : public ::testing::TestWithParam<StatusCase> {};

// The usual pixels for the four markers. X1 and X2 share row 420 and are 400 px apart, while Y1
// and Y2 share column 60 and are 350 px apart, so the two axes are perpendicular and far from
// coinciding.
const std::vector<std::pair<const char*, QPointF>> ALL_MARKERS = {
    {"x1", {100, 420}}, {"x2", {500, 420}}, {"y1", {60, 400}}, {"y2", {60, 50}}};

// Looks up a key's pixel in ALL_MARKERS. An unknown key gives a default QPointF at the origin
// instead of failing.
QPointF usual_position(const char* key)
{
    for (const auto& [k, pos] : ALL_MARKERS)
        if (std::string(k) == key)
            return pos;
    return {};
}

TEST_P(CalibrationStatus, FollowsTheInput)
{
    const StatusCase& c = GetParam();
    auto win = make_window();
    load_blank(*win);
    // The log box is set before any marker or value, so every later input is judged under the
    // final axis setting.
    win->w.chkLogX->setChecked(c.x_log);
    for (const auto& [key, pos] : c.markers)
        win->_place_calib_marker(QString::fromLatin1(key), pos);
    for (const auto& [key, text] : c.values)
        edit(*win, key)->setText(QString::fromUtf8(text));

    // The status is read only after all input has gone in, so it reflects the last recomputation
    // rather than an intermediate one.
    EXPECT_EQ(win->w.lblCalibStatus->text(), QString::fromUtf8(c.status));
    EXPECT_EQ(win->w.lblCalibStatus->property("state").toString(), QString::fromLatin1(c.state));
    // A calibration object exists exactly when the state is "ok"; pending and error states both
    // leave it empty.
    EXPECT_EQ(win->calibration.has_value(), std::string(c.state) == "ok");
    // Each of the four keys is checked, and an unlisted key must be valid. This is how the
    // blank-text case shows that whitespace counts as a missing value, not an invalid one.
    for (const char* key : CALIB_KEYS) {
        const bool invalid = std::find_if(c.invalid_fields.begin(), c.invalid_fields.end(),
                                          [&](const char* k) { return std::string(k) == key; }) !=
                             c.invalid_fields.end();
        EXPECT_EQ(valid(*win, key), invalid ? "false" : "true") << key;
    }
    // The table shows axis values exactly while a calibration exists.
    EXPECT_EQ(win->w.tablePoints->horizontalHeaderItem(1)->text(),
              win->calibration ? QStringLiteral("X") : QStringLiteral("u [px]"));
}

// The cases, read in order. Missing markers are reported before missing values, yet the invalid
// flag on "abc" is still set. "1,5", "1 000" and "2e3" are accepted, because only X1 is reported.
// "inf" and "nan" are both invalid and missing. X markers 0.5 px apart count as coinciding. An
// overflowing span of values, or a pixel at ±1e308, gives the bad-data error. A Y2 at (460, 401)
// makes the Y axis run almost along the X axis.
INSTANTIATE_TEST_SUITE_P(
    Cases, CalibrationStatus,
    ::testing::Values(
        StatusCase{"fresh", {}, {}, false, "Nedostaju tačke: X1, X2, Y1, Y2", "pending", {}},
        StatusCase{"values missing", ALL_MARKERS, {{"x1", "0"}, {"y2", "100"}}, false,
                   "Unesi vrijednosti: X2, Y1", "pending", {}},
        StatusCase{"markers before values",
                   {{"x1", {100, 420}}, {"x2", {500, 420}}, {"y1", {60, 400}}},
                   {{"x1", "abc"}}, false, "Nedostaju tačke: Y2", "pending", {"x1"}},
        StatusCase{"blank is a missing value, not an invalid one", ALL_MARKERS,
                   {{"x1", "   "}, {"x2", "1,5"}, {"y1", "1 000"}, {"y2", "2e3"}}, false,
                   "Unesi vrijednosti: X1", "pending", {}},
        StatusCase{"inf and nan are no numbers", ALL_MARKERS,
                   {{"x1", "inf"}, {"x2", "nan"}, {"y1", "0"}, {"y2", "1"}}, false,
                   "Unesi vrijednosti: X1, X2", "pending", {"x1", "x2"}},
        StatusCase{"valid", ALL_MARKERS, {{"x1", "0"}, {"x2", "10"}, {"y1", "0"}, {"y2", "100"}},
                   false, "Kalibracija je ispravna ✓", "ok", {}},
        StatusCase{"coincide", {{"x1", {100, 420}}, {"x2", {100.5, 420}}, {"y1", {60, 400}}, {"y2", {60, 50}}},
                   {{"x1", "0"}, {"x2", "10"}, {"y1", "0"}, {"y2", "100"}}, false,
                   "Tačke X1 i X2 se poklapaju na slici.", "error", {}},
        // Every X would be mapped to inf: the values' span overflows.
        StatusCase{"axis values too far apart", ALL_MARKERS,
                   {{"x1", "-1e308"}, {"x2", "1e308"}, {"y1", "0"}, {"y2", "100"}}, false,
                   "Neispravni podaci za X1/X2.", "error", {}},
        StatusCase{"reference pixel too far off", {{"x1", {1e308, -1e308}}, {"x2", {500, 420}}, {"y1", {60, 400}}, {"y2", {60, 50}}},
                   {{"x1", "0"}, {"x2", "10"}, {"y1", "0"}, {"y2", "100"}}, false,
                   "Neispravni podaci za X1/X2.", "error", {}},
        StatusCase{"log axis with zero", ALL_MARKERS, {{"x1", "0"}, {"x2", "10"}, {"y1", "0"}, {"y2", "100"}},
                   true, "Log skala: vrijednosti X1 i X2 moraju biti > 0.", "error", {}},
        StatusCase{"parallel axes",
                   {{"x1", {100, 420}}, {"x2", {500, 420}}, {"y1", {60, 400}}, {"y2", {460, 401}}},
                   {{"x1", "0"}, {"x2", "10"}, {"y1", "0"}, {"y2", "100"}}, false,
                   "Ose X i Y su (skoro) paralelne — provjeri tačke.", "error", {}}),
    [](const auto& info) { return test::param_name(info); });

TEST(CalibrationMarkers, FirstPlacementCreatesTheMarkerAndShowsItsPixel)
{
    auto win = make_window();
    load_blank(*win);
    // Combo index 0 is the first decimal-sign choice; the pixel label must still show a point
    // below.
    win->w.comboDecimal->setCurrentIndex(0);  // the table's comma must not reach the pixel label
    // The dirty flag is cleared so that the placement itself can be seen marking the document.
    win->_set_dirty(false);
    win->_place_calib_marker(QStringLiteral("x1"), {120.44, 33});

    // The first placement of a key creates exactly one marker in the window's collection.
    ASSERT_EQ(win->calib_markers.size(), 1u);
    CalibMarker* marker = win->calib_marker(QStringLiteral("x1"));
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->label(), QStringLiteral("X1"));
    EXPECT_EQ(marker->color().name(), QStringLiteral("#0057d9"));
    EXPECT_EQ(marker->scene(), win->scene());
    EXPECT_EQ(marker->pos(), QPointF(120.44, 33));
    // Pixel coordinates are shown with one decimal, so 120.44 becomes "120.4" and 33 becomes
    // "33.0", joined by "; ".
    EXPECT_EQ(px_label(*win, "x1")->text(), QStringLiteral("120.4; 33.0"));
    EXPECT_TRUE(win->dirty);
    // X1 now drops out of the missing list; the remaining keys stay in key order.
    EXPECT_EQ(win->w.lblCalibStatus->text(), QStringLiteral("Nedostaju tačke: X2, Y1, Y2"));

    // Placing again moves the same marker, also off the image.
    win->_place_calib_marker(QStringLiteral("x1"), {-3.25, -7.96});
    // A second placement reuses the same marker object, so the collection stays at one entry.
    EXPECT_EQ(win->calib_markers.size(), 1u);
    EXPECT_EQ(win->calib_marker(QStringLiteral("x1")), marker);
    // A negative position off the image is kept as is, not clamped: -3.25 shows as "-3.2" and
    // -7.96 rounds to "-8.0".
    EXPECT_EQ(px_label(*win, "x1")->text(), QStringLiteral("-3.2; -8.0"));

    win->_place_calib_marker(QStringLiteral("y2"), {5, 6});
    // The Y2 marker gets a colour different from X1's, so the two axes can be told apart on the
    // image.
    EXPECT_EQ(win->calib_marker(QStringLiteral("y2"))->color().name(), QStringLiteral("#008a3e"));
}

TEST(CalibrationMarkers, AFarPositionIsShownWholeInTheTooltipWithoutWideningThePanel)
{
    auto win = make_window();
    // The window is given a fixed size and shown, so layouts run and widget widths are real
    // numbers to compare.
    win->ui->resize(1200, 800);
    win->show();
    load_blank(*win);
    auto* panel = win->ui->findChild<QWidget*>(QStringLiteral("panelTools"));
    auto* scroll = win->ui->findChild<QScrollArea*>(QStringLiteral("scrollTools"));
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(scroll, nullptr);
    // A position on a large image is shown whole.
    win->_place_calib_marker(QStringLiteral("x1"), {-99999.9, -99999.9});
    // Pending layout requests are processed before any width is measured.
    QCoreApplication::processEvents();
    // A six-digit position still fits whole, because the label is at least as wide as its own size
    // hint.
    EXPECT_GE(px_label(*win, "x1")->width(), px_label(*win, "x1")->sizeHint().width());
    const int edit_width = edit(*win, "x1")->width();
    win->_place_calib_marker(QStringLiteral("x1"), {120, 33});
    QCoreApplication::processEvents();
    EXPECT_EQ(px_label(*win, "x1")->toolTip(), QStringLiteral("120.0; 33.0"));
    // These baseline widths are taken at an ordinary position, to compare against after the huge
    // one.
    const int smallest = panel->minimumSizeHint().width();
    const int width = panel->width();

    // In fixed notation 1e300 gives a text of more than 300 characters. The label keeps all of it
    // and copies it to the tooltip, yet the panel must not grow.
    win->_place_calib_marker(QStringLiteral("x1"), {1e300, 33});
    QCoreApplication::processEvents();
    const QString text = px_label(*win, "x1")->text();
    EXPECT_GT(text.size(), 300);
    EXPECT_TRUE(text.endsWith(QStringLiteral(".0; 33.0")));
    EXPECT_EQ(px_label(*win, "x1")->toolTip(), text);
    EXPECT_EQ(panel->minimumSizeHint().width(), smallest);
    EXPECT_EQ(panel->width(), width);
    // The value field may lose at most 2 px to the long label.
    EXPECT_GE(edit(*win, "x1")->width(), edit_width - 2);  // the value field keeps its room
    EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());

    win->clear_calibration();
    // Clearing resets the tooltip to the same dash that the label text shows.
    EXPECT_EQ(px_label(*win, "x1")->toolTip(), QStringLiteral("—"));
}

TEST(CalibrationValues, AHugeAxisValueUnderThePointerDoesNotWidenThePanel)
{
    auto win = make_window();
    win->ui->resize(1200, 800);
    win->show();
    load_blank(*win);
    calibrate(*win);
    auto* panel = win->ui->findChild<QWidget*>(QStringLiteral("panelTools"));
    auto* scroll = win->ui->findChild<QScrollArea*>(QStringLiteral("scrollTools"));
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(scroll, nullptr);
    // This first cursor readout sets the baseline panel width before the huge value goes in.
    win->_update_loupe(QPointF(300, 300));
    QCoreApplication::processEvents();
    const int smallest = panel->minimumSizeHint().width();
    const int width = panel->width();

    // With X1 at 0 and X2 at 1e300 the calibration is still valid, but the X value under the
    // cursor becomes a fixed-notation number of hundreds of digits.
    edit(*win, "x2")->setText(QStringLiteral("1e300"));
    ASSERT_TRUE(win->calibration.has_value());
    win->_update_loupe(QPointF(300, 300));
    QCoreApplication::processEvents();
    const QString text = win->w.lblCursor->text();
    EXPECT_GT(text.size(), 300);
    // The full readout stays reachable through the tooltip while the panel width is unchanged.
    EXPECT_EQ(win->w.lblCursor->toolTip(), text);
    EXPECT_EQ(panel->minimumSizeHint().width(), smallest);
    EXPECT_EQ(panel->width(), width);
    EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
}

TEST(CalibrationMarkers, DraggingAMarkerFollowsWithLabelAndCalibration)
{
    auto win = make_window();
    load_blank(*win);
    calibrate(*win);
    ASSERT_TRUE(win->calibration.has_value());
    win->_set_dirty(false);

    // A move as a drag makes it: through the marker's own position.
    win->calib_marker(QStringLiteral("x2"))->setPos(300, 420);
    // The label and the calibration follow a plain setPos on the marker item, so the window must
    // react to the item's own position changes and not only to _place_calib_marker.
    EXPECT_EQ(px_label(*win, "x2")->text(), QStringLiteral("300.0; 420.0"));
    EXPECT_TRUE(win->dirty);
    ASSERT_TRUE(win->calibration.has_value());
    const auto data = win->_to_data({{300, 400}});
    ASSERT_TRUE(data.has_value());
    // X1 sits at u 100 with value 0 and X2 now at u 300 with value 10. A point at u 300 therefore
    // maps to X 10.
    EXPECT_NEAR(data->first.at(0), 10.0, 1e-9);

    // Now 0.4 px from X1 at u 100, the move makes the X markers coincide. The calibration is
    // dropped and the status turns to error.
    win->calib_marker(QStringLiteral("x2"))->setPos(100.4, 420);
    EXPECT_FALSE(win->calibration.has_value());
    EXPECT_EQ(win->w.lblCalibStatus->property("state").toString(), QStringLiteral("error"));
}

TEST(CalibrationValues, EmptyingAValueDropsTheCalibrationAtOnce)
{
    auto win = make_window();
    load_blank(*win);
    calibrate(*win);
    ASSERT_TRUE(win->calibration.has_value());
    // Clearing the field removes the calibration without any other action.
    edit(*win, "y1")->clear();
    EXPECT_FALSE(win->calibration.has_value());
    EXPECT_EQ(win->w.lblCalibStatus->text(), QStringLiteral("Unesi vrijednosti: Y1"));
    // Without a calibration the conversion gives no result at all, not a pair of empty arrays.
    EXPECT_FALSE(win->_to_data({{1, 2}}).has_value());
}

TEST(CalibrationValues, ToDataMapsRowsAndKeepsEmptyArraysEmpty)
{
    auto win = make_window();
    load_blank(*win);
    calibrate(*win);
    // An empty pixel list still succeeds and yields two empty arrays.
    const auto empty = win->_to_data({});
    ASSERT_TRUE(empty.has_value());
    EXPECT_TRUE(empty->first.empty());
    EXPECT_TRUE(empty->second.empty());
    // Under the calibration that calibrate() sets up, pixel (100, 400) maps to (0, 0) and pixel
    // (500, 50) maps to (10, 100). Both axes are linear between the reference points.
    const auto data = win->_to_data({{100, 400}, {500, 50}});
    ASSERT_TRUE(data.has_value());
    EXPECT_NEAR(data->first[0], 0.0, 1e-9);
    EXPECT_NEAR(data->second[0], 0.0, 1e-9);
    EXPECT_NEAR(data->first[1], 10.0, 1e-9);
    EXPECT_NEAR(data->second[1], 100.0, 1e-9);
}

// One Enter press to test. It gives the key whose field gets Enter, the markers placed at their
// usual pixels, and the texts typed. It then gives the expected pick, focused field and mode.
struct EnterCase {
    const char* entered;
    std::vector<const char*> placed;
    std::vector<std::pair<const char*, const char*>> values;
    const char* pending;  // the pick started, or ""
    const char* focused;  // the field given the focus and selected, or ""
    const char* mode;
    std::optional<QPointF> x2_at = std::nullopt;  // where X2 goes instead of its usual place
};

TEST(CalibrationValues, EnterWalksToTheNextIncompletePoint)
{
    const std::vector<const char*> all = {"x1", "x2", "y1", "y2"};
    const std::vector<std::pair<const char*, const char*>> good = {
        {"x1", "0"}, {"x2", "10"}, {"y1", "0"}, {"y2", "100"}};
    // Traces of the walk. Enter in X1 with only X1 placed starts the X2 pick. Enter in Y2 wraps
    // round to X1, which is placed but holds "abc", so X1's field gets focus and selection. The
    // key that got Enter is never revisited, so an unplaced X2 or an empty X1 leaves things alone.
    // A complete, accepted calibration switches to point mode. A complete but refused one keeps
    // pan mode.
    const std::vector<EnterCase> cases = {
        {"x1", {"x1"}, {{"x1", "abc"}}, "x2", "", "pan"},
        {"y2", all, {{"x1", "abc"}, {"x2", "10"}, {"y1", "0"}, {"y2", "100"}}, "", "x1", "pan"},
        {"x2", {"x1", "y1", "y2"}, good, "", "", "pan"},  // x2 itself is not visited
        {"x1", all, {{"x2", "10"}, {"y1", "0"}, {"y2", "100"}}, "", "", "pan"},
        {"y1", all, good, "", "", "points"},
        // Complete but refused (the X markers half a pixel apart): nothing happens.
        {"y1", all, good, "", "", "pan", QPointF(100.5, 420)},
    };
    for (const EnterCase& c : cases) {
        auto win = make_window();
        win->show();
        load_blank(*win);
        for (const char* key : c.placed)
            win->_place_calib_marker(QString::fromLatin1(key),
                                     std::string(key) == "x2" && c.x2_at ? *c.x2_at : usual_position(key));
        for (const auto& [key, text] : c.values)
            edit(*win, key)->setText(QString::fromLatin1(text));
        // Setup edits marked the document, so the flag is cleared to show that Enter itself
        // changes nothing saved.
        win->_set_dirty(false);
        win->_on_calib_value_entered(QString::fromLatin1(c.entered));
        const std::string label = std::string("Enter in ") + c.entered;
        EXPECT_EQ(win->pending.value_or(QString()), QString::fromLatin1(c.pending)) << label;
        EXPECT_EQ(win->mode, QString::fromLatin1(c.mode)) << label;
        // An empty string means no field is expected to receive focus.
        if (*c.focused) {
            QLineEdit* field = edit(*win, c.focused);
            EXPECT_EQ(win->ui->focusWidget(), field) << label;
            // The whole text is selected, so typing replaces the bad value.
            EXPECT_EQ(field->selectedText(), field->text()) << label;
        }
        EXPECT_FALSE(win->dirty) << label;
    }
}

TEST(CalibrationClear, RemovesMarkersAndValuesButKeepsLogBoxes)
{
    auto win = make_window();
    load_blank(*win);
    calibrate(*win);
    // Log Y is checked before clearing, to show that clearing leaves the axis settings alone.
    win->w.chkLogY->setChecked(true);
    win->_set_dirty(false);
    win->clear_calibration();
    EXPECT_TRUE(win->calib_markers.empty());
    for (const char* key : CALIB_KEYS) {
        EXPECT_EQ(px_label(*win, key)->text(), QStringLiteral("—"));
        EXPECT_TRUE(edit(*win, key)->text().isEmpty());
    }
    // The markers are counted in the scene as well as in the map, so a marker removed from the map
    // but left drawn would fail here.
    int calib_items = 0;
    for (QGraphicsItem* item : win->scene()->items())
        calib_items += dynamic_cast<CalibMarker*>(item) != nullptr;
    EXPECT_EQ(calib_items, 0);
    EXPECT_TRUE(win->w.chkLogY->isChecked());
    EXPECT_FALSE(win->calibration.has_value());
    // After clearing, the status is the same as on a fresh window: all four points are missing.
    EXPECT_EQ(win->w.lblCalibStatus->text(), QStringLiteral("Nedostaju tačke: X1, X2, Y1, Y2"));
    EXPECT_TRUE(win->dirty);

    // Clearing nothing still counts as an edit.
    win->_set_dirty(false);
    win->clear_calibration();
    EXPECT_TRUE(win->dirty);
}

TEST(CalibrationRecompute, LeavesAUserSearchRectangleAlone)
{
    auto win = make_window();
    load_blank(*win);
    win->w.chkTraceMask->setChecked(true);
    // With the mask box on and no markers, recomputing creates the search rectangle from the
    // origin to (600, 500).
    win->_recompute_calibration();
    ASSERT_NE(win->roi_item, nullptr);
    EXPECT_EQ(win->roi_item->rect(), QRectF(0, 0, 600, 500));

    // Without a user rectangle the region follows the markers at once.
    calibrate(*win);
    // The region follows the markers' span, u 100 to 500 and v 50 to 400, shrunk by 3 px on each
    // side: (103, 53) to (497, 397).
    EXPECT_EQ(win->roi_item->rect(), QRectF(QPointF(103, 53), QPointF(497, 397)));

    // Setting trace_roi stands for a rectangle the user drew. The mask timer is stopped so that
    // any restart by the move can be seen.
    win->trace_roi = QRectF(1, 2, 30, 40);
    win->_mask_timer->stop();
    win->calib_marker(QStringLiteral("x1"))->setPos(20, 420);
    // With a user rectangle, moving X1 changes neither the drawn region nor the timer.
    EXPECT_EQ(win->roi_item->rect(), QRectF(QPointF(103, 53), QPointF(497, 397)));
    EXPECT_FALSE(win->_mask_timer->isActive());
}

}  // namespace
}  // namespace orvanta
