// The document as project content (collected for saving, applied after opening), the save and
// open commands, the close guard with the settings it writes, and the language choice.

#include "main_window.h"

#include "i18n.h"
#include "markers.h"
#include "project.h"
#include "version.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QSpinBox>
#include <QStatusBar>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <exception>
#include <string>

namespace orvanta {

using main_window::_tr;

// A project file is outside input: every reader below takes a value of the wrong kind (a text
// where a list belongs, a non-finite coordinate, an index no widget has) as absent, so that
// applying any content completes and leaves a consistent window.
namespace _project_values {

const Json* member(const Json& object, const char* key)
{
    if (!object.is_object())
        return nullptr;
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// Absent, null, false, zero and empty texts, arrays and objects count as false.
bool counts_true(const Json* value)
{
    if (!value || value->is_null())
        return false;
    if (value->is_boolean())
        return value->get<bool>();
    if (value->is_number_integer())
        return value->get<long long>() != 0;
    if (value->is_number_unsigned())
        return value->get<unsigned long long>() != 0;
    if (value->is_number_float())
        return value->get<double>() != 0.0;
    if (value->is_string())
        return !value->get_ref<const std::string&>().empty();
    if (value->is_array() || value->is_object())
        return !value->empty();
    return true;
}

int clamp_int(long double v)
{
    if (v < static_cast<long double>(INT_MIN))
        return INT_MIN;
    if (v > static_cast<long double>(INT_MAX))
        return INT_MAX;
    return static_cast<int>(v);
}

// A whole number: a fraction is truncated toward zero, a text may spell a whole number with a
// sign and blanks around, true and false are 1 and 0. Values beyond the integer range saturate.
std::optional<int> whole(const Json* value)
{
    if (!value)
        return std::nullopt;
    if (value->is_boolean())
        return value->get<bool>() ? 1 : 0;
    if (value->is_number_integer())
        return clamp_int(static_cast<long double>(value->get<long long>()));
    if (value->is_number_unsigned())
        return clamp_int(static_cast<long double>(value->get<unsigned long long>()));
    if (value->is_number_float()) {
        const double d = value->get<double>();
        if (!std::isfinite(d))
            return std::nullopt;
        return clamp_int(std::trunc(static_cast<long double>(d)));
    }
    if (value->is_string()) {
        const QString text = QString::fromStdString(value->get<std::string>()).trimmed();
        const std::string digits = text.toStdString();
        const char* first = digits.data();
        const char* last = digits.data() + digits.size();
        bool negative = false;
        if (first != last && (*first == '+' || *first == '-')) {
            negative = *first == '-';
            ++first;
        }
        if (first == last || *first < '0' || *first > '9')
            return std::nullopt;
        unsigned long long magnitude = 0;
        const auto [end, ec] = std::from_chars(first, last, magnitude);
        if (end != last)
            return std::nullopt;
        if (ec == std::errc::result_out_of_range)
            return negative ? INT_MIN : INT_MAX;
        const long double v = static_cast<long double>(magnitude);
        return clamp_int(negative ? -v : v);
    }
    return std::nullopt;
}

// A number's decimal text, as the value field would have shown it when typed.
QString number_text(const Json& value)
{
    if (value.is_number_integer() || value.is_number_unsigned())
        return QString::fromStdString(value.dump());
    const double d = value.get<double>();
    if (std::isnan(d))
        return QStringLiteral("nan");
    if (std::isinf(d))
        return d > 0 ? QStringLiteral("inf") : QStringLiteral("-inf");
    char buf[64];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, d);
    std::string text(buf, ec == std::errc() ? end : buf);
    if (text.find_first_of(".e") == std::string::npos)
        text += ".0";
    return QString::fromStdString(text);
}

// A text unchanged, a number as its decimal text; anything else counts as absent.
QString text(const Json* value)
{
    if (!value)
        return {};
    if (value->is_string())
        return QString::fromStdString(value->get<std::string>());
    if (value->is_number())
        return number_text(*value);
    return {};
}

// The first `n` elements of an array, when they are all finite numbers.
std::optional<std::vector<double>> leading_numbers(const Json* value, std::size_t n)
{
    if (!value || !value->is_array() || value->size() < n)
        return std::nullopt;
    std::vector<double> out;
    out.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const Json& v = (*value)[i];
        if (!v.is_number())
            return std::nullopt;
        const double d = v.get<double>();
        if (!std::isfinite(d))
            return std::nullopt;
        out.push_back(d);
    }
    return out;
}

std::optional<QPointF> point(const Json* value)
{
    const auto xy = leading_numbers(value, 2);
    if (!xy)
        return std::nullopt;
    return QPointF((*xy)[0], (*xy)[1]);
}

// A combo box index that both the combo and the table behind it have, else entry 0. Returns
// false when a given index did not fit (an absent one takes entry 0 quietly).
bool set_combo(QComboBox* combo, std::optional<int> index, std::size_t table_size)
{
    const int i = index.value_or(0);
    const bool fits = i >= 0 && i < combo->count() && static_cast<std::size_t>(i) < table_size;
    combo->setCurrentIndex(fits ? i : 0);
    return fits || !index;
}

// A core call whose thrown error is reported like the failure it stands for, with the error's
// text as the detail, so that nothing thrown reaches the event loop.
template <class T, class Fn>
Result<T> guarded_core_call(Fn fn, const char* code, const char* message)
{
    try {
        return fn();
    } catch (const std::exception& e) {
        return failure(code, message + std::string(e.what()), {{"detail", e.what()}});
    }
}

}  // namespace _project_values

