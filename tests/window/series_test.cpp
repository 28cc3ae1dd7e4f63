// Series management: default names and colours, activation, the series commands and their
// dialogs, and markers that outlive a deleted series in the undo history.

#include "window_support.h"

#include "image_view.h"

#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace orvanta {
namespace {

using test::answer_next_modal;
using test::load_blank;
using test::make_window;

// Answers a text input dialog with `text`, or cancels it when `text` is null.
void answer_text(const char* text)
{
    // ASSERT_NE inside the lambda only returns from the lambda, so a modal of another type fails
    // the test instead of being used as a null dialog.
    answer_next_modal([text](QWidget* modal) {
        auto* dialog = qobject_cast<QInputDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        if (!text) {
            dialog->reject();
            return;
        }
        // The text is set before accept so the value is in place when the dialog closes as
        // accepted.
        dialog->setTextValue(QString::fromUtf8(text));
        dialog->accept();
    });
}

// Answers the next message box by clicking `button`; when `text` is non-null, the box's message is
// copied into it first so the test can check the wording.
void answer_box(QMessageBox::StandardButton button, QString* text = nullptr)
{
    answer_next_modal([button, text](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        if (text)
            *text = box->text();
        // Clicking the button closes the box the same way a user's click does.
        box->button(button)->click();
    });
}

TEST(Series, DefaultNamesAndColoursFollowThePosition)
{
    auto win = make_window();
    // Ten expected colours for positions 0 to 9; entries 8 and 9 repeat entries 0 and 1, so the
    // default palette cycles with a period of eight.
    const QStringList colours = {"#d62728", "#1f77b4", "#2ca02c", "#ff7f0e", "#9467bd",
                                 "#8c564b", "#e377c2", "#17becf", "#d62728", "#1f77b4"};
    // The window starts with one series, so the nine adds return indexes 1 to 9 and leave ten
    // series.
    for (int i = 1; i < 10; ++i)
        EXPECT_EQ(win->_add_series(), i);
    ASSERT_EQ(win->series.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        // Default names count from one: the series at index i carries the number i + 1.
        EXPECT_EQ(win->series[i]->name, QStringLiteral("Serija %1").arg(i + 1));
        EXPECT_EQ(win->series[i]->color.name(), colours[i]) << i;
        EXPECT_EQ(win->w.comboSeries->itemText(i), win->series[i]->name);
    }
    // Adding does not activate.
    EXPECT_EQ(win->active, 0);
    // The combo's current entry also stays on the first series, so the list and the active index
    // agree.
    EXPECT_EQ(win->w.comboSeries->currentIndex(), 0);

    // An explicit name and colour win over the defaults; color.name() gives lowercase hex, hence
    // the lowercase expectation.
    EXPECT_EQ(win->_add_series(QStringLiteral("Ćirilica"), QColor(QStringLiteral("#ABCDEF"))), 10);
    EXPECT_EQ(win->series[10]->color.name(), QStringLiteral("#abcdef"));
    // An empty name and a colour that names nothing take the defaults of the position.
    EXPECT_EQ(win->_add_series(QString(), QColor(QStringLiteral("no colour"))), 11);
    EXPECT_EQ(win->series[11]->name, QStringLiteral("Serija 12"));
    EXPECT_EQ(win->series[11]->color.name(), QStringLiteral("#ff7f0e"));
    // Adding through _add_series does not mark the document changed; the interactive command does.
    EXPECT_FALSE(win->dirty);
}

TEST(Series, ChoosingASeriesActivatesItsMarkers)
{
    auto win = make_window();
    load_blank(*win);
    // Series 0 gets one marker and series 1 gets two.
    win->_create_point(win->active_series(), {1, 1});
    const int second = win->_add_series();
    win->_create_point(*win->series[1], {2, 2});
    win->_create_point(*win->series[1], {3, 3});
    // Clearing the flag lets the later check show that switching series is not an edit.
    win->_set_dirty(false);

    // setCurrentIndex emits currentIndexChanged, which reaches the selection handler the same way
    // a user's pick does.
    win->w.comboSeries->setCurrentIndex(second);  // as the user picks it
    EXPECT_EQ(win->active, 1);
    // The point table lists only the active series' markers, so it shows two rows.
    EXPECT_EQ(win->w.tablePoints->rowCount(), 2);
    EXPECT_EQ(win->series[0]->items[0]->opacity(), INACTIVE_OPACITY);
    // Inactive markers are faded and stacked at z 10, beneath the active series' markers at z 11,
    // so the active ones are drawn on top.
    EXPECT_EQ(win->series[0]->items[0]->zValue(), 10);
    for (const PointRef& p : win->series[1]->items) {
        EXPECT_EQ(p->opacity(), 1.0);
        EXPECT_EQ(p->zValue(), 11);
    }
    EXPECT_FALSE(win->dirty);

    // An index that names no series changes nothing.
    win->_on_series_selected(-1);
    win->_on_series_selected(5);
    EXPECT_EQ(win->active, 1);
}

TEST(Series, AddDialogTakesATrimmedNameOrTheDefault)
{
    auto win = make_window();
    // The reply is queued before the command runs, because the dialog blocks inside
    // add_series_interactive.
    answer_text("  Mjerenje B  ");
    win->add_series_interactive();
    ASSERT_EQ(win->series.size(), 2u);
    EXPECT_EQ(win->series[1]->name, QStringLiteral("Mjerenje B"));
    // The interactive add activates the new series and marks the document changed, unlike
    // _add_series.
    EXPECT_EQ(win->active, 1);
    EXPECT_TRUE(win->dirty);

    // A blank answer trims to empty, so the third series takes the default for its position,
    // number 3.
    answer_text("   ");
    win->add_series_interactive();
    EXPECT_EQ(win->series.back()->name, QStringLiteral("Serija 3"));

    win->_set_dirty(false);
    // Cancelling adds nothing and leaves the dirty flag clear.
    answer_text(nullptr);
    win->add_series_interactive();
    EXPECT_EQ(win->series.size(), 3u);
    EXPECT_FALSE(win->dirty);
}

TEST(Series, RenameTrimsAndIgnoresBlankNames)
{
    auto win = make_window();
    // Surrounding spaces are trimmed before the name is stored and shown in the combo.
    answer_text("  Nova  ");
    win->rename_series();
    EXPECT_EQ(win->series[0]->name, QStringLiteral("Nova"));
    EXPECT_EQ(win->w.comboSeries->itemText(0), QStringLiteral("Nova"));
    EXPECT_TRUE(win->dirty);

    win->_set_dirty(false);
    // A name that trims to empty is ignored and does not count as an edit.
    answer_text("   ");
    win->rename_series();
    EXPECT_EQ(win->series[0]->name, QStringLiteral("Nova"));
    EXPECT_FALSE(win->dirty);

    answer_text("Nova");  // unchanged, still an edit
    win->rename_series();
    EXPECT_TRUE(win->dirty);
}

TEST(Series, RecolouringRepaintsTheMarkersAndTheComboIcon)
{
    auto win = make_window();
    load_blank(*win);
    // The point exists before the recolour so the test can show that existing markers take the new
    // colour.
    PointRef p = win->_create_point(win->active_series(), {5, 5});
    answer_next_modal([](QWidget* modal) {
        auto* dialog = qobject_cast<QColorDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->setCurrentColor(QColor(0, 128, 255));
        dialog->accept();
    });
    win->change_series_color();
    EXPECT_EQ(win->active_series().color, QColor(0, 128, 255));
    EXPECT_EQ(p->color(), QColor(0, 128, 255));
    // The icon's centre pixel in a 14 by 14 pixmap must carry the series colour.
    EXPECT_EQ(win->w.comboSeries->itemIcon(0).pixmap(14, 14).toImage().pixelColor(7, 7),
              QColor(0, 128, 255));
    EXPECT_TRUE(win->dirty);

    win->_set_dirty(false);
    // The cast goes to the QDialog base so the reply does not depend on the exact dialog class;
    // rejecting leaves the colour and the dirty flag unchanged.
    answer_next_modal([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
    win->change_series_color();
    EXPECT_EQ(p->color(), QColor(0, 128, 255));
    EXPECT_FALSE(win->dirty);
}

TEST(Series, TheOnlySeriesCannotBeDeleted)
{
    auto win = make_window();
    QString text;
    // With a single series, the command shows a box offering OK, and its message is captured to
    // check the wording.
    answer_box(QMessageBox::Ok, &text);
    win->delete_series();
    EXPECT_EQ(win->series.size(), 1u);
    EXPECT_EQ(text, QStringLiteral("Mora postojati barem jedna serija. Za brisanje tačaka koristi dugme „Obriši sve”."));
    EXPECT_FALSE(win->dirty);
}

TEST(Series, DeletingActivatesTheFollowingOrTheNewLastSeries)
{
    auto win = make_window();
    load_blank(*win);
    win->_add_series(QStringLiteral("B"));
    win->_add_series(QStringLiteral("C"));
    win->_create_point(*win->series[1], {1, 1});
    win->_create_point(*win->series[1], {2, 2});
    // Series B, at index 1, holds two points, so deleting it asks first and the question counts
    // them.
    win->_set_active(1);

    QString question;
    answer_box(QMessageBox::No, &question);
    win->delete_series();
    EXPECT_EQ(question, QStringLiteral("Obrisati seriju „B” sa 2 tačaka?"));
    EXPECT_EQ(win->series.size(), 3u);
    EXPECT_FALSE(win->dirty);

    // Keep an undo record that names the markers: they must outlive their series, off the scene.
    UndoRecord record;
    // The record shares the marker references; after the deletion those markers must still be
    // valid objects, only detached from the scene.
    record.add = win->series[1]->items;
    win->history.push_back(record);

    // With Yes, B is removed and C shifts to index 1; the active index stays 1 and now names C,
    // the following series.
    answer_box(QMessageBox::Yes);
    win->delete_series();
    ASSERT_EQ(win->series.size(), 2u);
    EXPECT_EQ(win->series[1]->name, QStringLiteral("C"));
    EXPECT_EQ(win->active, 1);
    EXPECT_EQ(win->w.comboSeries->count(), 2);
    EXPECT_EQ(win->w.comboSeries->currentIndex(), 1);
    EXPECT_TRUE(win->dirty);
    for (const PointRef& p : win->history.back().add)
        EXPECT_EQ(p->scene(), nullptr);

    // The last series, empty: no question, the one before becomes active.
    win->delete_series();
    ASSERT_EQ(win->series.size(), 1u);
    EXPECT_EQ(win->active, 0);
    EXPECT_EQ(win->w.comboSeries->currentIndex(), 0);
}

TEST(Series, DefaultsAfterADeletionFollowTheCountNotTheHistory)
{
    auto win = make_window();
    win->_add_series();
    win->_set_active(0);
    // Removing index 0 leaves the series numbered 2 alone at index 0.
    win->delete_series();  // the first, empty: no question
    ASSERT_EQ(win->series.size(), 1u);
    EXPECT_EQ(win->series[0]->name, QStringLiteral("Serija 2"));

    QString offered;
    // The add dialog's prefilled text is captured and accepted unchanged.
    answer_next_modal([&offered](QWidget* modal) {
        auto* dialog = qobject_cast<QInputDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        offered = dialog->textValue();
        dialog->accept();
    });
    win->add_series_interactive();
    // The offered default comes from the new position (index 1, number 2), not from how many
    // series were ever made, so it repeats the existing name.
    EXPECT_EQ(offered, QStringLiteral("Serija 2"));
    ASSERT_EQ(win->series.size(), 2u);
    EXPECT_EQ(win->series[1]->name, QStringLiteral("Serija 2"));  // a duplicate is fine
    // Index 1 gets the second palette entry.
    EXPECT_EQ(win->series[1]->color.name(), QStringLiteral("#1f77b4"));
    EXPECT_EQ(win->active, 1);
}

TEST(Series, ProgramWritesToTheComboReachNoHandler)
{
    auto win = make_window();
    load_blank(*win);
    // The spy counts every currentIndexChanged from the combo, whether it comes from code or from
    // the user.
    QSignalSpy changes(win->w.comboSeries, &QComboBox::currentIndexChanged);
    // Starting from no series at all means the first add also makes the first combo entry current.
    win->_remove_all_series();
    win->_add_series(QStringLiteral("A"));  // the first entry becomes current
    win->_add_series(QStringLiteral("B"));
    win->_add_series(QStringLiteral("C"));
    win->_set_active(2);
    win->delete_series();  // C, empty: B becomes current
    // None of the window's own combo updates emitted the signal, so the selection handler never
    // ran in the middle of them.
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(win->w.comboSeries->currentIndex(), 1);
    EXPECT_EQ(win->active, 1);

    // A direct setCurrentIndex from the test emits once, and the handler activates series 0.
    win->w.comboSeries->setCurrentIndex(0);  // as the user picks it
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(win->active, 0);
}

TEST(Series, RemovingAllSeriesEmptiesListComboAndHistory)
{
    auto win = make_window();
    load_blank(*win);
    PointRef p = win->_create_point(win->active_series(), {3, 3});
    // An Add record naming the point lets the test show that clearing the series also clears the
    // undo history.
    win->history.push_back(UndoRecord{UndoRecord::Kind::Add, {p}, {}});
    win->_remove_all_series();
    EXPECT_TRUE(win->series.empty());
    EXPECT_TRUE(win->history.empty());
    EXPECT_EQ(win->w.comboSeries->count(), 0);
    // Removing everything takes the marker off the scene, as deletion does for a single series.
    EXPECT_EQ(p->scene(), nullptr);
    // Rebuilding one series and activating it shows the emptied window is usable again.
    win->_add_series();
    win->_set_active(0);
}

}  // namespace
}  // namespace orvanta
