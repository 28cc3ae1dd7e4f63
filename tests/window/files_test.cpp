// Opening images and paths: the project/image decision, the command line, the dialog, drops,
// unreadable files and the remembered folder.

#include "window_dialogs.h"
#include "window_support.h"

#include "image_view.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QAction>
#include <QStatusBar>

#include <gtest/gtest.h>

#include <memory>
#include <new>

namespace orvanta {
namespace {

using test::choose;
using test::make_window;
using test::press;
using test::with_dialogs;
using test::write_png;

// Builds a path inside the shared scratch folder without creating anything.
QString scratch(const QString& name) { return QDir(test::scratch_dir()).filePath(name); }

QString last_dir() { return QSettings().value(QStringLiteral("paths/last_dir")).toString(); }

// A file name, the suffix _file_suffix must return for it, and whether opening it takes the
// project branch.
struct SuffixCase {
    const char* path;
    const char* suffix;
    bool project;
};

class OpenPathSuffix : public ::testing::TestWithParam<SuffixCase> {};

// A missing file shows which branch took it: the project reader's message or the image loader's.
TEST_P(OpenPathSuffix, DecidesBetweenProjectAndImage)
{
    const SuffixCase c = GetParam();
    // The rows show the rule. The suffix is the last dot part, case kept. It is empty for no dot,
    // a name that is only a dot part, a trailing dot, or a dot only in a folder name. Only
    // ".vemk", in any case, takes the project branch.
    EXPECT_EQ(MainWindow::_file_suffix(QString::fromUtf8(c.path)), QString::fromUtf8(c.suffix));

    auto win = make_window();
    // The file lies under a folder that does not exist, so both branches fail. Their differing
    // messages show which branch ran.
    const QString missing = scratch(QStringLiteral("nowhere/") + QString::fromUtf8(c.path));
    const auto seen = with_dialogs([&] { win->open_path(missing); }, {press(QMessageBox::Ok)});
    ASSERT_EQ(seen.size(), 1u);
    if (c.project)
        EXPECT_TRUE(seen[0].text.startsWith(QStringLiteral("Greška pri učitavanju: "))) << seen[0].text.toStdString();
    else
        EXPECT_EQ(seen[0].text, QStringLiteral("Ne mogu učitati sliku:\n") + missing);
    EXPECT_EQ(seen[0].title, QStringLiteral("Orvanta"));
}

INSTANTIATE_TEST_SUITE_P(Names, OpenPathSuffix,
                         ::testing::Values(SuffixCase{"chart.vemk", ".vemk", true},
                                           SuffixCase{"chart.VEMK", ".VEMK", true},
                                           SuffixCase{"a.b.Vemk", ".Vemk", true},
                                           SuffixCase{"chart.vemk.png", ".png", false},
                                           SuffixCase{"chart", "", false},
                                           SuffixCase{".vemk", "", false},
                                           SuffixCase{"chart.", "", false},
                                           SuffixCase{"dir.vemk/chart", "", false}));

TEST(WindowFiles, CommandLinePathOpensTheImageAsAnUntitledCleanDocument)
{
    auto win = make_window();
    const QString path = write_png(QStringLiteral("cmd.png"), 40, 30);
    // The symlink makes the path given differ from the file actually read, so the test can tell
    // which one each output uses.
    QDir(test::scratch_dir()).mkpath(QStringLiteral("links"));
    const QString link = scratch(QStringLiteral("links/alias.png"));
    QFile::remove(link);
    ASSERT_TRUE(QFile::link(path, link));
    // A previous project path is set. Opening a plain image must drop it and leave an untitled
    // document.
    win->project_path = QStringLiteral("/somewhere/old.vemk");
    win->_set_dirty(false);

    // The document is clean, so no save question comes before loading.
    const auto seen = with_dialogs([&] { win->open_path(link); });

    EXPECT_TRUE(seen.empty());
    ASSERT_TRUE(win->pixmap.has_value());
    EXPECT_EQ(win->pixmap->size(), QSize(40, 30));
    EXPECT_EQ(win->image_rgb->width, 40);
    // The stored path is the resolved target's canonical path. The message and the remembered
    // folder below use the link as given.
    EXPECT_EQ(win->image_path, QFileInfo(path).canonicalFilePath());
    EXPECT_FALSE(win->project_path.has_value());
    EXPECT_FALSE(win->dirty);
    EXPECT_EQ(win->ui->windowTitle(), QStringLiteral("cmd.png[*] — Orvanta 1.0.0"));
    // The message names the file as it was given, the folder is the given one's.
    EXPECT_EQ(win->w.statusbar->currentMessage(), QStringLiteral("Učitana slika alias.png (40 × 30 px)"));
    EXPECT_EQ(last_dir(), QFileInfo(link).path());
    // Loading switches to pan mode and pan interaction.
    EXPECT_EQ(win->mode, QStringLiteral("pan"));
    EXPECT_EQ(win->view->interaction(), QStringLiteral("pan"));
}

TEST(WindowFiles, RelativePathRemembersTheRelativeFolder)
{
    auto win = make_window();
    QDir(test::scratch_dir()).mkpath(QStringLiteral("rel"));
    write_png(QStringLiteral("rel/r.png"), 10, 10);
    const QString before = QDir::currentPath();
    // The relative path is resolved against the scratch folder as the current directory.
    QDir::setCurrent(test::scratch_dir());
    win->open_path(QStringLiteral("rel/r.png"));
    // The current directory is restored before the checks, so later tests see the usual working
    // directory.
    QDir::setCurrent(before);

    // The remembered folder is kept as given, "rel", not made absolute. The stored image path is
    // canonical.
    EXPECT_EQ(last_dir(), QStringLiteral("rel"));
    EXPECT_EQ(win->image_path, QFileInfo(scratch(QStringLiteral("rel/r.png"))).canonicalFilePath());
}

TEST(WindowFiles, OpenImageDialogStartsInTheRememberedFolder)
{
    auto win = make_window();
    QDir(test::scratch_dir()).mkpath(QStringLiteral("pics"));
    const QString path = write_png(QStringLiteral("pics/dialog.png"), 12, 8);
    // The dialog must start in this remembered folder. It is reported back as an absolute path.
    QSettings().setValue(QStringLiteral("paths/last_dir"), scratch(QStringLiteral("pics")));

    const auto seen = with_dialogs([&] { win->w.actionOpenImage->trigger(); }, {choose(path)});

    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].kind, QStringLiteral("QFileDialog"));
    EXPECT_EQ(seen[0].title, QStringLiteral("Otvori sliku"));
    EXPECT_EQ(seen[0].directory, QFileInfo(scratch(QStringLiteral("pics"))).absoluteFilePath());
    ASSERT_TRUE(win->pixmap.has_value());
    EXPECT_EQ(win->pixmap->size(), QSize(12, 8));
}

