// Projects: the content round trip, defaults and values of the wrong kind, the missing image,
// saving with and without a dialog, the close guard, the settings it writes and the language.

#include "window_dialogs.h"
#include "window_support.h"

#include "image_view.h"
#include "markers.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QStatusBar>

#include <gtest/gtest.h>

#include <functional>

namespace orvanta {
namespace {

using test::choose;
using test::dismiss;
using test::folder;
using test::make_window;
using test::read_file;
using test::write_file;
using test::press;
using test::with_dialogs;


// A project beside a 600 × 500 image "chart.png", both in `dir`.
QString write_project(const QString& dir, const QString& name, const QByteArray& json)
{
    // The image is written first, so the project's relative image_path resolves beside it.
    test::write_png(QDir(dir).filePath(QStringLiteral("chart.png")));
    return write_file(QDir(dir).filePath(name), json);
}

// Resolves links and relative parts so that paths compare exactly. QFileInfo returns an empty
// string for a file that does not exist.
QString canonical(const QString& path) { return QFileInfo(path).canonicalFilePath(); }

// Every section the window reads is set. It includes a value with spaces and a comma that must be
// kept as typed, an upper-case colour, non-ASCII names, a series without points and an active
// index other than 0.
const QByteArray RICH = R"({
  "image_path": "chart.png",
  "calibration": {
    "x1": {"px": [100.0, 420.0], "value": "0"},
    "x2": {"px": [500.5, 420.0], "value": " 1 000,5 "},
    "y1": {"px": [60.0, 400.0], "value": "1"},
    "y2": {"px": [60.0, 50.25], "value": "1000"}
  },
  "x_log": false,
  "y_log": true,
  "series": [
    {"name": "Čađ i dim", "color": "#1F77B4", "points": [[110.0, 300.0], [120.5, 250.25]]},
    {"name": "Ženski — uzorak", "color": "#2ca02c", "points": [[200.0, 100.0], [210.0, 90.0], [220.0, 80.0]]},
    {"name": "Šuma", "color": "#ff7f0e", "points": []}
  ],
  "active": 1,
  "export": {"decimals": 3, "delimiter": 2, "decimal": 1},
  "trace": {"color": "#00ff00", "tolerance": 42, "algorithm": 1, "dx": 7, "dy": 9, "roi": [10.0, 20.0, 300.0, 200.0]},
  "format": 1,
  "app_version": "1.0.0"
})";

TEST(WindowProject, RichProjectOpensSavesAsNewAndSavesAgainByteForByte)
{
    const QString dir = folder(QStringLiteral("rich"));
    const QString path = write_project(dir, QStringLiteral("rich.vemk"), RICH);
    auto win = make_window();

    // with_dialogs returns the dialogs shown during the call; empty means that opening raised
    // none.
    EXPECT_TRUE(with_dialogs([&] { win->open_path(path); }).empty());

    ASSERT_EQ(win->calib_markers.size(), 4u);
    EXPECT_EQ(win->calib_marker(QStringLiteral("x2"))->pos(), QPointF(500.5, 420.0));
    // The value text is kept exactly as written, spaces included.
    EXPECT_EQ(win->calib_edits.at(QStringLiteral("x2"))->text(), QStringLiteral(" 1 000,5 "));
    EXPECT_FALSE(win->w.chkLogX->isChecked());
    EXPECT_TRUE(win->w.chkLogY->isChecked());
    // All four markers plus parseable values yield a calibration.
    EXPECT_TRUE(win->calibration.has_value());
    ASSERT_EQ(win->series.size(), 3u);
    EXPECT_EQ(win->series[0]->name, QStringLiteral("Čađ i dim"));
    EXPECT_EQ(win->series[0]->color, QColor(0x1f, 0x77, 0xb4));
    EXPECT_EQ(win->series[1]->items.size(), 3u);
    EXPECT_EQ(win->active, 1);
    // The active index reaches both the window state and the series combo.
    EXPECT_EQ(win->w.comboSeries->currentIndex(), 1);
    EXPECT_EQ(win->w.spinDecimals->value(), 3);
    EXPECT_EQ(win->w.comboDelimiter->currentIndex(), 2);
    EXPECT_EQ(win->w.comboDecimal->currentIndex(), 1);
    EXPECT_EQ(win->trace_color.name(), QStringLiteral("#00ff00"));
    EXPECT_EQ(win->w.spinTolerance->value(), 42);
    EXPECT_EQ(win->w.comboTraceAlgo->currentIndex(), 1);
    EXPECT_EQ(win->w.spinTraceDx->value(), 7);
    EXPECT_EQ(win->w.spinTraceDy->value(), 9);
    // The roi is read as two corners, (10,20) and (300,200), not as position and size.
    EXPECT_EQ(win->trace_roi, QRectF(QPointF(10, 20), QPointF(300, 200)));
    // Opening is not an edit: no record is pushed and no mark is set.
    EXPECT_TRUE(win->history.empty());
    EXPECT_FALSE(win->dirty);
    EXPECT_EQ(win->project_path, canonical(path));
    // "[*]" is the placeholder where Qt shows the modified mark.
    EXPECT_EQ(win->ui->windowTitle(), QStringLiteral("rich.vemk[*] — Orvanta 1.0.0"));
    EXPECT_EQ(win->mode, QStringLiteral("pan"));

    const QString copy = QDir(dir).filePath(QStringLiteral("copy"));
    // choose(copy) types that name into the save dialog.
    const auto seen = with_dialogs([&] { win->w.actionSaveProjectAs->trigger(); }, {choose(copy)});
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].selected, canonical(path));  // save-as offers the current project file
    // The suffix is appended because the typed name lacks it.
    const QString saved = copy + QStringLiteral(".vemk");
    EXPECT_EQ(win->project_path, saved);
    EXPECT_EQ(win->ui->windowTitle(), QStringLiteral("copy.vemk[*] — Orvanta 1.0.0"));
    const QByteArray first = read_file(saved);

    // What was written is what was opened, the colour in lower case and the image beside it.
    Json expected = Json::parse(RICH.toStdString());
    // The one expected difference is that the colour comes back in lower case, as QColor::name
    // writes it.
    expected["series"][0]["color"] = "#1f77b4";
    // Compared as parsed JSON, so member order and whitespace do not matter.
    EXPECT_EQ(Json::parse(first.toStdString()), expected);

    // Marked modified so that the plain save below has something to write.
    win->_set_dirty();
    // The project now has a path, so the plain save writes without a dialog.
    EXPECT_TRUE(with_dialogs([&] { win->w.actionSaveProject->trigger(); }).empty());
    // A second write of the same state gives identical bytes.
    EXPECT_EQ(read_file(saved), first);
    EXPECT_FALSE(win->dirty);
    // A successful save records the folder of the saved file.
    EXPECT_EQ(QSettings().value(QStringLiteral("paths/last_dir")).toString(), dir);
}

