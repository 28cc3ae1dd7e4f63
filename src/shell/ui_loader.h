#pragma once
// Where the program finds its layout and resource files, and the run-time loading of Designer
// layouts with the image canvas known to the loader.

#include <QString>

#include <stdexcept>
#include <string>

class QWidget;

namespace orvanta {

// A layout that could not be opened or built. what() is the user-facing message (UTF-8).
class UiLoadError : public std::runtime_error {
public:
    explicit UiLoadError(const QString& message);
    QString message() const { return QString::fromUtf8(what()); }
};

// The folder that holds the executable, absolute and with symbolic links resolved; never the
// working directory. Computed on first use, which needs the application object.
QString BASE_DIR();
QString UI_DIR();          // BASE_DIR/ui
QString RESOURCES_DIR();   // BASE_DIR/resources
QString ICONS_DIR();       // RESOURCES_DIR/icons

// Builds a fresh widget tree from UI_DIR/name; elements of class "ImageView" become real image
// canvases. Throws UiLoadError: "Ne mogu otvoriti <native path>" when the file cannot be opened,
// "Greška u <name>: <loader's reason>" when the loader rejects it. The caller owns the result
// (or `parent` does, when given).
QWidget* load_ui(const QString& name, QWidget* parent = nullptr);

namespace _ui_loader {
// load_ui with the layouts taken from `ui_dir` instead of UI_DIR.
QWidget* load_ui_from(const QString& ui_dir, const QString& name, QWidget* parent);
}  // namespace _ui_loader

}  // namespace orvanta
