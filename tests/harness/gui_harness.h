#pragma once
// Shared set-up of every GUI test executable: one offscreen QApplication, settings isolated in a
// temporary folder, and helpers that answer modal dialogs the way a user would.

#include <QPoint>
#include <QString>
#include <Qt>
#include <functional>

class QWidget;

namespace orvanta::test {

// The temporary folder that holds this run's settings (and anything else a test wants to drop).
QString scratch_dir();

// Runs `answer` with the next modal widget that appears, from a zero-delay timer, and keeps
// polling until one appears (for at most `timeout_ms`). Call before the code that opens the dialog.
void answer_next_modal(std::function<void(QWidget*)> answer, int timeout_ms = 5000);

// A pointer move over `target` at `pos` (widget coordinates) with `buttons` held, delivered as the
// window system would. QTest::mouseMove only moves the system cursor when no button is held, which
// the offscreen platform does not turn into an event; use this for hover moves.
void mouse_move(QWidget* target, QPoint pos, Qt::MouseButtons buttons = Qt::NoButton);

// A wheel turn over `target` at `pos`; `angle_delta` in eighths of a degree (120 = one notch
// forward, as QPoint(0, 120)). Returns whether the widget accepted the event.
bool wheel(QWidget* target, QPoint pos, QPoint angle_delta);

}  // namespace orvanta::test