TEST(WindowProject, MinimalProjectTakesTheDefaultsAndKeepsTheUsersSettings)
{
    const QString path = write_project(folder(QStringLiteral("minimal")), QStringLiteral("m.vemk"),
                                       R"({"image_path": "chart.png", "format": 1})");
    auto win = make_window();
    // These values differ from the defaults, so the test can tell which ones survive opening a
    // project that lacks these sections.
    win->w.spinDecimals->setValue(4);
    win->w.comboDelimiter->setCurrentIndex(2);
    win->w.comboDecimal->setCurrentIndex(1);
    win->w.spinTolerance->setValue(33);
    win->w.comboTraceAlgo->setCurrentIndex(1);
    win->w.spinTraceDx->setValue(8);
    win->_set_trace_color(QColor(QStringLiteral("#0000ff")));

    win->open_path(path);

    ASSERT_EQ(win->series.size(), 1u);
    EXPECT_EQ(win->series[0]->name, QStringLiteral("Serija 1"));
    EXPECT_EQ(win->series[0]->color.name(), QStringLiteral("#d62728"));
    EXPECT_EQ(win->active, 0);
    EXPECT_TRUE(win->calib_markers.empty());
    EXPECT_FALSE(win->calibration.has_value());
    // Decimals, tolerance, algorithm, dx and the trace colour keep the values set before opening.
    // The delimiter and the decimal sign go back to index 0.
    EXPECT_EQ(win->w.spinDecimals->value(), 4);
    EXPECT_EQ(win->w.comboDelimiter->currentIndex(), 0);
    EXPECT_EQ(win->w.comboDecimal->currentIndex(), 0);
    EXPECT_EQ(win->w.spinTolerance->value(), 33);
    EXPECT_EQ(win->w.comboTraceAlgo->currentIndex(), 1);
    EXPECT_EQ(win->w.spinTraceDx->value(), 8);
    EXPECT_EQ(win->trace_color.name(), QStringLiteral("#0000ff"));
    EXPECT_FALSE(win->trace_roi.has_value());
    EXPECT_FALSE(win->dirty);
}

// ---- Values of the wrong kind ----------------------------------------------------------------------

struct KindCase {
    const char* name;
    const char* members;  // JSON members placed between "image_path" and "format"
    std::function<void(MainWindow&)> check;
    std::vector<const char*> ignored = {};  // the parts the report names, in order; none: clean
};

// at() throws on a bad index instead of reading past the end.
QPointF point_of(const MainWindow& win, std::size_t s, std::size_t i)
{
    return win.series.at(s)->items.at(i)->pos();
}