TEST(WindowFiles, CancelledDialogChangesNothing)
{
    auto win = make_window();
    // Dismissing the dialog loads nothing, so the window keeps no image and no path.
    const auto seen =
        with_dialogs([&] { win->open_image(); }, {test::dismiss()});
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_FALSE(win->pixmap.has_value());
    EXPECT_FALSE(win->image_path.has_value());
}

TEST(WindowFiles, DroppedFileOpensWithoutDialog)
{
    auto win = make_window();
    const QString path = write_png(QStringLiteral("dropped.png"), 20, 10);
    // Emitting the view's signal directly stands in for a drag and drop onto the canvas.
    const auto seen = with_dialogs([&] { emit win->view->fileDropped(path); });
    EXPECT_TRUE(seen.empty());
    ASSERT_TRUE(win->pixmap.has_value());
    EXPECT_EQ(win->image_path, QFileInfo(path).canonicalFilePath());
}

TEST(WindowFiles, DropOverUnsavedChangesAsksFirstAndCancelKeepsEverything)
{
    const QString image = write_png(QStringLiteral("other.png"), 20, 10);
    // The dropped project file is never created. Cancel must stop the open before anything is
    // read, so both drops end the same way.
    for (const QString& dropped : {image, scratch(QStringLiteral("other.vemk"))}) {
        auto win = make_window();
        test::load_blank(*win);
        win->_create_point(win->active_series(), {5, 5});
        win->_set_dirty();
        const auto old_path = win->image_path;

        const auto seen =
            with_dialogs([&] { emit win->view->fileDropped(dropped); }, {press(QMessageBox::Cancel)});

        ASSERT_EQ(seen.size(), 1u) << dropped.toStdString();
        // The save question comes first. Cancel leaves the path, the point and the modified flag
        // as they were.
        EXPECT_EQ(seen[0].text, QStringLiteral("Postoje nesnimljene izmjene. Snimiti projekat?"));
        EXPECT_EQ(win->image_path, old_path);
        EXPECT_EQ(win->active_series().items.size(), 1u);
        EXPECT_TRUE(win->dirty);
    }
}

