// The main window as construction leaves it: state, restored settings, texts and wiring.

#include "window_support.h"

#include "image_view.h"
#include "ui_loader.h"
#include "version.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

#include <tuple>

namespace orvanta {
namespace {

using test::make_window;

TEST(WindowConstruction, StartsAsAnEmptyUntitledDocumentInPanMode)
{
    auto win = make_window();
    // The helper builds the window without showing it; showing is left to each test.
    EXPECT_FALSE(win->ui->isVisible());
    // The title has the "[*]" placeholder Qt replaces with the modified mark, which is off for
    // now.
    EXPECT_EQ(win->ui->windowTitle(), QStringLiteral("bez slike[*] — Orvanta 1.0.0"));
    EXPECT_FALSE(win->ui->isWindowModified());
    EXPECT_FALSE(win->dirty);
    EXPECT_EQ(win->mode, QStringLiteral("pan"));
    EXPECT_TRUE(win->w.actionModePan->isChecked());
    EXPECT_FALSE(win->pending.has_value());
    // A new document starts with one empty series, which is also the active one and the only entry
    // in the series combo.
    ASSERT_EQ(win->series.size(), 1u);
    EXPECT_EQ(win->series[0]->name, QStringLiteral("Serija 1"));
    EXPECT_EQ(win->series[0]->color.name(), QStringLiteral("#d62728"));
    EXPECT_TRUE(win->series[0]->items.empty());
    EXPECT_EQ(win->active, 0);
    EXPECT_EQ(win->w.comboSeries->count(), 1);
    EXPECT_TRUE(win->history.empty());
    EXPECT_TRUE(win->calib_markers.empty());
    EXPECT_EQ(win->roi_item, nullptr);
    EXPECT_EQ(win->mask_item, nullptr);
    EXPECT_FALSE(win->pixmap.has_value());
    EXPECT_EQ(win->w.lblCalibStatus->text(), QStringLiteral("Nedostaju tačke: X1, X2, Y1, Y2"));
    EXPECT_EQ(win->w.lblCalibStatus->property("state").toString(), QStringLiteral("pending"));
    // With no calibration, the first coordinate column is labelled in pixels.
    EXPECT_EQ(win->w.tablePoints->horizontalHeaderItem(1)->text(), QStringLiteral("u [px]"));
    EXPECT_EQ(win->w.lblPointCount->text(), QStringLiteral("Tačaka u seriji: 0   (ukupno: 0)"));

    win->show();
    EXPECT_TRUE(win->ui->isVisible());
}

TEST(WindowConstruction, RowNumbersTakeTheirWidthAndTheCoordinatesShareTheRest)
{
    auto win = make_window();
    QHeaderView* header = win->w.tablePoints->horizontalHeader();
    const auto expect_modes = [&](const char* when) {
        EXPECT_EQ(header->sectionResizeMode(0), QHeaderView::ResizeToContents) << when;
        EXPECT_EQ(header->sectionResizeMode(1), QHeaderView::Stretch) << when;
        EXPECT_EQ(header->sectionResizeMode(2), QHeaderView::Stretch) << when;
    };
    expect_modes("after construction");

    // A rebuild with rows keeps the shares that the set-up gave.
    test::load_blank(*win);
    // Three points at (0, 20), (10, 20) and (20, 20) go into the active series. The table is then
    // rebuilt, to show that the rebuild keeps the header modes.
    for (int i = 0; i < 3; ++i)
        win->_create_point(win->active_series(), QPointF(10.0 * i, 20.0));
    win->_refresh_table();
    ASSERT_EQ(win->w.tablePoints->rowCount(), 3);
    expect_modes("after a rebuild");
}

TEST(WindowConstruction, CalibrationWidgetMapsFollowTheKeyOrder)
{
    auto win = make_window();
    const QStringList keys = {"x1", "x2", "y1", "y2"};
    QStringList seen;
    // Walking the button map yields the keys in the order x1, x2, y1, y2. Each key's button, value
    // field and pixel label carry object names built from the upper-case key, such as "btnX1",
    // "editX1" and "lblPxX1".
    for (const auto& [key, button] : win->calib_buttons) {
        seen << key;
        EXPECT_EQ(button->objectName(), QStringLiteral("btn") + key.toUpper());
        EXPECT_EQ(win->calib_edits.at(key)->objectName(), QStringLiteral("edit") + key.toUpper());
        EXPECT_EQ(win->calib_labels.at(key)->objectName(), QStringLiteral("lblPx") + key.toUpper());
    }
    EXPECT_EQ(seen, keys);
}

// The layouts are read from beside the program, so each case runs a copy of this test program
// next to a layout in which that one object carries another name; the copy, told so by the
// environment, expects construction to fail and names the object.
TEST(WindowConstruction, ALayoutWithoutANamedWidgetCannotMakeAWindow)
{
    // A set variable marks this process as the child copy. It only checks construction and returns
    // before the parent's loop.
    const QString probe = qEnvironmentVariable("ORVANTA_LAYOUT_WITHOUT");
    if (!probe.isEmpty()) {
        // Construction must throw UiLoadError naming the renamed object. A window that builds at
        // all is a failure.
        try {
            MainWindow win;
            ADD_FAILURE() << "a window was built without " << probe.toStdString();
        } catch (const UiLoadError& e) {
            EXPECT_TRUE(e.message().contains(probe)) << e.what();
        }
        return;
    }

    QFile source(UI_DIR() + QStringLiteral("/mainwindow.ui"));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    // The real layout is read once; each case writes a changed copy of it.
    const QByteArray layout = source.readAll();
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // The filter makes the child run this one test and nothing else.
    const QString filter = QStringLiteral("--gtest_filter=%1.%2").arg(test->test_suite_name(), test->name());

    // Each listed object is renamed in its own temporary folder, one at a time.
    for (const char* name : {"imageView", "btnY1", "editX2", "lblPxY2", "spinTraceDy", "actionLangEn"}) {
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString program = dir.filePath(QStringLiteral("probe"));
        // The running test binary is copied, so the child finds the changed layout in the "ui"
        // folder beside it.
        ASSERT_TRUE(QFile::copy(QCoreApplication::applicationFilePath(), program));
        ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("ui")));
        QByteArray changed = layout;
        const QByteArray attribute = "name=\"" + QByteArray(name) + "\"";
        // The attribute must exist; otherwise the replace would change nothing and the child would
        // build a window.
        ASSERT_TRUE(changed.contains(attribute)) << name;
        // Appending "Gone" to the name attribute removes the expected object name from the copy.
        changed.replace(attribute, "name=\"" + QByteArray(name) + "Gone\"");
        QFile target(dir.filePath(QStringLiteral("ui/mainwindow.ui")));
        ASSERT_TRUE(target.open(QIODevice::WriteOnly));
        target.write(changed);
        target.close();