// In the active cases, " +2 " reads as 2, 1.9 becomes 1, true counts as 1, and 1e300 and -2 are
// clamped to 2 and 0 without a report; text and NaN are reported. For the roi, a width of 1e308 −
// (−1e308) or a height of −1e308 − 1.7e308 overflows to infinity and gives no region. The last roi
// case, with a height of −1.6e308, stays finite.
const KindCase KIND_CASES[] = {
    {"calibration_text", R"("calibration": "abc")",
     [](MainWindow& w) { EXPECT_TRUE(w.calib_markers.empty()); }, {"kalibracija"}},
    {"calibration_entries",
     R"("calibration": {"x1": "yes", "x2": {"px": ["a", 1], "value": "5"},
        "y1": {"px": [NaN, 1], "value": true}, "y2": {"px": [1, Infinity], "value": 2.5}})",
     [](MainWindow& w) {
         EXPECT_TRUE(w.calib_markers.empty());
         // x2's px holds a text element, so its marker is dropped but its value "5" is kept.
         EXPECT_EQ(w.calib_edits.at(QStringLiteral("x2"))->text(), QStringLiteral("5"));
         // y1's value true is not text, so the edit stays empty.
         EXPECT_EQ(w.calib_edits.at(QStringLiteral("y1"))->text(), QString());
         // A numeric value of 2.5 is written into the edit as text.
         EXPECT_EQ(w.calib_edits.at(QStringLiteral("y2"))->text(), QStringLiteral("2.5"));
     },
     {"tačka X1", "tačka X2", "tačka Y1", "tačka Y2"}},
    {"series_text", R"("series": "abc", "active": 3)",
     [](MainWindow& w) {
         ASSERT_EQ(w.series.size(), 1u);
         EXPECT_EQ(w.series[0]->name, QStringLiteral("Serija 1"));
         EXPECT_EQ(w.active, 0);
     },
     {"serije"}},
    {"series_elements",
     R"("series": [5, {"name": 12, "color": "banana", "points": "abc"},
        {"name": "ok", "points": [[1, 2], ["1", 2], [3], [Infinity, 2], null, [4, 5, 6]]}],
        "active": 2)",
     [](MainWindow& w) {
         ASSERT_EQ(w.series.size(), 3u);
         // Element 5 is no series object but still takes slot 0 with defaults. The default name
         // and colour follow the slot, so slot 1 gets #1f77b4 and slot 2 gets #2ca02c.
         EXPECT_EQ(w.series[0]->name, QStringLiteral("Serija 1"));
         EXPECT_EQ(w.series[1]->name, QStringLiteral("Serija 2"));
         EXPECT_EQ(w.series[1]->color.name(), QStringLiteral("#1f77b4"));
         EXPECT_TRUE(w.series[1]->items.empty());
         EXPECT_EQ(w.series[2]->color.name(), QStringLiteral("#2ca02c"));
         // Of the six points, [1,2] and [4,5,6] are kept, the latter as (4,5). The text, short,
         // infinite and null entries are dropped, and the series gets a single report line.
         ASSERT_EQ(w.series[2]->items.size(), 2u);
         EXPECT_EQ(point_of(w, 2, 0), QPointF(1, 2));
         EXPECT_EQ(point_of(w, 2, 1), QPointF(4, 5));
         // The active index 2 is kept because three series exist.
         EXPECT_EQ(w.active, 2);
     },
     {"serija 1", "ime serije 2", "boja serije 2", "tačke serije 2", "tačke serije 3"}},
    {"active_text", R"("series": [{}, {}, {}], "active": "x")", [](MainWindow& w) { EXPECT_EQ(w.active, 0); },
     {"aktivna serija"}},
    {"active_spelled", R"("series": [{}, {}, {}], "active": " +2 ")",
     [](MainWindow& w) { EXPECT_EQ(w.active, 2); }},
    {"active_fraction", R"("series": [{}, {}, {}], "active": 1.9)", [](MainWindow& w) { EXPECT_EQ(w.active, 1); }},
    {"active_true", R"("series": [{}, {}, {}], "active": true)", [](MainWindow& w) { EXPECT_EQ(w.active, 1); }},
    {"active_huge", R"("series": [{}, {}, {}], "active": 1e300)", [](MainWindow& w) { EXPECT_EQ(w.active, 2); }},
    {"active_negative", R"("series": [{}, {}, {}], "active": -2)", [](MainWindow& w) { EXPECT_EQ(w.active, 0); }},
    {"active_nan", R"("series": [{}, {}, {}], "active": NaN)", [](MainWindow& w) { EXPECT_EQ(w.active, 0); },
     {"aktivna serija"}},
    {"export_list", R"("export": [])",
     [](MainWindow& w) {
         EXPECT_EQ(w.w.comboDelimiter->currentIndex(), 0);
         // A list is not an object, so the decimals keep the 4 set beforehand.
         EXPECT_EQ(w.w.spinDecimals->value(), 4);
     },
     {"podešavanja izvoza"}},
    {"export_out_of_range", R"("export": {"decimals": "abc", "delimiter": 9, "decimal": -1})",
     [](MainWindow& w) {
         // The decimals text is ignored and keeps 4; delimiter 9 and decimal -1 are out of range,
         // fall back to index 0, and each is reported.
         EXPECT_EQ(w.w.spinDecimals->value(), 4);
         EXPECT_EQ(w.w.comboDelimiter->currentIndex(), 0);
         EXPECT_EQ(w.w.comboDecimal->currentIndex(), 0);
         // Decimal sign index 0 gives a comma.
         EXPECT_EQ(w._decimal_sep(), QStringLiteral(","));
     },
     {"broj decimala", "separator kolona", "decimalni znak"}},
    {"export_decimals_beyond_range", R"("export": {"decimals": 99})",
     [](MainWindow& w) { EXPECT_EQ(w.w.spinDecimals->value(), 15); }},
    {"trace_text", R"("trace": "x")", [](MainWindow& w) { EXPECT_EQ(w.w.spinTolerance->value(), 33); },
     {"podešavanja praćenja"}},
    {"trace_values", R"("trace": {"algorithm": 5, "roi": [1, 2, "a", 4], "tolerance": " 12 ", "color": 7})",
     [](MainWindow& w) {
         // Algorithm 5 is out of range and falls to 0. The roi with text is dropped, " 12 " parses
         // as 12, dx stays at 5, and colour 7 is not text, so blue stays.
         EXPECT_EQ(w.w.comboTraceAlgo->currentIndex(), 0);
         EXPECT_FALSE(w.trace_roi.has_value());
         EXPECT_EQ(w.w.spinTolerance->value(), 12);
         EXPECT_EQ(w.w.spinTraceDx->value(), 5);
         EXPECT_EQ(w.trace_color.name(), QStringLiteral("#0000ff"));
     },
     {"boja krive", "algoritam", "oblast"}},
    {"trace_roi_nan", R"("trace": {"roi": [NaN, 0, 10, 10]})",
     [](MainWindow& w) { EXPECT_FALSE(w.trace_roi.has_value()); }, {"oblast"}},
    {"trace_roi_empty", R"("trace": {"roi": []})", [](MainWindow& w) { EXPECT_FALSE(w.trace_roi.has_value()); }},
    {"trace_roi_longer", R"("trace": {"roi": [0, 0, 50, 40, 99]})",
     [](MainWindow& w) { EXPECT_EQ(w.trace_roi, QRectF(0, 0, 50, 40)); }},
    {"log_numbers", R"("x_log": 1, "y_log": 0.0)",
     [](MainWindow& w) {
         // Numbers count as flags: 1 is on and 0.0 is off.
         EXPECT_TRUE(w.w.chkLogX->isChecked());
         EXPECT_FALSE(w.w.chkLogY->isChecked());
     }},
    {"series_blank_name_and_colour", R"("series": [{"name": "", "color": ""}, {"color": "#ABCDEF"}])",
     [](MainWindow& w) {
         ASSERT_EQ(w.series.size(), 2u);
         // An empty name or colour takes the slot default without a report; "#ABCDEF" is read and
         // shown in lower case.
         EXPECT_EQ(w.series[0]->name, QStringLiteral("Serija 1"));
         EXPECT_EQ(w.series[0]->color.name(), QStringLiteral("#d62728"));
         EXPECT_EQ(w.series[1]->name, QStringLiteral("Serija 2"));
         EXPECT_EQ(w.series[1]->color.name(), QStringLiteral("#abcdef"));
     }},
    // What a saved project holds for a key that has no marker yet.
    {"value_without_px", R"("calibration": {"x1": {"px": null, "value": "3,5"}, "y2": {"value": "7"}})",
     [](MainWindow& w) {
         // A null or missing px places no marker, but the value text is still put into its edit.
         EXPECT_TRUE(w.calib_markers.empty());
         EXPECT_EQ(w.calib_edits.at(QStringLiteral("x1"))->text(), QStringLiteral("3,5"));
         EXPECT_EQ(w.calib_edits.at(QStringLiteral("y2"))->text(), QStringLiteral("7"));
         // A key without a marker shows "—" in place of its pixel position.
         EXPECT_EQ(w.calib_labels.at(QStringLiteral("x1"))->text(), QStringLiteral("—"));
         EXPECT_EQ(w.w.lblCalibStatus->text(), QStringLiteral("Nedostaju tačke: X1, X2, Y1, Y2"));
     }},
    {"series_empty", R"("series": [], "active": 1)",
     [](MainWindow& w) {
         // An empty list gives one default series, and active 1 is clamped to 0 without a report.
         ASSERT_EQ(w.series.size(), 1u);
         EXPECT_EQ(w.series[0]->name, QStringLiteral("Serija 1"));
         EXPECT_EQ(w.series[0]->color.name(), QStringLiteral("#d62728"));
         EXPECT_EQ(w.active, 0);
         EXPECT_EQ(w.w.comboSeries->currentIndex(), 0);
     }},
    {"log_flags", R"("x_log": "no", "y_log": "")",
     [](MainWindow& w) {
         // A non-empty text turns the flag on and an empty text turns it off.
         EXPECT_TRUE(w.w.chkLogX->isChecked());
         EXPECT_FALSE(w.w.chkLogY->isChecked());
     }},
    // The values the issue names: a calibration text, a point with a text, a series object, a
    // short search region and the nulls that stand where an object or a list belongs.
    {"issue_examples",
     R"("calibration": {"x1": {"px": [100, 420], "value": "0"}},
        "series": [{"name": "A", "points": [[1, "x"], [3, 4]]}], "trace": {"roi": [1, 2]})",
     [](MainWindow& w) {
         // x1 alone is kept. The point [1, "x"] is dropped and [3, 4] kept; an roi of two numbers
         // is too short.
         EXPECT_EQ(w.calib_markers.size(), 1u);
         ASSERT_EQ(w.series.size(), 1u);
         ASSERT_EQ(w.series[0]->items.size(), 1u);
         EXPECT_EQ(point_of(w, 0, 0), QPointF(3, 4));
         EXPECT_FALSE(w.trace_roi.has_value());
     },
     {"tačke serije 1", "oblast"}},
    {"series_object", R"("series": {"name": "A", "points": [[1, 2]]})",
     [](MainWindow& w) {
         // An object where a list belongs gives one default series with no points.
         ASSERT_EQ(w.series.size(), 1u);
         EXPECT_TRUE(w.series[0]->items.empty());
     },
     {"serije"}},
    {"nulls", R"("calibration": null, "series": [{"points": null}], "export": null)",
     [](MainWindow& w) { ASSERT_EQ(w.series.size(), 1u); },
     {"kalibracija", "tačke serije 1", "podešavanja izvoza"}},
    {"series_null", R"("series": null)", [](MainWindow& w) { ASSERT_EQ(w.series.size(), 1u); },
     {"serije"}},
    // Nulls where the program itself writes them, or where a value may be absent, are no loss.
    {"nulls_that_mean_none",
     R"("calibration": {"x1": null, "x2": {"px": null, "value": null}},
        "series": [{"name": null, "color": null, "points": []}], "active": null,
        "trace": {"color": null, "tolerance": null, "roi": null})",
     [](MainWindow& w) {
         EXPECT_TRUE(w.calib_markers.empty());
         // A null tolerance sets 80, whereas a trace section that is not an object keeps the 33
         // set before.
         EXPECT_EQ(w.w.spinTolerance->value(), 80);
     }},
    // A point is its first two numbers; what follows them is not a point left out.
    {"point_with_a_third_number", R"("series": [{"points": [[1, 2, 999]]}])",
     [](MainWindow& w) { EXPECT_EQ(point_of(w, 0, 0), QPointF(1, 2)); }},
    {"px_with_a_third_number", R"("calibration": {"x1": {"px": [100, 420, 999], "value": "0"}})",
     [](MainWindow& w) {
         ASSERT_NE(w.calib_marker(QStringLiteral("x1")), nullptr);
         // Only the first two numbers of px are used.
         EXPECT_EQ(w.calib_marker(QStringLiteral("x1"))->pos(), QPointF(100, 420));
     }},
    // Edges whose distance overflows give no region at all.
    {"trace_roi_overflowing_width", R"("trace": {"roi": [-1e308, -1e308, 1e308, 1e308]})",
     [](MainWindow& w) { EXPECT_FALSE(w.trace_roi.has_value()); }, {"oblast"}},
    {"trace_roi_overflowing_height", R"("trace": {"roi": [0, 1.7e308, 10, -1e308]})",
     [](MainWindow& w) { EXPECT_FALSE(w.trace_roi.has_value()); }, {"oblast"}},
    {"trace_roi_far_but_finite", R"("trace": {"roi": [-1e307, 8e307, 1e307, -8e307]})",
     [](MainWindow& w) { EXPECT_EQ(w.trace_roi, QRectF(QPointF(-1e307, 8e307), QPointF(1e307, -8e307))); }},
};