// ---- Collecting and applying the content ------------------------------------------------------

Json MainWindow::_collect_project()
{
    Json content = Json::object();
    content["image_path"] = image_path ? Json(image_path->toStdString()) : Json(nullptr);

    Json calib = Json::object();
    for (const char* key : CALIB_KEYS) {
        Json entry = Json::object();
        if (const MarkerItem* marker = calib_marker(QString::fromLatin1(key)))
            entry["px"] = Json::array({marker->pos().x(), marker->pos().y()});
        else
            entry["px"] = nullptr;
        entry["value"] = calib_edits.at(key)->text().toStdString();
        calib[key] = std::move(entry);
    }
    content["calibration"] = std::move(calib);
    content["x_log"] = w.chkLogX->isChecked();
    content["y_log"] = w.chkLogY->isChecked();

    Json all = Json::array();
    for (const SeriesRef& s : series) {
        Json points = Json::array();
        for (const PixelPoint& p : main_window::_items_px(s->items))
            points.push_back(Json::array({p.u, p.v}));
        Json one = Json::object();
        one["name"] = s->name.toStdString();
        one["color"] = s->color.name().toStdString();
        one["points"] = std::move(points);
        all.push_back(std::move(one));
    }
    content["series"] = std::move(all);
    content["active"] = active;

    Json exp = Json::object();
    exp["decimals"] = w.spinDecimals->value();
    exp["delimiter"] = w.comboDelimiter->currentIndex();
    exp["decimal"] = w.comboDecimal->currentIndex();
    content["export"] = std::move(exp);

    Json trace = Json::object();
    trace["color"] = trace_color.name().toStdString();
    trace["tolerance"] = w.spinTolerance->value();
    trace["algorithm"] = w.comboTraceAlgo->currentIndex();
    trace["dx"] = w.spinTraceDx->value();
    trace["dy"] = w.spinTraceDy->value();
    if (trace_roi) {
        const RectList r = main_window::_rect_to_list(*trace_roi);
        trace["roi"] = Json::array({r[0], r[1], r[2], r[3]});
    } else {
        trace["roi"] = nullptr;
    }
    content["trace"] = std::move(trace);
    return content;
}

