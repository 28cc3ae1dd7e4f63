#pragma once
// Shared set-up of every GUI test executable: one offscreen QApplication, settings isolated in a
// temporary folder, and helpers that answer modal dialogs the way a user would.

#include <QString>
#include <functional>

class QWidget;

namespace orvanta::test {

// The temporary folder that holds this run's settings (and anything else a test wants to drop).
QString scratch_dir();

// Runs `answer` with the next modal widget that appears, from a zero-delay timer, and keeps
// polling until one appears (for at most `timeout_ms`). Call before the code that opens the dialog.
void answer_next_modal(std::function<void(QWidget*)> answer, int timeout_ms = 5000);

}  // namespace orvanta::test
