// The CSV export command.

#include "main_window.h"

namespace orvanta {

using namespace main_window;

void MainWindow::export_csv() {}

}  // namespace orvanta