class WrongKinds : public ::testing::TestWithParam<KindCase> {};

TEST_P(WrongKinds, OpenWithTheValueTakenAsAbsentAndSayWhatWasIgnored)
{
    const KindCase& c = GetParam();
    const QString dir = folder(QStringLiteral("kinds"));
    // A project is opened first so that the window has a path, which a lossy open must then drop.
    const QString previous =
        write_project(dir, QStringLiteral("previous.vemk"), R"({"image_path": "chart.png", "format": 1})");
    const QString path = write_project(
        dir, QString::fromLatin1(c.name) + QStringLiteral(".vemk"),
        QByteArray(R"({"image_path": "chart.png", )") + c.members + R"(, "format": 1})");
    auto win = make_window();
    win->open_path(previous);
    ASSERT_EQ(win->project_path, canonical(previous));
    // Values set apart from the defaults, so each case can tell kept settings from reset ones.
    win->w.spinDecimals->setValue(4);
    win->w.comboDelimiter->setCurrentIndex(2);
    win->w.spinTolerance->setValue(33);
    win->_set_trace_color(QColor(QStringLiteral("#0000ff")));
    win->_set_dirty(false);

    // Ok answers the report when one appears; cases that need no report leave the answer unused.
    const auto seen = with_dialogs([&] { win->open_path(path); }, {press(QMessageBox::Ok)});

    // The window always ends with at least one series, and the combo lists exactly as many as
    // exist.
    EXPECT_FALSE(win->series.empty());
    EXPECT_EQ(win->w.comboSeries->count(), static_cast<int>(win->series.size()));
    c.check(*win);
    // A clean case shows no dialog, takes the new path and leaves the project unmodified.
    if (c.ignored.empty()) {
        EXPECT_TRUE(seen.empty());
        EXPECT_EQ(win->project_path, canonical(path));
        EXPECT_FALSE(win->dirty);
        return;
    }
    // One message names the parts passed over, one per line; the window keeps the rest, without
    // the project's path and marked modified.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].kind, "QMessageBox");
    // Report lines start with "• "; mid(2) strips that prefix.
    QStringList listed;
    for (const QString& line : seen[0].text.split(u'\n'))
        if (line.startsWith(QStringLiteral("• ")))
            listed.push_back(line.mid(2));
    QStringList expected;
    for (const char* part : c.ignored)
        expected.push_back(QString::fromUtf8(part));
    EXPECT_EQ(listed, expected) << seen[0].text.toStdString();
    // The report names the file that was opened.
    EXPECT_TRUE(seen[0].text.contains(QFileInfo(path).fileName())) << seen[0].text.toStdString();
    EXPECT_FALSE(win->project_path.has_value());
    EXPECT_TRUE(win->dirty);
    EXPECT_TRUE(win->ui->isWindowModified());
    // With no project path, the title starts from the image name.
    EXPECT_TRUE(win->ui->windowTitle().startsWith(QStringLiteral("chart.png[*]")));
}