struct BrokenCase {
    const char* name;
    QByteArray bytes;
};

class BrokenImage : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenImage, IsReportedAndLeavesTheOpenDocumentAsItWas)
{
    auto win = make_window();
    const QString good = write_png(QStringLiteral("good.png"), 30, 20);
    // A real image is opened first, then modified. The second open therefore asks the save
    // question before it fails.
    win->open_path(good);
    win->_create_point(win->active_series(), {3, 4});
    win->_set_dirty();
    const QString title = win->ui->windowTitle();

    const QString bad = scratch(QString::fromLatin1(GetParam().name));
    QFile f(bad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(GetParam().bytes);
    f.close();

    // Discard is answered to the save question. The unreadable file then gives the error box.
    const auto seen = with_dialogs([&] { win->open_path(bad); },
                                   {press(QMessageBox::Discard), press(QMessageBox::Ok)});

    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].kind, QStringLiteral("QMessageBox"));
    EXPECT_EQ(seen[1].text, QStringLiteral("Ne mogu učitati sliku:\n") + bad);
    // Even after Discard, the old image, point, title and flag all remain. The bad file is found
    // unreadable before the document is reset.
    EXPECT_EQ(win->image_path, QFileInfo(good).canonicalFilePath());
    EXPECT_EQ(win->pixmap->size(), QSize(30, 20));
    EXPECT_EQ(win->active_series().items.size(), 1u);
    EXPECT_EQ(win->ui->windowTitle(), title);
    EXPECT_TRUE(win->dirty);
}

QByteArray truncated_png()
{
    // Each pixel gets its own colour from its position, so the file holds real image data. Cutting
    // it in half leaves a valid start with the rest missing.
    QFile f(write_png(QStringLiteral("whole.png"), 64, 64, Qt::blue, [](QImage& im) {
        for (int y = 0; y < im.height(); ++y)
            for (int x = 0; x < im.width(); ++x)
                im.setPixelColor(x, y, QColor(x * 4, y * 4, (x * y) % 256));
    }));
    f.open(QIODevice::ReadOnly);
    const QByteArray all = f.readAll();
    return all.left(all.size() / 2);
}

// Three files that cannot load: text with an image suffix, half a PNG, and an empty file.
INSTANTIATE_TEST_SUITE_P(Files, BrokenImage,
                         ::testing::Values(BrokenCase{"notes.png", "just some text\n"},
                                           BrokenCase{"half.png", truncated_png()},
                                           BrokenCase{"empty.png", QByteArray()}));

// A window whose canvas runs out of memory when it is handed the next picture.
class PictureFailingWindow : public MainWindow {
public:
    // When set, the next picture handed to the canvas throws.
    bool fail = false;

protected:
    void _show_picture(const QPixmap& picture) override
    {
        // The throw happens before the base class shows anything, as if the canvas ran out of
        // memory mid-load.
        if (fail)
            throw std::bad_alloc();
        MainWindow::_show_picture(picture);
    }
};

