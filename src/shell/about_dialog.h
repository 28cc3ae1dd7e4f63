#pragma once
// The About dialog: product name, version and author.

#include <QString>

class QWidget;

namespace orvanta {

// Builds the dialog afresh from "aboutdialog.ui" over `parent` and runs it modally; returns when
// it is closed. A layout that cannot be loaded is reported in a message box over `parent`
// instead, so that nothing thrown reaches the event loop.
void show_about(QWidget* parent);

namespace _about {
// show_about with the layout taken from `ui_dir`.
void show_about_from(const QString& ui_dir, QWidget* parent);
}  // namespace _about

}  // namespace orvanta
