// Construction of the main window controller: the module constants and helpers, the thirteen
// construction steps, widget set-up with the settings restore, the window's fixed texts and the
// wiring of every action, button and canvas signal.

#include "main_window.h"

#include "about_dialog.h"
#include "i18n.h"
#include "image_view.h"
#include "markers.h"
#include "text_fill.h"
#include "ui_loader.h"
#include "version.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGraphicsScene>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QStyle>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>

namespace orvanta {

int table_index(long long index, std::size_t size)
{
    // Any index outside [0, size) maps to row 0. For example, −1 or 5 with size 3 both give 0, and
    // every index gives 0 when size is 0.
    return index >= 0 && static_cast<unsigned long long>(index) < size ? static_cast<int>(index) : 0;
}

PointRef make_point_ref(PointMarker* marker)
{
    // The marker is flagged as having an outside holder before the reference exists, so the flag
    // is already set whenever a PointRef points at it.
    marker->set_held_elsewhere(true);
    // A marker still on the scene when its last owner lets go is taken off first, so that the scene
    // never holds a freed item.
    return PointRef(marker, [](PointMarker* m) {
        // A marker that was already taken off its scene has no scene here, and is simply deleted.
        if (QGraphicsScene* s = m->scene())
            s->removeItem(m);
        delete m;
    });
}

namespace main_window {

QString _tr(const char* source, std::initializer_list<QString> args)
{
    // The text is looked up in the "MainWindow" context, the same context the QT_TRANSLATE_NOOP
    // markers in this file use.
    const QString text = QCoreApplication::translate("MainWindow", source);
    // Without arguments the translation is returned as it is, so any braces in it stay literal and
    // are not treated as placeholders.
    if (args.size() == 0)
        return text;
    // The arguments fill {0}, {1}, … in the order they were given.
    return fill_placeholders(text, QStringList(args));
}

QString _fixed(double value, int decimals)
{
    // NaN and the infinities are spelled out here because to_chars would give no decimals for
    // them. For example, _fixed(1.5, 2) gives "1.50", and a negative decimals value counts as 0.
    if (std::isnan(value))
        return QStringLiteral("nan");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-inf") : QStringLiteral("inf");
    // 309 integer digits, a sign and a point, plus the decimals; more decimals than a double
    // carries would only add zeros, so they are capped.
    const int places = std::clamp(decimals, 0, 200);
    char buffer[520];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value,
                                         std::chars_format::fixed, places);
    // A conversion that does not fit the buffer gives an empty string.
    return ec == std::errc() ? QString::fromLatin1(buffer, end - buffer) : QString();
}

void _run_guarded(QWidget* parent, const std::function<void()>& fn)
{
    try {
        // Only std::exception and its subclasses are caught and shown; what() is read as UTF-8,
        // and the dialog is titled with the application name.
        fn();
    } catch (const std::exception& e) {
        QMessageBox::critical(parent, QString::fromUtf8(APP_NAME), QString::fromUtf8(e.what()));
    }
}

void _set_state(QWidget* widget, const char* name, const QString& value)
{
    widget->setProperty(name, value);
    // Setting the dynamic property alone does not restyle the widget; unpolish and polish make the
    // style sheet's property selectors match the new value.
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

void _show_whole(QLabel* label, const QString& text)
{
    // The tooltip carries the same text, so a label that is cut short can still be read in full.
    label->setText(text);
    label->setToolTip(text);
}

QIcon _color_icon(const QColor& color, int width, int height)
{
    // A solid swatch of the given size, used where a colour is shown as an icon.
    QPixmap pm(width, height);
    pm.fill(color);
    return QIcon(pm);
}

namespace {

// Shared by both _items_px overloads; it works the same for raw pointers and for PointRef because
// it only calls item->pos(). The output keeps the input order.
template <class Items>
PixelArray positions(const Items& items)
{
    PixelArray px;
    px.reserve(items.size());
    for (const auto& item : items) {
        const QPointF p = item->pos();
        px.push_back({p.x(), p.y()});
    }
    return px;
}

}  // namespace

PixelArray _items_px(const std::vector<MarkerItem*>& items)
{
    return positions(items);
}

PixelArray _items_px(const std::vector<PointRef>& items)
{
    return positions(items);
}

bool is_calib_key(const QString& what)
{
    // Compares against every key in CALIB_KEYS.
    return std::any_of(CALIB_KEYS.begin(), CALIB_KEYS.end(),
                       [&](const char* key) { return what == QLatin1String(key); });
}

QColor calib_color(const QString& key)
{
    // Returns the colour paired with the key in CALIB_COLORS, or an invalid QColor when the key is
    // not there.
    for (const auto& [k, color] : CALIB_COLORS)
        if (key == QLatin1String(k))
            return QColor(QString::fromLatin1(color));
    return QColor();
}

RectList _rect_to_list(const QRectF& rect)
{
    // right() and bottom() are x + width and y + height, so a rectangle at (10, 20) of size 30 ×
    // 40 gives {10, 20, 40, 60}.
    return {rect.left(), rect.top(), rect.right(), rect.bottom()};
}

RgbImage _qimage_to_rgb(const QImage& image)
{
    // Converting to RGB888 gives three bytes per pixel whatever the source format was.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    const int width = rgb.width();
    const int height = rgb.height();
    const std::size_t row_bytes = static_cast<std::size_t>(width) * 3;
    std::vector<std::uint8_t> bytes(row_bytes * static_cast<std::size_t>(height));
    // Rows are copied one by one because QImage pads each scan line to a multiple of 4 bytes. For
    // example, a width of 5 has 15 data bytes but 16 bytes per line; the output is packed with no
    // padding.
    for (int r = 0; r < height; ++r)
        std::memcpy(bytes.data() + row_bytes * static_cast<std::size_t>(r), rgb.constScanLine(r),
                    row_bytes);
    return RgbImage::own(width, height, std::move(bytes));
}

}  // namespace main_window

using namespace main_window;

namespace {

// Looks a named object of the layout up with its kind; a layout without it cannot be used.
template <class T>
T* find_in(QObject* root, const char* name)
{
    // The lookup searches all descendants of root, both by object name and by the requested type.
    T* found = root->findChild<T*>(QString::fromLatin1(name));
    // The error names both the object and the class that was expected, so a layout that was
    // renamed or retyped is easy to spot.
    if (!found)
        throw UiLoadError(QStringLiteral("mainwindow.ui: nema objekta %1 (%2)")
                              .arg(QString::fromLatin1(name),
                                   QString::fromLatin1(T::staticMetaObject.className())));
    return found;
}

// Settings stored as text (the native format on some platforms) are read as a decimal integer
// with blanks around and an optional sign; anything else unreadable gives the default.
int read_int(QSettings& settings, const char* key, int fallback)
{
    // A missing key gives the fallback without any attempt to parse.
    const QVariant value = settings.value(QString::fromLatin1(key));
    if (!value.isValid())
        return fallback;
    if (value.typeId() == QMetaType::QString || value.typeId() == QMetaType::QByteArray) {
        std::string text = value.toString().trimmed().toStdString();
        const char* first = text.data();
        const char* last = text.data() + text.size();
        // One sign at most: from_chars takes a '-' but no '+', so "+-3" must not get through.
        if (first != last && *first == '+' && (last - first == 1 || first[1] != '-'))
            ++first;
        int result = 0;
        const auto [end, ec] = std::from_chars(first, last, result);
        // Trailing characters such as "7x" make the whole value fall back, as does an empty text.
        return ec == std::errc() && end == last && first != last ? result : fallback;
    }
    bool ok = false;
    // Values of other types (numbers stored natively) go through QVariant's conversion; if that
    // fails, the fallback is used.
    const int result = value.toInt(&ok);
    return ok ? result : fallback;
}

// A combo box takes only an index it has; anything else selects its first entry.
void set_combo_index(QComboBox* combo, long long index)
{
    // Examples: −1, or the value of count(), selects entry 0. An empty combo box is asked for
    // index 0.
    combo->setCurrentIndex(index >= 0 && index < combo->count() ? static_cast<int>(index) : 0);
}

// Wraps a handler so that nothing it throws crosses the event loop: the message is shown instead
// and the window stays usable.
template <class... Args, class Fn>
auto guard(MainWindow* self, Fn fn)
{
    // Args must be given explicitly for signals that carry parameters, so that the returned lambda
    // has the signal's signature. The handler and its arguments are copied into the closure, and
    // the inner reference lambda runs at once, inside _run_guarded. Any message box is parented to
    // the main window.
    return [self, fn](Args... args) { _run_guarded(self->ui.get(), [&] { fn(args...); }); };
}

// Only marked for extraction here; it is translated when shown, in _help_text.
const char* const HELP_TEXT = QT_TRANSLATE_NOOP("MainWindow",
    "\n"
    "<h3>Postupak</h3>\n"
    "<ol>\n"
    "<li><b>Učitaj sliku</b> — Ctrl+O ili prevuci fajl u prozor.</li>\n"
    "<li><b>Kalibriši ose</b> — klikni dugme <b>X1</b>, pa tačku na x-osi čiju vrijednost znaš,\n"
    "upiši vrijednost i pritisni <b>Enter</b>; program sam prelazi na X2, Y1, Y2.\n"
    "Tačke kalibracije se kasnije mogu prevući mišem.</li>\n"
    "<li><b>Ručno dodavanje</b> — režim <b>Dodaj tačke (A)</b>: lijevi klik dodaje tačku,\n"
    "desni klik briše najbližu, prevlačenjem se tačka pomjera, Ctrl+Z poništava.</li>\n"
    "<li><b>Brisanje više tačaka</b> — režim <b>Označi pravougaonikom (S)</b>: povuci pravougaonik\n"
    "oko tačaka (Ctrl dodaje na postojeći izbor), pa <b>Delete</b>. Ctrl+Z vraća obrisane tačke.</li>\n"
    "<li><b>Automatsko praćenje</b> — <b>Sa slike</b> pa klik na krivu (preuzima boju),\n"
    "podesi toleranciju (uključi <i>Prikaži masku</i> da vidiš šta je prepoznato),\n"
    "po potrebi <b>Označi</b> oblast (npr. da izbjegneš legendu), pa <b>Prati krivu</b> (Ctrl+T).</li>\n"
    "<li><b>Tabela</b> — dvoklik ili F2 na X/Y mijenja vrijednost i pomjera tačku na slici.\n"
    "Delete briše označene tačke.</li>\n"
    "<li><b>Izvezi CSV</b> — izaberi broj decimala i separatore, pa Ctrl+E.</li>\n"
    "</ol>\n"
    "<h3>Navigacija</h3>\n"
    "<ul>\n"
    "<li>Točkić miša — zum oko kursora; srednji taster — pomjeranje slike.</li>\n"
    "<li>Režim <b>Pregled (P)</b> — pomjeranje slike lijevim tasterom. Esc — otkaži izbor.</li>\n"
    "<li>Ctrl+0 — raširi sliku na prozor; Ctrl+1 — stvarna veličina.</li>\n"
    "</ul>\n");

// code is matched against FailureResult::code. The entries of names are keys in
// FailureResult::args, in placeholder order: names[0] fills {0}, names[1] fills {1}.
struct ErrorTemplate {
    const char* code;
    const char* text;
    std::vector<const char*> names;
};

const std::vector<ErrorTemplate>& error_templates()
{
    // Built once, on first use; the texts are only marked here and are translated in _error_text.
    static const std::vector<ErrorTemplate> table = {
        {"missing_point", QT_TRANSLATE_NOOP("MainWindow", "Nedostaje tačka {0}."), {"points"}},
        {"bad_data", QT_TRANSLATE_NOOP("MainWindow", "Neispravni podaci za {0}/{1}."), {"p1", "p2"}},
        {"coincide", QT_TRANSLATE_NOOP("MainWindow", "Tačke {0} i {1} se poklapaju na slici."),
         {"p1", "p2"}},
        {"equal_values", QT_TRANSLATE_NOOP("MainWindow", "Vrijednosti {0} i {1} moraju biti različite."),
         {"p1", "p2"}},
        {"log_positive",
         QT_TRANSLATE_NOOP("MainWindow", "Log skala: vrijednosti {0} i {1} moraju biti > 0."),
         {"p1", "p2"}},
        {"parallel", QT_TRANSLATE_NOOP("MainWindow", "Ose X i Y su (skoro) paralelne — provjeri tačke."),
         {}},
        {"log_value", QT_TRANSLATE_NOOP("MainWindow", "Log skala: vrijednost {0} mora biti > 0."),
         {"axis"}},
        {"decimals_range", QT_TRANSLATE_NOOP("MainWindow", "Broj decimala mora biti između 0 i {0}."),
         {"max"}},
        {"same_separator",
         QT_TRANSLATE_NOOP("MainWindow", "Separator kolona i decimalni znak ne smiju biti isti."), {}},
        {"no_points", QT_TRANSLATE_NOOP("MainWindow", "Nema tačaka za izvoz."), {}},
        {"write_failed", QT_TRANSLATE_NOOP("MainWindow", "Greška pri snimanju: {0}"), {"detail"}},
        {"read_failed", QT_TRANSLATE_NOOP("MainWindow", "Greška pri učitavanju: {0}"), {"detail"}},
        {"unknown_format", QT_TRANSLATE_NOOP("MainWindow", "Nepoznat format projekta."), {}},
        {"unknown_algorithm", QT_TRANSLATE_NOOP("MainWindow", "Nepoznat algoritam: {0}"), {"name"}},
        {"step_positive", QT_TRANSLATE_NOOP("MainWindow", "Δx i Δy moraju biti veći od nule."), {}},
        {"no_match",
         QT_TRANSLATE_NOOP("MainWindow",
                           "Nijedan piksel ne odgovara boji — povećaj toleranciju ili provjeri boju i oblast."),
         {}},
        {"groups_too_small",
         QT_TRANSLATE_NOOP("MainWindow", "Sve grupe su manje od zadanog broja piksela."), {}},
    };
    return table;
}

// A named value as the message shows it: a text unchanged, a number in its decimal form.
QString arg_text(const Json& value)
{
    // A string is shown without the JSON quotes that dump() would add.
    if (value.is_string())
        return QString::fromStdString(value.get<std::string>());
    if (value.is_number_integer() || value.is_number_unsigned())
        return QString::fromStdString(value.dump());
    // A null value leaves its placeholder empty. Other values, such as floats, booleans or arrays,
    // appear as their JSON text.
    if (value.is_null())
        return QString();
    return QString::fromStdString(value.dump());
}

}  // namespace

// ---- Construction -------------------------------------------------------------------------------

MainWindow::MainWindow() : QObject(nullptr)
{
    // Throws UiLoadError when the layout file cannot be opened or built, before any member is set
    // up.
    QWidget* loaded = load_ui(QStringLiteral("mainwindow.ui"));
    auto* main = qobject_cast<QMainWindow*>(loaded);
    if (!main) {
        // The loaded widget has no owner yet, so it is deleted here to avoid leaking it.
        delete loaded;
        throw UiLoadError(QStringLiteral("mainwindow.ui: glavni element nije QMainWindow"));
    }
    // From here on, ui owns the whole widget tree, and the pointers found below stay valid only
    // while it lives.
    ui.reset(main);
    view = find_in<ImageView>(ui.get(), "imageView");
    // A default-constructed QSettings relies on the application and organisation names already set
    // on the application object.
    settings = std::make_unique<QSettings>();

    // Every document field starts empty, so that _reset_document and the later steps run on a
    // known state.
    pixmap.reset();
    image_rgb.reset();
    image_path.reset();
    project_path.reset();
    calibration.reset();
    calib_markers.clear();
    pending.reset();
    mode = QStringLiteral("pan");
    series.clear();
    active = 0;
    history.clear();
    dirty = false;
    _last_mouse.reset();
    trace_color = QColor(255, 0, 0);
    trace_roi.reset();
    roi_item = nullptr;
    mask_item = nullptr;

    // The timer is parented to this controller. Once started, it runs _update_mask_preview a
    // single time, 150 ms later, through guard.
    _mask_timer = new QTimer(this);
    _mask_timer->setSingleShot(true);
    _mask_timer->setInterval(150);
    connect(_mask_timer, &QTimer::timeout, this, guard(this, [this] { _update_mask_preview(); }));

    // Object names are built from the key in upper case: a key "x1" looks for "btnX1", "editX1"
    // and "lblPxX1".
    for (const char* key : CALIB_KEYS)
        calib_buttons[key] = find_in<QPushButton>(ui.get(), ("btn" + QByteArray(key).toUpper()).constData());
    for (const char* key : CALIB_KEYS)
        calib_edits[key] = find_in<QLineEdit>(ui.get(), ("edit" + QByteArray(key).toUpper()).constData());
    for (const char* key : CALIB_KEYS)
        calib_labels[key] = find_in<QLabel>(ui.get(), ("lblPx" + QByteArray(key).toUpper()).constData());

    // Every other widget the controller uses, so that a layout lacking one fails here, at once.
    QObject* r = ui.get();
// The macro stringifies the field name, so every object in the layout must carry exactly the name
// of its field in w.
#define ORV_FIND(kind, name) w.name = find_in<kind>(r, #name)
    ORV_FIND(QAction, actionOpenImage);
    ORV_FIND(QAction, actionOpenProject);
    ORV_FIND(QAction, actionSaveProject);
    ORV_FIND(QAction, actionSaveProjectAs);
    ORV_FIND(QAction, actionExportCsv);
    ORV_FIND(QAction, actionExit);
    ORV_FIND(QAction, actionUndo);
    ORV_FIND(QAction, actionDeleteSelected);
    ORV_FIND(QAction, actionCancel);
    ORV_FIND(QAction, actionModePan);
    ORV_FIND(QAction, actionModePoints);
    ORV_FIND(QAction, actionModeSelect);
    ORV_FIND(QAction, actionAutoTrace);
    ORV_FIND(QAction, actionZoomIn);
    ORV_FIND(QAction, actionZoomOut);
    ORV_FIND(QAction, actionFit);
    ORV_FIND(QAction, actionZoom100);
    ORV_FIND(QAction, actionHelp);
    ORV_FIND(QAction, actionAbout);
    ORV_FIND(QAction, actionLangBs);
    ORV_FIND(QAction, actionLangEn);
    ORV_FIND(QCheckBox, chkLogX);
    ORV_FIND(QCheckBox, chkLogY);
    ORV_FIND(QCheckBox, chkTraceMask);
    ORV_FIND(QPushButton, btnClearCalib);
    ORV_FIND(QPushButton, btnTraceColor);
    ORV_FIND(QPushButton, btnTracePick);
    ORV_FIND(QPushButton, btnTraceRoi);
    ORV_FIND(QPushButton, btnTraceRoiReset);
    ORV_FIND(QPushButton, btnTraceRun);
    ORV_FIND(QPushButton, btnSeriesAdd);
    ORV_FIND(QPushButton, btnSeriesRename);
    ORV_FIND(QPushButton, btnSeriesColor);
    ORV_FIND(QPushButton, btnSeriesDelete);
    ORV_FIND(QPushButton, btnSortX);
    ORV_FIND(QPushButton, btnDeleteSelected);
    ORV_FIND(QPushButton, btnClearPoints);
    ORV_FIND(QPushButton, btnExportCsv);
    ORV_FIND(QSpinBox, spinTolerance);
    ORV_FIND(QSpinBox, spinTraceDx);
    ORV_FIND(QSpinBox, spinTraceDy);
    ORV_FIND(QSpinBox, spinDecimals);
    ORV_FIND(QComboBox, comboTraceAlgo);
    ORV_FIND(QComboBox, comboSeries);
    ORV_FIND(QComboBox, comboDelimiter);
    ORV_FIND(QComboBox, comboDecimal);
    ORV_FIND(QTableWidget, tablePoints);
    ORV_FIND(QLabel, lblHint);
    ORV_FIND(QLabel, lblCalibStatus);
    ORV_FIND(QLabel, lblTraceInfo);
    ORV_FIND(QLabel, lblLoupe);
    ORV_FIND(QLabel, lblCursor);
    ORV_FIND(QLabel, lblPointCount);
    ORV_FIND(QStatusBar, statusbar);
#undef ORV_FIND

    // Widgets are set up and their saved values restored before any signal is connected, so the
    // restore does not trigger _refresh_numbers, _schedule_mask or the series handlers.
    _setup_widgets();
    _connect_signals();
    _reset_document();
    set_mode(QStringLiteral("pan"));
    _set_dirty(false);
    // The event filter is installed last, once every member it might touch exists.
    ui->installEventFilter(this);
}

MainWindow::~MainWindow()
{
    // The filter is removed first, so no event reaches this controller while the window is being
    // torn down.
    if (ui)
        ui->removeEventFilter(this);
    // Stopping the timer keeps a pending mask update from firing while the members are being torn
    // down.
    if (_mask_timer)
        _mask_timer->stop();
    // The canvas lets go of the shared point markers all at once, which is far quicker for a large
    // project than each marker leaving the scene on its own when its last holder frees it.
    if (ui && view)
        view->clear();
    // The history and the series let go of their markers while the scene still exists, because ui
    // (which owns the view and its scene) is destroyed only afterwards.
    history.clear();
    series.clear();
    ui.reset();
}

void MainWindow::show()
{
    ui->show();
}

QGraphicsScene* MainWindow::scene() const
{
    return view->scene();
}

CalibMarker* MainWindow::calib_marker(const QString& key) const
{
    // A linear search in key order that returns nullptr when the key has no marker.
    for (const auto& [k, marker] : calib_markers)
        if (k == key)
            return marker;
    return nullptr;
}

// ---- Widget set-up and settings restore ---------------------------------------------------------

void MainWindow::_setup_widgets()
{
    // A QActionGroup is exclusive by default, so exactly one of the three modes stays checked.
    mode_group = new QActionGroup(this);
    mode_group->addAction(w.actionModePan);
    mode_group->addAction(w.actionModePoints);
    mode_group->addAction(w.actionModeSelect);

    lang_group = new QActionGroup(this);
    // current_language() always returns one of the codes listed in LANGUAGES, so the loop below
    // checks exactly one language action.
    lang = current_language();
    const std::pair<const char*, QAction*> languages[] = {{"bs", w.actionLangBs}, {"en", w.actionLangEn}};
    for (const auto& [code, action] : languages) {
        lang_group->addAction(action);
        action->setChecked(lang == QLatin1String(code));
    }

    // Assistive tools operate the pick buttons and the mode buttons as a click would, and read
    // the value labels by their text.
    for (const char* key : CALIB_KEYS)
        _click_on_access(calib_buttons.at(key));
    _click_on_access(w.btnTracePick);
    _click_on_access(w.btnTraceRoi);
    // This covers the tool buttons created for the mode actions, recognised by their default
    // action belonging to mode_group.
    for (QToolButton* tool : ui->findChildren<QToolButton*>())
        if (tool->defaultAction() && tool->defaultAction()->actionGroup() == mode_group)
            _click_on_access(tool);
    for (const char* key : CALIB_KEYS)
        _name_by_text(calib_labels.at(key));
    // A marker dragged far off the image has a position of hundreds of digits, and so has the
    // pointer's axis value on an axis that spans 1e300. Such a label may then be cut (the tooltip
    // shows it whole), but it must never widen the panel and push the trace controls out of view:
    // its smallest width is set, not taken from its text. A pixel label also must not squeeze the
    // value field beside it: it grows no wider than a position on any image of up to 99 999 pixels
    // needs.
    w.lblCursor->setMinimumWidth(1);
    for (const char* key : CALIB_KEYS) {
        QLabel* label = calib_labels.at(key);
        // Polishing first applies the style sheet's font and margins, so the measurement below
        // uses the font the label is actually drawn with.
        label->ensurePolished();
        label->setMinimumWidth(1);
        const QMargins m = label->contentsMargins();
        // The cap is the width of the widest expected text, "-99999.9; -99999.9", plus the
        // contents margins on both sides and twice the label's own margin.
        label->setMaximumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("-99999.9; -99999.9")) +
                               m.left() + m.right() + 2 * label->margin());
    }
    for (QLabel* label : {w.lblHint, w.lblCalibStatus, w.lblTraceInfo, w.lblCursor, w.lblPointCount})
        _name_by_text(label);

    QHeaderView* header = w.tablePoints->horizontalHeader();
    // The first column fits its contents, and the X and Y columns share the remaining width.
    header->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(1, QHeaderView::Stretch);
    header->setSectionResizeMode(2, QHeaderView::Stretch);

    QSettings& s = *settings;
    // The defaults apply when a key is missing or unreadable: 7 decimals, tolerance 80, and Δx and
    // Δy of 5. A spin box clamps a stored value to its own range.
    w.spinDecimals->setValue(read_int(s, "export/decimals", 7));
    set_combo_index(w.comboDelimiter, read_int(s, "export/delimiter", 0));
    set_combo_index(w.comboDecimal, read_int(s, "export/decimal", 0));
    w.spinTolerance->setValue(read_int(s, "trace/tolerance", 80));
    set_combo_index(w.comboTraceAlgo, read_int(s, "trace/algorithm", 0));
    w.spinTraceDx->setValue(read_int(s, "trace/dx", 5));
    w.spinTraceDy->setValue(read_int(s, "trace/dy", 5));
    // The colour is stored as text and defaults to pure red.
    _set_trace_color(QColor(s.value(QStringLiteral("trace/color"), QStringLiteral("#ff0000")).toString()));
    // The geometry is restored only when a value has been stored before, so a first start keeps
    // the layout's own size.
    if (s.contains(QStringLiteral("window/geometry")))
        ui->restoreGeometry(s.value(QStringLiteral("window/geometry")).toByteArray());
}

