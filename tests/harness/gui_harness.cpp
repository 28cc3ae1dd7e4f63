#include "gui_harness.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QMouseEvent>
#include <QPointer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QWheelEvent>
#include <QWidget>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace orvanta::test {
namespace {
QTemporaryDir* g_scratch = nullptr;

// Answers prepared by answer_next_modal that have not met their dialog yet.
std::vector<QPointer<QTimer>>& pending_answers()
{
    static std::vector<QPointer<QTimer>> pending;
    return pending;
}

void finish_answer(QTimer* timer)
{
    timer->stop();
    timer->deleteLater();
    auto& pending = pending_answers();
    pending.erase(std::remove(pending.begin(), pending.end(), timer), pending.end());
}

// An answer still waiting when its test ends means the dialog it was meant for never opened. The
// process may well end before the answer's own timeout, and under a shared process the answer
// would otherwise go on to answer a later test's dialog: fail the test that prepared it instead.
class PendingAnswerCheck : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        auto pending = std::move(pending_answers());
        pending_answers().clear();
        for (const QPointer<QTimer>& timer : pending) {
            if (!timer)
                continue;
            timer->stop();
            delete timer.data();
            ADD_FAILURE() << "a modal dialog was to be answered, but none appeared";
        }
    }
};
}  // namespace

QString scratch_dir() { return g_scratch ? g_scratch->path() : QDir::tempPath(); }

void answer_next_modal(std::function<void(QWidget*)> answer, int timeout_ms)
{
    auto timer = new QTimer(qApp);
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    timer->setInterval(0);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, clock, answer, timeout_ms] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal) {
            finish_answer(timer);
            answer(modal);
        } else if (clock->elapsed() > timeout_ms) {
            finish_answer(timer);
            ADD_FAILURE() << "no modal dialog appeared";
        }
    });
    pending_answers().emplace_back(timer);
    timer->start();
}

void mouse_move(QWidget* target, QPoint pos, Qt::MouseButtons buttons)
{
    QMouseEvent event(QEvent::MouseMove, QPointF(pos), QPointF(target->mapToGlobal(pos)),
                      Qt::NoButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

bool wheel(QWidget* target, QPoint pos, QPoint angle_delta)
{
    QWheelEvent event(QPointF(pos), QPointF(target->mapToGlobal(pos)), QPoint(), angle_delta,
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    event.setAccepted(false);
    QApplication::sendEvent(target, &event);
    return event.isAccepted();
}

}  // namespace orvanta::test

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Settings go to a private folder so that no test reads or writes the user's real ones.
    QTemporaryDir scratch;
    orvanta::test::g_scratch = &scratch;
    qputenv("XDG_CONFIG_HOME", QDir(scratch.path()).filePath("config").toUtf8());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QDir(scratch.path()).filePath("config"));

    QApplication app(argc, argv);
    QApplication::setOrganizationName("Dovrelo");
    QApplication::setApplicationName("Orvanta");
    QApplication::setApplicationVersion("1.0.0");

    // Text is measured and drawn with the fonts that Debian's fonts-dejavu-core installs; without
    // them the offscreen platform falls back to whatever it finds and pictures differ per machine.
    if (!QFontDatabase::families().contains(QStringLiteral("DejaVu Sans")))
        fprintf(stderr, "warning: font \"DejaVu Sans\" not found (install fonts-dejavu-core)\n");

    ::testing::InitGoogleMock(&argc, argv);
    // Appended after the result printer, so that it runs before the printer reports the test's end.
    ::testing::UnitTest::GetInstance()->listeners().Append(new orvanta::test::PendingAnswerCheck);
    int rc = RUN_ALL_TESTS();
    orvanta::test::g_scratch = nullptr;
    return rc;
}
