#pragma once

// Helpers for the tests of the whole window.

#include "build_up_show.h"
#include "form1.h"
#include "plot_box.h"
#include "program_language.h"
#include "shown_run.h"
#include "test_support.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QExposeEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextLayout>
#include <QTranslator>
#include <QWindow>

#include <algorithm>
#include <memory>
#include <vector>

namespace testsupport {

// The window speaks German in the tests as on a German desktop: with the
// program's German catalog (the forms its counted texts take, "1 Term"),
// installed, as the program installs it, as soon as the application is.
inline void installGermanForms()
{
    static const std::unique_ptr<QTranslator> german = ProgramLanguage::catalog(ProgramLanguage::source());
    if (german)
        QCoreApplication::installTranslator(german.get());
}
Q_COREAPP_STARTUP_FUNCTION(installGermanForms)

// Shows the window and waits until it is on the screen and the active
// window itself: keys reach the active window only, as for a user. (Qt
// counts a window active already while a dialog or message of its is, even
// one on its way out, which then still takes the keys.)
[[nodiscard]] inline bool showActive(QWidget& window)
{
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return false;
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window)
        && QTest::qWaitFor([&window] { return QApplication::activeWindow() == &window; });
}

// What a screen reader is told of a control: its name, its description.
inline QString accessibleText(QObject* control, QAccessible::Text which)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    return accessible ? accessible->text(which) : QString();
}

// A control of the window, found by its name as a user's tools find it;
// a name the window does not have ends the test program, saying so.
template <class T = QWidget> T* control(const QWidget& form, const char* name)
{
    T* found = form.findChild<T*>(QLatin1String(name));
    if (found == nullptr)
        qFatal("the window has no %s", name);
    return found;
}

inline PlotBox* picture1(const QWidget& form) // lower: the sum
{
    return control<PlotBox>(form, "Picture1");
}
inline PlotBox* picture2(const QWidget& form) // upper: the components
{
    return control<PlotBox>(form, "Picture2");
}
inline QLabel* label1(const QWidget& form)
{
    return control<QLabel>(form, "Label1");
}
inline QLabel* label3(const QWidget& form)
{
    return control<QLabel>(form, "Label3");
}
inline QPushButton* command1(const QWidget& form) // "Darstellen"
{
    return control<QPushButton>(form, "Command1");
}
inline QPushButton* command3(const QWidget& form) // "&Exit"
{
    return control<QPushButton>(form, "Command3");
}

// The option buttons, the choices in their order.
inline std::vector<QRadioButton*> options(const QWidget& form)
{
    std::vector<QRadioButton*> buttons(kChoiceNames.size());
    std::transform(kChoiceNames.begin(), kChoiceNames.end(), buttons.begin(),
        [&form](const char* name) { return control<QRadioButton>(form, name); });
    return buttons;
}

inline int checkedCount(const QWidget& form)
{
    const auto buttons = options(form);
    return int(std::count_if(buttons.begin(), buttons.end(), [](auto* o) { return o->isChecked(); }));
}

// The option button that sums `terms` terms.
inline QRadioButton* optionFor(const QWidget& form, int terms)
{
    return control<QRadioButton>(form, kChoiceNames[optionOf(terms)]);
}

// The number of terms the chosen option sums; 0 if none is chosen.
inline int chosenTerms(const QWidget& form)
{
    const auto buttons = options(form);
    const auto chosen = std::find_if(buttons.begin(), buttons.end(), [](auto* o) { return o->isChecked(); });
    return chosen == buttons.end() ? 0 : fourier::kTermCounts[std::size_t(chosen - buttons.begin())];
}

// A step of "Aufbau zeigen" as the window had it when the step was drawn.
struct ShownStep {
    int terms;
    int chosen; // the terms of the option chosen then
    bool picturesOfTheStep; // those "Darstellen" draws for that many terms
    qint64 atMilliseconds; // from the call of recordShownSteps
};