// ---- Texts ----------------------------------------------------------------------------------------

QString MainWindow::_image_filter() const
{
    // ";;" separates the two filters in the file dialog, and {0} receives the image patterns.
    return _tr(QT_TRANSLATE_NOOP("MainWindow", "Slike ({0});;Svi fajlovi (*)"),
               {QString::fromLatin1(IMAGE_PATTERNS)});
}

QString MainWindow::_project_filter() const
{
    // The suffix is put after "*", which turns it into a wildcard pattern.
    return _tr(QT_TRANSLATE_NOOP("MainWindow", "Orvanta projekat (*{0});;Svi fajlovi (*)"),
               {QString::fromLatin1(PROJECT_SUFFIX)});
}

QString MainWindow::_help_text() const
{
    return _tr(HELP_TEXT);
}

QString MainWindow::_error_text(const FailureResult& result) const
{
    // An args value that is not an object is replaced by an empty object, so each lookup below
    // simply misses.
    const Json& args = result.args.is_object() ? result.args : Json::object();
    for (const ErrorTemplate& row : error_templates()) {
        if (result.code != row.code)
            continue;
        const QString text = QCoreApplication::translate("MainWindow", row.text);
        if (row.names.empty())
            return text;
        QStringList values;
        for (const char* name : row.names) {
            const auto it = args.find(name);
            // A name missing from args leaves its placeholder empty rather than showing "{0}".
            values.push_back(it != args.end() ? arg_text(*it) : QString());
        }
        return fill_placeholders(text, values);
    }
    // A code with no template falls back to the failure's own error text, unchanged.
    return QString::fromStdString(result.error);
}

