#include "announce.h"

#include <QAccessible>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <QtGlobal>

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)

void announce(QWidget* from, const QString& sentence)
{
    QAccessibleAnnouncementEvent announcement(from, sentence);
    QAccessible::updateAccessibility(&announcement);
}

#else

namespace {

// Before Qt 6.8 Qt has no announcement; screen readers speak a notification
// as it shows, and show the text inside it in braille. These show to them
// alone: they are no widgets. Each sentence has a notification of its own,
// which a screen reader that falls behind still finds with its own text;
// it goes long after any has asked.
constexpr int kNotificationMilliseconds = 60000;

class Notification : public QObject {
public:
    Notification(QWidget* window, const QString& sentence)
        : QObject(window)
        , sentence(sentence)
        , text(new QObject(this))
    {
    }

    const QString sentence;
    QObject* const text;
};

// The notification, or the text inside it.
class NotificationPart : public QAccessibleInterface {
public:
    NotificationPart(Notification* notification, bool text)
        : m_notification(notification)
        , m_text(text)
    {
    }

    bool isValid() const override { return true; }
    QObject* object() const override { return m_text ? m_notification->text : m_notification; }
    QWindow* window() const override { return owner()->windowHandle(); }
    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(m_text ? static_cast<QObject*>(m_notification) : owner());
    }
    int childCount() const override { return m_text ? 0 : 1; }
    QAccessibleInterface* child(int index) const override
    {
        return !m_text && index == 0 ? QAccessible::queryAccessibleInterface(m_notification->text) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return !m_text && child != nullptr && child->object() == m_notification->text ? 0 : -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text which) const override
    {
        return m_text && which == QAccessible::Name ? m_notification->sentence : QString();
    }
    void setText(QAccessible::Text, const QString&) override { }
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return m_text ? QAccessible::StaticText : QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

private:
    QWidget* owner() const { return static_cast<QWidget*>(m_notification->parent()); }

    Notification* m_notification;
    bool m_text;
};

QAccessibleInterface* notificationPart(const QString&, QObject* object)
{
    if (auto* notification = dynamic_cast<Notification*>(object))
        return new NotificationPart(notification, false);
    if (auto* notification = dynamic_cast<Notification*>(object->parent()))
        return new NotificationPart(notification, true);
    return nullptr;
}

} // namespace

void announce(QWidget* from, const QString& sentence)
{
    if (!QAccessible::isActive())
        return;
    static const bool installed = (QAccessible::installFactory(notificationPart), true);
    Q_UNUSED(installed);
    auto* notification = new Notification(from->window(), sentence);
    QTimer::singleShot(kNotificationMilliseconds, notification, &QObject::deleteLater);
    QAccessibleEvent shown(QAccessible::queryAccessibleInterface(notification), QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

#endif