INSTANTIATE_TEST_SUITE_P(Cases, WrongKinds, ::testing::ValuesIn(KIND_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// A project opened with values it had to ignore is never written back without a question: closing
// asks first, a plain save asks for a file name, and the original is replaced only through the
// file dialog's replace question.
TEST(WindowProject, ProjectWithIgnoredValuesIsSavedOverOnlyWhenTheUserSaysSo)
{
    const QString dir = folder(QStringLiteral("ignored"));
    const QString path = write_project(
        dir, QStringLiteral("chart.vemk"),
        R"({"image_path": "chart.png", "calibration": "abc", "series": [{"points": [[1, 2]]}], "format": 1})");
    auto win = make_window();
    win->show();
    // Opening reports the calibration text it ignored, yet the valid point is kept.
    const auto opened = with_dialogs([&] { win->open_path(path); }, {press(QMessageBox::Ok)});
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_TRUE(opened[0].text.contains(QStringLiteral("• kalibracija")));
    ASSERT_EQ(win->series.at(0)->items.size(), 1u);

    bool closed = true;
    // The modified mark from the lossy open makes close ask; Cancel keeps the window open.
    const auto close = with_dialogs([&] { closed = win->ui->close(); }, {press(QMessageBox::Cancel)});
    ASSERT_EQ(close.size(), 1u);
    EXPECT_EQ(close[0].text, QStringLiteral("Postoje nesnimljene izmjene. Snimiti projekat?"));
    EXPECT_FALSE(closed);

    const QByteArray original = read_file(path);
    // Without a path, a plain save opens the file dialog; dismissing it writes nothing and returns
    // false.
    const auto declined = with_dialogs([&] { EXPECT_FALSE(win->save_project()); }, {dismiss()});
    ASSERT_EQ(declined.size(), 1u);
    EXPECT_EQ(declined[0].kind, "QFileDialog");
    EXPECT_EQ(canonical(declined[0].selected), canonical(path));  // chart.png proposes chart.vemk
    EXPECT_EQ(read_file(path), original);
    EXPECT_TRUE(win->dirty);

    // Choosing the original name raises the dialog's own replace question, and Yes lets the save
    // go ahead.
    const auto replaced = with_dialogs([&] { EXPECT_TRUE(win->save_project()); },
                                       {choose(path), press(QMessageBox::Yes)});
    ASSERT_EQ(replaced.size(), 2u);
    EXPECT_EQ(replaced[1].kind, "QMessageBox");  // the file dialog's own replace question
    EXPECT_EQ(win->project_path, canonical(path));
    EXPECT_FALSE(win->dirty);
    // The file now holds the window's state in place of the original bytes.
    EXPECT_NE(read_file(path), original);
}

TEST(WindowProject, LongReportOfIgnoredValuesIsCut)
{
    QByteArray series = "[";
    // Twenty elements that are no series objects give twenty report lines.
    for (int i = 0; i < 20; ++i)
        series += QByteArray(i ? ", " : "") + "7";
    series += "]";
    const QString dir = folder(QStringLiteral("ignored_many"));
    const QString path = write_project(dir, QStringLiteral("many.vemk"),
                                       R"({"image_path": "chart.png", "series": )" + series +
                                           R"(, "format": 1})");
    auto win = make_window();
    const auto seen = with_dialogs([&] { win->open_path(path); }, {press(QMessageBox::Ok)});
    ASSERT_EQ(seen.size(), 1u);
    // 12 lines are shown and the other 8 (20 − 12) are summed up in one line.
    EXPECT_EQ(seen[0].text.count(QStringLiteral("• ")), 12);
    EXPECT_TRUE(seen[0].text.contains(QStringLiteral("… i još 8"))) << seen[0].text.toStdString();
    // Each rejected element still becomes a default series.
    EXPECT_EQ(win->series.size(), 20u);
}

// ---- What is saved opens again the same way ----------------------------------------------------------

// The state of a window as far as a project holds it, with what the window derives from it.
struct ProjectState {
    // The JSON that _collect_project would save.
    std::string content;
    QString status;
    // The pixel label of each calibration key, in CALIB_KEYS order.
    std::vector<QString> px_labels;

    // Equal only when the content, the status and every label match.
    friend bool operator==(const ProjectState&, const ProjectState&) = default;
};

ProjectState state_of(MainWindow& win)
{
    // Dumping to a string makes the comparison exact down to number formatting.
    ProjectState s{win._collect_project().dump(), win.w.lblCalibStatus->text(), {}};
    for (const char* key : CALIB_KEYS)
        s.px_labels.push_back(win.calib_labels.at(key)->text());
    return s;
}

struct RoundTripCase {
    const char* name;
    QByteArray json;
    const char* status = nullptr;  // the calibration status it opens with, when it matters
};

// Any project the window opens without a warning is saved so that it opens again the same way,
// again without a warning, extreme values included.
TEST(WindowProject, EveryAcceptedProjectOpensTheSameAfterASave)
{
    // Each case must open silently, save, and open again into an equal state. The extreme case
    // puts numbers at the limits of double, a value given as a number, full-width digits, NUL and
    // surrogate characters in a name, a point with three numbers and out-of-range settings through
    // that cycle.
    const std::vector<RoundTripCase> cases{
        {"rich", RICH},
        {"minimal", R"({"image_path": "chart.png", "format": 1})"},
        {"half_calibrated", R"({"image_path": "chart.png",
  "calibration": {"x1": {"px": [1, 2], "value": ""}, "y2": {"px": null, "value": "7"}}, "format": 1})",
         "Nedostaju tačke: X2, Y1, Y2"},
        {"extreme", R"({
  "image_path": "chart.png",
  "calibration": {
    "x1": {"px": [1e308, -1e308], "value": "-1e308"},
    "x2": {"px": [-0.0, 5e-324], "value": 1e308},
    "y1": {"px": [0.1, 0.30000000000000004], "value": " \uff11\uff12 "},
    "y2": {"px": [-1e-300, 1e300], "value": "1e-400"}
  },
  "x_log": true,
  "y_log": 0,
  "series": [
    {"name": "\u0000 \"{0}\" \ud83d\ude00", "color": "#ABCDEF",
     "points": [[1.7976931348623157e308, -1.7976931348623157e308], [5e-324, -0.0], [0.1, 0.2, 999]]},
    {"name": "", "color": "", "points": []},
    {}
  ],
  "active": 1e300,
  "export": {"decimals": 99, "delimiter": 2.9, "decimal": " 1 "},
  "trace": {"color": "#000000", "tolerance": -5, "algorithm": true, "dx": 1e9, "dy": 0,
            "roi": [-1e307, 8e307, 1e307, -8e307]},
  "format": 1,
  "app_version": "0.0.1"
})",
         "Neispravni podaci za X1/X2."},
        // Kept as corner and size, this region's lower edge comes back rounded; once saved, it stays.
        {"region_whose_height_rounds", R"({"image_path": "chart.png",
  "trace": {"roi": [0.1, 1e16, 0.7, 1.5]}, "format": 1})"},
        {"bad_calibration_values", R"({"image_path": "chart.png",
  "calibration": {"x1": {"px": [100, 420], "value": "-1e308"}, "x2": {"px": [500, 420], "value": "1e308"},
                  "y1": {"px": [60, 400], "value": "0"}, "y2": {"px": [60, 50], "value": "100"}},
  "format": 1})",
         "Neispravni podaci za X1/X2."},
    };
    for (const RoundTripCase& c : cases) {
        // Labels failures with the case name.
        SCOPED_TRACE(c.name);
        const QString dir = folder(QStringLiteral("round_trip_") + QString::fromLatin1(c.name));
        const QString path = write_project(dir, QStringLiteral("first.vemk"), c.json);
        auto win = make_window();
        // The first open must raise no dialog, or the case is not an accepted project.
        EXPECT_TRUE(with_dialogs([&] { win->open_path(path); }).empty());
        ASSERT_EQ(win->project_path, canonical(path));
        if (c.status) {
            EXPECT_EQ(win->w.lblCalibStatus->text(), QString::fromUtf8(c.status));
        }
        const ProjectState opened = state_of(*win);

        const QString second = QDir(dir).filePath(QStringLiteral("second.vemk"));
        // save_project(true) asks for a name even though the project has a path.
        const auto saved = with_dialogs([&] { EXPECT_TRUE(win->save_project(true)); }, {choose(second)});
        EXPECT_EQ(saved.size(), 1u);
        const QByteArray written = read_file(second);
        // The saved file must hold no Infinity or NaN tokens, which standard JSON does not have.
        EXPECT_FALSE(written.contains("Infinity") || written.contains("NaN")) << written.toStdString();

        // A new window, so that nothing carries over from the first one.
        auto again = make_window();
        EXPECT_TRUE(with_dialogs([&] { again->open_path(second); }).empty());
        EXPECT_EQ(again->project_path, canonical(second));
        EXPECT_FALSE(again->dirty);
        // Compared as a whole; on failure both dumps are printed.
        EXPECT_TRUE(state_of(*again) == opened) << state_of(*again).content << "\n" << opened.content;
    }
}

