// The window as assistive tools see it (screen readers and test tools, through the toolkit's
// accessibility interface). Two kinds of widget get an interface of their own:
// - a checkable button whose checked state the controller owns (the pick buttons, the mode buttons
//   of the tool bar): its accessible "press" and "toggle" actions click it, so that they take the
//   same path as a mouse click (pressed, released, clicked) and reach the same handler through the
//   same connection. The toolkit's own "toggle" only flips the checked state, without "clicked",
//   which left a pick button pressed without a pick;
// - a label that shows a value (a pixel position, a status): its name is its text alone. The
//   toolkit names an empty label after the group box around it, which reads as a title.

#include "main_window.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QPushButton>
#include <QTextDocument>

namespace orvanta {

namespace {

// The dynamic property that marks a widget for one of the interfaces below, with its kind.
constexpr const char* ACCESS_KIND = "orvanta_access";
constexpr const char* KIND_CLICK = "click";
constexpr const char* KIND_TEXT = "text";

QString strip_mnemonic(QString text)
{
    // "&&" is a literal ampersand; a single "&" marks the mnemonic letter.
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&') {
            if (i + 1 < text.size() && text[i + 1] == u'&') {
                out += u'&';
                ++i;
            }
            continue;
        }
        out += text[i];
    }
    return out;
}

class ClickingButton : public QAccessibleWidget {
public:
    explicit ClickingButton(QAbstractButton* button) : QAccessibleWidget(button, QAccessible::Button)
    {
        addControllingSignal(QStringLiteral("clicked(bool)"));
    }

    QAbstractButton* button() const { return static_cast<QAbstractButton*>(object()); }

    QAccessible::Role role() const override
    {
        if (!button()->isCheckable())
            return QAccessible::Button;
        return button()->autoExclusive() ? QAccessible::RadioButton : QAccessible::CheckBox;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        const QAbstractButton* b = button();
        s.checkable = b->isCheckable();
        s.checked = b->isChecked();
        s.pressed = b->isDown();
        if (const auto* push = qobject_cast<const QPushButton*>(b); push && push->isDefault())
            s.defaultButton = true;
        return s;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            QString name = widget()->accessibleName();
            if (name.isEmpty())
                name = strip_mnemonic(button()->text());
            if (!name.isEmpty())
                return name;
        }
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override
    {
        QStringList names;
        if (widget()->isEnabled()) {
            names << pressAction();
            if (button()->isCheckable())
                names << toggleAction();
        }
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override
    {
        if (!widget()->isEnabled())
            return;
        if (action == pressAction() || action == toggleAction())
            button()->click();  // what a mouse click does: pressed, released, new state, clicked
        else
            QAccessibleWidget::doAction(action);
    }
};

class TextLabel : public QAccessibleWidget {
public:
    explicit TextLabel(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        if (!widget()->accessibleName().isEmpty())
            return widget()->accessibleName();
        const auto* label = static_cast<const QLabel*>(object());
        QString shown = label->text();
        if (label->textFormat() == Qt::RichText ||
            (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(shown))) {
            QTextDocument doc;
            doc.setHtml(shown);
            shown = doc.toPlainText();
        }
        return shown;
    }
};

QAccessibleInterface* window_interfaces(const QString&, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    const QVariant kind = object->property(ACCESS_KIND);
    if (!kind.isValid())
        return nullptr;
    if (kind == QLatin1String(KIND_CLICK))
        if (auto* button = qobject_cast<QAbstractButton*>(object))
            return new ClickingButton(button);
    if (kind == QLatin1String(KIND_TEXT))
        if (auto* label = qobject_cast<QLabel*>(object))
            return new TextLabel(label);
    return nullptr;
}

void mark(QWidget* widget, const char* kind)
{
    static const bool installed = [] {
        QAccessible::installFactory(&window_interfaces);
        return true;
    }();
    (void)installed;
    widget->setProperty(ACCESS_KIND, QString::fromLatin1(kind));
    // An interface that a listening tool had made before the mark is made anew.
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    if (iface && !dynamic_cast<ClickingButton*>(iface) && !dynamic_cast<TextLabel*>(iface))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
}

}  // namespace

namespace main_window {

void _click_on_access(QAbstractButton* button)
{
    mark(button, KIND_CLICK);
}

void _name_by_text(QLabel* label)
{
    mark(label, KIND_TEXT);
}

}  // namespace main_window

}  // namespace orvanta
