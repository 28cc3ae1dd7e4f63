/*
 * Prepares the process for every GUI test and provides two helpers. main chooses an offscreen Qt
 * platform unless one is already set, moves settings into a temporary folder, names the
 * application and runs all tests. scratch_dir reads that folder through a pointer that is set only
 * while the tests run. answer_next_modal polls from a timer until a modal widget appears or its
 * time runs out.
 */
#include "gui_harness.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace orvanta::test {
namespace {
QTemporaryDir* g_scratch = nullptr;
}

QString scratch_dir() { return g_scratch ? g_scratch->path() : QDir::tempPath(); }

void answer_next_modal(std::function<void(QWidget*)> answer, int timeout_ms)
{
    auto timer = new QTimer(qApp);
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    // A zero interval fires on every pass of whatever event loop is running, including the
    // dialog's own modal loop.
    timer->setInterval(0);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, clock, answer, timeout_ms] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal) {
            timer->stop();
            // deleteLater is used because the timer is still inside its own timeout slot.
            timer->deleteLater();
            answer(modal);
        } else if (clock->elapsed() > timeout_ms) {
            timer->stop();
            timer->deleteLater();
            ADD_FAILURE() << "no modal dialog appeared";
        }
    });
    timer->start();
}

}  // namespace orvanta::test

int main(int argc, char** argv)
{
    // This must come before the QApplication constructor, which loads the platform plugin; a
    // platform already chosen in the environment is kept.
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

    ::testing::InitGoogleMock(&argc, argv);
    int rc = RUN_ALL_TESTS();
    // Cleared before scratch is destroyed at return, so later calls fall back to the system
    // temporary folder.
    orvanta::test::g_scratch = nullptr;
    return rc;
}