        QProcess run;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ORVANTA_LAYOUT_WITHOUT"), QString::fromLatin1(name));
        // The offscreen platform lets the child build widgets without a display.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        run.setProcessEnvironment(env);
        // Both output streams are merged, so a failure message shows everything the child printed.
        run.setProcessChannelMode(QProcess::MergedChannels);
        run.start(program, {filter});
        // The child gets up to 60 s to finish.
        ASSERT_TRUE(run.waitForFinished(60000)) << name;
        const QString output = QString::fromUtf8(run.readAll());
        EXPECT_EQ(run.exitCode(), 0) << name << "\n" << output.toStdString();
        // A zero exit code alone would also come from a filter that ran no test. The "1 test" line
        // shows the child really ran the check.
        EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << name;
    }
}

// The expected restored state: the decimals spin, combo indexes for delimiter, decimal sign and
// algorithm, tolerance, the dx and dy spins, and the trace colour name.
struct Restored {
    int decimals, delimiter, decimal, tolerance, algorithm, dx, dy;
    const char* color;
};

struct SettingsCase {
    const char* name;
    std::vector<std::pair<const char*, QVariant>> stored;
    Restored expected;
};

class WindowSettingsRestore : public ::testing::TestWithParam<SettingsCase> {};

TEST_P(WindowSettingsRestore, PutsStoredValuesIntoTheirWidgets)
{
    // Settings are cleared first, so values stored by earlier tests cannot leak into this case.
    QSettings().clear();
    {
        QSettings s;
        for (const auto& [key, value] : GetParam().stored)
            s.setValue(QString::fromLatin1(key), value);
    }
    auto win = make_window(true);
    const Restored& e = GetParam().expected;
    // A stored count above the spin's maximum shows as that maximum, so 999 is expected clamped.
    const int decimals = std::min(e.decimals, win->w.spinDecimals->maximum());
    EXPECT_EQ(win->w.spinDecimals->value(), decimals);
    EXPECT_EQ(win->w.comboDelimiter->currentIndex(), e.delimiter);
    EXPECT_EQ(win->w.comboDecimal->currentIndex(), e.decimal);
    EXPECT_EQ(win->w.spinTolerance->value(), e.tolerance);
    EXPECT_EQ(win->w.comboTraceAlgo->currentIndex(), e.algorithm);
    EXPECT_EQ(win->w.spinTraceDx->value(), e.dx);
    EXPECT_EQ(win->w.spinTraceDy->value(), e.dy);
    EXPECT_EQ(win->trace_color.name(), QString::fromLatin1(e.color));
    EXPECT_EQ(win->w.btnTraceColor->text(), QString::fromLatin1(e.color));
    // Restoring runs no handler: nothing is marked changed.
    EXPECT_FALSE(win->dirty);
}

