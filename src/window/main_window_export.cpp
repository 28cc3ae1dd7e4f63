// The CSV export command.

#include "main_window.h"

#include "export.h"
#include "version.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMainWindow>
#include <QMessageBox>
#include <QSpinBox>
#include <QStatusBar>

namespace orvanta {

using namespace main_window;

void MainWindow::export_csv()
{
    const QString title = QString::fromUtf8(APP_NAME);
    // Exported values are axis values, so nothing is written without a valid calibration.
    if (!calibration) {
        QMessageBox::warning(ui.get(), title, _tr(QT_TRANSLATE_NOOP("MainWindow", "Prvo ispravno kalibriši ose.")));
        return;
    }

    // Axis values now, with the calibration as it is; empty series are left out.
    std::vector<ExportSeries> exported;
    // Counts rows over all exported series, only for the status message.
    std::size_t points = 0;
    for (const SeriesRef& s : series) {
        if (s->items.empty())
            continue;
        auto data = _to_data(_items_px(s->items));
        // A series whose pixels cannot be converted is skipped silently, the same as an empty one.
        if (!data)
            continue;
        points += data->first.size();
        exported.push_back(ExportSeries{s->name.toStdString(), std::move(data->first), std::move(data->second)});
    }
    // The warning appears only when every series was empty or could not be converted.
    if (exported.empty()) {
        QMessageBox::warning(ui.get(), title, _tr(QT_TRANSLATE_NOOP("MainWindow", "Nema digitalizovanih tačaka.")));
        return;
    }

    const QString base = project_path && !project_path->isEmpty() ? *project_path : image_path.value_or(QString());
    const QString base_name = QFileInfo(base).fileName();
    // The suffix is stripped and ".csv" appended. "graf.png" gives "graf.csv", and a name with no
    // suffix keeps its whole name. With neither a project nor an image, the name is just ".csv".
    const QString name = base_name.left(base_name.size() - _file_suffix(base_name).size()) + QStringLiteral(".csv");
    QString folder = _last_dir();
    if (folder.isEmpty())
        folder = QFileInfo(base).path();
    const QString path = QFileDialog::getSaveFileName(
        ui.get(), _tr(QT_TRANSLATE_NOOP("MainWindow", "Izvezi CSV")), QDir(folder).filePath(name),
        _tr(QT_TRANSLATE_NOOP("MainWindow", "CSV (*.csv);;Svi fajlovi (*)")));
    // An empty path means the dialog was cancelled.
    if (path.isEmpty())
        return;

    ExportRequest request;
    request.path = path.toStdString();
    request.series = std::move(exported);
    request.decimals = w.spinDecimals->value();
    request.delimiter = DELIMITERS[table_index(w.comboDelimiter->currentIndex(), DELIMITERS.size())];
    request.decimal_separator = _decimal_sep().toStdString();
    // The core writes the whole file beside the target and renames it over; anything short of
    // that is a failure, never a success.
    const Result<ExportResult> result = ::orvanta::export_csv(request);
    if (!result.ok()) {
        QMessageBox::critical(ui.get(), title, _error_text(result.failure()));
        return;
    }
    // The folder is remembered only after a successful write.
    _remember_dir(path);
    w.statusbar->showMessage(
        _tr(QT_TRANSLATE_NOOP("MainWindow", "Izvezeno {0} tačaka u {1}"), {QString::number(points), path}),
        6000);
}

}  // namespace orvanta