void MainWindow::_apply_project(const Json& content, QStringList* ignored)
{
    using namespace _project_values;

    // Every value of the wrong kind is passed over as absent; what it stood for is named here, in
    // the user's language, once, in the order the steps meet it.
    const auto note = [ignored](const QString& part) {
        if (ignored && !ignored->contains(part))
            ignored->push_back(part);
    };
    const auto present = [](const Json* value) { return value && !value->is_null(); };
    const auto key_name = [](const char* key) { return QString::fromLatin1(key).toUpper(); };

    // Nothing here blocks signals: the value fields and log boxes run their handlers. Only the
    // table waits, to be rebuilt once by the last step (on an exception, by the caller).
    struct TableHold {
        bool& held;
        explicit TableHold(bool& flag) : held(flag) { held = true; }
        ~TableHold() { held = false; }
    } hold(_table_on_hold);

    const Json* calib = member(content, "calibration");
    if (calib && !calib->is_object()) {
        note(_tr(QT_TRANSLATE_NOOP("MainWindow", "kalibracija")));
        calib = nullptr;
    }
    for (const char* key : CALIB_KEYS) {
        const QString point_part = _tr(QT_TRANSLATE_NOOP("MainWindow", "tačka {0}"), {key_name(key)});
        const Json* entry = calib ? member(*calib, key) : nullptr;
        if (counts_true(entry) && !entry->is_object())
            note(point_part);
        if (!counts_true(entry) || !entry->is_object())
            entry = nullptr;
        const Json* value = entry ? member(*entry, "value") : nullptr;
        if (present(value) && !value->is_string() && !value->is_number())
            note(point_part);
        calib_edits.at(key)->setText(text(value));
        const Json* px = entry ? member(*entry, "px") : nullptr;
        const auto pos = point(px);
        if (present(px) && !pos)
            note(point_part);
        if (pos)
            _place_calib_marker(QString::fromLatin1(key), *pos);
    }

    w.chkLogX->setChecked(counts_true(member(content, "x_log")));
    w.chkLogY->setChecked(counts_true(member(content, "y_log")));

    _remove_all_series();
    const Json* stored = member(content, "series");
    if (stored && !stored->is_array())
        note(_tr(QT_TRANSLATE_NOOP("MainWindow", "serije")));
    if (stored && stored->is_array()) {
        int position = 0;
        for (const Json& element : *stored) {
            const QString number = QString::number(++position);
            if (!element.is_object())
                note(_tr(QT_TRANSLATE_NOOP("MainWindow", "serija {0}"), {number}));
            const Json* name = member(element, "name");
            const Json* color = member(element, "color");
            std::optional<QString> series_name;
            if (name && name->is_string() && !name->get_ref<const std::string&>().empty())
                series_name = QString::fromStdString(name->get<std::string>());
            else if (counts_true(name))
                note(_tr(QT_TRANSLATE_NOOP("MainWindow", "ime serije {0}"), {number}));
            std::optional<QColor> series_color;
            if (color && color->is_string()) {
                const QColor c(QString::fromStdString(color->get<std::string>()));
                if (c.isValid())
                    series_color = c;
                else if (!color->get_ref<const std::string&>().empty())
                    note(_tr(QT_TRANSLATE_NOOP("MainWindow", "boja serije {0}"), {number}));
            } else if (present(color)) {
                note(_tr(QT_TRANSLATE_NOOP("MainWindow", "boja serije {0}"), {number}));
            }
            const int index = _add_series(series_name, series_color);
            Series& target = *series.at(static_cast<std::size_t>(index));
            const QString points_part = _tr(QT_TRANSLATE_NOOP("MainWindow", "tačke serije {0}"), {number});
            const Json* points = member(element, "points");
            if (points && !points->is_array())
                note(points_part);
            if (points && points->is_array()) {
                for (const Json& p : *points) {
                    const auto pos = point(&p);
                    if (!pos)
                        note(points_part);
                    if (pos)
                        _create_point(target, *pos);
                }
            }
        }
    }
    if (series.empty())
        _add_series();

    const int last = static_cast<int>(series.size()) - 1;
    const Json* stored_active = member(content, "active");
    const auto active_index = whole(stored_active);
    if (present(stored_active) && !active_index)
        note(_tr(QT_TRANSLATE_NOOP("MainWindow", "aktivna serija")));
    _set_active(std::clamp(active_index.value_or(0), 0, last));

    // A whole number read from `object`: absent and null take the default quietly, anything
    // else that is no whole number is noted.
    const auto read_whole = [&](const Json& object, const char* key, const QString& part) {
        const Json* value = member(object, key);
        const auto number = whole(value);
        if (present(value) && !number)
            note(part);
        return number;
    };
    const auto combo = [&](QComboBox* box, std::optional<int> index, std::size_t size,
                           const QString& part) {
        if (!set_combo(box, index, size))
            note(part);
    };

    const Json* exp = member(content, "export");
    if (exp && !exp->is_object()) {
        note(_tr(QT_TRANSLATE_NOOP("MainWindow", "podešavanja izvoza")));
        exp = nullptr;
    }
    const Json no_settings = Json::object();
    const Json& export_settings = exp ? *exp : no_settings;
    const QString decimals_part = _tr(QT_TRANSLATE_NOOP("MainWindow", "broj decimala"));
    w.spinDecimals->setValue(
        read_whole(export_settings, "decimals", decimals_part).value_or(w.spinDecimals->value()));
    const QString delimiter_part = _tr(QT_TRANSLATE_NOOP("MainWindow", "separator kolona"));
    combo(w.comboDelimiter, read_whole(export_settings, "delimiter", delimiter_part),
          DELIMITERS.size(), delimiter_part);
    const QString decimal_part = _tr(QT_TRANSLATE_NOOP("MainWindow", "decimalni znak"));
    combo(w.comboDecimal, read_whole(export_settings, "decimal", decimal_part),
          DECIMAL_SEPARATORS.size(), decimal_part);

    const Json* trace = member(content, "trace");
    if (counts_true(trace) && !trace->is_object())
        note(_tr(QT_TRANSLATE_NOOP("MainWindow", "podešavanja praćenja")));
    if (counts_true(trace) && trace->is_object()) {
        const Json* color = member(*trace, "color");
        const QColor chosen = color && color->is_string()
                                  ? QColor(QString::fromStdString(color->get<std::string>()))
                                  : trace_color;
        if (present(color) && (!color->is_string() ||
                               (!color->get_ref<const std::string&>().empty() && !chosen.isValid())))
            note(_tr(QT_TRANSLATE_NOOP("MainWindow", "boja krive")));
        _set_trace_color(chosen);
        w.spinTolerance->setValue(
            read_whole(*trace, "tolerance", _tr(QT_TRANSLATE_NOOP("MainWindow", "tolerancija")))
                .value_or(80));
        const QString algorithm_part = _tr(QT_TRANSLATE_NOOP("MainWindow", "algoritam"));
        combo(w.comboTraceAlgo, read_whole(*trace, "algorithm", algorithm_part),
              TRACE_ALGORITHMS.size(), algorithm_part);
        w.spinTraceDx->setValue(read_whole(*trace, "dx", QStringLiteral("Δx")).value_or(5));
        w.spinTraceDy->setValue(read_whole(*trace, "dy", QStringLiteral("Δy")).value_or(5));
        const Json* roi = member(*trace, "roi");
        const auto edges = counts_true(roi) ? leading_numbers(roi, 4) : std::nullopt;
        std::optional<QRectF> region;
        if (edges)
            region = QRectF(QPointF((*edges)[0], (*edges)[1]), QPointF((*edges)[2], (*edges)[3]));
        // Edges far apart can overflow the width or height, and with them every later use of the
        // region and the edges that a save writes back.
        if (region && !(std::isfinite(region->width()) && std::isfinite(region->height()) &&
                        std::isfinite(region->right()) && std::isfinite(region->bottom())))
            region.reset();
        if (counts_true(roi) && !region)
            note(_tr(QT_TRANSLATE_NOOP("MainWindow", "oblast")));
        trace_roi = region;
    }

    hold.held = false;
    _recompute_calibration();
    _update_roi_item();
}

