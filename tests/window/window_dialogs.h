#pragma once
// Answers the modal dialogs that a call opens, in order, the way a user would, and records what
// each one showed. Dialogs that appear beyond the scripted answers are cancelled and recorded, so
// a test can also assert that nothing was asked.

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <functional>
#include <vector>

namespace orvanta::test {

struct SeenDialog {
    QString kind;       // "QMessageBox", "QFileDialog", …
    QString title;
    QString text;       // a message box's text
    QString directory;  // a file dialog's folder
    QString selected;   // a file dialog's proposed file
    bool scripted = true;
};

using Answer = std::function<void(QWidget*)>;

inline Answer press(QMessageBox::StandardButton button)
{
    return [button](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (box && box->button(button))
            box->button(button)->click();
        else if (auto* d = qobject_cast<QDialog*>(w))
            d->reject();
    };
}

// Types `path` into a file dialog and confirms it.
inline Answer choose(const QString& path)
{
    return [path](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        if (!dialog) {
            qobject_cast<QDialog*>(w)->reject();
            return;
        }
        // Typed into the name field as a user would; selectFile() waits for the folder listing.
        if (auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            edit->setText(path);
        else
            dialog->selectFile(path);
        static_cast<QDialog*>(dialog)->accept();
    };
}

inline Answer dismiss()
{
    return [](QWidget* w) {
        if (auto* d = qobject_cast<QDialog*>(w))
            d->reject();
        else
            w->close();
    };
}

// Runs `action` while a polling timer answers every modal dialog. Each answer runs from its own
// zero-delay timer, so a dialog that opens another one (a save dialog asking to replace a file)
// is answered as well.
inline std::vector<SeenDialog> with_dialogs(const std::function<void()>& action,
                                            std::vector<Answer> answers = {})
{
    std::vector<SeenDialog> seen;
    std::deque<Answer> queue(answers.begin(), answers.end());
    std::vector<QPointer<QWidget>> handled;
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        for (const auto& h : handled)
            if (h == modal)
                return;
        handled.emplace_back(modal);
        SeenDialog s;
        s.kind = QString::fromLatin1(modal->metaObject()->className());
        s.title = modal->windowTitle();
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            s.text = box->text();
        if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            s.directory = dialog->directory().absolutePath();
            s.selected = dialog->selectedFiles().value(0);
        }
        Answer answer = dismiss();
        if (queue.empty()) {
            s.scripted = false;
        } else {
            answer = std::move(queue.front());
            queue.pop_front();
        }
        seen.push_back(s);
        QPointer<QWidget> target(modal);
        QTimer::singleShot(0, [target, answer] {
            if (target)
                answer(target);
        });
    });
    poll.start();
    action();
    poll.stop();
    return seen;
}

}  // namespace orvanta::test