// ---- Files that are no project, and a missing image -------------------------------------------------

struct RefusedCase {
    const char* name;
    QByteArray bytes;
    const char* message_start;
};

class RefusedProject : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedProject, IsReportedAndTheDocumentStaysUsable)
{
    const QString dir = folder(QStringLiteral("refused"));
    const QString good = write_project(dir, QStringLiteral("good.vemk"), RICH);
    // Each bad file sits beside the good project in the same folder.
    const QString bad = write_file(QDir(dir).filePath(QString::fromLatin1(GetParam().name)), GetParam().bytes);
    auto win = make_window();
    // The good project loads first, so the test can show that a refused file leaves it in place.
    win->open_path(good);

    const auto seen = with_dialogs([&] { win->open_path(bad); }, {press(QMessageBox::Ok)});

    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].text.startsWith(QString::fromUtf8(GetParam().message_start)))
        << seen[0].text.toStdString();
    // The earlier document stays as it was: its path, its three series and no mark.
    EXPECT_EQ(win->project_path, canonical(good));
    EXPECT_EQ(win->series.size(), 3u);
    EXPECT_FALSE(win->dirty);
}

// The files are a top-level array, an unknown format, an empty file, and text in Latin-1 rather
// than UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Files, RefusedProject,
    ::testing::Values(RefusedCase{"array.vemk", "[1, 2]", "Nepoznat format projekta."},
                      RefusedCase{"format2.vemk", R"({"format": 2})", "Nepoznat format projekta."},
                      RefusedCase{"empty.vemk", "", "Greška pri učitavanju: "},
                      RefusedCase{"latin1.vemk", "{\"image_path\": \"\xe9\", \"format\": 1}",
                                  "Greška pri učitavanju: "}));

TEST(WindowProject, MissingImageIsAskedForAndLocatedImageOpensUnchanged)
{
    const QString dir = folder(QStringLiteral("moved"));
    QByteArray json = RICH;
    // The image path now points to a subfolder that does not exist.
    json.replace("\"chart.png\"", "\"gone/chart.png\"");
    const QString path = write_project(dir, QStringLiteral("moved.vemk"), json);
    const QString located = QDir(dir).filePath(QStringLiteral("chart.png"));
    auto win = make_window();

    // Answering No to the search question loads nothing and records no path.
    auto seen = with_dialogs([&] { win->open_path(path); }, {press(QMessageBox::No)});
    ASSERT_EQ(seen.size(), 1u);
    // The message shows the missing image path resolved against the project's folder.
    EXPECT_EQ(seen[0].text, QStringLiteral("Slika nije pronađena:\n") +
                                QDir(dir).filePath(QStringLiteral("gone/chart.png")) +
                                QStringLiteral("\n\nPronaći je ručno?"));
    EXPECT_FALSE(win->pixmap.has_value());
    EXPECT_FALSE(win->project_path.has_value());

    // Answering Yes opens a file dialog for the image, where the existing one is chosen.
    seen = with_dialogs([&] { win->open_path(path); }, {press(QMessageBox::Yes), choose(located)});
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].title, QStringLiteral("Pronađi sliku"));
    // The search dialog starts in the project's folder.
    EXPECT_EQ(seen[1].directory, dir);
    EXPECT_EQ(win->image_path, canonical(located));
    EXPECT_EQ(win->series.size(), 3u);
    EXPECT_EQ(win->project_path, canonical(path));
    EXPECT_FALSE(win->dirty);
    // Locating the image does not rewrite the project file.
    EXPECT_EQ(read_file(path), json);
}

