// Every wired control of the window, fired as the user or the canvas fires it, reaches its own
// handler exactly once: one row per connection, control → what the user then sees.

#include "window_dialogs.h"
#include "window_support.h"

#include "image_view.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGraphicsView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QStatusBar>
#include <QTableWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace orvanta {
namespace {

using test::SeenDialog;
using test::with_dialogs;

using Step = std::function<void(MainWindow&)>;
using Check = std::function<void(MainWindow&, const std::vector<SeenDialog>&)>;

struct Wire {
    int row;              // the connection's place in the wiring order
    const char* control;  // sender and signal
    Step prepare;         // beyond the common document
    Step fire;            // the signal, as the user or the canvas sends it
    // Receives the window and every dialog recorded while fire ran.
    Check effect;
};

// Names each case in failure output by its row and control.
void PrintTo(const Wire& w, std::ostream* os) { *os << w.row << " " << w.control; }

// A calibrated 600 × 500 image (X 0..10 over u 100..500, Y 0..100 over v 400..50) with two
// clicked points at (140, 330) and (200, 300): one "add" record each; unmodified; pan mode.
void common_document(MainWindow& win)
{
    test::load_blank(win);
    test::calibrate(win);
    win._add_point({140, 330});
    win._add_point({200, 300});
    // Stopped so that a timer found active later must have been started by the fired control.
    win._mask_timer->stop();
    // Cleared so that a dirty flag afterwards comes from the control, not from building the
    // document.
    win._set_dirty(false);
    win.w.statusbar->clearMessage();
}

// The u coordinates of the active series' points, in series order, which the add, delete, undo and
// sort rows compare against.
std::vector<double> us(MainWindow& win)
{
    std::vector<double> out;
    for (const PointRef& p : win.active_series().items)
        out.push_back(p->pos().x());
    return out;
}

void nothing(MainWindow&) {}

// The one dialog that the control opened (a second one would be a second connection).
Check opens(const char* kind, const char* title)
{
    // Requires exactly one recorded dialog of the given class and title; the default answer
    // dismisses it.
    return [kind, title](MainWindow&, const std::vector<SeenDialog>& seen) {
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].kind, QString::fromLatin1(kind));
        EXPECT_EQ(seen[0].title, QString::fromUtf8(title));
    };
}

// Requires exactly one message box with this text, checked by its text rather than its title.
Check box_says(const char* text)
{
    return [text](MainWindow&, const std::vector<SeenDialog>& seen) {
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].kind, QStringLiteral("QMessageBox"));
        EXPECT_EQ(seen[0].text, QString::fromUtf8(text));
    };
}

// No dialog, and `test` holds afterwards.
Check quietly(std::function<void(MainWindow&)> test)
{
    return [test](MainWindow& win, const std::vector<SeenDialog>& seen) {
        // The streamed message is evaluated only when the expectation fails, that is when seen has
        // an entry, so seen[0] exists there.
        EXPECT_TRUE(seen.empty()) << seen.size() << " dialog(s), the first: " << seen[0].title.toStdString();
        test(win);
    };
}

// A pointer to a member of Widgets lets one helper serve every action. It is resolved against the
// window's own w when the step runs.
Step trigger(QAction* MainWindow::Widgets::*action)
{
    return [action](MainWindow& win) { (win.w.*action)->trigger(); };
}

Step click(QPushButton* MainWindow::Widgets::*button)
{
    return [button](MainWindow& win) { (win.w.*button)->click(); };
}

Check pending_is(const char* what)
{
    return quietly([what](MainWindow& win) { EXPECT_EQ(win.pending, QString::fromLatin1(what)); });
}

Check mode_is(const char* mode)
{
    return quietly([mode](MainWindow& win) { EXPECT_EQ(win.mode, QString::fromLatin1(mode)); });
}

// The common document is a plain white image and the trace colour starts as red, so tracing finds
// nothing; rows 13 and 46 expect this message.
const char* const NO_MATCH =
    "Nijedan piksel ne odgovara boji — povećaj toleranciju ili provjeri boju i oblast.";

Step set_mode(const char* mode)
{
    return [mode](MainWindow& win) { win.set_mode(QString::fromLatin1(mode)); };
}

Step zoom_to(double scale)
{
    // zoom takes a factor, so dividing the wanted scale by the current one lands on that absolute
    // scale.
    return [scale](MainWindow& win) { win.view->zoom(scale / win.view->current_scale(), false); };
}

Check scale_is(double scale)
{
    return quietly([scale](MainWindow& win) { EXPECT_NEAR(win.view->current_scale(), scale, 1e-9); });
}

