// The window through the toolkit's accessibility interface, as a screen reader or a test tool sees
// it in-process: every control a user operates has a name of its own (translated with the layout),
// value labels are named by their value, and the actions offered on a pick button act exactly as
// a mouse click on it.

#include "i18n.h"
#include "image_view.h"
#include "window_support.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAction>
#include <QColorDialog>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace orvanta {
namespace {

using namespace test;

// Returns the interface even when it is null, after recording a failure with the object's name.
QAccessibleInterface* access(QObject* object)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    EXPECT_NE(iface, nullptr) << object->objectName().toStdString();
    return iface;
}

// The name a screen reader announces. On Linux the toolkit names a combo box by its current
// entry and labels it through the "labelled by" relation (the caption whose buddy it is).
QString spoken_name(QAccessibleInterface* iface)
{
    // The first label relation that is not the enclosing group box gives the name; with no such
    // label the combo counts as unnamed.
    if (iface->role() == QAccessible::ComboBox) {
        const auto labels = iface->relations(QAccessible::Label);
        for (const auto& [label, relation] : labels)
            if (label && !qobject_cast<QGroupBox*>(label->object()))
                return label->text(QAccessible::Name);
        return {};
    }
    return iface->text(QAccessible::Name);
}

// Every widget of the window that a user operates: buttons, value fields, spin boxes, combo
// boxes, check boxes, the table and the image, found by walking the accessibility tree.
void collect_controls(QAccessibleInterface* iface, std::vector<QAccessibleInterface*>& out)
{
    if (!iface)
        return;
    QObject* o = iface->object();
    // Only widgets visible within their own window count, so controls on hidden pages are left
    // out.
    if (o && o->isWidgetType() && static_cast<QWidget*>(o)->isVisibleTo(static_cast<QWidget*>(o)->window())) {
        // Toolbar tool buttons are left out of the operated kinds, while every other button kind
        // counts.
        const bool operated = (qobject_cast<QAbstractButton*>(o) && !qobject_cast<QToolButton*>(o)) ||
                              qobject_cast<QLineEdit*>(o) || qobject_cast<QAbstractSpinBox*>(o) ||
                              qobject_cast<QComboBox*>(o) || qobject_cast<QTableWidget*>(o) ||
                              qobject_cast<ImageView*>(o);
        // Skips the editors that spin boxes and combo boxes contain; a collected control's own
        // children are not walked, so a table's inner widgets are not counted.
        if (operated && o->parent() && !o->parent()->inherits("QAbstractSpinBox") &&
            !o->parent()->inherits("QComboBox")) {
            out.push_back(iface);
            return;
        }
    }
    for (int i = 0; i < iface->childCount(); ++i)
        collect_controls(iface->child(i), out);
}

class Accessibility : public ::testing::Test {
protected:
    void TearDown() override
    {
        // Reinstalls bs from an empty temporary folder after every test, so a test that switched
        // to English leaves the next one in bs.
        _i18n::install_translators_from(*QCoreApplication::instance(), "bs", no_catalogues.path());
    }

    QPushButton* button(MainWindow& win, const char* key) { return win.calib_buttons.at(key); }

    // The six pick buttons: the checked state, seen by an assistive tool, is the pending pick.
    void expect_buttons_match(MainWindow& win)
    {
        // Exactly the button whose key equals pending must be checked, both on the widget and in
        // the accessible checked state, and none may be left held down.
        const std::pair<QString, QPushButton*> picks[] = {
            {"x1", win.calib_buttons.at("x1")}, {"x2", win.calib_buttons.at("x2")},
            {"y1", win.calib_buttons.at("y1")}, {"y2", win.calib_buttons.at("y2")},
            {"color", win.w.btnTracePick},      {"roi", win.w.btnTraceRoi}};
        for (const auto& [pick, b] : picks) {
            const bool pending = win.pending == pick;
            EXPECT_EQ(b->isChecked(), pending) << pick.toStdString();
            EXPECT_EQ(bool(access(b)->state().checked), pending) << pick.toStdString();
            EXPECT_FALSE(b->isDown()) << pick.toStdString();
        }
    }

    static void act(QObject* target, const QString& action)
    {
        QAccessibleInterface* iface = access(target);
        // An ASSERT here returns from this helper only; doAction runs only after the action is
        // confirmed among those offered.
        ASSERT_NE(iface->actionInterface(), nullptr);
        ASSERT_TRUE(iface->actionInterface()->actionNames().contains(action))
            << action.toStdString() << " not in "
            << iface->actionInterface()->actionNames().join(", ").toStdString();
        iface->actionInterface()->doAction(action);
    }

    QTemporaryDir no_catalogues;
};

