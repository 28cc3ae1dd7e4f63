// The CSV export command: its refusals and their order, the request it builds from the series,
// the proposed file, cancelling, the failure boxes, and the bytes written for a small chart.

#include "window_dialogs.h"
#include "window_support.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QStatusBar>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace orvanta {
namespace {

using test::calibrate;
using test::choose;
using test::dismiss;
using test::make_window;
using test::press;
using test::with_dialogs;

// Each export test writes under its own subfolder of "export/", so files from one test never
// satisfy another's checks.
QString folder(const QString& name) { return test::folder(QStringLiteral("export/") + name); }

using test::read_file;

// The folder the window remembers between file dialogs. It stays unchanged whenever an export is
// refused or fails.
QString last_dir() { return QSettings().value(QStringLiteral("paths/last_dir")).toString(); }

// A window with a calibrated blank image (X 0..10 over u 100..500, Y 0..100 over v 400..50),
// two decimals, ";" between columns and "," in numbers.
std::unique_ptr<MainWindow> calibrated_window()
{
    auto win = make_window();
    test::load_blank(*win);
    calibrate(*win);
    // EXPECT rather than ASSERT, because gtest's ASSERT macros only work in functions returning
    // void.
    EXPECT_TRUE(win->calibration);
    win->w.spinDecimals->setValue(2);
    // Index 0 of each combo is the ";" column separator and the "," decimal sign described above.
    win->w.comboDelimiter->setCurrentIndex(0);
    win->w.comboDecimal->setCurrentIndex(0);
    return win;
}

TEST(ExportCommand, RefusalsComeInOrderAndOpenNoFileDialog)
{
    auto win = make_window();
    test::load_blank(*win);
    // At u 140, v 330, which maps to X 1 and Y 20 once the window is calibrated.
    win->_create_point(win->active_series(), {140, 330});
    const QString before = last_dir();

    // Points but no calibration; then calibrated, but every series empty.
    auto seen = with_dialogs([&] { win->w.actionExportCsv->trigger(); }, {press(QMessageBox::Ok)});
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].kind, QStringLiteral("QMessageBox"));
    EXPECT_EQ(seen[0].title, QStringLiteral("Orvanta"));
    EXPECT_EQ(seen[0].text, QStringLiteral("Prvo ispravno kalibriši ose."));

    win->_remove_points(win->active_series().items);
    // With no points left the same calibration message comes back. The calibration check therefore
    // runs before the point check.
    seen = with_dialogs([&] { win->export_csv(); }, {press(QMessageBox::Ok)});
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text, QStringLiteral("Prvo ispravno kalibriši ose."));  // even without points

    calibrate(*win);
    ASSERT_TRUE(win->calibration);
    // The added series is empty too. Every series is now empty, which gives the second refusal.
    win->_add_series();
    seen = with_dialogs([&] { win->w.btnExportCsv->click(); }, {press(QMessageBox::Ok)});
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].kind, QStringLiteral("QMessageBox"));
    EXPECT_EQ(seen[0].text, QStringLiteral("Nema digitalizovanih tačaka."));
    // Neither refusal reached a file dialog, so the remembered folder is untouched.
    EXPECT_EQ(last_dir(), before);
    EXPECT_FALSE(win->w.statusbar->currentMessage().startsWith(QStringLiteral("Izvezeno")));
}

