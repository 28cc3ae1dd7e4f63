// The About dialog as the user sees it.

#include "about_dialog.h"
#include "gui_harness.h"
#include "i18n.h"
#include "ui_loader.h"
#include "version.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace orvanta {
namespace {

// Holds what the answer read from the dialog while it was open; it is filled before show_about
// returns, because the answer runs inside its modal loop.
struct Seen {
    QString title, version, author;
    QWidget* parent = nullptr;
};

// Opens the dialog, notes what it shows, then closes it with `close`.
Seen open_about(QWidget* parent, std::function<void(QDialog*)> close)
{
    Seen seen;
    // Capturing by reference is enough: the answer runs, and the dialog closes, before show_about
    // returns to this function.
    test::answer_next_modal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QDialog*>(modal);
        ASSERT_TRUE(dialog);
        seen.title = dialog->windowTitle();
        seen.version = dialog->findChild<QLabel*>("lblVersion")->text();
        seen.author = dialog->findChild<QLabel*>("lblAuthor")->text();
        // Kept so a test can check that the dialog was parented to the widget passed to
        // show_about.
        seen.parent = dialog->parentWidget();
        close(dialog);
    });
    show_about(parent);
    return seen;
}

void press_ok(QDialog* dialog)
{
    // Clicks the box's Ok button, as a user would, finding both by the object names the layout
    // file gives.
    dialog->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok)->click();
}

TEST(AboutDialog, ShowsNameVersionAndAuthorOverItsParent)
{
    QWidget parent;
    const Seen seen = open_about(&parent, press_ok);
    // Expected in Bosnian, the source language in force when no other language is installed.
    EXPECT_EQ(seen.title, QStringLiteral("O programu Orvanta"));
    EXPECT_EQ(seen.version, QStringLiteral("Verzija 1.0.0"));
    EXPECT_EQ(seen.author, QStringLiteral("Autor: ") + QString::fromUtf8(AUTHOR));
    EXPECT_EQ(seen.parent, &parent);
}

TEST(AboutDialog, EscapeAlsoEndsTheCallAndEachOpeningBuildsANewDialog)
{
    QWidget parent;
    QDialog* first = nullptr;
    test::answer_next_modal([&](QWidget* modal) {
        first = qobject_cast<QDialog*>(modal);
        // Escape rejects the dialog instead of accepting it; show_about has to return either way.
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    show_about(&parent);
    // The dialog of a finished call is gone: nothing is left over the parent.
    EXPECT_TRUE(parent.findChildren<QDialog*>().isEmpty());
    // Shows that a dialog did open, so the empty child list is not just the result of no dialog at
    // all.
    EXPECT_NE(first, nullptr);
}

TEST(AboutDialog, InEnglishTheCatalogueTextsAreFilledWithTheSameValues)
{
    auto& app = *QCoreApplication::instance();
    // The call returns the language it installed; English must really be in force for the checks
    // below to mean anything.
    ASSERT_EQ(install_translators(app, "en"), "en");
    const Seen seen = open_about(nullptr, press_ok);
    // The source language is restored straight after the dialog closes, so later tests see Bosnian
    // texts.
    install_translators(app, "bs");
    EXPECT_EQ(seen.title, QStringLiteral("About Orvanta"));
    EXPECT_EQ(seen.version, QStringLiteral("Version 1.0.0"));
    EXPECT_EQ(seen.author, QStringLiteral("Author: ") + QString::fromUtf8(AUTHOR));
}

TEST(AboutDialog, EveryOpeningReadsTheLayoutFileAgain)
{
    QTemporaryDir dir;
    const QString copy = QDir(dir.path()).filePath("aboutdialog.ui");
    // A private copy, so the test can delete the layout without touching the one in UI_DIR().
    ASSERT_TRUE(QFile::copy(QDir(UI_DIR()).filePath("aboutdialog.ui"), copy));

    bool dialog_shown = false;
    test::answer_next_modal([&](QWidget* modal) {
        dialog_shown = modal->findChild<QLabel*>("lblVersion") != nullptr;
        press_ok(qobject_cast<QDialog*>(modal));
    });
    _about::show_about_from(dir.path(), nullptr);
    ASSERT_TRUE(dialog_shown);

    // Nothing of the first opening is kept: without the file the second one cannot build.
    ASSERT_TRUE(QFile::remove(copy));
    bool failure_reported = false;
    test::answer_next_modal([&](QWidget* modal) {
        failure_reported = qobject_cast<QMessageBox*>(modal) != nullptr;
        // A QMessageBox is a QDialog, so accept closes whichever modal turned up.
        qobject_cast<QDialog*>(modal)->accept();
    });
    _about::show_about_from(dir.path(), nullptr);
    EXPECT_TRUE(failure_reported);
}

TEST(AboutDialog, MissingLayoutIsReportedInAMessageBox)
{
    QTemporaryDir empty;
    QString text;
    test::answer_next_modal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_TRUE(box);
        text = box->text();
        box->accept();
    });
    _about::show_about_from(empty.path(), nullptr);
    // Only the start and end are checked, because the middle holds the temporary folder's path.
    EXPECT_TRUE(text.startsWith(QStringLiteral("Ne mogu otvoriti "))) << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("aboutdialog.ui"))) << text.toStdString();
}

}  // namespace
}  // namespace orvanta