TEST(WindowProject, ProjectWithoutImagePathAsksTheSameQuestion)
{
    // Both an empty and an absent image_path lead to the same question.
    for (const char* members : {R"("image_path": "", )", ""}) {
        const QString path = write_project(folder(QStringLiteral("noimage")), QStringLiteral("n.vemk"),
                                           QByteArray("{") + members + R"("format": 1})");
        auto win = make_window();
        const auto seen = with_dialogs([&] { win->open_path(path); }, {dismiss()});
        ASSERT_EQ(seen.size(), 1u);
        // The empty path appears between the two newlines.
        EXPECT_EQ(seen[0].text, QStringLiteral("Slika nije pronađena:\n\n\nPronaći je ručno?"));
        EXPECT_FALSE(win->pixmap.has_value());
    }
}

// ---- Saving ------------------------------------------------------------------------------------------

struct NameCase {
    const char* typed;
    const char* written;
};

TEST(WindowSave, CompletesTheNameWithTheSuffixUnlessItEndsWithIt)
{
    // "result" gets the suffix; ".VEMK" counts as the suffix regardless of case; ".json" is not
    // the suffix, so ".vemk" is appended after it.
    const NameCase cases[] = {
        {"result", "result.vemk"}, {"result.VEMK", "result.VEMK"}, {"result.json", "result.json.vemk"}};
    const QString dir = folder(QStringLiteral("names"));
    for (const NameCase& c : cases) {
        auto win = make_window();
        // An image is loaded so that there is something to save.
        ASSERT_TRUE(win->_load_image_file(test::write_png(QStringLiteral("names/chart.png"), 20, 20)));
        bool saved = false;
        const auto seen = with_dialogs([&] { saved = win->save_project(); },
                                       {choose(QDir(dir).filePath(QString::fromLatin1(c.typed)))});
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].title, QStringLiteral("Snimi projekat"));
        // The proposed name is the image's base name with the project suffix.
        EXPECT_EQ(seen[0].selected, QDir(dir).filePath(QStringLiteral("chart.vemk")));
        EXPECT_TRUE(saved);
        const QString written = QDir(dir).filePath(QString::fromLatin1(c.written));
        EXPECT_TRUE(QFileInfo(written).isFile()) << c.written;
        EXPECT_EQ(win->project_path, written);
        EXPECT_EQ(win->w.statusbar->currentMessage(), QStringLiteral("Projekat snimljen: ") + written);
    }
}

TEST(WindowSave, ImageWithoutSuffixProposesTheNameWithTheSuffixAppended)
{
    const QString dir = folder(QStringLiteral("plainname"));
    const QString image = test::write_png(QStringLiteral("plainname/chart"), 20, 20);
    auto win = make_window();
    ASSERT_TRUE(win->_load_image_file(image));
    const auto seen = with_dialogs([&] { win->save_project(); }, {dismiss()});
    ASSERT_EQ(seen.size(), 1u);
    // An image name with no suffix gets the project suffix appended.
    EXPECT_EQ(seen[0].selected, QDir(dir).filePath(QStringLiteral("chart.vemk")));
}

TEST(WindowSave, CompletedNameOfAnExistingFileIsReplacedOnlyWithConsent)
{
    const QString dir = folder(QStringLiteral("exists"));
    const QString existing = write_file(QDir(dir).filePath(QStringLiteral("kept.vemk")), "old");
    const QString typed = QDir(dir).filePath(QStringLiteral("kept"));
    auto win = make_window();
    ASSERT_TRUE(win->_load_image_file(test::write_png(QStringLiteral("exists/chart.png"), 20, 20)));

    bool saved = true;
    // The typed "kept" is completed to kept.vemk, which exists, so the window asks before
    // replacing. No reopens the file dialog and the dismissal ends the save.
    auto seen = with_dialogs([&] { saved = win->save_project(); },
                             {choose(typed), press(QMessageBox::No), dismiss()});
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[1].text, QStringLiteral("Fajl već postoji:\n") + existing +
                                QStringLiteral("\n\nZamijeniti ga?"));
    // The file dialog reopens, offering the completed name.
    EXPECT_EQ(seen[2].kind, QStringLiteral("QFileDialog"));  // asked again, offering that name
    EXPECT_EQ(seen[2].selected, existing);
    EXPECT_FALSE(saved);
    // Declining leaves the old file untouched.
    EXPECT_EQ(read_file(existing), "old");

    // Yes replaces the file; no third dialog appears.
    seen = with_dialogs([&] { saved = win->save_project(); }, {choose(typed), press(QMessageBox::Yes)});
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_TRUE(saved);
    EXPECT_TRUE(read_file(existing).startsWith("{"));
}

TEST(WindowSave, KnownProjectFileIsWrittenWithoutDialogWhateverItsName)
{
    const QString target = QDir(folder(QStringLiteral("known"))).filePath(QStringLiteral("notes.txt"));
    auto win = make_window();
    test::load_blank(*win);
    // A preset path is written as given: no dialog and no suffix.
    win->project_path = target;
    win->_set_dirty();
    bool saved = false;
    EXPECT_TRUE(with_dialogs([&] { saved = win->save_project(); }).empty());
    EXPECT_TRUE(saved);
    EXPECT_TRUE(read_file(target).startsWith("{"));
    EXPECT_FALSE(win->dirty);
}

TEST(WindowSave, FailedWriteIsReportedAndKeepsTheModifiedMarkAndPath)
{
    // Because "file" is a regular file, a path below it cannot be created, so the write fails.
    const QString blocker = write_file(QDir(folder(QStringLiteral("fail"))).filePath(QStringLiteral("file")), "x");
    const QString target = blocker + QStringLiteral("/p.vemk");
    auto win = make_window();
    test::load_blank(*win);
    win->project_path = target;
    win->_set_dirty();
    // Removed so the last check can show that a failed save does not record a folder.
    QSettings().remove(QStringLiteral("paths/last_dir"));

    bool saved = true;
    const auto seen = with_dialogs([&] { saved = win->save_project(); }, {press(QMessageBox::Ok)});

    EXPECT_FALSE(saved);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].text.startsWith(QStringLiteral("Greška pri snimanju: "))) << seen[0].text.toStdString();
    EXPECT_TRUE(win->dirty);
    EXPECT_TRUE(win->ui->isWindowModified());
    // The path is kept for a later attempt.
    EXPECT_EQ(win->project_path, target);
    EXPECT_FALSE(QSettings().contains(QStringLiteral("paths/last_dir")));
}

TEST(WindowSave, WithoutImageNothingIsWritten)
{
    auto win = make_window();
    bool saved = true;
    // Without an image, even save-as shows no dialog and only writes a status message.
    EXPECT_TRUE(with_dialogs([&] { saved = win->save_project(true); }).empty());
    EXPECT_FALSE(saved);
    EXPECT_EQ(win->w.statusbar->currentMessage(), QStringLiteral("Nema šta da se snimi — prvo učitaj sliku."));
}