// Axis values whose mapping would give inf or nan make no calibration: the export refuses as it
// does without one, before any file dialog, and writes nothing.
TEST(ExportCommand, AxisValuesTooFarApartAreRefusedLikeNoCalibration)
{
    struct Case {
        const char* name;
        std::function<void(MainWindow&)> spoil;
    };
    const std::vector<Case> cases{
        {"values -1e308 and 1e308",
         [](MainWindow& w) {
             // The two values are each finite, but their difference, 2e308, overflows a double to
             // infinity.
             w.calib_edits.at(QStringLiteral("x1"))->setText(QStringLiteral("-1e308"));
             w.calib_edits.at(QStringLiteral("x2"))->setText(QStringLiteral("1e308"));
         }},
        {"reference pixel at (1e308, -1e308)",
         [](MainWindow& w) { w._place_calib_marker(QStringLiteral("y1"), {1e308, -1e308}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto win = calibrated_window();
        win->_create_point(win->active_series(), {140, 330});
        c.spoil(*win);
        // The calibration is dropped as soon as a value is spoilt, and the status label's "state"
        // property becomes "error".
        EXPECT_FALSE(win->calibration.has_value());
        EXPECT_EQ(win->w.lblCalibStatus->property("state").toString(), QStringLiteral("error"));
        // The status bar is cleared first, so the last check proves the refusal itself posts no
        // message.
        win->w.statusbar->clearMessage();
        const auto seen = with_dialogs([&] { win->w.actionExportCsv->trigger(); }, {press(QMessageBox::Ok)});
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].kind, QStringLiteral("QMessageBox"));
        EXPECT_EQ(seen[0].text, QStringLiteral("Prvo ispravno kalibriši ose."));
        EXPECT_TRUE(win->w.statusbar->currentMessage().isEmpty());
    }
}

TEST(ExportCommand, WritesEveryNonEmptySeriesInOrderAndReports)
{
    auto win = calibrated_window();
    Series& a = win->active_series();
    a.name = QStringLiteral("A");
    // Worked: u 140 gives (140−100)/400·10 = 1, and v 330 gives (400−330)/350·100 = 20.
    win->_create_point(a, {140, 330});     // x 1, y 20
    // u 200 gives 100/400·10 = 2.5, and v 399.65 gives 0.35/350·100 = 0.1.
    win->_create_point(a, {200, 399.65});  // x 2.5, y 0.1
    // B ends up empty, so the export leaves it out. No B columns appear below.
    win->series[win->_add_series(QStringLiteral("B"))]->items.clear();
    // The ";" in this name equals the column separator, so the header quotes the name.
    Series& c = *win->series[win->_add_series(QStringLiteral("C;1"))];
    // The far corner: u 500 gives X 10, and v 50 gives Y 100.
    win->_create_point(c, {500, 50});      // x 10, y 100
    win->_set_dirty(false);

    const QString dir = folder(QStringLiteral("written"));
    const QString target = QDir(dir).filePath(QStringLiteral("out"));  // no suffix is added
    const auto seen = with_dialogs([&] { win->export_csv(); }, {choose(target)});
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].kind, QStringLiteral("QFileDialog"));
    EXPECT_EQ(seen[0].title, QStringLiteral("Izvezi CSV"));

    // The file begins with the UTF-8 byte-order mark and uses CRLF line ends. Row n holds each
    // series' n-th point. C has one point, so its cells in row 2 are left empty, but their
    // separators stay.
    EXPECT_EQ(read_file(target), QByteArray("\xEF\xBB\xBF"
                                            "A X;A Y;\"C;1 X\";\"C;1 Y\"\r\n"
                                            "1,00;20,00;10,00;100,00\r\n"
                                            "2,50;0,10;;\r\n"));
    EXPECT_FALSE(QFile::exists(target + QStringLiteral(".csv")));
    // The count is the total over all series: two points in A and one in C.
    EXPECT_EQ(win->w.statusbar->currentMessage(), QStringLiteral("Izvezeno 3 tačaka u ") + target);
    // The remembered folder is the target's folder, stored with native separators.
    EXPECT_EQ(last_dir(), QDir::toNativeSeparators(dir));
    // Exporting is not an edit. The flag stays clear, and the empty series B is kept.
    EXPECT_FALSE(win->dirty);
    EXPECT_EQ(win->series.size(), 3u);
}

TEST(ExportCommand, ALogarithmicAxisWritesValuesNotLogarithms)
{
    auto win = calibrated_window();
    // X now runs from 1 to 1000 over u 100..500 on a log axis.
    win->calib_edits.at(QStringLiteral("x1"))->setText(QStringLiteral("1"));
    win->calib_edits.at(QStringLiteral("x2"))->setText(QStringLiteral("1000"));
    win->w.chkLogX->setChecked(true);
    ASSERT_TRUE(win->calibration);
    win->w.spinDecimals->setValue(3);
    win->w.comboDelimiter->setCurrentIndex(2);  // tab
    win->w.comboDecimal->setCurrentIndex(1);    // "."
    win->active_series().name = QStringLiteral("log");
    win->_create_point(win->active_series(), {100, 400});
    // Worked: u 300 is halfway, so log10 X is halfway between 0 and 3, that is 1.5, and X = 10^1.5
    // = 31.623. v 225 gives (400−225)/350·100 = 50.
    win->_create_point(win->active_series(), {300, 225});
    win->_create_point(win->active_series(), {500, 50});

    const QString target = QDir(folder(QStringLiteral("log"))).filePath(QStringLiteral("log.csv"));
    with_dialogs([&] { win->export_csv(); }, {choose(target)});
    // The file holds plain values, not their logarithms. No name contains the tab separator, so
    // nothing is quoted.
    EXPECT_EQ(read_file(target), QByteArray("\xEF\xBB\xBF"
                                            "log X\tlog Y\r\n"
                                            "1.000\t0.000\r\n"
                                            "31.623\t50.000\r\n"
                                            "1000.000\t100.000\r\n"));
}

struct Proposal {
    std::string name;
    const char* project;     // project file name in the base folder, or null
    const char* image;       // image file name in the base folder
    bool remembered;         // a folder is remembered from before
    const char* expected;    // the proposed file name
};

// Each Proposal row runs the test below once, named through test::param_name.
class ExportProposal : public ::testing::TestWithParam<Proposal> {};