// Reading the cases: defaults are 7 decimals, index 0 for every combo, tolerance 80, steps 5 and
// red. Text integers with spaces or a leading plus are accepted. Keys not stored keep their
// defaults. A colour keyword is resolved to its name. Out-of-range indexes, non-numbers, "+-3",
// "4.5" and an unknown colour each fall back to the default on their own.
INSTANTIATE_TEST_SUITE_P(
    Cases, WindowSettingsRestore,
    ::testing::Values(
        SettingsCase{"empty", {}, {7, 0, 0, 80, 0, 5, 5, "#ff0000"}},
        SettingsCase{"stored",
                     {{"export/decimals", 3}, {"export/delimiter", 2}, {"export/decimal", 1},
                      {"trace/tolerance", 40}, {"trace/algorithm", 1}, {"trace/dx", 9},
                      {"trace/dy", 12}, {"trace/color", "#00ff00"}},
                     {3, 2, 1, 40, 1, 9, 12, "#00ff00"}},
        SettingsCase{"integers as text",
                     {{"export/decimals", "3"}, {"trace/tolerance", " +40 "}, {"trace/dx", "+9"},
                      {"export/decimal", " 1"}},
                     {3, 0, 1, 40, 0, 9, 5, "#ff0000"}},
        SettingsCase{"colour keyword", {{"trace/color", "green"}}, {7, 0, 0, 80, 0, 5, 5, "#008000"}},
        SettingsCase{"unusable values fall back",
                     {{"export/delimiter", 7}, {"export/decimal", -1}, {"trace/algorithm", 2},
                      {"trace/tolerance", "abc"}, {"trace/dx", "+-3"}, {"trace/dy", "4.5"},
                      {"trace/color", "no colour"}},
                     {7, 0, 0, 80, 0, 5, 5, "#ff0000"}},
        SettingsCase{"out of the spin range", {{"export/decimals", 999}}, {999, 0, 0, 80, 0, 5, 5, "#ff0000"}}),
    [](const auto& info) { return test::param_name(info); });

