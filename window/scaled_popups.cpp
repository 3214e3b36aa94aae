#include "scaled_popups.h"

#include "scaled_style.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFontInfo>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>

namespace {

// An enlarged dialog leaves this much of the screen's height and width
// around it, for its frame and the desktop's panels.
constexpr int kScreenShareInTenths = 9;

} // namespace

ScaledPopups::ScaledPopups(QWidget* window, ScaledStyle* style)
    : QObject(window)
    , m_window(window)
    , m_style(style)
{
}

void ScaledPopups::setScale(qreal factor)
{
    if (factor == m_factor)
        return;
    if (m_factor == 1.0)
        QCoreApplication::instance()->installEventFilter(this);
    else if (factor == 1.0)
        QCoreApplication::instance()->removeEventFilter(this);
    m_factor = factor;
}

// The font the window's own kind of widget has, each letter enlarged; where
// it is not enlarged, the application's again. Only its size is set, so that
// the widgets inside, which may have fonts of their own kind, take the size
// alone.
QFont ScaledPopups::enlargedFont(const QWidget* window) const
{
    if (m_factor == 1.0)
        return {};
    QFont font;
    font.setPixelSize(qRound(QFontInfo(QApplication::font(window)).pixelSize() * m_factor));
    return font;
}

// A menu or message box opened from the window (a picture's menu, a message
// over the window), or from a dialog or menu shown at its scale.
bool ScaledPopups::openedHere(const QWidget* popup) const
{
    const QWidget* opener = popup->parentWidget();
    return opener != nullptr && (opener->window() == m_window || opener->style() == m_style);
}

bool ScaledPopups::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Polish || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    QWidget* popup = widget->window();
    if ((qobject_cast<QMenu*>(popup) == nullptr && qobject_cast<QMessageBox*>(popup) == nullptr) || !openedHere(popup))
        return false;
    widget->setStyle(m_style);
    if (widget == popup)
        popup->setFont(enlargedFont(popup));
    return false;
}

void ScaledPopups::fit(QDialog* dialog, QSize normal) const
{
    // Within the screen even at the normal size: Qt's own scale factor can
    // make the screen smaller than the dialog.
    const QSize room = m_window->screen()->availableGeometry().size() * kScreenShareInTenths / 10;
    // At the normal size a dialog never enlarged is left as it was made:
    // setting its font anew would announce its whole text to screen readers
    // as changed while it opens, and Orca would then not read it.
    if (m_factor == 1.0 && !dialog->testAttribute(Qt::WA_SetStyle) && !dialog->testAttribute(Qt::WA_SetFont)) {
        dialog->resize(dialog->size().boundedTo(room));
        return;
    }
    QStyle* style = m_factor == 1.0 ? nullptr : m_style;
    dialog->setStyle(style);
    for (QWidget* inside : dialog->findChildren<QWidget*>())
        inside->setStyle(style);
    dialog->setFont(enlargedFont(dialog));
    dialog->resize((QSizeF(normal) * m_factor).toSize().boundedTo(room));
}
