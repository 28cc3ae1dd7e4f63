// The document as a whole: its reset, the modified flag with the title, the canvas modes with the
// pending picks, and the hint line.

#include "window_dialogs.h"
#include "window_support.h"

#include "image_view.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>

#include <gtest/gtest.h>

namespace orvanta {
namespace {

using test::load_blank;
using test::make_window;

// ---- Title ----------------------------------------------------------------------------------------

struct TitleCase {
    std::optional<QString> project;
    std::optional<QString> image;
    QString expected;
};

// Each row sets both paths, then reads the title back. The rows show the priority order. A
// non-empty project path gives its file name. An empty or absent project falls through to the
// image's file name. An empty or absent image gives the fixed no-image text.
TEST(WindowTitle, NamesTheProjectElseTheImageElseNoImage)
{
    // Each expected title ends in the "[*]" placeholder, which Qt renders as the modified mark. In
    // the last row, the literal "[*]" in the file name comes back doubled. Qt shows a doubled
    // placeholder as a plain "[*]", so the name cannot switch the mark on.
    const TitleCase cases[] = {
        {QStringLiteral("/w/chart.vemk"), QStringLiteral("/w/img/chart.png"),
         QStringLiteral("chart.vemk[*] — Orvanta 1.0.0")},
        {QStringLiteral(""), QStringLiteral("/w/img/chart.png"), QStringLiteral("chart.png[*] — Orvanta 1.0.0")},
        {std::nullopt, QStringLiteral("/w/a b.tif"), QStringLiteral("a b.tif[*] — Orvanta 1.0.0")},
        {std::nullopt, QStringLiteral(""), QStringLiteral("bez slike[*] — Orvanta 1.0.0")},
        {std::nullopt, std::nullopt, QStringLiteral("bez slike[*] — Orvanta 1.0.0")},
        // A literal "[*]" in a file name must not become the modified mark.
        {QStringLiteral("/w/odd[*].vemk"), std::nullopt, QStringLiteral("odd[*][*].vemk[*] — Orvanta 1.0.0")},
    };
    // One window serves every row. This works because each row assigns both paths and clears the
    // flag before anything is checked.
    auto win = make_window();
    for (const TitleCase& c : cases) {
        win->project_path = c.project;
        win->image_path = c.image;
        // Only the paths were assigned before this call, yet the next line expects the new title.
        // So the test relies on _set_dirty rebuilding the title from the current paths.
        win->_set_dirty(false);
        // windowTitle returns the stored string with its placeholder, not the rendered text. That
        // is why the expectations contain "[*]".
        EXPECT_EQ(win->ui->windowTitle(), c.expected);
        EXPECT_FALSE(win->ui->isWindowModified());
    }
}

TEST(WindowTitle, ModifiedMarkFollowsTheFlagOnEveryCall)
{
    auto win = make_window();
    win->image_path = QStringLiteral("/w/chart.png");
    // With no argument _set_dirty marks the document modified. The second identical call checks
    // that repeating it keeps the flag set instead of toggling it.
    win->_set_dirty();
    win->_set_dirty();
    EXPECT_TRUE(win->dirty);
    EXPECT_TRUE(win->ui->isWindowModified());
    // The title string itself does not change with the flag. Only isWindowModified, which decides
    // whether the placeholder shows, changes.
    EXPECT_EQ(win->ui->windowTitle(), QStringLiteral("chart.png[*] — Orvanta 1.0.0"));
    win->_set_dirty(false);
    EXPECT_FALSE(win->dirty);
    EXPECT_FALSE(win->ui->isWindowModified());
}

// ---- Reset ----------------------------------------------------------------------------------------

TEST(WindowReset, EmptiesEverythingTheWindowPlacedWithoutRunningTheFieldHandlers)
{
    // The setup places one item of every kind the reset must remove. These are calibration
    // markers, the ROI rectangle, the mask preview, a second series with points, a history entry
    // and a pending pick.
    auto win = make_window();
    load_blank(*win);
    test::calibrate(*win);
    // The log box is checked so the reset has to uncheck it. The test name says this must not run
    // the field handlers.
    win->w.chkLogX->setChecked(true);
    win->trace_roi = QRectF(10, 10, 100, 100);
    win->_update_roi_item();
    win->w.chkTraceMask->setChecked(true);
    win->_update_mask_preview();
    // This makes series[1]. The window already holds series[0], so afterwards both series hold one
    // point each.
    win->_add_series();
    win->_create_point(*win->series[0], {20, 20});
    win->_create_point(*win->series[1], {30, 30});
    // An empty history entry is enough to see whether the reset clears the undo list.
    win->history.push_back({});
    win->start_pending(QStringLiteral("y1"));
    // Four markers are expected after calibrating, the same number as the calibration keys looped
    // over below.
    ASSERT_EQ(win->calib_markers.size(), 4u);
    ASSERT_NE(win->roi_item, nullptr);
    ASSERT_NE(win->mask_item, nullptr);
    // The flag is cleared before the reset. The final check then shows the reset itself, including
    // unchecking the log boxes, leaves the document unmodified.
    win->_set_dirty(false);

    // Both callers reset while no image is set, so nothing new is drawn for the old image.
    win->pixmap.reset();
    // Reset runs while pending is "y1" and the y1 button is checked. It must end the pick and
    // uncheck that button too.
    win->_reset_document();

    EXPECT_FALSE(win->pending.has_value());
    EXPECT_FALSE(win->calib_buttons.at(QStringLiteral("y1"))->isChecked());
    EXPECT_TRUE(win->calib_markers.empty());
    EXPECT_FALSE(win->trace_roi.has_value());
    EXPECT_EQ(win->roi_item, nullptr);
    EXPECT_EQ(win->mask_item, nullptr);
    EXPECT_TRUE(win->history.empty());
    // The reset leaves exactly one empty series, not none. The active index and the series combo
    // both point at it.
    ASSERT_EQ(win->series.size(), 1u);
    EXPECT_TRUE(win->series[0]->items.empty());
    EXPECT_EQ(win->active, 0);
    EXPECT_EQ(win->w.comboSeries->count(), 1);
    // Every calibration key gets its dash label and an empty edit back. A key left filled in would
    // rebuild a calibration from stale text.
    for (const char* key : CALIB_KEYS) {
        EXPECT_EQ(win->calib_labels.at(key)->text(), QStringLiteral("—")) << key;
        EXPECT_TRUE(win->calib_edits.at(key)->text().isEmpty()) << key;
    }
    EXPECT_FALSE(win->w.chkLogX->isChecked());
    EXPECT_FALSE(win->w.chkLogY->isChecked());
    EXPECT_TRUE(win->w.lblTraceInfo->text().isEmpty());
    EXPECT_FALSE(win->calibration.has_value());
    EXPECT_FALSE(win->dirty);
    // Only the image remains on the scene, so a new image can clear it safely.
    const auto items = win->scene()->items();
    ASSERT_EQ(items.size(), 1);
    EXPECT_NE(qgraphicsitem_cast<QGraphicsPixmapItem*>(items[0]), nullptr);
}

// ---- Modes, picks and the interaction they give ---------------------------------------------------

struct InteractionCase {
    const char* mode;
    const char* pick;  // "" for none
    const char* interaction;
};

TEST(WindowModes, InteractionFollowsThePickFirstAndTheModeSecond)
{
    // The rows show the rule. Picks x1, y2 and color give "click", and pick roi gives "rect",
    // whatever the mode. With no pick, pan gives pan, points gives click and select gives rect.
    const InteractionCase cases[] = {
        {"pan", "", "pan"},       {"points", "", "click"},   {"select", "", "rect"},
        {"pan", "x1", "click"},   {"select", "y2", "click"}, {"select", "color", "click"},
        {"points", "roi", "rect"}, {"pan", "roi", "rect"},   {"points", "color", "click"},
    };
    auto win = make_window();
    load_blank(*win);
    for (const InteractionCase& c : cases) {
        win->set_mode(QString::fromLatin1(c.mode));
        // An empty pick string means no pick, tested through its first character.
        if (*c.pick)
            win->start_pending(QString::fromLatin1(c.pick));
        EXPECT_EQ(win->view->interaction(), QString::fromLatin1(c.interaction)) << c.mode << " " << c.pick;
        // Cancelling after each row also starts the next row from no pending pick.
        win->cancel_pending();
        // Ending the pick gives the mode's own interaction back.
        const QString own = c.mode == std::string("pan") ? QStringLiteral("pan")
                            : c.mode == std::string("points") ? QStringLiteral("click")
                                                              : QStringLiteral("rect");
        EXPECT_EQ(win->view->interaction(), own) << c.mode << " " << c.pick;
    }
}

TEST(WindowModes, ModeActionsSwitchTheModeAndEndAPick)
{
    auto win = make_window();
    load_blank(*win);
    // The button starts a pick here only because an image is loaded. Without one, the WindowPicks
    // test shows the click is refused.
    win->calib_buttons.at(QStringLiteral("x2"))->click();
    ASSERT_EQ(win->pending, QStringLiteral("x2"));

    // Triggering a mode action ends the pick and unchecks its button. The mode actions behave as a
    // group, so only the chosen one stays checked.
    win->w.actionModeSelect->trigger();
    EXPECT_EQ(win->mode, QStringLiteral("select"));
    EXPECT_FALSE(win->pending.has_value());
    EXPECT_FALSE(win->calib_buttons.at(QStringLiteral("x2"))->isChecked());
    EXPECT_TRUE(win->w.actionModeSelect->isChecked());
    EXPECT_FALSE(win->w.actionModePan->isChecked());

    // The mode already in force still ends a pick.
    win->w.btnTraceRoi->click();
    // Select is already the mode in force. Setting it again must still cancel the ROI pick started
    // by the click above.
    win->set_mode(QStringLiteral("select"));
    EXPECT_FALSE(win->pending.has_value());
    EXPECT_FALSE(win->w.btnTraceRoi->isChecked());
}

TEST(WindowPicks, WithoutImageTheButtonStaysUncheckedAndTheStatusBarSaysWhy)
{
    auto win = make_window();
    // No image is loaded, so the trace pick is refused. Its button is unchecked again even though
    // the click had checked it.
    win->w.btnTracePick->click();
    EXPECT_FALSE(win->pending.has_value());
    EXPECT_FALSE(win->w.btnTracePick->isChecked());
    EXPECT_EQ(win->w.statusbar->currentMessage(), QStringLiteral("Prvo učitaj sliku."));
    win->calib_buttons.at(QStringLiteral("x1"))->click();
    EXPECT_FALSE(win->calib_buttons.at(QStringLiteral("x1"))->isChecked());
}

TEST(WindowPicks, OnlyThePendingPicksButtonIsChecked)
{
    auto win = make_window();
    load_blank(*win);
    // The trace pick starts first. The x2 click below must replace it and uncheck the trace
    // button.
    win->w.btnTracePick->click();
    win->calib_buttons.at(QStringLiteral("x2"))->click();
    EXPECT_EQ(win->pending, QStringLiteral("x2"));
    // Exactly one calibration button, x2, may be checked. Every other key is compared against
    // false.
    for (const char* key : CALIB_KEYS)
        EXPECT_EQ(win->calib_buttons.at(key)->isChecked(), std::string(key) == "x2") << key;
    EXPECT_FALSE(win->w.btnTracePick->isChecked());
    EXPECT_FALSE(win->w.btnTraceRoi->isChecked());
    EXPECT_EQ(win->view->interaction(), QStringLiteral("click"));
    // The hint names the pick by its key in upper case, "X2" for "x2".
    EXPECT_TRUE(win->w.lblHint->text().contains(QStringLiteral("X2")));

    // Clicking the button of the pick in progress keeps it (the click toggled it off first).
    win->calib_buttons.at(QStringLiteral("x2"))->click();
    EXPECT_EQ(win->pending, QStringLiteral("x2"));
    EXPECT_TRUE(win->calib_buttons.at(QStringLiteral("x2"))->isChecked());

    // The cancel action ends the pick, just as set_mode and cancel_pending do.
    win->w.actionCancel->trigger();
    EXPECT_FALSE(win->pending.has_value());
    EXPECT_FALSE(win->calib_buttons.at(QStringLiteral("x2"))->isChecked());
}

// ---- Hint line ------------------------------------------------------------------------------------

const QString HINT_NO_IMAGE = QStringLiteral(
    "Učitaj sliku grafika: Fajl → Otvori sliku (Ctrl+O) ili prevuci fajl u prozor.");
const QString HINT_COLOR =
    QStringLiteral("Klikni na krivu čiju boju želiš pratiti (koristi lupu za preciznost).");
const QString HINT_ROI = QStringLiteral(
    "Povuci mišem pravougaonik oblasti u kojoj se traži kriva. Esc — odustani.");
const QString HINT_CALIBRATE = QStringLiteral(
    "Kalibriši ose: klikni dugme X1, zatim tačku na slici, upiši vrijednost i pritisni Enter. "
    "Isto za X2, Y1 i Y2.");
const QString HINT_SELECT = QStringLiteral(
    "Povuci pravougaonik oko tačaka aktivne serije da ih označiš (Ctrl — dodaj na izbor). "
    "Delete — obriši označene; Ctrl+Z — vrati.");
const QString HINT_POINTS = QStringLiteral(
    "Lijevi klik — dodaj tačku; desni klik — obriši najbližu; prevlačenje — pomjeri tačku; "
    "Ctrl+Z — poništi.");
const QString HINT_PAN = QStringLiteral(
    "Režim pregleda: lijevi taster pomjera sliku, točkić zumira. A — ručno dodavanje tačaka, "
    "Ctrl+T — automatsko praćenje.");

// One hint case: whether an image is loaded, whether the axes are calibrated, the mode, the pick
// ("" for none), and the exact expected hint.
struct HintCase {
    bool image;
    bool calibrated;
    const char* mode;
    const char* pick;
    QString expected;
};

TEST(WindowHint, FirstMatchingRuleWins)
{
    // Rows are ordered by rule. No image beats everything. A calibration pick gives its "click
    // point" text with the key in upper case, calibrated or not. Then come the color and ROI
    // picks. With no pick, an uncalibrated window asks for calibration in any mode. Only a
    // calibrated window shows the mode's own hint.
    const HintCase cases[] = {
        {false, false, "pan", "", HINT_NO_IMAGE},
        {false, false, "select", "", HINT_NO_IMAGE},
        {true, false, "pan", "y1",
         QStringLiteral("Klikni na slici tačku Y1. Desni klik ili Esc — odustani.")},
        {true, true, "select", "x2",
         QStringLiteral("Klikni na slici tačku X2. Desni klik ili Esc — odustani.")},
        {true, false, "points", "color", HINT_COLOR},
        {true, true, "pan", "roi", HINT_ROI},
        {true, false, "select", "", HINT_CALIBRATE},
        {true, false, "points", "", HINT_CALIBRATE},
        {true, true, "select", "", HINT_SELECT},
        {true, true, "points", "", HINT_POINTS},
        {true, true, "pan", "", HINT_PAN},
    };
    for (const HintCase& c : cases) {
        // A fresh window per row keeps one row's image and calibration from carrying into the
        // next.
        auto win = make_window();
        if (c.image)
            load_blank(*win);
        if (c.calibrated) {
            test::calibrate(*win);
            // This guards the calibrated rows. Without a calibration they would compare against
            // the calibration hint and fail for the wrong reason.
            ASSERT_TRUE(win->calibration.has_value());
        }
        win->set_mode(QString::fromLatin1(c.mode));
        if (*c.pick)
            win->start_pending(QString::fromLatin1(c.pick));
        EXPECT_EQ(win->w.lblHint->text(), c.expected) << c.mode << " " << c.pick;
    }
}

TEST(WindowHint, GivenTextStaysUntilTheNextChangeOfModeOrPick)
{
    auto win = make_window();
    load_blank(*win);
    // An empty text empties the label. It does not fall back to the rule-based hint.
    win->_update_hint(QString());
    EXPECT_TRUE(win->w.lblHint->text().isEmpty());
    win->_update_hint(QStringLiteral("custom"));
    win->cancel_pending();  // nothing pending: only the buttons are brought in line
    EXPECT_EQ(win->w.lblHint->text(), QStringLiteral("custom"));
    // Pan is already the mode after loading, yet setting it again recomputes the hint. The custom
    // text gives way to the uncalibrated rule.
    win->set_mode(QStringLiteral("pan"));
    EXPECT_EQ(win->w.lblHint->text(), HINT_CALIBRATE);
}

}  // namespace
}  // namespace orvanta