// ---- Closing ------------------------------------------------------------------------------------------

enum class Doc { Clean, SavesFine, SaveFails, NoImage };

struct CloseCase {
    const char* name;
    Doc doc;
    // Answers given in order to the dialogs that appear during close.
    std::vector<test::Answer> answers;
    std::size_t dialogs;
    bool closes;
};

TEST(WindowClose, GoesAheadOnlyWhenNothingIsLostAndThenWritesTheSettings)
{
    const QString dir = folder(QStringLiteral("close"));
    const QString blocker = write_file(QDir(dir).filePath(QStringLiteral("file")), "x");
    // Save with no image shows no dialog of its own, so closing stops after the question. Discard
    // closes even though writing would have failed.
    const CloseCase cases[] = {
        {"clean", Doc::Clean, {}, 0, true},
        {"save succeeds", Doc::SavesFine, {press(QMessageBox::Save)}, 1, true},
        {"save fails", Doc::SaveFails, {press(QMessageBox::Save), press(QMessageBox::Ok)}, 2, false},
        {"save refused", Doc::NoImage, {press(QMessageBox::Save)}, 1, false},
        {"discard", Doc::SaveFails, {press(QMessageBox::Discard)}, 1, true},
        {"cancel", Doc::SavesFine, {press(QMessageBox::Cancel)}, 1, false},
        {"escape", Doc::SavesFine, {dismiss()}, 1, false},
    };
    for (const CloseCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QString project = QDir(dir).filePath(QStringLiteral("saved.vemk"));
        // Removes the file a previous case may have written.
        QFile::remove(project);
        auto win = make_window();
        // Only cases that should be able to save get an image.
        if (c.doc != Doc::NoImage && c.doc != Doc::Clean)
            test::load_blank(*win);
        // SaveFails points below a regular file, so writing there fails.
        win->project_path = c.doc == Doc::SaveFails ? blocker + QStringLiteral("/p.vemk") : project;
        // Only the clean case has no unsaved changes, so only there does close skip the question.
        win->_set_dirty(c.doc != Doc::Clean);
        // Shown so that isVisible reflects whether close went ahead.
        win->show();

        bool closed = false;
        const auto seen = with_dialogs([&] { closed = win->ui->close(); }, c.answers);

        EXPECT_EQ(seen.size(), c.dialogs);
        if (!seen.empty()) {
            EXPECT_EQ(seen[0].text, QStringLiteral("Postoje nesnimljene izmjene. Snimiti projekat?"));
        }
        EXPECT_EQ(closed, c.closes);
        EXPECT_EQ(win->ui->isVisible(), !c.closes);
        // window/geometry is present only after a close that went ahead.
        EXPECT_EQ(QSettings().contains(QStringLiteral("window/geometry")), c.closes);
        // The project file exists only when a save succeeded and the window closed.
        EXPECT_EQ(QFileInfo::exists(project), c.doc == Doc::SavesFine && c.closes);
        if (!c.closes) {
            EXPECT_TRUE(win->dirty);
        }
    }
}

TEST(WindowClose, ExitActionAsksTheSameQuestion)
{
    auto win = make_window();
    win->_set_dirty();
    win->show();
    // The exit action runs through the same guard; Cancel keeps the window visible.
    const auto seen = with_dialogs([&] { win->w.actionExit->trigger(); }, {press(QMessageBox::Cancel)});
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(win->ui->isVisible());
}

TEST(WindowClose, SettingsWrittenOnCloseAreRestoredAtTheNextStart)
{
    const QString path = write_project(folder(QStringLiteral("settings")), QStringLiteral("s.vemk"), RICH);
    {
        auto win = make_window();
        win->open_path(path);  // the trace colour comes from the project
        win->w.spinDecimals->setValue(11);
        win->w.comboDelimiter->setCurrentIndex(1);
        win->w.spinTolerance->setValue(55);
        // Set after opening, so these values, not the project's, are the ones written on close.
        win->w.comboTraceAlgo->setCurrentIndex(0);
        win->w.spinTraceDx->setValue(3);
        win->w.spinTraceDy->setValue(13);
        win->show();
        win->ui->resize(1111, 777);
        // No dialog is expected here: changing these settings does not mark the project modified.
        ASSERT_TRUE(win->ui->close());
    }
    // keep_settings lets the new window read what the close stored.
    auto next = make_window(/*keep_settings=*/true);
    EXPECT_EQ(next->w.spinDecimals->value(), 11);
    EXPECT_EQ(next->w.comboDelimiter->currentIndex(), 1);
    // Decimal sign 1 came from the project's export section and is stored on close even though it
    // was not changed by hand.
    EXPECT_EQ(next->w.comboDecimal->currentIndex(), 1);
    EXPECT_EQ(next->w.spinTolerance->value(), 55);
    EXPECT_EQ(next->w.comboTraceAlgo->currentIndex(), 0);
    EXPECT_EQ(next->w.spinTraceDx->value(), 3);
    EXPECT_EQ(next->w.spinTraceDy->value(), 13);
    // The trace colour loaded from the project is what the next start restores.
    EXPECT_EQ(next->trace_color.name(), QStringLiteral("#00ff00"));
    EXPECT_EQ(next->ui->size(), QSize(1111, 777));
}

// ---- Language -----------------------------------------------------------------------------------------

TEST(WindowLanguage, OtherLanguageIsAnnouncedAndTheLastChoiceIsStored)
{
    auto win = make_window();
    // The window starts in "bs".
    ASSERT_EQ(win->lang, QStringLiteral("bs"));
    const QString key = QStringLiteral("ui/language");

    // Choosing the language already in use shows nothing.
    auto seen = with_dialogs([&] { win->w.actionLangBs->trigger(); });
    EXPECT_TRUE(seen.empty());

    // Another language is announced once, in both languages, and stored at once.
    seen = with_dialogs([&] { win->w.actionLangEn->trigger(); }, {press(QMessageBox::Ok)});
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text, QStringLiteral("Jezik će biti promijenjen nakon ponovnog pokretanja "
                                           "programa.\nThe language will change after restarting "
                                           "the program."));
    EXPECT_EQ(QSettings().value(key).toString(), QStringLiteral("en"));

    // Choosing "bs" again shows no notice and stores "bs". lang stays "bs" because a change only
    // takes effect at restart.
    seen = with_dialogs([&] { win->w.actionLangBs->trigger(); });
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(QSettings().value(key).toString(), QStringLiteral("bs"));
    EXPECT_EQ(win->lang, QStringLiteral("bs"));
}

}  // namespace
}  // namespace orvanta
