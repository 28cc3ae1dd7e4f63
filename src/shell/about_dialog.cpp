/*
 * Builds the About dialog from its layout file, fills the title, version and author with
 * translated templates, and runs it modally. A wrong root type or any missing child throws
 * UiLoadError inside the try block, and that becomes a message box. The dialog is therefore
 * executed only when every part was found.
 */
#include "about_dialog.h"

#include "text_fill.h"
#include "ui_loader.h"
#include "version.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageBox>

#include <memory>

namespace orvanta {

namespace {

QString tr_fill(const char* text, const QString& value)
{
    // The text is looked up in the "AboutDialog" context, the same context as the
    // QT_TRANSLATE_NOOP marks, and {0} is filled with value.
    return fill_placeholders(QCoreApplication::translate("AboutDialog", text), {value});
}

template <class T>
T* child(QWidget* root, const char* name)
{
    // The lookup is by object name, and the thrown error names the missing child.
    auto* found = root->findChild<T*>(QString::fromLatin1(name));
    if (!found)
        throw UiLoadError(QStringLiteral("aboutdialog.ui: ") + QString::fromLatin1(name));
    return found;
}

}  // namespace

void show_about(QWidget* parent) { _about::show_about_from(UI_DIR(), parent); }

namespace _about {

void show_about_from(const QString& ui_dir, QWidget* parent)
{
    std::unique_ptr<QDialog> dialog;
    try {
        std::unique_ptr<QWidget> widget(_ui_loader::load_ui_from(ui_dir, QStringLiteral("aboutdialog.ui"), parent));
        // qobject_cast gives null when the root is not a QDialog. widget still owns it then and
        // deletes it when the throw unwinds.
        dialog.reset(qobject_cast<QDialog*>(widget.get()));
        if (!dialog)
            throw UiLoadError(QStringLiteral("aboutdialog.ui: QDialog"));
        // When the cast succeeds nothing throws before this release, so the object is never
        // deleted by both pointers.
        widget.release();
        dialog->setWindowTitle(tr_fill(QT_TRANSLATE_NOOP("AboutDialog", "O programu {0}"), QString::fromUtf8(APP_NAME)));
        child<QLabel>(dialog.get(), "lblVersion")->setText(tr_fill(QT_TRANSLATE_NOOP("AboutDialog", "Verzija {0}"), QString::fromUtf8(APP_VERSION)));
        child<QLabel>(dialog.get(), "lblAuthor")->setText(tr_fill(QT_TRANSLATE_NOOP("AboutDialog", "Autor: {0}"), QString::fromUtf8(AUTHOR)));
        QObject::connect(child<QDialogButtonBox>(dialog.get(), "buttonBox"), &QDialogButtonBox::accepted,
                         dialog.get(), &QDialog::accept);
    } catch (const UiLoadError& e) {
        QMessageBox::critical(parent, QString::fromUtf8(APP_NAME), e.message());
        return;
    }
    // Runs outside the try block; the dialog is deleted when the function returns.
    dialog->exec();
}

}  // namespace _about

}  // namespace orvanta