TEST_F(Accessibility, EveryControlHasANameOfItsOwnInEitherLanguage)
{
    std::map<QString, QString> montenegrin;
    // bs runs first so the montenegrin map holds every control's bs name before the English pass
    // compares against it.
    for (const char* lang : {"bs", "en"}) {
        if (QString(lang) == "en") {
            ASSERT_EQ(install_translators(*QCoreApplication::instance(), "en"), "en");
        }
        auto win = make_window();
        win->show();
        std::vector<QAccessibleInterface*> controls;
        collect_controls(access(win->ui.get()), controls);
        // At least 35 controls guards against the walk quietly finding too few.
        ASSERT_GE(controls.size(), 35u);

        QSet<QString> titles;
        for (QGroupBox* group : win->ui->findChildren<QGroupBox*>())
            titles.insert(group->title());
        std::map<QString, QString> owner;  // name → object name
        for (QAccessibleInterface* iface : controls) {
            const QString object = iface->object()->objectName();
            const QString name = spoken_name(iface);
            EXPECT_FALSE(name.trimmed().isEmpty()) << lang << ": " << object.toStdString();
            EXPECT_FALSE(titles.contains(name))
                << lang << ": " << object.toStdString() << " is named after its group box";
            // emplace refuses a name already taken, so fresh is false for the second control
            // sharing it and it points at the first owner.
            const auto [it, fresh] = owner.emplace(name, object);
            EXPECT_TRUE(fresh) << lang << ": " << object.toStdString() << " and "
                               << it->second.toStdString() << " share the name \""
                               << name.toStdString() << "\"";
            // The names given in the layout are translated like every other text of it.
            auto* widget = static_cast<QWidget*>(iface->object());
            if (QString(lang) == "bs") {
                montenegrin[object] = name;
            } else if (!widget->accessibleName().isEmpty()) {
                EXPECT_NE(name, montenegrin[object]) << object.toStdString() << " stays untranslated";
            }
        }
        // The X1 line edit's name and the delimiter combo's label name are pinned in both
        // languages.
        EXPECT_EQ(spoken_name(access(win->calib_edits.at("x1"))),
                  QString(lang) == "bs" ? "Vrijednost X1" : "X1 value");
        EXPECT_EQ(spoken_name(access(win->w.comboDelimiter)),
                  QString(lang) == "bs" ? "Separator kolona:" : "Column separator:");
        win->ui->close();
    }
}

TEST_F(Accessibility, ValueLabelsAreNamedByTheirValueNotByTheirGroup)
{
    auto win = make_window();
    win->show();
    // An empty value label must have an empty name, its role being given by the description rather
    // than the group's title.
    EXPECT_TRUE(win->w.lblTraceInfo->text().isEmpty());
    EXPECT_EQ(access(win->w.lblTraceInfo)->text(QAccessible::Name), QString());
    EXPECT_EQ(access(win->w.lblTraceInfo)->text(QAccessible::Description), "Rezultat praćenja");
    EXPECT_EQ(access(win->calib_labels.at("x1"))->text(QAccessible::Name), "—");
    EXPECT_EQ(access(win->calib_labels.at("x1"))->text(QAccessible::Description), "Piksel tačke X1");
    // A blank image is needed before a calibration marker can be placed; placing X1 at (100, 420)
    // gives the label a value text that the name then follows.
    load_blank(*win);
    win->_place_calib_marker("x1", {100, 420});
    EXPECT_EQ(access(win->calib_labels.at("x1"))->text(QAccessible::Name),
              win->calib_labels.at("x1")->text());
    EXPECT_NE(win->calib_labels.at("x1")->text(), "—");
    EXPECT_EQ(access(win->w.lblCalibStatus)->text(QAccessible::Name), win->w.lblCalibStatus->text());
}