// A load that fails after the document was emptied leaves it without the previous project's
// path, so that saving asks for a file instead of writing the empty document over the project.
TEST(WindowFiles, LoadFailingAfterTheResetLeavesNoProjectToOverwrite)
{
    const QString dir = test::folder(QStringLiteral("failing_picture"));
    write_png(QStringLiteral("failing_picture/chart.png"), 30, 20);
    // The project names its image relative to its own folder. Opening it succeeds with one point
    // in the active series.
    const QString project = test::write_file(
        QDir(dir).filePath(QStringLiteral("chart.vemk")),
        R"({"image_path": "chart.png", "series": [{"points": [[3, 4]]}], "format": 1})");
    // Settings are cleared so no remembered folder from earlier tests affects this one.
    QSettings().clear();
    // Built directly rather than through make_window, so the overriding subclass is the window
    // under test.
    auto win = std::make_unique<PictureFailingWindow>();
    win->open_path(project);
    ASSERT_TRUE(win->project_path.has_value());
    ASSERT_EQ(win->active_series().items.size(), 1u);
    // The project bytes are kept so the end of the test can prove they were never rewritten.
    const QByteArray saved = test::read_file(project);

    win->fail = true;
    const QString next = write_png(QStringLiteral("failing_picture/next.png"), 20, 10);
    // The freshly opened document is clean, so the drop asks nothing. The single box is the load
    // failure.
    auto seen = with_dialogs([&] { emit win->view->fileDropped(next); }, {press(QMessageBox::Ok)});
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].kind, QStringLiteral("QMessageBox"));
    // The reset had already run when the picture failed. The project path and the points are gone.
    EXPECT_FALSE(win->project_path.has_value());
    EXPECT_TRUE(win->active_series().items.empty());

    // Ctrl+S now asks where to save; cancelled, the project file is as it was.
    seen = with_dialogs([&] { win->w.actionSaveProject->trigger(); }, {test::dismiss()});
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].kind, QStringLiteral("QFileDialog"));
    EXPECT_EQ(test::read_file(project), saved);
}

TEST(WindowFiles, HighDensityFileNameStillMapsOneSceneUnitToOnePixel)
{
    auto win = make_window();
    // A name ending in "@2x", which Qt can read as a high-density image.
    const QString path = write_png(QStringLiteral("chart@2x.png"), 50, 40);
    win->open_path(path);
    ASSERT_TRUE(win->pixmap.has_value());
    // The pixmap keeps a ratio of 1. The scene rectangle and the RGB copy therefore both match the
    // 50 × 40 pixels.
    EXPECT_EQ(win->pixmap->devicePixelRatio(), 1.0);
    EXPECT_EQ(win->view->image_rect(), QRectF(0, 0, 50, 40));
    EXPECT_EQ(win->image_rgb->width, 50);
    EXPECT_EQ(win->image_rgb->height, 40);
}

TEST(WindowFiles, LoadingResetsTheDocumentButKeepsTheSettingsWidgets)
{
    auto win = make_window();
    test::load_blank(*win);
    test::calibrate(*win);
    win->_add_series();
    win->_create_point(*win->series[1], {7, 7});
    // These two settings widgets must survive the load, unlike the document's own state.
    win->w.comboDelimiter->setCurrentIndex(2);
    win->_set_trace_color(QColor(QStringLiteral("#123456")));
    win->project_path = scratch(QStringLiteral("p.vemk"));

    const QString next = write_png(QStringLiteral("next.png"), 20, 20);
    // The calibration and the new point left the document modified. The single dialog is the save
    // question, answered Discard.
    const auto seen = with_dialogs([&] { win->open_image(next); }, {press(QMessageBox::Discard)});
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(win->pixmap->size(), QSize(20, 20));
    EXPECT_TRUE(win->calib_markers.empty());
    EXPECT_EQ(win->series.size(), 1u);
    EXPECT_FALSE(win->project_path.has_value());
    EXPECT_FALSE(win->calibration.has_value());
    // Loading resets markers, series, project path and calibration, but keeps the separator choice
    // and the trace colour.
    EXPECT_EQ(win->w.comboDelimiter->currentIndex(), 2);
    EXPECT_EQ(win->trace_color.name(), QStringLiteral("#123456"));
}

}  // namespace
}  // namespace orvanta
