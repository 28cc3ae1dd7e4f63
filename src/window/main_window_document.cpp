// The document as a whole: emptying it, the unsaved-changes flag with the window title, and the
// canvas modes with the one-shot picks that decide what the next click on the image does.

#include "main_window.h"

#include "image_view.h"
#include "markers.h"
#include "version.h"

#include <QAction>
#include <QCheckBox>
#include <QFileInfo>
#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QStatusBar>

namespace orvanta {

using main_window::is_calib_key;
using main_window::_tr;

// ---- Document reset and title --------------------------------------------------------------------

void MainWindow::_reset_document()
{
    cancel_pending();

    // Only the image stays on the canvas. The canvas frees its own items (the reference markers,
    // the search region, the mask) and lets go of the shared point markers in one sweep, far
    // quicker for a large project than each marker leaving the scene on its own.
    calib_markers.clear();
    // The window's pointers to the search region and the mask are dropped before the canvas frees
    // those items, so no later code reaches them through a dangling pointer.
    roi_item = nullptr;
    mask_item = nullptr;
    view->clear_items();
    // The stored search region goes with its item, so the next document starts with no region at
    // all.
    trace_roi.reset();

    w.lblTraceInfo->clear();

    // Each calibration label shows a dash, and each edit is emptied with its signals blocked, so
    // clearing the text fires none of the edit's handlers while the document is half reset.
    for (const char* key : CALIB_KEYS) {
        main_window::_show_whole(calib_labels.at(key), QStringLiteral("—"));
        QLineEdit* edit = calib_edits.at(key);
        edit->blockSignals(true);
        edit->clear();
        edit->blockSignals(false);
    }
    // The log-scale boxes are unchecked the same way; the calibration is rebuilt once, at the end,
    // instead of on each change.
    for (QCheckBox* box : {w.chkLogX, w.chkLogY}) {
        box->blockSignals(true);
        box->setChecked(false);
        box->blockSignals(false);
    }

    // Every series is removed and one fresh series is added and made active, so the document
    // leaves the reset with exactly one series, at index 0.
    _remove_all_series();
    _add_series();
    _set_active(0);
    // Undo records of the old document are dropped, so undo starts empty on the new one.
    history.clear();
    // The calibration is recomputed from the now empty edits and unchecked boxes, so it matches
    // the cleared fields.
    _recompute_calibration();
}

void MainWindow::_set_dirty(bool value)
{
    dirty = value;
    // The title takes the project file name, else the image file name, else a translated
    // placeholder. For example, project "/d/graf.proj" gives "graf.proj[*] — " followed by the
    // application name and version.
    QString name;
    if (project_path && !project_path->isEmpty())
        name = QFileInfo(*project_path).fileName();
    else if (image_path && !image_path->isEmpty())
        name = QFileInfo(*image_path).fileName();
    else
        name = _tr(QT_TRANSLATE_NOOP("MainWindow", "bez slike"));
    // A doubled placeholder is the toolkit's escape for a literal "[*]" in a file name.
    name.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    // "[*]" is the spot where the toolkit shows the modified mark; setWindowModified on the next
    // line decides whether it appears.
    ui->setWindowTitle(name + QStringLiteral("[*] — ") + QString::fromUtf8(APP_NAME) + u' ' +
                       QString::fromUtf8(APP_VERSION));
    ui->setWindowModified(value);
}

// ---- Modes and pending picks ---------------------------------------------------------------------

void MainWindow::set_mode(const QString& new_mode)
{
    cancel_pending();
    mode = new_mode;
    // Any name other than "points" or "select" checks the pan action, and _apply_view_interaction
    // also treats it as pan.
    if (mode == QLatin1String("points"))
        w.actionModePoints->setChecked(true);
    else if (mode == QLatin1String("select"))
        w.actionModeSelect->setChecked(true);
    else
        w.actionModePan->setChecked(true);
    _apply_view_interaction();
    _update_hint();
}

void MainWindow::_apply_view_interaction()
{
    QString interaction = QStringLiteral("pan");
    // The order matters. A pending "roi" needs a rubber band, and any other pending pick needs a
    // single click whatever the mode. With nothing pending, select gives rect, points gives click,
    // and the rest pan. For example, a pending "x1" in select mode gives click.
    if (pending == QLatin1String("roi"))
        interaction = QStringLiteral("rect");
    else if (!pending && mode == QLatin1String("select"))
        interaction = QStringLiteral("rect");
    else if (pending)
        interaction = QStringLiteral("click");
    else if (mode == QLatin1String("points"))
        interaction = QStringLiteral("click");
    view->set_interaction(interaction);
}

void MainWindow::start_pending(const QString& what)
{
    // Without an image nothing can be picked; the buttons are resynced to the unchanged pending
    // state, so a button just toggled by hand springs back.
    if (!pixmap) {
        _sync_pending_buttons();
        w.statusbar->showMessage(_tr(QT_TRANSLATE_NOOP("MainWindow", "Prvo učitaj sliku.")), 4000);
        return;
    }
    pending = what;
    _sync_pending_buttons();
    _apply_view_interaction();
    // Focus moves to the canvas, so the keys pressed next go to it rather than to the button just
    // clicked.
    view->setFocus();
    _update_hint();
}

void MainWindow::cancel_pending()
{
    // With nothing pending, only the buttons are resynced; the interaction and the hint stay as
    // they are.
    if (!pending) {
        _sync_pending_buttons();
        return;
    }
    pending.reset();
    _sync_pending_buttons();
    _apply_view_interaction();
    _update_hint();
}

void MainWindow::_sync_pending_buttons()
{
    // An empty pending never equals a key, so with nothing pending every pick button ends
    // unchecked.
    for (const char* key : CALIB_KEYS)
        calib_buttons.at(key)->setChecked(pending == QLatin1String(key));
    w.btnTracePick->setChecked(pending == QLatin1String("color"));
    w.btnTraceRoi->setChecked(pending == QLatin1String("roi"));
}

void MainWindow::_update_hint(std::optional<QString> text)
{
    // Explicit text wins over the derived hint; callers use it for follow-up prompts such as
    // typing a calibration value.
    if (text) {
        w.lblHint->setText(*text);
        return;
    }
    QString hint;
    // The checks run in order of precedence: no image, a calibration pick, a colour pick, a region
    // pick, no calibration, and then the mode.
    if (!pixmap)
        hint = _tr(QT_TRANSLATE_NOOP(
            "MainWindow",
            "Učitaj sliku grafika: Fajl → Otvori sliku (Ctrl+O) ili prevuci fajl u prozor."));
    else if (pending && is_calib_key(*pending))
        hint = _tr(QT_TRANSLATE_NOOP("MainWindow",
                                     "Klikni na slici tačku {0}. Desni klik ili Esc — odustani."),
                   {pending->toUpper()});
    else if (pending == QLatin1String("color"))
        hint = _tr(QT_TRANSLATE_NOOP(
            "MainWindow", "Klikni na krivu čiju boju želiš pratiti (koristi lupu za preciznost)."));
    else if (pending == QLatin1String("roi"))
        hint = _tr(QT_TRANSLATE_NOOP(
            "MainWindow",
            "Povuci mišem pravougaonik oblasti u kojoj se traži kriva. Esc — odustani."));
    else if (!calibration)
        hint = _tr(QT_TRANSLATE_NOOP(
            "MainWindow",
            "Kalibriši ose: klikni dugme X1, zatim tačku na slici, upiši vrijednost i pritisni "
            "Enter. Isto za X2, Y1 i Y2."));
    else if (mode == QLatin1String("select"))
        hint = _tr(QT_TRANSLATE_NOOP(
            "MainWindow",
            "Povuci pravougaonik oko tačaka aktivne serije da ih označiš (Ctrl — dodaj na izbor). "
            "Delete — obriši označene; Ctrl+Z — vrati."));
    else if (mode == QLatin1String("points"))
        hint = _tr(QT_TRANSLATE_NOOP(
            "MainWindow",
            "Lijevi klik — dodaj tačku; desni klik — obriši najbližu; prevlačenje — pomjeri tačku; "
            "Ctrl+Z — poništi."));
    else
        hint = _tr(QT_TRANSLATE_NOOP(
            "MainWindow",
            "Režim pregleda: lijevi taster pomjera sliku, točkić zumira. A — ručno dodavanje "
            "tačaka, Ctrl+T — automatsko praćenje."));
    w.lblHint->setText(hint);
}

}  // namespace orvanta