// Enter in the field of `key`: the next key's value is no number, so that field is selected.
Wire enter_in(int row, const char* control, const char* key, const char* next)
{
    // Prepare puts "abc" in the next field. After Enter, the check walks all four fields, so
    // selected text in any field but the next one fails. The rows chain x1 → x2 → y1 → y2 and back
    // to x1.
    return {row, control,
            [next](MainWindow& win) { win.calib_edits.at(QString::fromLatin1(next))->setText(QStringLiteral("abc")); },
            [key](MainWindow& win) { emit win.calib_edits.at(QString::fromLatin1(key))->returnPressed(); },
            quietly([next](MainWindow& win) {
                for (const char* k : CALIB_KEYS)
                    EXPECT_EQ(win.calib_edits.at(QString::fromLatin1(k))->selectedText(),
                              qstrcmp(k, next) == 0 ? QStringLiteral("abc") : QString())
                        << k;
            })};
}

Wire value_typed(int row, const char* control, const char* key, double axis_value)
{
    return {row, control, nothing,
            [key](MainWindow& win) { win.calib_edits.at(QString::fromLatin1(key))->setText(QStringLiteral("7")); },
            quietly([key, axis_value](MainWindow& win) {
                ASSERT_TRUE(win.calibration);
                // Typing 7 recalibrates at once. The key's letter picks the axis and its digit
                // picks t1 or t2, so for example "y2" reads calibration->y.t2.
                const double t = key[0] == 'x' ? (key[1] == '1' ? win.calibration->x.t1 : win.calibration->x.t2)
                                               : (key[1] == '1' ? win.calibration->y.t1 : win.calibration->y.t2);
                EXPECT_EQ(t, axis_value);
                EXPECT_TRUE(win.dirty);
            })};
}

const QString& project_file()
{
    // Built once per run inside the wiring folder, so rows 3 and 4 use the same path.
    static const QString path = QDir(test::folder(QStringLiteral("wiring"))).filePath(QStringLiteral("p.vemk"));
    return path;
}

using W = MainWindow::Widgets;