// A colour button keeps its own name and tells its colour in its description, whichever way the
// colour changes.
TEST_F(Accessibility, ColourButtonsTellTheirColour)
{
    auto win = make_window();
    win->show();
    load_blank(*win);
    // Reads a button's accessible name and description together so each check compares both.
    const auto told = [&](QWidget* button) {
        QAccessibleInterface* iface = access(button);
        return std::make_pair(iface->text(QAccessible::Name), iface->text(QAccessible::Description));
    };
    using Told = std::pair<QString, QString>;
    QPushButton* trace = win->w.btnTraceColor;
    QPushButton* series = win->w.btnSeriesColor;
    EXPECT_EQ(told(trace), Told("Boja krive", "#ff0000"));
    EXPECT_EQ(told(series), Told("Boja serije", "#d62728"));

    struct Step {
        const char* name;
        std::function<void()> act;
        const char* trace_colour;
        const char* series_colour;
    };
    // The colour dialog is modal, so its answer is queued before the click that opens it; the
    // dialog gets the colour and is accepted.
    const auto colour_dialog = [](QColor colour) {
        answer_next_modal([colour](QWidget* m) {
            auto* dialog = qobject_cast<QColorDialog*>(m);
            ASSERT_NE(dialog, nullptr);
            dialog->setCurrentColor(colour);
            dialog->accept();
        });
    };
    // Steps run in order, each from the state the one before left: after the image pick the trace
    // colour stays white, and the series colour follows whichever series is active.
    const std::vector<Step> steps{
        {"trace colour chosen in its dialog",
         [&] {
             colour_dialog(QColor(0xd9, 0x1a, 0x1a));
             trace->click();
         },
         "#d91a1a", "#d62728"},
        {"trace colour picked from the image",
         [&] {
             win->start_pending(QStringLiteral("color"));
             // The pending colour pick takes the pixel at (10, 10) of the blank image, which comes
             // out white.
             win->_on_left_clicked({10, 10});
         },
         "#ffffff", "#d62728"},
        {"second series made active", [&] { win->_set_active(win->_add_series()); }, "#ffffff", "#1f77b4"},
        {"series recoloured",
         [&] {
             colour_dialog(QColor(0x00, 0x80, 0xff));
             series->click();
         },
         "#ffffff", "#0080ff"},
        {"first series chosen again", [&] { win->w.comboSeries->setCurrentIndex(0); }, "#ffffff", "#d62728"},
        {"project applied",
         [&] {
             // A project sets both colours at once, so both descriptions must follow without any
             // click.
             win->_apply_project(Json::parse(R"({"series": [{"color": "#123456"}], "trace": {"color": "#abcdef"}})"));
         },
         "#abcdef", "#123456"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.act();
        EXPECT_EQ(told(trace), Told("Boja krive", step.trace_colour));
        EXPECT_EQ(told(series), Told("Boja serije", step.series_colour));
    }
}

TEST_F(Accessibility, PickButtonsOfferPressAndToggleAndBothStartThePick)
{
    auto win = make_window();
    load_blank(*win);
    expect_buttons_match(*win);

    // Counts clicked signals to show that each accessible action goes the same way as a mouse
    // click.
    QSignalSpy clicked(button(*win, "x2"), &QAbstractButton::clicked);
    act(button(*win, "x2"), QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(clicked.count(), 1);  // the mouse's path: through "clicked"
    EXPECT_EQ(win->pending, "x2");
    EXPECT_EQ(win->view->interaction(), "click");
    EXPECT_TRUE(win->w.lblHint->text().contains("X2"));
    expect_buttons_match(*win);

    // The pick already pending stays pending, by either action.
    act(button(*win, "x2"), QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(win->pending, "x2");
    expect_buttons_match(*win);
    act(button(*win, "x2"), QAccessibleActionInterface::pressAction());
    EXPECT_EQ(win->pending, "x2");
    EXPECT_EQ(clicked.count(), 3);
    expect_buttons_match(*win);

    // Starting another pick replaces the pending one: roi sets the view's interaction to rect,
    // then the colour pick takes over.
    act(win->w.btnTraceRoi, QAccessibleActionInterface::pressAction());
    EXPECT_EQ(win->pending, "roi");
    EXPECT_EQ(win->view->interaction(), "rect");
    expect_buttons_match(*win);
    act(win->w.btnTracePick, QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(win->pending, "color");
    expect_buttons_match(*win);

    // After cancelling, no pick button is left checked.
    win->cancel_pending();
    expect_buttons_match(*win);
}

TEST_F(Accessibility, PickButtonsWithoutAnImageStayUnpressed)
{
    auto win = make_window();
    // Without an image neither action starts a pick; the status message is cleared first so the
    // expected one must come from this action.
    for (QAbstractButton* b : {static_cast<QAbstractButton*>(button(*win, "y1")),
                               static_cast<QAbstractButton*>(win->w.btnTracePick)}) {
        for (const QString& action :
             {QAccessibleActionInterface::toggleAction(), QAccessibleActionInterface::pressAction()}) {
            win->w.statusbar->clearMessage();
            act(b, action);
            EXPECT_FALSE(win->pending.has_value());
            EXPECT_EQ(win->w.statusbar->currentMessage(), "Prvo učitaj sliku.");
            expect_buttons_match(*win);
        }
    }
}

TEST_F(Accessibility, ModeButtonsOfTheToolBarChangeTheMode)
{
    auto win = make_window();
    load_blank(*win);
    QToolButton* points = nullptr;
    // Finds the toolbar button that shows the points-mode action.
    for (QToolButton* tool : win->ui->findChildren<QToolButton*>())
        if (tool->defaultAction() == win->w.actionModePoints)
            points = tool;
    ASSERT_NE(points, nullptr);
    // A pick is started first so the checks below show that changing mode ends it.
    win->start_pending("x1");
    act(points, QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(win->mode, "points");
    EXPECT_FALSE(win->pending.has_value());  // set_mode ended the pick
    EXPECT_TRUE(win->w.actionModePoints->isChecked());
    // The tool button's accessible checked state follows the action's.
    EXPECT_TRUE(access(points)->state().checked);
    expect_buttons_match(*win);
}

}  // namespace
}  // namespace orvanta