// ---- Saving and opening ------------------------------------------------------------------------

bool MainWindow::save_project(bool as_new)
{
    if (!pixmap) {
        w.statusbar->showMessage(
            _tr(QT_TRANSLATE_NOOP("MainWindow", "Nema šta da se snimi — prvo učitaj sliku.")), 4000);
        return false;
    }
    const QString suffix = QString::fromLatin1(PROJECT_SUFFIX);
    QString target = project_path.value_or(QString());
    if (as_new || target.isEmpty()) {
        QString proposal = target;
        if (proposal.isEmpty()) {
            const QString image = image_path.value_or(QString());
            proposal = image.left(image.size() - _file_suffix(image).size()) + suffix;
        }
        for (;;) {
            QString chosen = QFileDialog::getSaveFileName(
                ui.get(), _tr(QT_TRANSLATE_NOOP("MainWindow", "Snimi projekat")), proposal,
                _project_filter());
            if (chosen.isEmpty())
                return false;
            if (!chosen.toLower().endsWith(suffix)) {
                chosen += suffix;
                // The dialog confirmed the name the user typed, not the one completed here.
                if (QFileInfo::exists(chosen) &&
                    QMessageBox::question(
                        ui.get(), QString::fromUtf8(APP_NAME),
                        _tr(QT_TRANSLATE_NOOP("MainWindow", "Fajl već postoji:\n{0}\n\nZamijeniti ga?"),
                            {QDir::toNativeSeparators(chosen)})) != QMessageBox::Yes) {
                    proposal = chosen;
                    continue;
                }
            }
            target = chosen;
            break;
        }
    }

    const auto result = _project_values::guarded_core_call<SaveProjectResult>(
        [&] { return ::orvanta::save_project({target.toStdString(), _collect_project()}); },
        "write_failed", "Greška pri snimanju: ");
    if (!result.ok()) {
        QMessageBox::critical(ui.get(), QString::fromUtf8(APP_NAME), _error_text(result.failure()));
        return false;
    }
    project_path = QString::fromStdString(result->path);
    _remember_dir(target);
    _set_dirty(false);
    w.statusbar->showMessage(
        _tr(QT_TRANSLATE_NOOP("MainWindow", "Projekat snimljen: {0}"), {*project_path}), 5000);
    return true;
}