const std::vector<Wire>& wires()
{
    // Rows 1 to 6: the open, save-as and export actions open their file dialogs, while Save writes
    // straight to the known project_path without asking, and Exit hides the shown window. Rows 7
    // and 8: undo drops the last added point (u 200), and deleting table row 0 drops u 140. Row 10
    // starts in points mode because the common document is already in pan mode. The zoom rows
    // start at 2: zooming in gives 2.5 and zooming out 1.6, a factor of 1.25 each way.
    static const std::vector<Wire> table = {
        {1, "actionOpenImage triggered", nothing, trigger(&W::actionOpenImage), opens("QFileDialog", "Otvori sliku")},
        {2, "actionOpenProject triggered", nothing, trigger(&W::actionOpenProject),
         opens("QFileDialog", "Otvori projekat")},
        {3, "actionSaveProject triggered", [](MainWindow& win) { win.project_path = project_file(); },
         trigger(&W::actionSaveProject),
         quietly([](MainWindow&) { EXPECT_TRUE(QFile::exists(project_file())); })},
        {4, "actionSaveProjectAs triggered", [](MainWindow& win) { win.project_path = project_file(); },
         trigger(&W::actionSaveProjectAs), opens("QFileDialog", "Snimi projekat")},
        {5, "actionExportCsv triggered", nothing, trigger(&W::actionExportCsv), opens("QFileDialog", "Izvezi CSV")},
        {6, "actionExit triggered", [](MainWindow& win) { win.show(); }, trigger(&W::actionExit),
         quietly([](MainWindow& win) { EXPECT_FALSE(win.ui->isVisible()); })},
        {7, "actionUndo triggered", nothing, trigger(&W::actionUndo),
         quietly([](MainWindow& win) { EXPECT_EQ(us(win), (std::vector<double>{140})); })},
        {8, "actionDeleteSelected triggered", [](MainWindow& win) { test::select_rows(win, {0}); },
         trigger(&W::actionDeleteSelected),
         quietly([](MainWindow& win) { EXPECT_EQ(us(win), (std::vector<double>{200})); })},
        {9, "actionCancel triggered", [](MainWindow& win) { win.start_pending(QStringLiteral("x1")); },
         trigger(&W::actionCancel), quietly([](MainWindow& win) { EXPECT_FALSE(win.pending); })},
        {10, "actionModePan triggered", set_mode("points"), trigger(&W::actionModePan), mode_is("pan")},
        {11, "actionModePoints triggered", nothing, trigger(&W::actionModePoints), mode_is("points")},
        {12, "actionModeSelect triggered", nothing, trigger(&W::actionModeSelect), mode_is("select")},
        {13, "actionAutoTrace triggered", nothing, trigger(&W::actionAutoTrace), box_says(NO_MATCH)},
        {14, "actionZoomIn triggered", zoom_to(2), trigger(&W::actionZoomIn), scale_is(2.5)},
        {15, "actionZoomOut triggered", zoom_to(2), trigger(&W::actionZoomOut), scale_is(1.6)},
        {16, "actionFit triggered", zoom_to(3), trigger(&W::actionFit), quietly([](MainWindow& win) {
             // Fit depends on the window, not on the scale before it. Fitting again after zooming
             // by 2 gives the same value, which differs from the 3 set in prepare.
             const double fitted = win.view->current_scale();
             EXPECT_NE(fitted, 3.0);
             win.view->zoom(2);
             win.view->fit();
             EXPECT_EQ(win.view->current_scale(), fitted);
         })},
        {17, "actionZoom100 triggered", zoom_to(2.7), trigger(&W::actionZoom100), scale_is(1.0)},
        {18, "actionHelp triggered", nothing, trigger(&W::actionHelp), opens("QMessageBox", "Orvanta — uputstvo")},
        {19, "actionAbout triggered", nothing, trigger(&W::actionAbout), opens("QDialog", "O programu Orvanta")},
        {20, "actionLangBs triggered", [](MainWindow&) { QSettings().setValue(QStringLiteral("ui/language"), "en"); },
         trigger(&W::actionLangBs),
         quietly([](MainWindow&) { EXPECT_EQ(QSettings().value(QStringLiteral("ui/language")), "bs"); })},
        {21, "actionLangEn triggered", nothing, trigger(&W::actionLangEn),
         [](MainWindow&, const std::vector<SeenDialog>& seen) {
             // Row 21 shows one dialog, answered by the default dismiss, while row 20, switching
             // from en to bs, shows none; both rows store the new language.
             EXPECT_EQ(seen.size(), 1u);
             EXPECT_EQ(QSettings().value(QStringLiteral("ui/language")), "en");
         }},
        {22, "view mouseMoved", nothing, [](MainWindow& win) { emit win.view->mouseMoved({12.5, 34.5}); },
         quietly([](MainWindow& win) { EXPECT_EQ(win._last_mouse, QPointF(12.5, 34.5)); })},
        {23, "view leftClicked", set_mode("points"), [](MainWindow& win) { emit win.view->leftClicked({300, 200}); },
         quietly([](MainWindow& win) {
             // In points mode, the click appends u 300 after the two existing points. History then
             // holds three records, two of them from the common document.
             EXPECT_EQ(us(win), (std::vector<double>{140, 200, 300}));
             EXPECT_EQ(win.history.size(), 3u);
         })},
        {24, "view rightClicked", nothing, [](MainWindow& win) { emit win.view->rightClicked({140, 330}); },
         quietly([](MainWindow& win) { EXPECT_EQ(us(win), (std::vector<double>{200})); })},
        {25, "view rectSelected", set_mode("select"),
         [](MainWindow& win) { emit win.view->rectSelected(QRectF(190, 290, 20, 20)); },
         quietly([](MainWindow& win) {
             // The 20 × 20 box around (200, 300) holds only the second point, so only table row 1
             // is selected.
             const auto rows = win.w.tablePoints->selectionModel()->selectedRows();
             ASSERT_EQ(rows.size(), 1);
             EXPECT_EQ(rows[0].row(), 1);
         })},
        {26, "view fileDropped", nothing,
         [](MainWindow& win) { emit win.view->fileDropped(test::write_png(QStringLiteral("dropped.png"), 40, 30)); },
         quietly([](MainWindow& win) {
             // The dropped file replaces the 600 × 500 image with a 40 × 30 one.
             ASSERT_TRUE(win.pixmap);
             EXPECT_EQ(win.pixmap->size(), QSize(40, 30));
         })},
        {27, "btnX1 clicked", nothing, [](MainWindow& win) { win.calib_buttons.at("x1")->click(); }, pending_is("x1")},
        value_typed(28, "editX1 textChanged", "x1", 7),
        enter_in(29, "editX1 returnPressed", "x1", "x2"),
        {30, "btnX2 clicked", nothing, [](MainWindow& win) { win.calib_buttons.at("x2")->click(); }, pending_is("x2")},
        value_typed(31, "editX2 textChanged", "x2", 7),
        enter_in(32, "editX2 returnPressed", "x2", "y1"),
        {33, "btnY1 clicked", nothing, [](MainWindow& win) { win.calib_buttons.at("y1")->click(); }, pending_is("y1")},
        value_typed(34, "editY1 textChanged", "y1", 7),
        enter_in(35, "editY1 returnPressed", "y1", "y2"),
        {36, "btnY2 clicked", nothing, [](MainWindow& win) { win.calib_buttons.at("y2")->click(); }, pending_is("y2")},
        value_typed(37, "editY2 textChanged", "y2", 7),
        enter_in(38, "editY2 returnPressed", "y2", "x1"),
        // Both reference values of either axis start at 0, which no logarithmic axis takes.
        {39, "chkLogX toggled", nothing, [](MainWindow& win) { win.w.chkLogX->setChecked(true); },
         quietly([](MainWindow& win) {
             // Switching an axis to logarithmic with the current reference values leaves no
             // calibration, yet it still marks the document modified.
             EXPECT_FALSE(win.calibration);
             EXPECT_TRUE(win.dirty);
         })},
        {40, "chkLogY toggled", nothing, [](MainWindow& win) { win.w.chkLogY->setChecked(true); },
         quietly([](MainWindow& win) {
             EXPECT_FALSE(win.calibration);
             EXPECT_TRUE(win.dirty);
         })},
        {41, "btnClearCalib clicked", nothing, click(&W::btnClearCalib),
         quietly([](MainWindow& win) { EXPECT_TRUE(win.calib_markers.empty()); })},
        {42, "btnTraceColor clicked", nothing, click(&W::btnTraceColor), opens("QColorDialog", "Boja krive")},
        {43, "btnTracePick clicked", nothing, click(&W::btnTracePick), pending_is("color")},
        {44, "btnTraceRoi clicked", nothing, click(&W::btnTraceRoi), pending_is("roi")},
        {45, "btnTraceRoiReset clicked", [](MainWindow& win) { win.trace_roi = QRectF(10, 10, 50, 50); },
         click(&W::btnTraceRoiReset), quietly([](MainWindow& win) { EXPECT_FALSE(win.trace_roi); })},
        {46, "btnTraceRun clicked", nothing, click(&W::btnTraceRun), box_says(NO_MATCH)},
        {47, "chkTraceMask toggled", nothing, [](MainWindow& win) { win.w.chkTraceMask->toggle(); },
         quietly([](MainWindow& win) { EXPECT_TRUE(win._mask_timer->isActive()); })},
        {48, "spinTolerance valueChanged", nothing, [](MainWindow& win) { win.w.spinTolerance->stepUp(); },
         quietly([](MainWindow& win) {
             // A tolerance change only schedules a preview rebuild; it is not a document edit.
             EXPECT_TRUE(win._mask_timer->isActive());
             EXPECT_FALSE(win.dirty);
         })},
        {49, "comboSeries currentIndexChanged", [](MainWindow& win) { win._add_series(); },
         [](MainWindow& win) { win.w.comboSeries->setCurrentIndex(1); },
         quietly([](MainWindow& win) {
             // Switching to the second series, added in prepare, shows its empty table.
             EXPECT_EQ(win.active, 1);
             EXPECT_EQ(win.w.tablePoints->rowCount(), 0);
         })},
        {50, "btnSeriesAdd clicked", nothing, click(&W::btnSeriesAdd), opens("QInputDialog", "Nova serija")},
        {51, "btnSeriesRename clicked", nothing, click(&W::btnSeriesRename), opens("QInputDialog", "Preimenuj seriju")},
        {52, "btnSeriesColor clicked", nothing, click(&W::btnSeriesColor), opens("QColorDialog", "Boja serije")},
        {53, "btnSeriesDelete clicked", nothing, click(&W::btnSeriesDelete),
         box_says("Mora postojati barem jedna serija. Za brisanje tačaka koristi dugme „Obriši sve”.")},
        {54, "tablePoints itemSelectionChanged", nothing, [](MainWindow& win) { test::select_rows(win, {1}); },
         quietly([](MainWindow& win) {
             // Selecting table row 1 highlights only the matching point.
             EXPECT_FALSE(win.active_series().items[0]->highlighted());
             EXPECT_TRUE(win.active_series().items[1]->highlighted());
         })},
        {55, "tablePoints currentCellChanged",
         [](MainWindow& win) {
             // The window is shown, sized and given a chance to process events so that the
             // viewport has a real size. It is then zoomed to 8 and centred at (590, 10), far from
             // the first point at (140, 330), which selecting a cell of row 0 must bring into
             // view.
             win.ui->resize(1000, 700);
             win.show();
             QCoreApplication::processEvents();
             win.view->zoom(8.0 / win.view->current_scale(), false);
             win.view->centerOn(590, 10);
         },
         [](MainWindow& win) { win.w.tablePoints->setCurrentCell(0, 1); },
         quietly([](MainWindow& win) {
             const QRectF shown = win.view->mapToScene(win.view->viewport()->rect()).boundingRect();
             EXPECT_TRUE(shown.contains(QPointF(140, 330))) << shown.x() << ", " << shown.y();
         })},
        {56, "tablePoints itemChanged", nothing,
         [](MainWindow& win) { win.w.tablePoints->item(0, 1)->setText(QStringLiteral("5")); },
         quietly([](MainWindow& win) {
             // X 0..10 maps to u 100..500, which is 40 per unit, so X = 5 moves the point to u =
             // 100 + 5 × 40 = 300.
             EXPECT_DOUBLE_EQ(win.active_series().items[0]->pos().x(), 300);
             EXPECT_TRUE(win.dirty);
         })},
        {57, "btnSortX clicked", [](MainWindow& win) { win._add_point({120, 200}); }, click(&W::btnSortX),
         quietly([](MainWindow& win) { EXPECT_EQ(us(win), (std::vector<double>{120, 140, 200})); })},
        {58, "btnDeleteSelected clicked", [](MainWindow& win) { test::select_rows(win, {1}); },
         click(&W::btnDeleteSelected), quietly([](MainWindow& win) { EXPECT_EQ(us(win), (std::vector<double>{140})); })},
        {59, "btnClearPoints clicked", nothing, click(&W::btnClearPoints),
         box_says("Obrisati svih 2 tačaka serije „Serija 1”?")},
        {60, "spinDecimals valueChanged", nothing, [](MainWindow& win) { win.w.spinDecimals->setValue(3); },
         quietly([](MainWindow& win) {
             // The point at u 140 is X = (140 − 100) / 40 = 1, shown with three decimals and, at
             // index 0, a comma. Formatting is not a document edit.
             EXPECT_EQ(win.w.tablePoints->item(0, 1)->text(), QStringLiteral("1,000"));
             EXPECT_FALSE(win.dirty);
         })},
        {61, "comboDecimal currentIndexChanged", nothing, [](MainWindow& win) { win.w.comboDecimal->setCurrentIndex(1); },
         quietly([](MainWindow& win) {
             // Index 1 switches to a decimal point; the seven digits come from the unchanged
             // decimals setting.
             EXPECT_EQ(win.w.tablePoints->item(0, 1)->text(), QStringLiteral("1.0000000"));
         })},
        {62, "btnExportCsv clicked", nothing, click(&W::btnExportCsv), opens("QFileDialog", "Izvezi CSV")},
    };
    return table;
}