// Notes each step of the window's show as it is drawn, from now on, for as
// long as `context` and the window live.
inline void recordShownSteps(Form1& form, std::vector<ShownStep>& steps, QObject* context)
{
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    QObject::connect(
        &form.shownRun().buildUpShow(), &BuildUpShow::stepShown, context, [&form, &steps, clock](int terms) {
            const auto [sum, components] = referencePictures(terms);
            steps.push_back({terms, chosenTerms(form),
                picture1(form)->area().image() == sum && picture2(form)->area().image() == components,
                clock->elapsed()});
        });
}

// The window system asking for the window to be drawn again.
inline void exposeFromWindowSystem(Form1& form)
{
    QExposeEvent expose{QRegion(form.rect())};
    QCoreApplication::sendEvent(form.windowHandle(), &expose);
}

// The room a label or button leaves for its caption, and the room the
// caption's text takes there, in the control's coordinates.
struct CaptionSpace {
    QRect room;
    QRect needed;
};

inline CaptionSpace captionSpace(QWidget* control)
{
    QString shown;
    QRect room;
    if (auto* label = qobject_cast<QLabel*>(control)) {
        shown = label->text();
        room = label->contentsRect();
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        shown = QString(button->text()).remove('&');
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const bool radio = qobject_cast<QRadioButton*>(button);
        room = button->style()->subElementRect(
            radio ? QStyle::SE_RadioButtonContents : QStyle::SE_PushButtonContents, &option, button);
    }
    const QFontMetrics metrics(control->font());
    return {room, metrics.boundingRect(room, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, shown)};
}

// The controls that show a caption, by name.
inline QStringList captionedControls(const QWidget& window)
{
    QStringList names;
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        if (qobject_cast<const QLabel*>(control) || qobject_cast<const QAbstractButton*>(control))
            names << control->objectName();
    }
    return names;
}

// Where the caption's glyphs put ink, from the top of its room to its
// bottom, as the style draws it: in the middle of the room, in the fonts
// Qt falls back to for letters the control's font lacks (Arabic's, taller
// than Liberation Sans's own). Null where a letter has no glyph in any
// installed font, and shows as a box.
inline QRectF captionInk(QWidget* control, const QRect& room)
{
    QTextLayout layout(control->property("text").toString().remove(u'&'), control->font());
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(room.width());
    layout.endLayout();
    const QPointF origin(room.left(), room.top() + (room.height() - line.height()) / 2);
    QRectF ink;
    for (const QGlyphRun& run : line.glyphRuns()) {
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype k = 0; k < glyphs.size(); ++k) {
            if (glyphs[k] == 0)
                return {};
            ink |= run.rawFont().boundingRect(glyphs[k]).translated(positions[k] + origin);
        }
    }
    return ink;
}

// What keeps a control's caption from being shown whole; empty if nothing does.
inline QString captionMisfit(QWidget* control)
{
    const auto [room, text] = captionSpace(control);
    const QRectF ink = captionInk(control, room);
    if (ink.isNull())
        return QStringLiteral("no installed font has all the letters of \"%1\"")
            .arg(control->property("text").toString());
    if (ink.top() < 0 || ink.bottom() > control->height()) {
        return QStringLiteral("the letters of \"%1\" reach from %2 to %3, the control from 0 to %4")
            .arg(control->property("text").toString())
            .arg(ink.top())
            .arg(ink.bottom())
            .arg(control->height());
    }
    if (!room.contains(text)) {
        return QStringLiteral("\"%1\" needs %2x%3, has %4x%5")
            .arg(control->property("text").toString())
            .arg(text.width())
            .arg(text.height())
            .arg(room.width())
            .arg(room.height());
    }
    if (!control->rect().contains(room))
        return QStringLiteral("the room for \"%1\" lies outside its control").arg(control->property("text").toString());
    return {};
}

// The entry of a plot area's context menu with this text; none if it has none.
inline QAction* menuEntry(const PlotBox* box, const QString& text)
{
    const QList<QAction*> actions = box->actions();
    const auto found = std::find_if(actions.begin(), actions.end(), [&](QAction* a) { return a->text() == text; });
    return found == actions.end() ? nullptr : *found;
}

} // namespace testsupport
