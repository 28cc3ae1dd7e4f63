#pragma once
// The main window controller. It is not a widget: it owns the window loaded from mainwindow.ui,
// holds the document (image, calibration, series, undo history) and reacts to the window through
// connected signals and one event filter. The implementation is split by area:
//   main_window.cpp              construction, settings restore, texts, wiring
//   main_window_document.cpp     document reset, title, modes, pending picks, hint line
//   main_window_files.cpp        opening images and paths, remembered folder
//   main_window_project.cpp      project content, saving and opening projects, closing, language
//   main_window_calibration.cpp  calibration markers, values and state
//   main_window_pointer.cpp      clicks, rectangles and picking on the image; the loupe
//   main_window_trace.cpp        trace colour, search region, mask preview, running the trace
//   main_window_series.cpp       series list and its combo box
//   main_window_points.cpp       point markers, removal and undo, rectangle selection, sorting
//   main_window_table.cpp        points table and number format
//   main_window_export.cpp       the CSV export command
//   main_window_access.cpp       the accessible interfaces of the pick buttons and value labels

#include "autotrace.h"
#include "calibration.h"
#include "errors.h"

#include <QColor>
#include <QGraphicsScene>
#include <QIcon>
#include <QImage>
#include <QMainWindow>
#include <QObject>
#include <QPixmap>
#include <QPointF>
#include <QRectF>
#include <QSettings>
#include <QString>

#include <array>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QAbstractButton;
class QAction;
class QActionGroup;
class QCheckBox;
class QComboBox;
class QEvent;
class QGraphicsPixmapItem;
class QGraphicsRectItem;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QStatusBar;
class QTableWidget;
class QTableWidgetItem;
class QTimer;
class QWidget;