void MainWindow::open_project(std::optional<QString> path)
{
    if (!_confirm_discard())
        return;
    if (!path) {
        const QString chosen = QFileDialog::getOpenFileName(
            ui.get(), _tr(QT_TRANSLATE_NOOP("MainWindow", "Otvori projekat")), _last_dir(),
            _project_filter());
        if (chosen.isEmpty())
            return;
        path = chosen;
    }

    auto loaded = _project_values::guarded_core_call<LoadProjectResult>(
        [&] { return load_project({path->toStdString()}); }, "read_failed", "Greška pri učitavanju: ");
    if (!loaded.ok()) {
        QMessageBox::critical(ui.get(), QString::fromUtf8(APP_NAME), _error_text(loaded.failure()));
        return;
    }
    Json content = std::move(loaded->project);

    const Json* stored = _project_values::member(content, "image_path");
    QString image = stored && stored->is_string() ? QString::fromStdString(stored->get<std::string>())
                                                  : QString();
    if (image.isEmpty() || !QFileInfo(image).isFile()) {
        const auto answer = QMessageBox::question(
            ui.get(), QString::fromUtf8(APP_NAME),
            _tr(QT_TRANSLATE_NOOP("MainWindow", "Slika nije pronađena:\n{0}\n\nPronaći je ručno?"),
                {image}));
        if (answer != QMessageBox::Yes)
            return;
        image = QFileDialog::getOpenFileName(
            ui.get(), _tr(QT_TRANSLATE_NOOP("MainWindow", "Pronađi sliku")), QFileInfo(*path).path(),
            _image_filter());
        if (image.isEmpty())
            return;
    }
    if (!_load_image_file(image))
        return;

    // From here on the window holds the new image; until the content is fully applied the
    // document belongs to no project file, so no save can overwrite the previous one with it.
    project_path.reset();
    QStringList ignored;
    try {
        _apply_project(content, &ignored);
    } catch (const std::exception& e) {
        if (series.empty())
            _add_series();
        _set_active(std::min(active, static_cast<int>(series.size()) - 1));
        _set_dirty(true);
        QMessageBox::critical(
            ui.get(), QString::fromUtf8(APP_NAME),
            _error_text(failure("read_failed", e.what(), {{"detail", e.what()}})));
        return;
    }
    // The parsed file of a large project weighs as much as its points; the window needs it no more.
    content = Json();
    if (!ignored.isEmpty()) {
        // The window holds less than the file: it stays without the project's path and marked
        // modified, so that a plain save asks for a file name (and saving over the original goes
        // through the replace question) and closing asks before anything is lost.
        _remember_dir(*path);
        _set_dirty(true);
        constexpr qsizetype shown = 12;
        QStringList lines;
        for (qsizetype i = 0; i < std::min(ignored.size(), shown); ++i)
            lines.push_back(QStringLiteral("• ") + ignored[i]);
        if (ignored.size() > shown)
            lines.push_back(_tr(QT_TRANSLATE_NOOP("MainWindow", "… i još {0}"),
                                {QString::number(ignored.size() - shown)}));
        QMessageBox::warning(
            ui.get(), QString::fromUtf8(APP_NAME),
            _tr(QT_TRANSLATE_NOOP("MainWindow",
                                  "Dio projekta nije bilo moguće pročitati i izostavljen je:\n{0}\n\n"
                                  "Ostatak je otvoren. Projekat se ne snima preko „{1}” bez pitanja: "
                                  "„Snimi projekat” traži ime fajla."),
                {lines.join(u'\n'), QFileInfo(*path).fileName()}));
        return;
    }
    project_path = _canonical(*path);
    _remember_dir(*path);
    _set_dirty(false);
}