TEST(WindowConstruction, AnInvalidStoredColourLeavesTheButtonAsTheLayoutMadeIt)
{
    QSettings().clear();
    // A malformed colour string is stored so that the trace colour parse fails.
    QSettings().setValue(QStringLiteral("trace/color"), QStringLiteral("#12345"));
    auto win = make_window(true);
    // The trace colour stays red, and the button keeps the layout's state with no icon set.
    EXPECT_EQ(win->trace_color, QColor(255, 0, 0));
    EXPECT_TRUE(win->w.btnTraceColor->icon().isNull());
}

TEST(WindowConstruction, StoredLanguageChecksItsAction)
{
    // Only "en" selects English; "bs" and any other stored code, such as "de", give "bs" with its
    // action checked.
    for (const auto& [stored, en] : {std::pair{"en", true}, {"bs", false}, {"de", false}}) {
        QSettings().clear();
        QSettings().setValue(QStringLiteral("ui/language"), QString::fromLatin1(stored));
        auto win = make_window(true);
        EXPECT_EQ(win->lang, en ? QStringLiteral("en") : QStringLiteral("bs")) << stored;
        EXPECT_EQ(win->w.actionLangEn->isChecked(), en) << stored;
        EXPECT_EQ(win->w.actionLangBs->isChecked(), !en) << stored;
    }
    // The stored language is removed so later tests start without it.
    QSettings().clear();
}

TEST(WindowConstruction, StoredGeometryComesBack)
{
    QByteArray geometry;
    {
        // The first window lives in its own scope, so it is gone before the second one reads the
        // geometry.
        auto first = make_window();
        first->ui->setGeometry(40, 50, 700, 450);
        geometry = first->ui->saveGeometry();
    }
    QSettings().setValue(QStringLiteral("window/geometry"), geometry);
    auto second = make_window(true);
    // Only the size is compared, since a window manager may move the window.
    EXPECT_EQ(second->ui->size(), QSize(700, 450));

    // Bytes that are not a saved geometry must leave the size the layout gives. That size is first
    // measured on a window built with false.
    QSettings().setValue(QStringLiteral("window/geometry"), QByteArray("damaged"));
    const QSize layout_size = make_window(false)->ui->size();
    // The damaged value is stored again just before the window built with true, so that window
    // surely reads it.
    QSettings().setValue(QStringLiteral("window/geometry"), QByteArray("damaged"));
    EXPECT_EQ(make_window(true)->ui->size(), layout_size);
}

// ---- Texts --------------------------------------------------------------------------------------

FailureResult record(const char* code, Json args, const char* error = "core text")
{
    // Builds a failure record with a code, args and a core text. The core text defaults to "core
    // text", which only unknown codes should ever show.
    FailureResult f;
    f.code = code;
    f.error = error;
    f.args = std::move(args);
    return f;
}