namespace orvanta {

class CalibMarker;
class ImageView;
class MarkerItem;
class PointMarker;

// ---- Module constants ---------------------------------------------------------------------------

// The reference keys, in the one order used wherever the window walks them.
inline constexpr std::array<const char*, 4> CALIB_KEYS = {"x1", "x2", "y1", "y2"};
// Marker colour per reference key (X keys blue, Y keys green).
inline constexpr std::array<std::pair<const char*, const char*>, 4> CALIB_COLORS = {{
    {"x1", "#0057d9"}, {"x2", "#0057d9"}, {"y1", "#008a3e"}, {"y2", "#008a3e"}}};
// Default series colours, taken in turn by the position of a new series.
inline constexpr std::array<const char*, 8> SERIES_COLORS = {
    "#d62728", "#1f77b4", "#2ca02c", "#ff7f0e", "#9467bd", "#8c564b", "#e377c2", "#17becf"};
// The three combo boxes list their entries in these orders; settings and projects store the index.
inline constexpr std::array<const char*, 3> DELIMITERS = {";", ",", "\t"};
inline constexpr std::array<const char*, 2> DECIMAL_SEPARATORS = {",", "."};
inline constexpr std::array<const char*, 2> TRACE_ALGORITHMS = {"largest", "all"};
inline constexpr int LOUPE_ZOOM = 4;
inline constexpr double INACTIVE_OPACITY = 0.4;
inline constexpr double PICK_RADIUS = 10.0;    // screen pixels
inline constexpr double ROI_INSET = 3.0;       // image pixels
inline constexpr int MAX_AUTO_POINTS = 3000;
inline constexpr std::array<int, 4> MASK_RGBA = {0, 230, 0, 190};
inline constexpr const char* IMAGE_PATTERNS = "*.png *.jpg *.jpeg *.bmp *.tif *.tiff *.gif";
inline constexpr const char* PROJECT_SUFFIX = ".vemk";

// An index taken from a combo box (−1 when it has no current entry) or from a file, made safe to
// index a table of `size` entries: anything outside falls back to entry 0.
int table_index(long long index, std::size_t size);

// ---- Module helpers -----------------------------------------------------------------------------

namespace main_window {

// Translates `source` in the context "MainWindow", then fills "{0}", "{1}", … in one pass, so that
// a value which itself contains "{1}" is never filled again. Call sites wrap the literal in
// QT_TRANSLATE_NOOP("MainWindow", "…") so that lupdate finds it.
QString _tr(const char* source, std::initializer_list<QString> args = {});

// `value` in fixed notation with exactly `decimals` digits after the point, correctly rounded from
// the exact binary value (an exact tie goes to the even digit); "nan", "inf", "-inf"; never the
// locale's separator.
QString _fixed(double value, int decimals);

// Runs `fn`; anything it throws is shown in a message box over `parent` instead of crossing the
// event loop (for marker callbacks and connected handlers).
void _run_guarded(QWidget* parent, const std::function<void()>& fn);

// Whether `what` is one of CALIB_KEYS, and the marker colour of such a key (invalid for others).
bool is_calib_key(const QString& what);
QColor calib_color(const QString& key);

// Sets a dynamic property and re-applies the style so that style-sheet selectors see it at once.
void _set_state(QWidget* widget, const char* name, const QString& value);
// Shows `text` in a value label and the same whole text in its tooltip, for when the label is
// too narrow to show it all.
void _show_whole(QLabel* label, const QString& text);
// An icon that is one solid rectangle of `color`.
QIcon _color_icon(const QColor& color, int width = 14, int height = 14);
// Scene positions of the markers, one (u, v) row per marker, in order.
PixelArray _items_px(const std::vector<MarkerItem*>& items);
PixelArray _items_px(const std::vector<std::shared_ptr<PointMarker>>& items);
// Left, top, right, bottom, unnormalised.
RectList _rect_to_list(const QRectF& rect);
// An own, contiguous copy of the pixels as 8-bit R, G, B (the image must not be null).
RgbImage _qimage_to_rgb(const QImage& image);

// Accessibility (main_window_access.cpp). A checkable button whose state the controller owns: its
// accessible "press" and "toggle" actions click it, the same path as a mouse click.
void _click_on_access(QAbstractButton* button);
// A label that shows a value: its accessible name is its text alone, never the title around it.
void _name_by_text(QLabel* label);

// Takes a window-owned item off whatever scene holds it, frees it and forgets it.
template <class Item>
void _discard_item(Item*& item)
{
    if (!item)
        return;
    if (QGraphicsScene* s = item->scene())
        s->removeItem(item);
    delete item;
    item = nullptr;
}

}  // namespace main_window

// ---- Document records ---------------------------------------------------------------------------

// A point marker is shared by its series and by undo records: it stays alive (off the scene) while
// any of them refers to it and is freed, off the scene, when the last one lets go.
using PointRef = std::shared_ptr<PointMarker>;
PointRef make_point_ref(PointMarker* marker);

struct Series {
    QString name;
    QColor color;
    std::vector<PointRef> items;   // table-row order
};
using SeriesRef = std::shared_ptr<Series>;

struct RemovedPoint {
    std::weak_ptr<Series> series;  // expires when the series is deleted
    PointRef marker;
    int index = 0;                 // former position in the series
};

// One step of the undo history: either the markers it added or the points it removed.
struct UndoRecord {
    enum class Kind { Add, Remove };
    Kind kind = Kind::Add;
    std::vector<PointRef> add;
    std::vector<RemovedPoint> remove;
};

// ---- The controller -----------------------------------------------------------------------------

class MainWindow : public QObject {
public:
    // Every widget of the layout that the controller uses, looked up once with its kind.
    struct Widgets {
        QAction *actionOpenImage, *actionOpenProject, *actionSaveProject, *actionSaveProjectAs,
            *actionExportCsv, *actionExit, *actionUndo, *actionDeleteSelected, *actionCancel,
            *actionModePan, *actionModePoints, *actionModeSelect, *actionAutoTrace, *actionZoomIn,
            *actionZoomOut, *actionFit, *actionZoom100, *actionHelp, *actionAbout, *actionLangBs,
            *actionLangEn;
        QCheckBox *chkLogX, *chkLogY, *chkTraceMask;
        QPushButton *btnClearCalib, *btnTraceColor, *btnTracePick, *btnTraceRoi, *btnTraceRoiReset,
            *btnTraceRun, *btnSeriesAdd, *btnSeriesRename, *btnSeriesColor, *btnSeriesDelete,
            *btnSortX, *btnDeleteSelected, *btnClearPoints, *btnExportCsv;
        QSpinBox *spinTolerance, *spinTraceDx, *spinTraceDy, *spinDecimals;
        QComboBox *comboTraceAlgo, *comboSeries, *comboDelimiter, *comboDecimal;
        QTableWidget* tablePoints;
        QLabel *lblHint, *lblCalibStatus, *lblTraceInfo, *lblLoupe, *lblCursor, *lblPointCount;
        QStatusBar* statusbar;
    };

    // Subsystem 4: construction and wiring ---------------------------------------------------
    MainWindow();
    ~MainWindow() override;
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    QString _image_filter() const;
    QString _project_filter() const;
    QString _help_text() const;
    QString _error_text(const FailureResult& result) const;
    void _setup_widgets();
    void _connect_signals();
    void show();

    // Subsystem 5: document life cycle and modes ---------------------------------------------
    void _reset_document();
    void _set_dirty(bool value = true);
    bool _confirm_discard();
    bool eventFilter(QObject* obj, QEvent* event) override;
    void _save_settings();
    void _change_language(const QString& code);
    QString _last_dir();
    void _remember_dir(const QString& path);
    void open_path(const QString& path);
    void open_image(std::optional<QString> path = std::nullopt);
    bool _load_image_file(const QString& path);
    // The suffix of the last path component from its last dot, or "" when that dot is the
    // component's first or last character.
    static QString _file_suffix(const QString& path);
    // Absolute, symbolic links resolved, in the platform's notation.
    static QString _canonical(const QString& path);
    Json _collect_project();
    bool save_project(bool as_new = false);
    void open_project(std::optional<QString> path = std::nullopt);
    // Applies `content` onto the freshly loaded document. A value of the wrong kind is taken as
    // absent; when `ignored` is given, it receives the parts of the project passed over that way,
    // each once, named in the user's language.
    void _apply_project(const Json& content, QStringList* ignored = nullptr);
    void set_mode(const QString& mode);
    void _apply_view_interaction();
    void start_pending(const QString& what);
    void cancel_pending();
    void _sync_pending_buttons();
    void _update_hint(std::optional<QString> text = std::nullopt);