// ---- Closing, settings and language -----------------------------------------------------------

bool MainWindow::eventFilter(QObject* obj, QEvent* event)
{
    if (obj == ui.get() && event->type() == QEvent::Close) {
        if (!_confirm_discard()) {
            event->ignore();
            return true;
        }
        _save_settings();
    }
    return false;
}

bool MainWindow::_confirm_discard()
{
    if (!dirty)
        return true;
    const auto answer = QMessageBox::question(
        ui.get(), QString::fromUtf8(APP_NAME),
        _tr(QT_TRANSLATE_NOOP("MainWindow", "Postoje nesnimljene izmjene. Snimiti projekat?")),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    if (answer == QMessageBox::Save)
        return save_project();
    return answer == QMessageBox::Discard;
}

void MainWindow::_save_settings()
{
    QSettings& s = *settings;
    s.setValue(QStringLiteral("export/decimals"), w.spinDecimals->value());
    s.setValue(QStringLiteral("export/delimiter"), w.comboDelimiter->currentIndex());
    s.setValue(QStringLiteral("export/decimal"), w.comboDecimal->currentIndex());
    s.setValue(QStringLiteral("trace/tolerance"), w.spinTolerance->value());
    s.setValue(QStringLiteral("trace/algorithm"), w.comboTraceAlgo->currentIndex());
    s.setValue(QStringLiteral("trace/dx"), w.spinTraceDx->value());
    s.setValue(QStringLiteral("trace/dy"), w.spinTraceDy->value());
    s.setValue(QStringLiteral("trace/color"), trace_color.name());
    s.setValue(QStringLiteral("window/geometry"), ui->saveGeometry());
}

void MainWindow::_change_language(const QString& code)
{
    // Stored also when it is the language in effect: after a switch away and back within one
    // run, the next start must use the language chosen last.
    set_language(code);
    if (code == lang)
        return;
    QMessageBox::information(
        ui.get(), QString::fromUtf8(APP_NAME),
        _tr(QT_TRANSLATE_NOOP("MainWindow",
                              "Jezik će biti promijenjen nakon ponovnog pokretanja programa.\n"
                              "The language will change after restarting the program.")));
}

}  // namespace orvanta