// 62 distinct rows whose smallest is 1 and largest is 62 must be exactly 1..62, so no row is
// missing or doubled.
TEST(WindowWiring, TheTableHasEveryConnectionOnce)
{
    std::set<int> rows;
    for (const Wire& w : wires())
        EXPECT_TRUE(rows.insert(w.row).second) << w.row;
    EXPECT_EQ(rows.size(), 62u);
    EXPECT_EQ(*rows.begin(), 1);
    EXPECT_EQ(*rows.rbegin(), 62);
}

class EveryControl : public ::testing::TestWithParam<Wire> {};

TEST_P(EveryControl, ReachesItsHandlerOnce)
{
    // Each case gets a fresh window over cleared settings, plus the common document. Only fire
    // runs inside with_dialogs, so seen holds just the dialogs the signal opened.
    const Wire& c = GetParam();
    QSettings().clear();
    auto win = std::make_unique<MainWindow>();
    common_document(*win);
    c.prepare(*win);
    const auto seen = with_dialogs([&] { c.fire(*win); });
    c.effect(*win, seen);
}

INSTANTIATE_TEST_SUITE_P(Window, EveryControl, ::testing::ValuesIn(wires()), [](const auto& info) {
    // Rows below 10 get a leading zero so that names list in wiring order. For example, row 1
    // becomes "r01_actionOpenImage_triggered" once non-alphanumerics turn into '_'.
    std::string name = (info.param.row < 10 ? "r0" : "r") + std::to_string(info.param.row) + "_" + info.param.control;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return name;
});

}  // namespace
}  // namespace orvanta