    // Subsystem 6: calibration and auto-trace interaction ------------------------------------
    void _place_calib_marker(const QString& key, QPointF pos);
    void _on_calib_moved(const QString& key);
    void _on_calib_value_changed();
    void _on_calib_value_entered(const QString& key);
    void clear_calibration();
    void _recompute_calibration();
    std::optional<std::pair<std::vector<double>, std::vector<double>>> _to_data(
        const PixelArray& pixels) const;
    void _set_trace_color(const QColor& color);
    void choose_trace_color();
    void reset_trace_roi();
    std::optional<QRectF> _effective_roi() const;
    void _update_roi_item();
    void _schedule_mask();
    MaskRequest _trace_params() const;
    void _update_mask_preview();
    void run_trace();
    void _on_mouse_moved(QPointF pos);
    void _on_left_clicked(QPointF pos);
    void _on_right_clicked(QPointF pos);
    void _on_rect_selected(QRectF rect);
    std::optional<int> _nearest_point(QPointF pos) const;
    void _update_loupe(std::optional<QPointF> pos);

    // Subsystem 7: series, points table ------------------------------------------------------
    int _add_series(std::optional<QString> name = std::nullopt,
                    std::optional<QColor> color = std::nullopt);
    void _remove_all_series();
    void _set_active(int index);
    void _on_series_selected(int index);
    void add_series_interactive();
    void rename_series();
    void change_series_color();
    void delete_series();
    PointRef _create_point(Series& series, QPointF pos);
    void _add_point(QPointF pos);
    void _on_point_moved(MarkerItem* item);
    void _remove_points(const std::vector<PointRef>& items, bool record = true);
    int _restore_points(const std::vector<RemovedPoint>& removed);
    void undo();
    void delete_selected_points();
    void clear_points();
    void _select_points_in_rect(const QRectF& rect);
    void sort_by_x();
    QString _decimal_sep() const;
    QString _fmt(double value, std::optional<int> decimals = std::nullopt) const;
    struct RowValues {
        std::vector<double> x, y;
        int decimals = 2;
    };
    RowValues _row_values(const PixelArray& px) const;
    void _refresh_table();
    void _update_row(int row, PointMarker* item);
    void _on_table_edited(QTableWidgetItem* cell);
    void _refresh_numbers();
    void _on_table_selection();
    void _on_table_current_changed(int row);
    void export_csv();

    // Small accessors shared by every area.
    QGraphicsScene* scene() const;
    Series& active_series() { return *series.at(static_cast<std::size_t>(active)); }

    // State, in construction order ------------------------------------------------------------
    std::unique_ptr<QMainWindow> ui;
    ImageView* view = nullptr;
    std::unique_ptr<QSettings> settings;
    std::optional<QPixmap> pixmap;
    std::optional<RgbImage> image_rgb;
    std::optional<QString> image_path;
    std::optional<QString> project_path;
    std::optional<Calibration> calibration;
    // Insertion order is the order of first placement; the scene owns the markers.
    std::vector<std::pair<QString, CalibMarker*>> calib_markers;
    std::optional<QString> pending;        // none, "x1".."y2", "color" or "roi"
    QString mode = QStringLiteral("pan");  // "pan", "points" or "select"
    std::vector<SeriesRef> series;
    int active = 0;
    std::vector<UndoRecord> history;
    bool dirty = false;
    std::optional<QPointF> _last_mouse;
    // While a project is applied, its steps would each rebuild the table of a possibly large
    // series; the rebuild waits for the end instead.
    bool _table_on_hold = false;
    QColor trace_color = QColor(255, 0, 0);
    std::optional<QRectF> trace_roi;
    QGraphicsRectItem* roi_item = nullptr;       // owned by the scene while set
    QGraphicsPixmapItem* mask_item = nullptr;    // owned by the scene while set
    QTimer* _mask_timer = nullptr;               // child of the controller
    std::vector<std::uint8_t> _mask_buffer;      // the last preview's mask, reused
    QImage _mask_overlay;                        // the last preview's overlay pixels, reused
    std::map<QString, QPushButton*> calib_buttons;
    std::map<QString, QLineEdit*> calib_edits;
    std::map<QString, QLabel*> calib_labels;
    QActionGroup* mode_group = nullptr;
    QActionGroup* lang_group = nullptr;
    QString lang;
    Widgets w{};

    // The marker of `key` in calib_markers, or null.
    CalibMarker* calib_marker(const QString& key) const;

protected:
    // Hands a loaded picture to the canvas: the step of an image load, after the document reset,
    // that can still run out of memory.
    virtual void _show_picture(const QPixmap& picture);
};

}  // namespace orvanta