// ---- Wiring ---------------------------------------------------------------------------------------

void MainWindow::_connect_signals()
{
    // Every handler goes through guard, so an exception in any of them ends in a message box and
    // never reaches the event loop.
    connect(w.actionOpenImage, &QAction::triggered, this, guard(this, [this] { open_image(); }));
    connect(w.actionOpenProject, &QAction::triggered, this, guard(this, [this] { open_project(); }));
    connect(w.actionSaveProject, &QAction::triggered, this, guard(this, [this] { save_project(); }));
    // The true argument asks for a new file name even when the project already has one.
    connect(w.actionSaveProjectAs, &QAction::triggered, this,
            guard(this, [this] { save_project(true); }));
    connect(w.actionExportCsv, &QAction::triggered, this, guard(this, [this] { export_csv(); }));
    connect(w.actionExit, &QAction::triggered, this, guard(this, [this] { ui->close(); }));
    connect(w.actionUndo, &QAction::triggered, this, guard(this, [this] { undo(); }));
    connect(w.actionDeleteSelected, &QAction::triggered, this,
            guard(this, [this] { delete_selected_points(); }));
    connect(w.actionCancel, &QAction::triggered, this, guard(this, [this] { cancel_pending(); }));
    connect(w.actionModePan, &QAction::triggered, this,
            guard(this, [this] { set_mode(QStringLiteral("pan")); }));
    connect(w.actionModePoints, &QAction::triggered, this,
            guard(this, [this] { set_mode(QStringLiteral("points")); }));
    connect(w.actionModeSelect, &QAction::triggered, this,
            guard(this, [this] { set_mode(QStringLiteral("select")); }));
    connect(w.actionAutoTrace, &QAction::triggered, this, guard(this, [this] { run_trace(); }));
    // The two factors are reciprocals (1.25 × 0.8 = 1), so zooming in once and then out once
    // restores the scale.
    connect(w.actionZoomIn, &QAction::triggered, this, guard(this, [this] { view->zoom(1.25, false); }));
    connect(w.actionZoomOut, &QAction::triggered, this, guard(this, [this] { view->zoom(0.8, false); }));
    connect(w.actionFit, &QAction::triggered, this, guard(this, [this] { view->fit(); }));
    // The factor brings the scale back to 1. For example, at a scale of 0.5 the factor is 2.
    connect(w.actionZoom100, &QAction::triggered, this,
            guard(this, [this] { view->zoom(1.0 / view->current_scale(), false); }));
    connect(w.actionHelp, &QAction::triggered, this, guard(this, [this] {
                QMessageBox::information(
                    ui.get(),
                    _tr(QT_TRANSLATE_NOOP("MainWindow", "{0} — uputstvo"), {QString::fromUtf8(APP_NAME)}),
                    _help_text());
            }));
    connect(w.actionAbout, &QAction::triggered, this, guard(this, [this] { show_about(ui.get()); }));
    connect(w.actionLangBs, &QAction::triggered, this,
            guard(this, [this] { _change_language(QStringLiteral("bs")); }));
    connect(w.actionLangEn, &QAction::triggered, this,
            guard(this, [this] { _change_language(QStringLiteral("en")); }));
    // The explicit template argument gives the guarded lambda the signal's parameter type.
    connect(view, &ImageView::mouseMoved, this,
            guard<QPointF>(this, [this](QPointF pos) { _on_mouse_moved(pos); }));
    connect(view, &ImageView::leftClicked, this,
            guard<QPointF>(this, [this](QPointF pos) { _on_left_clicked(pos); }));
    connect(view, &ImageView::rightClicked, this,
            guard<QPointF>(this, [this](QPointF pos) { _on_right_clicked(pos); }));
    connect(view, &ImageView::rectSelected, this,
            guard<QRectF>(this, [this](QRectF rect) { _on_rect_selected(rect); }));
    connect(view, &ImageView::fileDropped, this,
            guard<QString>(this, [this](const QString& path) { open_path(path); }));

    // key is copied into each closure as its own QString, so every button and field stays tied to
    // its own calibration point.
    for (const char* k : CALIB_KEYS) {
        const QString key = QString::fromLatin1(k);
        connect(calib_buttons.at(key), &QPushButton::clicked, this,
                guard(this, [this, key] { start_pending(key); }));
        // Any change to the value text re-evaluates the calibration, while Enter commits that
        // particular key.
        connect(calib_edits.at(key), &QLineEdit::textChanged, this,
                guard(this, [this] { _on_calib_value_changed(); }));
        connect(calib_edits.at(key), &QLineEdit::returnPressed, this,
                guard(this, [this, key] { _on_calib_value_entered(key); }));
    }
    // Switching to or from a log axis changes the calibration, just as a new value does.
    connect(w.chkLogX, &QCheckBox::toggled, this, guard(this, [this] { _on_calib_value_changed(); }));
    connect(w.chkLogY, &QCheckBox::toggled, this, guard(this, [this] { _on_calib_value_changed(); }));
    connect(w.btnClearCalib, &QPushButton::clicked, this, guard(this, [this] { clear_calibration(); }));

    connect(w.btnTraceColor, &QPushButton::clicked, this, guard(this, [this] { choose_trace_color(); }));
    connect(w.btnTracePick, &QPushButton::clicked, this,
            guard(this, [this] { start_pending(QStringLiteral("color")); }));
    connect(w.btnTraceRoi, &QPushButton::clicked, this,
            guard(this, [this] { start_pending(QStringLiteral("roi")); }));
    connect(w.btnTraceRoiReset, &QPushButton::clicked, this, guard(this, [this] { reset_trace_roi(); }));
    connect(w.btnTraceRun, &QPushButton::clicked, this, guard(this, [this] { run_trace(); }));
    connect(w.chkTraceMask, &QCheckBox::toggled, this, guard(this, [this] { _schedule_mask(); }));
    // The tolerance and the mask toggle only schedule a preview through the timer, so a burst of
    // changes does not recompute the mask on every step.
    connect(w.spinTolerance, &QSpinBox::valueChanged, this, guard(this, [this] { _schedule_mask(); }));

    connect(w.comboSeries, &QComboBox::currentIndexChanged, this,
            guard<int>(this, [this](int index) { _on_series_selected(index); }));
    connect(w.btnSeriesAdd, &QPushButton::clicked, this, guard(this, [this] { add_series_interactive(); }));
    connect(w.btnSeriesRename, &QPushButton::clicked, this, guard(this, [this] { rename_series(); }));
    connect(w.btnSeriesColor, &QPushButton::clicked, this, guard(this, [this] { change_series_color(); }));
    connect(w.btnSeriesDelete, &QPushButton::clicked, this, guard(this, [this] { delete_series(); }));

    connect(w.tablePoints, &QTableWidget::itemSelectionChanged, this,
            guard(this, [this] { _on_table_selection(); }));
    // currentCellChanged carries four arguments; the lambda takes only the first, the new row,
    // which Qt's connect allows.
    connect(w.tablePoints, &QTableWidget::currentCellChanged, this,
            guard<int>(this, [this](int row) { _on_table_current_changed(row); }));
    connect(w.tablePoints, &QTableWidget::itemChanged, this,
            guard<QTableWidgetItem*>(this, [this](QTableWidgetItem* cell) { _on_table_edited(cell); }));
    connect(w.btnSortX, &QPushButton::clicked, this, guard(this, [this] { sort_by_x(); }));
    connect(w.btnDeleteSelected, &QPushButton::clicked, this,
            guard(this, [this] { delete_selected_points(); }));
    connect(w.btnClearPoints, &QPushButton::clicked, this, guard(this, [this] { clear_points(); }));

    // The number of decimals and the decimal sign affect only how values are shown, so the shown
    // numbers are refreshed.
    connect(w.spinDecimals, &QSpinBox::valueChanged, this, guard(this, [this] { _refresh_numbers(); }));
    connect(w.comboDecimal, &QComboBox::currentIndexChanged, this,
            guard(this, [this] { _refresh_numbers(); }));
    connect(w.btnExportCsv, &QPushButton::clicked, this, guard(this, [this] { export_csv(); }));
}

}  // namespace orvanta