TEST(WindowTexts, EveryFailureCodeHasItsMessage)
{
    auto win = make_window();
    // The detail holds "{1}", to show that a filled-in value is not expanded again.
    const std::string detail = "[Errno 2] No such file: 'a{1}'";
    // Each record carries only its own code's values.
    const std::vector<std::tuple<const char*, Json, const char*>> cases = {
        {"missing_point", {{"points", "X1, X2"}}, "Nedostaje tačka X1, X2."},
        {"bad_data", {{"p1", "X1"}, {"p2", "X2"}}, "Neispravni podaci za X1/X2."},
        {"coincide", {{"p1", "Y1"}, {"p2", "Y2"}}, "Tačke Y1 i Y2 se poklapaju na slici."},
        {"equal_values", {{"p1", "Y1"}, {"p2", "Y2"}}, "Vrijednosti Y1 i Y2 moraju biti različite."},
        {"log_positive", {{"p1", "X1"}, {"p2", "X2"}}, "Log skala: vrijednosti X1 i X2 moraju biti > 0."},
        {"parallel", Json::object(), "Ose X i Y su (skoro) paralelne — provjeri tačke."},
        {"log_value", {{"axis", "Y"}}, "Log skala: vrijednost Y mora biti > 0."},
        {"decimals_range", {{"max", 15}}, "Broj decimala mora biti između 0 i 15."},
        {"same_separator", Json::object(), "Separator kolona i decimalni znak ne smiju biti isti."},
        {"no_points", Json::object(), "Nema tačaka za izvoz."},
        {"write_failed", {{"detail", detail}}, "Greška pri snimanju: [Errno 2] No such file: 'a{1}'"},
        {"read_failed", {{"detail", detail}}, "Greška pri učitavanju: [Errno 2] No such file: 'a{1}'"},
        {"unknown_format", Json::object(), "Nepoznat format projekta."},
        {"unknown_algorithm", {{"name", "spline"}}, "Nepoznat algoritam: spline"},
        {"step_positive", Json::object(), "Δx i Δy moraju biti veći od nule."},
        {"no_match", Json::object(),
         "Nijedan piksel ne odgovara boji — povećaj toleranciju ili provjeri boju i oblast."},
        {"groups_too_small", Json::object(), "Sve grupe su manje od zadanog broja piksela."},
    };
    for (const auto& [code, args, text] : cases) {
        const FailureResult f = record(code, args);
        EXPECT_EQ(win->_error_text(f), QString::fromUtf8(text)) << code;
        // Asking twice gives the same text, so building the message leaves the record as it was.
        EXPECT_EQ(win->_error_text(f), win->_error_text(f)) << code;
    }
    // A fixed text ignores whatever args hold, also none at all.
    EXPECT_EQ(win->_error_text(record("parallel", {{"p1", "{0}"}})),
              QStringLiteral("Ose X i Y su (skoro) paralelne — provjeri tačke."));
    // Null args are accepted for a code whose text has no placeholders.
    EXPECT_EQ(win->_error_text(record("no_points", nullptr)), QStringLiteral("Nema tačaka za izvoz."));
}

TEST(WindowTexts, UnknownCodesGiveTheCoreText)
{
    auto win = make_window();
    // For an unknown code the core text is returned unchanged, whatever args the record holds.
    EXPECT_EQ(win->_error_text(record("odd", {{"p1", "X1"}}, "Poruka jezgra.")),
              QStringLiteral("Poruka jezgra."));
    // An empty core text gives an empty string, whether or not the code is empty.
    EXPECT_EQ(win->_error_text(record("odd", Json::object(), "")), QString());
    EXPECT_EQ(win->_error_text(record("", Json::object(), "")), QString());
}

// A catalogue that moves the placeholders of one template around.
class ReorderingTranslator : public QTranslator {
public:
    // Reporting non-empty makes Qt consult this translator at all.
    bool isEmpty() const override { return false; }
    // Only three MainWindow sources get a translation; each swaps or reworded placeholders. An
    // empty return leaves every other text in the source language.
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (QByteArray(context) != "MainWindow")
            return {};
        const QString text = QString::fromUtf8(source);
        if (text == QStringLiteral("Tačke {0} i {1} se poklapaju na slici."))
            return QStringLiteral("{1} and {0} coincide on the image.");
        if (text == QStringLiteral("Slike ({0});;Svi fajlovi (*)"))
            return QStringLiteral("Images ({0});;All files (*)");
        if (text == QStringLiteral("{0} — uputstvo"))
            return QStringLiteral("Help for {0}");
        return {};
    }
};

TEST(WindowTexts, TranslationComesBeforeFilling)
{
    auto win = make_window();
    ReorderingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    // The translated template puts {1} first. The value "{0}" shows up literally, so translation
    // happens before filling and filled values are not expanded again.
    EXPECT_EQ(win->_error_text(record("coincide", {{"p1", "X1"}, {"p2", "{0}"}})),
              QStringLiteral("{0} and X1 coincide on the image."));
    // The filter template is translated first and then filled with the list of image patterns.
    EXPECT_EQ(win->_image_filter(),
              QStringLiteral("Images (*.png *.jpg *.jpeg *.bmp *.tif *.tiff *.gif);;All files (*)"));
    // The translator is removed so later tests see source texts again.
    QCoreApplication::removeTranslator(&translator);
}

