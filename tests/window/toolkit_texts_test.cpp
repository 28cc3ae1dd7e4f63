// The toolkit's own texts in the Montenegrin window: the dialogs and message boxes that the window
// opens show no English caption once the shipped "qtbase_bs" catalogue is installed. Each dialog is
// opened twice through the window's own commands: once without any toolkit catalogue (the toolkit's
// built-in English) and once as the program starts in Montenegrin; a caption that reads the same
// both times must be one of the program's own texts.

#include "i18n.h"
#include "window_dialogs.h"
#include "window_support.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QColorDialog>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <map>

namespace orvanta {
namespace {

using namespace test;

// Every caption a user reads on a dialog, keyed by where it sits so that two openings of the same
// dialog can be compared: labels, button texts and tool tips, and the column headers of its views.
using Captions = std::map<QString, QString>;

Captions captions_of(QWidget* dialog)
{
    Captions out;
    int index = 0;
    for (QWidget* w : dialog->findChildren<QWidget*>()) {
        ++index;
        if (!w->isVisibleTo(dialog))
            continue;
        const QString where = QStringLiteral("%1 %2 #%3")
                                  .arg(QString::fromLatin1(w->metaObject()->className()),
                                       w->objectName())
                                  .arg(index);
        if (auto* label = qobject_cast<QLabel*>(w))
            out[where + " text"] = label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            out[where + " text"] = button->text();
        if (!w->toolTip().isEmpty())
            out[where + " tip"] = w->toolTip();
        if (auto* header = qobject_cast<QHeaderView*>(w); header && header->model())
            for (int s = 0; s < header->count(); ++s)
                if (!header->isSectionHidden(s))
                    out[where + QStringLiteral(" column %1").arg(s)] =
                        header->model()->headerData(s, header->orientation()).toString();
    }
    return out;
}

// The source texts of the program's own catalogue: the program's words in Montenegrin.
QSet<QString> program_texts()
{
    QDir root = QFileInfo(QString::fromUtf8(__FILE__)).absoluteDir();
    root.cdUp();
    root.cdUp();
    QSet<QString> texts;
    QFile file(root.filePath("resources/i18n/orvanta_en.ts"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"source")
            texts.insert(xml.readElementText());
    return texts;
}

// What a window command shows: the captions of each dialog it opens, in order, each answered with
// `answers` (cancelled once those run out).
std::vector<Captions> shown_by(const std::function<void()>& command, std::vector<Answer> answers)
{
    std::vector<Captions> shown;
    std::vector<Answer> recording;
    for (std::size_t i = 0; i < answers.size(); ++i)
        recording.push_back([&shown, answer = answers[i]](QWidget* dialog) {
            shown.push_back(captions_of(dialog));
            answer(dialog);
        });
    with_dialogs(command, recording);
    return shown;
}

class ToolkitTexts : public ::testing::Test {
protected:
    void TearDown() override
    {
        _i18n::install_translators_from(*QCoreApplication::instance(), "bs", no_catalogues.path());
    }

    // The toolkit's built-in English: no "qtbase_bs" beside the program, none in the toolkit.
    void use_builtin_english()
    {
        _i18n::install_translators_from(*QCoreApplication::instance(), "bs", no_catalogues.path());
    }
    // As the program starts in its source language.
    void use_montenegrin()
    {
        ASSERT_EQ(install_translators(*QCoreApplication::instance(), "bs"), "bs");
    }

    // Runs `command` on a fresh window in either language and compares what its dialogs show.
    void expect_no_english(const char* what, const std::function<void(MainWindow&)>& prepare,
                           const std::function<void(MainWindow&)>& command,
                           const std::vector<Answer>& answers,
                           const std::vector<QString>& montenegrin_captions)
    {
        std::vector<Captions> english, montenegrin;
        use_builtin_english();
        {
            auto win = make_window();
            prepare(*win);
            english = shown_by([&] { command(*win); }, answers);
            win->dirty = false;
        }
        use_montenegrin();
        {
            auto win = make_window();
            prepare(*win);
            montenegrin = shown_by([&] { command(*win); }, answers);
            win->dirty = false;
        }
        ASSERT_EQ(english.size(), answers.size()) << what;
        ASSERT_EQ(montenegrin.size(), answers.size()) << what;

        static const QRegularExpression word(QStringLiteral("[a-z]{2}"));
        const QSet<QString> own = program_texts();
        QSet<QString> all_shown;
        for (std::size_t d = 0; d < english.size(); ++d) {
            EXPECT_EQ(english[d].size(), montenegrin[d].size()) << what << ", dialog " << d;
            for (const auto& [where, text] : montenegrin[d]) {
                all_shown.insert(text);
                const auto before = english[d].find(where);
                if (before == english[d].end() || before->second != text)
                    continue;
                const bool english_caption =
                    !own.contains(text) && word.match(QString(text).remove(u'&')).hasMatch();
                EXPECT_FALSE(english_caption)
                    << what << ", dialog " << d << ": " << where.toStdString() << " still reads \""
                    << text.toStdString() << "\"";
            }
        }
        for (const QString& caption : montenegrin_captions)
            EXPECT_TRUE(all_shown.contains(caption)) << what << ": no caption \""
                                                     << caption.toStdString() << "\"";
    }

    QTemporaryDir no_catalogues;
};

TEST_F(ToolkitTexts, TheCloseQuestionSpeaksMontenegrin)
{
    // Unsaved changes: the window asks Save, Discard or Cancel before it opens a project.
    expect_no_english(
        "discard question",
        [](MainWindow& win) {
            load_blank(win);
            win._set_dirty(true);
        },
        [](MainWindow& win) { win.open_project(); },
        {press(QMessageBox::Cancel)}, {"Snimi", "Odbaci", "Otkaži"});
}

TEST_F(ToolkitTexts, TheFileDialogSpeaksMontenegrin)
{
    expect_no_english(
        "open-project dialog", [](MainWindow&) {}, [](MainWindow& win) { win.open_project(); },
        {dismiss()}, {"Traži u:", "&Ime fajla:", "Vrsta fajlova:", "&Otvori", "Otkaži"});
}

TEST_F(ToolkitTexts, TheSaveDialogAndItsReplaceQuestionSpeakMontenegrin)
{
    const QString existing = write_png("existing.vemk");
    expect_no_english(
        "save dialog", [](MainWindow& win) { load_blank(win); },
        [](MainWindow& win) { win.save_project(true); },
        {choose(existing), press(QMessageBox::Yes)},
        {"&Snimi", "Otkaži", "&Da", "&Ne"});
}

TEST_F(ToolkitTexts, TheInputAndColourDialogsSpeakMontenegrin)
{
    expect_no_english(
        "new series", [](MainWindow&) {}, [](MainWindow& win) { win.add_series_interactive(); },
        {dismiss()}, {"U redu", "Otkaži"});
    expect_no_english(
        "trace colour", [](MainWindow&) {}, [](MainWindow& win) { win.choose_trace_color(); },
        {dismiss()}, {"&Osnovne boje", "&Crvena:", "&Zelena:", "&Plava:", "U redu", "Otkaži"});
}

}  // namespace
}  // namespace orvanta
