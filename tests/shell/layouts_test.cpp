// The layout files against the object names and widget kinds that the code looks up, and the
// loader's failures.

#include "gui_harness.h"
#include "i18n.h"
#include "image_view.h"
#include "ui_loader.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace orvanta {
namespace {

// Takes ownership of the top-level widget that load_ui returns, so each test's whole tree is
// deleted when the pointer leaves scope.
std::unique_ptr<QWidget> load(const char* name) { return std::unique_ptr<QWidget>(load_ui(name)); }

TEST(MainLayout, EveryNamedObjectExistsWithItsKind)
{
    auto ui = load("mainwindow.ui");
    // The layout's root must be a main window, and the test stops here before any child lookup if
    // it is not.
    ASSERT_TRUE(qobject_cast<QMainWindow*>(ui.get()));

    struct Expect { const char* name; const char* kind; };
    const Expect widgets[] = {
        {"imageView", "orvanta::ImageView"}, {"statusbar", "QStatusBar"},
        {"btnX1", "QPushButton"}, {"btnX2", "QPushButton"}, {"btnY1", "QPushButton"},
        {"btnY2", "QPushButton"}, {"editX1", "QLineEdit"}, {"editX2", "QLineEdit"},
        {"editY1", "QLineEdit"}, {"editY2", "QLineEdit"}, {"lblPxX1", "QLabel"},
        {"lblPxX2", "QLabel"}, {"lblPxY1", "QLabel"}, {"lblPxY2", "QLabel"},
        {"chkLogX", "QCheckBox"}, {"chkLogY", "QCheckBox"}, {"btnClearCalib", "QPushButton"},
        {"lblCalibStatus", "QLabel"}, {"btnTraceColor", "QPushButton"},
        {"btnTracePick", "QPushButton"}, {"btnTraceRoi", "QPushButton"},
        {"btnTraceRoiReset", "QPushButton"}, {"btnTraceRun", "QPushButton"},
        {"chkTraceMask", "QCheckBox"}, {"spinTolerance", "QSpinBox"},
        {"comboTraceAlgo", "QComboBox"}, {"spinTraceDx", "QSpinBox"}, {"spinTraceDy", "QSpinBox"},
        {"lblTraceInfo", "QLabel"}, {"comboSeries", "QComboBox"}, {"btnSeriesAdd", "QPushButton"},
        {"btnSeriesRename", "QPushButton"}, {"btnSeriesColor", "QPushButton"},
        {"btnSeriesDelete", "QPushButton"}, {"tablePoints", "QTableWidget"},
        {"btnSortX", "QPushButton"}, {"btnDeleteSelected", "QPushButton"},
        {"btnClearPoints", "QPushButton"}, {"lblPointCount", "QLabel"},
        {"spinDecimals", "QSpinBox"}, {"comboDelimiter", "QComboBox"},
        {"comboDecimal", "QComboBox"}, {"btnExportCsv", "QPushButton"}, {"lblHint", "QLabel"},
        {"lblLoupe", "QLabel"}, {"lblCursor", "QLabel"},
    };
    // findChild searches the whole subtree by object name and the class name is compared exactly,
    // so a subclass or a base class in the layout fails; ASSERT ends the test at the first missing
    // name.
    for (const auto& w : widgets) {
        auto* found = ui->findChild<QWidget*>(w.name);
        ASSERT_TRUE(found) << w.name;
        EXPECT_STREQ(found->metaObject()->className(), w.kind) << w.name;
    }

    // These findChild results are dereferenced unchecked because the loop above has already
    // asserted each name as a QPushButton.
    const char* checkable[] = {"btnX1", "btnX2", "btnY1", "btnY2", "btnTracePick", "btnTraceRoi"};
    for (const char* name : checkable)
        EXPECT_TRUE(ui->findChild<QPushButton*>(name)->isCheckable()) << name;
}

TEST(MainLayout, ActionsCarryTheShortcutsThatTheTextsName)
{
    auto ui = load("mainwindow.ui");
    struct Expect { const char* name; const char* key; bool checkable; };
    const Expect actions[] = {
        {"actionOpenImage", "Ctrl+O", false}, {"actionOpenProject", nullptr, false},
        {"actionSaveProject", nullptr, false}, {"actionSaveProjectAs", nullptr, false},
        {"actionExportCsv", "Ctrl+E", false}, {"actionExit", nullptr, false},
        {"actionUndo", "Ctrl+Z", false}, {"actionDeleteSelected", "Del", false},
        {"actionCancel", "Esc", false}, {"actionModePan", "P", true},
        {"actionModePoints", "A", true}, {"actionModeSelect", "S", true},
        {"actionAutoTrace", "Ctrl+T", false}, {"actionZoomIn", nullptr, false},
        {"actionZoomOut", nullptr, false}, {"actionFit", "Ctrl+0", false},
        {"actionZoom100", "Ctrl+1", false}, {"actionHelp", nullptr, false},
        {"actionAbout", nullptr, false}, {"actionLangBs", nullptr, true},
        {"actionLangEn", nullptr, true},
    };
    // A null key leaves the shortcut unchecked, while the checkable flag is compared for every
    // action; QKeySequence parses the key text, so "Del" and "Esc" compare as the Delete and
    // Escape keys.
    for (const auto& a : actions) {
        auto* action = ui->findChild<QAction*>(a.name);
        ASSERT_TRUE(action) << a.name;
        if (a.key) {
            EXPECT_EQ(action->shortcut(), QKeySequence(a.key)) << a.name;
        }
        EXPECT_EQ(action->isCheckable(), a.checkable) << a.name;
        // A shortcut only fires for an action that sits on a widget of the window.
        EXPECT_FALSE(action->associatedObjects().isEmpty()) << a.name;
    }
}

TEST(MainLayout, ControlsHoldWhatTheStoredIndicesAndValuesNeed)
{
    // Each findChild result here is dereferenced without a check; the first test asserts that
    // these names exist with these kinds.
    auto ui = load("mainwindow.ui");
    // Settings and projects store combo indices: the entry counts follow the constant tables.
    EXPECT_EQ(ui->findChild<QComboBox*>("comboDelimiter")->count(), 3);
    EXPECT_EQ(ui->findChild<QComboBox*>("comboDecimal")->count(), 2);
    EXPECT_EQ(ui->findChild<QComboBox*>("comboTraceAlgo")->count(), 2);

    auto* decimals = ui->findChild<QSpinBox*>("spinDecimals");
    EXPECT_EQ(decimals->minimum(), 0);
    EXPECT_EQ(decimals->maximum(), 15);
    // The tolerance's starting value is fixed by the layout itself at 80.
    EXPECT_EQ(ui->findChild<QSpinBox*>("spinTolerance")->value(), 80);
    // A step of zero would only be refused by the trace afterwards.
    EXPECT_GE(ui->findChild<QSpinBox*>("spinTraceDx")->minimum(), 1);
    EXPECT_GE(ui->findChild<QSpinBox*>("spinTraceDy")->minimum(), 1);

    auto* table = ui->findChild<QTableWidget*>("tablePoints");
    EXPECT_EQ(table->columnCount(), 3);
    EXPECT_EQ(table->selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_EQ(table->selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_FALSE(table->isSortingEnabled());
    // The help text sends the user to a double click or F2 to change a value.
    EXPECT_TRUE(table->editTriggers().testFlag(QAbstractItemView::DoubleClicked));
    EXPECT_TRUE(table->editTriggers().testFlag(QAbstractItemView::EditKeyPressed));

    auto* loupe = ui->findChild<QLabel*>("lblLoupe");
    // Equal minimum and maximum sizes make the loupe fixed-size, and a positive width keeps it
    // from collapsing to nothing.
    EXPECT_EQ(loupe->minimumSize(), loupe->maximumSize());
    EXPECT_GT(loupe->minimumWidth(), 0);
}

// What a user sees at start: the image in the middle with the panels beside it, every panel whole
// (no control cut off, nothing to scroll to) and the points table in view with room for rows. The
// English texts are longer, so both languages are laid out; the sizes are the layout's own and a
// 1600 x 1000 screen.
TEST(MainLayout, ImageInTheMiddleAndEveryPanelInViewWithoutScrolling)
{
    // An empty QSize is invalid, so the first two cases keep the size the layout gives the window,
    // and the other two resize to 1600 x 1000.
    struct Case { const char* lang; QSize size; };
    const Case cases[] = {
        {"bs", {}}, {"en", {}}, {"bs", {1600, 1000}}, {"en", {1600, 1000}},
    };
    auto& app = *QCoreApplication::instance();
    for (const auto& c : cases) {
        // The case's language is installed only while the layout loads, then bs is installed again
        // so the next case and later tests start from it.
        install_translators(app, c.lang);
        auto ui = load("mainwindow.ui");
        install_translators(app, "bs");
        if (c.size.isValid())
            ui->resize(c.size);
        ui->show();
        // Showing queues the layout work; processing events lets the geometry settle before
        // anything is measured.
        QCoreApplication::processEvents();
        // Labels every failure with the case, for example "en 1600x1000", using the window's size
        // after any resize.
        const std::string where = std::string(c.lang) + " " + std::to_string(ui->width()) + "x"
                                  + std::to_string(ui->height());

        auto* view = ui->findChild<QWidget*>("imageView");
        auto* table = ui->findChild<QTableWidget*>("tablePoints");
        // Maps a widget's top-left corner into window coordinates and keeps its size, so
        // rectangles from different parents can be compared.
        const auto in_window = [&](QWidget* w) { return QRect(w->mapTo(ui.get(), QPoint()), w->size()); };
        const QRect image = in_window(view);

        std::vector<QRect> panels;
        // A panel fits when its content's minimum size hint is no larger than the viewport in each
        // direction; otherwise the scroll area would clip it or need scrolling.
        for (auto* area : ui->findChildren<QScrollArea*>()) {
            const QRect viewport = area->viewport()->rect();
            EXPECT_LE(area->widget()->minimumSizeHint().width(), viewport.width())
                << where << " " << area->objectName().toStdString() << " is cut off at the side";
            EXPECT_LE(area->widget()->minimumSizeHint().height(), viewport.height())
                << where << " " << area->objectName().toStdString() << " needs scrolling";
            panels.push_back(in_window(area));
        }
        // Exactly the two side panels are expected to be scroll areas; any other count would break
        // the left and right split below.
        ASSERT_EQ(panels.size(), 2u) << where;
        // One panel on each side of the image, each narrower than it.
        const auto [left, right] = std::minmax(panels[0], panels[1], [](const QRect& a, const QRect& b) {
            return a.left() < b.left();
        });
        // QRect::right() is the last pixel column, so these strict comparisons forbid any overlap
        // with the image.
        EXPECT_LT(left.right(), image.left()) << where;
        EXPECT_GT(right.left(), image.right()) << where;
        EXPECT_GT(image.width(), left.width()) << where;
        EXPECT_GT(image.width(), right.width()) << where;

        // Panels scroll rather than hold the window larger than a small laptop's screen.
        EXPECT_LE(ui->minimumSizeHint().width(), 1280) << where;
        EXPECT_LE(ui->minimumSizeHint().height(), 720) << where;

        // The table lies wholly in the visible part of its panel, tall enough for a dozen rows.
        EXPECT_EQ(table->visibleRegion().boundingRect(), table->rect()) << where;
        // With a default row height of 30 pixels, for example, the viewport must be at least 360
        // pixels tall.
        EXPECT_GE(table->viewport()->height(), 12 * table->verticalHeader()->defaultSectionSize())
            << where;
    }
}

TEST(AboutLayout, EveryNamedObjectExistsWithItsKind)
{
    auto ui = load("aboutdialog.ui");
    ASSERT_TRUE(qobject_cast<QDialog*>(ui.get()));
    EXPECT_TRUE(ui->findChild<QLabel*>("lblVersion"));
    EXPECT_TRUE(ui->findChild<QLabel*>("lblAuthor"));
    auto* box = ui->findChild<QDialogButtonBox*>("buttonBox");
    ASSERT_TRUE(box);
    // Any button with the accept role is enough; |= keeps the flag set once a match is seen.
    bool has_accept = false;
    for (auto* b : box->buttons())
        has_accept |= box->buttonRole(b) == QDialogButtonBox::AcceptRole;
    EXPECT_TRUE(has_accept);
    // The picture is a file reference relative to the layout's own folder.
    auto* icon = ui->findChild<QLabel*>("lblIcon");
    ASSERT_TRUE(icon);
    // A null pixmap would mean the picture's file was not found from the layout's folder.
    EXPECT_FALSE(icon->pixmap().isNull());
}

TEST(LoadUi, TwoLoadsGiveIndependentTrees)
{
    // Loading the same file twice must build two separate trees: same-named widgets are distinct
    // objects, and a text set in one tree leaves the other empty.
    auto a = load("mainwindow.ui");
    auto b = load("mainwindow.ui");
    auto* view_a = a->findChild<ImageView*>("imageView");
    auto* view_b = b->findChild<ImageView*>("imageView");
    ASSERT_TRUE(view_a && view_b);
    EXPECT_NE(view_a, view_b);
    a->findChild<QLineEdit*>("editX1")->setText("5");
    EXPECT_TRUE(b->findChild<QLineEdit*>("editX1")->text().isEmpty());
}

TEST(LoadUi, ParentIsSetOnTheTopLevelWidget)
{
    QWidget parent;
    // The parent owns the returned dialog through Qt's parent-child ownership, so it is deleted
    // with the stack parent and needs no unique_ptr.
    QWidget* dialog = load_ui("aboutdialog.ui", &parent);
    EXPECT_EQ(dialog->parentWidget(), &parent);
}

TEST(LoadUi, MissingFileNamesTheNativePathTried)
{
    // An empty temporary folder guarantees the layout is absent; the expected text uses native
    // separators, so on Windows the path shows backslashes.
    QTemporaryDir dir;
    const QString expected = QStringLiteral("Ne mogu otvoriti ")
                             + QDir::toNativeSeparators(QDir(dir.path()).filePath("aboutdialog.ui"));
    try {
        // load_ui_from takes the folder explicitly, letting the test point it at the empty folder;
        // reaching the next line means nothing was thrown.
        _ui_loader::load_ui_from(dir.path(), "aboutdialog.ui", nullptr);
        FAIL() << "no error";
    } catch (const UiLoadError& e) {
        EXPECT_EQ(e.message(), expected);
    }
    // The public entry point throws the same error type for a name absent from its folder.
    EXPECT_THROW(load_ui("no_such_layout.ui"), UiLoadError);
}

TEST(LoadUi, BrokenLayoutNamesTheFileAndTheLoadersReason)
{
    QTemporaryDir dir;
    QFile f(QDir(dir.path()).filePath("broken.ui"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The root widget's start tag is never closed, so the XML ends mid-element.
    f.write("<?xml version=\"1.0\"?><ui version=\"4.0\"><widget class=\"QDialog\"");
    f.close();
    try {
        _ui_loader::load_ui_from(dir.path(), "broken.ui", nullptr);
        FAIL() << "no error";
    } catch (const UiLoadError& e) {
        // The message must start with the file name prefix and carry further text after it, the
        // loader's own reason.
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Greška u broken.ui: "))) << e.what();
        EXPECT_GT(e.message().size(), QStringLiteral("Greška u broken.ui: ").size());
    }
}

TEST(LoadUi, CustomCanvasTakesTheLayoutsNameParentAndProperties)
{
    QTemporaryDir dir;
    QFile f(QDir(dir.path()).filePath("canvas.ui"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // A form whose only child is declared as the custom widget ImageView, with its header and base
    // class, plus one property to check that properties reach it.
    f.write(R"(<?xml version="1.0" encoding="UTF-8"?>
<ui version="4.0"><class>Form</class>
 <widget class="QWidget" name="Form">
  <layout class="QVBoxLayout" name="l"><item>
   <widget class="ImageView" name="canvas">
    <property name="toolTip"><string>tip</string></property>
   </widget></item></layout>
 </widget>
 <customwidgets><customwidget><class>ImageView</class><extends>QGraphicsView</extends>
  <header>image_view.h</header></customwidget></customwidgets>
</ui>)");
    f.close();
    std::unique_ptr<QWidget> form(_ui_loader::load_ui_from(dir.path(), "canvas.ui", nullptr));
    auto* canvas = form->findChild<QWidget*>("canvas");
    ASSERT_TRUE(canvas);
    // qobject_cast succeeds only if the loader created an actual ImageView; otherwise the class it
    // did create is printed.
    EXPECT_TRUE(qobject_cast<ImageView*>(canvas)) << canvas->metaObject()->className();
    EXPECT_EQ(canvas->parentWidget(), form.get());
    EXPECT_EQ(canvas->toolTip(), "tip");
}

TEST(ResourceFolders, AreBesideTheExecutableWhateverTheWorkingDirectory)
{
    // The working directory moves to a temporary folder around the call and is restored before any
    // check, so a failing check cannot leave the process in a folder deleted at scope end.
    const QString before = QDir::currentPath();
    QTemporaryDir elsewhere;
    QDir::setCurrent(elsewhere.path());
    const QString base = BASE_DIR();
    QDir::setCurrent(before);

    // canonicalPath resolves symbolic links, so the base folder is compared in its canonical form.
    EXPECT_EQ(base, QFileInfo(QCoreApplication::applicationFilePath()).canonicalPath());
    EXPECT_EQ(UI_DIR(), base + "/ui");
    EXPECT_EQ(RESOURCES_DIR(), base + "/resources");
    EXPECT_EQ(ICONS_DIR(), base + "/resources/icons");
    // The test binary's folder must hold the real layout and icon files, not only produce the
    // right path strings.
    EXPECT_TRUE(QFileInfo::exists(UI_DIR() + "/mainwindow.ui"));
    EXPECT_TRUE(QFileInfo::exists(ICONS_DIR() + "/app_icon.png"));
}

}  // namespace
}  // namespace orvanta
