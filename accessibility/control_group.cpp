#include "control_group.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QRadioButton>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace {

// The group, as a screen reader sees it: an object without pixels, among
// the window's children.
class ControlGroup : public QObject {
public:
    ControlGroup(QWidget* window, std::span<QRadioButton* const> options, const QString& name)
        : QObject(window)
        , options(options.begin(), options.end())
        , name(name)
    {
    }

    bool contains(const QObject* object) const
    {
        return std::find(options.begin(), options.end(), object) != options.end();
    }

    const std::vector<QRadioButton*> options;
    const QString name;
};

// (The group has no meta-object of its own, which findChild would need.)
ControlGroup* groupOf(const QObject* window)
{
    if (window == nullptr)
        return nullptr;
    for (QObject* child : window->children()) {
        if (auto* group = dynamic_cast<ControlGroup*>(child))
            return group;
    }
    return nullptr;
}

QAccessibleInterface* accessibleOf(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// The window with the group in the place of its first option, and without
// the others; a window to screen readers, as it is on screen. (As Qt's
// filler, Orca 48 would take its title for the options' group and say it at
// every option.)
class WindowWithGroup : public QAccessibleWidget {
public:
    WindowWithGroup(QWidget* window, ControlGroup* group)
        : QAccessibleWidget(window, QAccessible::Window)
        , m_group(group)
    {
    }

    int childCount() const override { return int(children().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const std::vector<QObject*> all = children();
        return index >= 0 && index < int(all.size()) ? accessibleOf(all[std::size_t(index)]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const std::vector<QObject*> all = children();
        const auto found = std::find(all.begin(), all.end(), child != nullptr ? child->object() : nullptr);
        return found != all.end() ? int(found - all.begin()) : -1;
    }

private:
    // The widgets a screen reader sees in the window, the group for its options.
    std::vector<QObject*> children() const
    {
        std::vector<QObject*> all;
        for (QObject* child : widget()->children()) {
            auto* control = qobject_cast<QWidget*>(child);
            if (control == nullptr || control->isWindow())
                continue;
            if (!m_group->contains(control))
                all.push_back(control);
            else if (control == m_group->options.front())
                all.push_back(m_group);
        }
        return all;
    }

    ControlGroup* m_group;
};

class GroupInterface : public QAccessibleInterface {
public:
    explicit GroupInterface(ControlGroup* group)
        : m_group(group)
    {
    }

    bool isValid() const override { return true; }
    QObject* object() const override { return m_group; }
    QWindow* window() const override { return owner()->windowHandle(); }
    QAccessibleInterface* parent() const override { return accessibleOf(owner()); }
    int childCount() const override { return int(m_group->options.size()); }
    QAccessibleInterface* child(int index) const override
    {
        return index >= 0 && index < childCount() ? accessibleOf(m_group->options[std::size_t(index)]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const auto& options = m_group->options;
        const auto found = std::find(options.begin(), options.end(), child != nullptr ? child->object() : nullptr);
        return found != options.end() ? int(found - options.begin()) : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        for (QRadioButton* option : m_group->options) {
            QAccessibleInterface* accessible = accessibleOf(option);
            if (accessible != nullptr && accessible->rect().contains(x, y))
                return accessible;
        }
        return nullptr;
    }
    QString text(QAccessible::Text which) const override
    {
        return which == QAccessible::Name ? m_group->name : QString();
    }
    void setText(QAccessible::Text, const QString&) override { }
    // Around its options, as a group box would be.
    QRect rect() const override
    {
        QRect around;
        for (QRadioButton* option : m_group->options)
            around |= QRect(option->mapToGlobal(QPoint(0, 0)), option->size());
        return around;
    }
    // A form, as screen readers know a group of controls: Orca names it as
    // the focus enters it, once. (As a grouping, which Qt presents as a
    // panel, Orca 48 would name it again at every option, as Qt cannot say
    // which options belong together.)
    QAccessible::Role role() const override { return QAccessible::Form; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = !owner()->isVisible();
        return state;
    }

private:
    QWidget* owner() const { return static_cast<QWidget*>(m_group->parent()); }

    ControlGroup* m_group;
};

// An option button inside the group: Qt's own presentation of an option
// button, which is not public, as far as a screen reader uses it.
class GroupedOption : public QAccessibleWidget {
public:
    GroupedOption(QRadioButton* option, ControlGroup* group)
        : QAccessibleWidget(option, QAccessible::RadioButton)
        , m_group(group)
    {
    }

    QAccessibleInterface* parent() const override { return accessibleOf(m_group); }
    QString text(QAccessible::Text which) const override
    {
        QString text = QAccessibleWidget::text(which);
        if (which == QAccessible::Name && text.isEmpty())
            text = QString(option()->text()).remove(u'&');
        return text;
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = option()->isChecked();
        return state;
    }
    QStringList actionNames() const override { return QStringList(toggleAction()) + QAccessibleWidget::actionNames(); }
    void doAction(const QString& action) override
    {
        if (action == toggleAction() || action == pressAction())
            option()->click();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    QRadioButton* option() const { return static_cast<QRadioButton*>(widget()); }

    ControlGroup* m_group;
};

QAccessibleInterface* groupedAccessible(const QString&, QObject* object)
{
    if (auto* group = dynamic_cast<ControlGroup*>(object))
        return new GroupInterface(group);
    if (!object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (ControlGroup* group = groupOf(widget))
        return new WindowWithGroup(widget, group);
    ControlGroup* group = groupOf(widget->parent());
    auto* option = qobject_cast<QRadioButton*>(widget);
    if (group != nullptr && option != nullptr && group->contains(option))
        return new GroupedOption(option, group);
    return nullptr;
}

// Qt keeps one accessible object per widget once asked for it; those made
// before the group was are made anew.
void forgetAccessible(QObject* object)
{
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(object))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

} // namespace

void groupForScreenReaders(QWidget* window, std::span<QRadioButton* const> options, const QString& name)
{
    static const bool installed = (QAccessible::installFactory(groupedAccessible), true);
    Q_UNUSED(installed);
    new ControlGroup(window, options, name);
    forgetAccessible(window);
    for (QRadioButton* option : options)
        forgetAccessible(option);
}