TEST_P(ExportProposal, NamesTheFileAfterTheDocument)
{
    const Proposal& c = GetParam();
    // The base folder is named after the row, so each row loads its image and checks for CSV files
    // in a folder of its own.
    const QString base_name = QString::fromStdString("base_" + test::param_name(
        ::testing::TestParamInfo<Proposal>(c, 0)));
    const QString base = folder(base_name);
    const QString remembered = folder(QStringLiteral("remembered"));
    auto win = make_window();
    // The image is written into the base folder, so an untitled image's folder is that base.
    ASSERT_TRUE(win->_load_image_file(test::write_png(
        QStringLiteral("export/") + base_name + QStringLiteral("/") + QString::fromLatin1(c.image))));
    calibrate(*win);
    win->_create_point(win->active_series(), {140, 330});
    if (c.project)
        win->project_path = QDir(base).filePath(QString::fromLatin1(c.project));
    // The remembered folder is either set or removed explicitly, so no earlier test decides which
    // folder is proposed.
    if (c.remembered)
        QSettings().setValue(QStringLiteral("paths/last_dir"), remembered);
    else
        QSettings().remove(QStringLiteral("paths/last_dir"));
    win->w.statusbar->clearMessage();

    // The file dialog is dismissed. seen[0].selected is the path the window proposed in it.
    const auto seen = with_dialogs([&] { win->export_csv(); }, {dismiss()});
    ASSERT_EQ(seen.size(), 1u);
    // A remembered folder wins over the document's own folder. The name comes from the project if
    // there is one, else from the image.
    const QString folder_expected = c.remembered ? remembered : base;
    EXPECT_EQ(seen[0].selected, QDir(folder_expected).filePath(QString::fromLatin1(c.expected)));
    // Cancelled: nothing happens at all.
    EXPECT_EQ(QSettings().value(QStringLiteral("paths/last_dir")).toString(), c.remembered ? remembered : QString());
    EXPECT_TRUE(win->w.statusbar->currentMessage().isEmpty());
    // Cancelling writes no CSV in the folder that was offered.
    EXPECT_EQ(QDir(folder_expected).entryList({QStringLiteral("*.csv")}, QDir::Files), QStringList());
}

// The last row shows that only the final suffix is replaced: "scan.2024.tiff" becomes
// "scan.2024.csv".
const Proposal PROPOSALS[] = {
    {"project", "run3.vemk", "chart.png", false, "run3.csv"},
    {"project remembered folder", "run3.vemk", "chart.png", true, "run3.csv"},
    {"untitled image", nullptr, "chart.png", false, "chart.csv"},
    {"two suffixes", nullptr, "scan.2024.tiff", true, "scan.2024.csv"},
};

INSTANTIATE_TEST_SUITE_P(Export, ExportProposal, ::testing::ValuesIn(PROPOSALS),
                         [](const auto& info) { return test::param_name(info); });

TEST(ExportCommand, TheSameSeparatorTwiceIsRefusedAfterTheDialogAndWritesNothing)
{
    auto win = calibrated_window();
    win->_create_point(win->active_series(), {140, 330});
    // Both combos now use ",", which the export only rejects after a file has been chosen.
    win->w.comboDelimiter->setCurrentIndex(1);  // ","
    win->w.comboDecimal->setCurrentIndex(0);    // ","
    const QString before = last_dir();
    const QString target = QDir(folder(QStringLiteral("same"))).filePath(QStringLiteral("x.csv"));
    // Two dialogs are expected: the file dialog answered with the target, then the message box.
    const auto seen = with_dialogs([&] { win->export_csv(); }, {choose(target), press(QMessageBox::Ok)});
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].kind, QStringLiteral("QMessageBox"));
    EXPECT_EQ(seen[1].title, QStringLiteral("Orvanta"));
    EXPECT_EQ(seen[1].text, QStringLiteral("Separator kolona i decimalni znak ne smiju biti isti."));
    EXPECT_FALSE(QFile::exists(target));
    // The remembered folder changes only after a successful write, so the refusal leaves it alone.
    EXPECT_EQ(last_dir(), before);
}

TEST(ExportCommand, AFileThatCannotBeWrittenIsReportedNotAnnounced)
{
    auto win = calibrated_window();
    win->_create_point(win->active_series(), {140, 330});
    // A path through a plain file fails for every user, root included.
    const QString blocker = QDir(folder(QStringLiteral("blocked"))).filePath(QStringLiteral("file"));
    test::write_file(blocker, "x");
    const QString before = last_dir();
    // The target treats the plain file "file" as a folder, so creating out.csv must fail.
    const QString target = blocker + QStringLiteral("/out.csv");
    const auto seen = with_dialogs([&] { win->export_csv(); }, {choose(target), press(QMessageBox::Ok)});
    ASSERT_EQ(seen.size(), 2u);
    // The failure message starts with a fixed prefix and the errno text shown, and it names the
    // file.
    EXPECT_TRUE(seen[1].text.startsWith(QStringLiteral("Greška pri snimanju: [Errno 20]")))
        << seen[1].text.toStdString();
    EXPECT_TRUE(seen[1].text.contains(QStringLiteral("out.csv")));
    EXPECT_EQ(last_dir(), before);
    EXPECT_FALSE(win->w.statusbar->currentMessage().startsWith(QStringLiteral("Izvezeno")));
    // The failed export leaves the blocking file's contents unchanged.
    EXPECT_EQ(read_file(blocker), QByteArray("x"));
}

}  // namespace
}  // namespace orvanta