TEST(WindowTexts, FiltersAndHelpInTheSourceLanguage)
{
    auto win = make_window();
    EXPECT_EQ(win->_image_filter(),
              QStringLiteral("Slike (*.png *.jpg *.jpeg *.bmp *.tif *.tiff *.gif);;Svi fajlovi (*)"));
    EXPECT_EQ(win->_project_filter(), QStringLiteral("Orvanta projekat (*.vemk);;Svi fajlovi (*)"));
    const QString help = win->_help_text();
    EXPECT_TRUE(help.startsWith(QStringLiteral("\n<h3>Postupak</h3>\n<ol>\n")));
    EXPECT_TRUE(help.endsWith(QStringLiteral("</ul>\n")));
    // The help's line and item counts pin its structure: 24 newlines and 10 list items.
    EXPECT_EQ(help.count(QLatin1Char('\n')), 24);
    EXPECT_EQ(help.count(QStringLiteral("<li>")), 10);
}

// ---- Wiring -------------------------------------------------------------------------------------

TEST(WindowWiring, EachCalibrationButtonStartsItsOwnPick)
{
    auto win = make_window();
    test::load_blank(*win);
    // Every key is tried in turn on a loaded blank image.
    for (const char* k : CALIB_KEYS) {
        const QString key = QString::fromLatin1(k);
        // Twice: clicking the pick in progress keeps it.
        for (int i = 0; i < 2; ++i) {
            // Clicking the button of the pick already in progress must not cancel it.
            win->calib_buttons.at(key)->click();
            EXPECT_EQ(win->pending.value_or(QString()), key);
            // Only the clicked key's button stays checked, so the picks exclude each other.
            for (const auto& [other, button] : win->calib_buttons)
                EXPECT_EQ(button->isChecked(), other == key) << k << " " << other.toStdString();
        }
    }
}

TEST(WindowWiring, EnterInAValueFieldWalksOnFromItsOwnKey)
{
    auto win = make_window();
    test::load_blank(*win);
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"x1", "x2"}, {"x2", "y1"}, {"y1", "y2"}, {"y2", "x1"}};
    for (const auto& [entered, next] : cases) {
        // The previous pick is cancelled first, so each Enter starts from no pick.
        win->cancel_pending();
        // A real Return key event goes through the field's wiring rather than a direct call. With
        // no markers placed, the next key in order, wrapping from y2 to x1, is the pick that
        // starts.
        QTest::keyClick(win->calib_edits.at(QString::fromLatin1(entered)), Qt::Key_Return);
        EXPECT_EQ(win->pending.value_or(QString()), QString::fromLatin1(next)) << entered;
    }
}

TEST(WindowWiring, CalibrationInputsMarkTheDocumentButSettingsWidgetsDoNot)
{
    auto win = make_window();
    // None of these tool and export settings belong to the document, so changing them leaves the
    // flag clear.
    win->w.comboTraceAlgo->setCurrentIndex(1);
    win->w.spinTraceDx->setValue(9);
    win->w.spinTraceDy->setValue(9);
    win->w.comboDelimiter->setCurrentIndex(2);
    win->w.spinTolerance->setValue(12);
    win->w.chkTraceMask->setChecked(true);
    win->w.spinDecimals->setValue(3);
    win->w.comboDecimal->setCurrentIndex(1);
    EXPECT_FALSE(win->dirty);

    // Typing a value marks the document even though no marker exists yet. The status still lists
    // all four points as missing.
    win->calib_edits.at(QStringLiteral("y2"))->setText(QStringLiteral("5"));
    EXPECT_TRUE(win->dirty);
    EXPECT_EQ(win->w.lblCalibStatus->text(), QStringLiteral("Nedostaju tačke: X1, X2, Y1, Y2"));

    win->_set_dirty(false);
    // The log boxes are part of the calibration, so each one marks the document.
    win->w.chkLogX->setChecked(true);
    EXPECT_TRUE(win->dirty);
    win->_set_dirty(false);
    win->w.chkLogY->setChecked(true);
    EXPECT_TRUE(win->dirty);
}

TEST(WindowWiring, ZoomActionsWorkAboutTheViewCentre)
{
    auto win = make_window();
    win->show();
    test::load_blank(*win);
    const double start = win->view->current_scale();
    win->w.actionZoomIn->trigger();
    // One zoom-in step multiplies the scale by 1.25, and one zoom-out step divides it back.
    EXPECT_NEAR(win->view->current_scale(), start * 1.25, 1e-9);
    win->w.actionZoomOut->trigger();
    EXPECT_NEAR(win->view->current_scale(), start, 1e-9);
    win->w.actionZoomIn->trigger();
    win->w.actionZoom100->trigger();
    // Zoom 100 sets the scale to exactly 1 whatever came before.
    EXPECT_NEAR(win->view->current_scale(), 1.0, 1e-9);
    // A fit may leave the zoom range; 100 % still means one image pixel per screen pixel.
    test::load_blank(*win, 40000, 4);
    // A 40000 by 4 image fitted to the view needs a scale below ImageView::MIN_SCALE.
    win->w.actionFit->trigger();
    ASSERT_LT(win->view->current_scale(), ImageView::MIN_SCALE);
    win->w.actionZoom100->trigger();
    EXPECT_NEAR(win->view->current_scale(), 1.0, 1e-9);
}

TEST(WindowWiring, HelpShowsTheInstructionsTitledWithTheProductName)
{
    auto win = make_window();
    QString title;
    QString text;
    // The handler is registered before the action fires, so it answers the box that the action
    // opens.
    test::answer_next_modal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        box->accept();
    });
    win->w.actionHelp->trigger();
    EXPECT_EQ(title, QStringLiteral("Orvanta — uputstvo"));
    EXPECT_EQ(text, win->_help_text());

    // The title is looked up when the action fires, so a catalogue installed later is used.
    ReorderingTranslator translator;
    // The translator is installed only after the window exists, so a title fixed at construction
    // would still read in the source language.
    QCoreApplication::installTranslator(&translator);
    test::answer_next_modal([&](QWidget* modal) {
        title = modal->windowTitle();
        qobject_cast<QDialog*>(modal)->accept();
    });
    win->w.actionHelp->trigger();
    QCoreApplication::removeTranslator(&translator);
    // The title was captured while the translator was installed, so removing it just before does
    // not change the check.
    EXPECT_EQ(title, QStringLiteral("Help for Orvanta"));
}

TEST(WindowWiring, OpenActionsAskForAFileInsteadOfTakingTheCheckState)
{
    auto win = make_window();
    for (QAction* action : {win->w.actionOpenImage, win->w.actionOpenProject}) {
        QString dialog;
        test::answer_next_modal([&](QWidget* modal) {
            // A modal that is not a file dialog records an empty title, which fails the check
            // below.
            dialog = qobject_cast<QFileDialog*>(modal) ? modal->windowTitle() : QString();
            // Closing the dialog cancels it.
            modal->close();
        });
        action->trigger();
        EXPECT_EQ(dialog, action == win->w.actionOpenImage ? QStringLiteral("Otvori sliku")
                                                           : QStringLiteral("Otvori projekat"));
        // After the cancel, neither an image nor a project path has been taken.
        EXPECT_FALSE(win->pixmap.has_value());
        EXPECT_FALSE(win->project_path.has_value());
    }
}

}  // namespace
}  // namespace orvanta
