#include "plot_menus.h"

#include "build_up_show.h"
#include "descriptions.h"
#include "plot_box.h"
#include "shown_run.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <QShortcut>

#include <array>
#include <map>

namespace {

using fourier::PictureContent;

// Which plot areas' menus hold an entry.
enum Areas : unsigned { InNoMenu = 0, Upper = 1, Lower = 2, Both = Upper | Lower };

// A shortcut on the window: a standard one, or a key of the program's own.
// (A standard key sequence can only be looked up once the application runs.)
struct Shortcut {
    QKeySequence::StandardKey standard;
    QKeyCombination own;
};

// One entry of the plot areas' context menus (a separator where it has no
// text), and its shortcut on the window, if any. `act` is given the picture
// the entry is for, or both; only some entries take a picture.
struct MenuEntry {
    const char* text;
    Shortcut shortcut;
    unsigned areas;
    void (*act)(ShownRun& run, PictureContent content);
    bool takesPicture = false;
};

constexpr const char* kShowBuildUp = QT_TRANSLATE_NOOP("PlotMenus", "Aufbau zeigen");

// The sound of the lower area is the sum of its run, the upper area's the build-up.
constexpr std::array<MenuEntry, 13> kMenuEntries{{
    {QT_TRANSLATE_NOOP("PlotMenus", "Bild kopieren"), {QKeySequence::Copy, {}}, Both,
        [](ShownRun& run, PictureContent content) { run.copy(content); }, true},
    {QT_TRANSLATE_NOOP("PlotMenus", "Bild speichern unter \u2026"), {QKeySequence::Save, {}}, Both,
        [](ShownRun& run, PictureContent content) { run.saveAs(content); }, true},
    {QT_TRANSLATE_NOOP("PlotMenus", "Drucken \u2026"), {QKeySequence::Print, {}}, Both,
        [](ShownRun& run, PictureContent content) { run.print(content); }, true},
    {nullptr, {}, Both, nullptr},
    {kShowBuildUp, {QKeySequence::UnknownKey, QKeyCombination(Qt::Key_F5)}, Both,
        [](ShownRun& run, PictureContent) { run.showBuildUp(); }},
    {QT_TRANSLATE_NOOP("PlotMenus", "Summe anh\u00f6ren"), {QKeySequence::UnknownKey, Qt::CTRL | Qt::Key_H}, Lower,
        [](ShownRun& run, PictureContent) { run.playSum(); }},
    {QT_TRANSLATE_NOOP("PlotMenus", "Aufbau anh\u00f6ren"), {}, Both,
        [](ShownRun& run, PictureContent) { run.playBuildUp(); }},
    {QT_TRANSLATE_NOOP("PlotMenus", "Ton speichern unter \u2026"), {}, Lower,
        [](ShownRun& run, PictureContent) { run.saveSumSound(); }},
    {QT_TRANSLATE_NOOP("PlotMenus", "Ton speichern unter \u2026"), {}, Upper,
        [](ShownRun& run, PictureContent) { run.saveBuildUpSound(); }},
    {QT_TRANSLATE_NOOP("PlotMenus", "Ton und Aufbau anhalten, sonst Vollbild verlassen"),
        {QKeySequence::UnknownKey, QKeyCombination(Qt::Key_Escape)}, InNoMenu,
        [](ShownRun& run, PictureContent) { run.escape(); }},
    {nullptr, {}, Both, nullptr},
    {QT_TRANSLATE_NOOP("PlotMenus", "Hilfe \u2026"), {QKeySequence::UnknownKey, QKeyCombination(Qt::Key_F1)}, Both,
        [](ShownRun& run, PictureContent) { run.requestHelp(); }},
    {QT_TRANSLATE_NOOP("PlotMenus", "Vollbild ein oder aus"), {QKeySequence::UnknownKey, QKeyCombination(Qt::Key_F11)},
        InNoMenu, [](ShownRun& run, PictureContent) { run.requestFullScreenToggle(); }},
}};

// X11 sends the Menu key on as a context menu request, but leaves Shift+F10 alone.
void openMenuOnShiftF10(PlotBox* box)
{
    auto* shortcut = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), box, nullptr, nullptr, Qt::WidgetShortcut);
    QObject::connect(shortcut, &QShortcut::activated, box, [box] {
        const QPoint at = box->contentsRect().center();
        QContextMenuEvent request(QContextMenuEvent::Keyboard, at, box->mapToGlobal(at));
        QCoreApplication::sendEvent(box, &request);
    });
}

// None for an entry without a key.
QKeySequence shortcutOf(const MenuEntry& entry)
{
    if (entry.shortcut.standard != QKeySequence::UnknownKey)
        return QKeySequence(entry.shortcut.standard);
    return entry.shortcut.own == QKeyCombination() ? QKeySequence() : QKeySequence(entry.shortcut.own);
}

QString textOf(const MenuEntry& entry)
{
    return QCoreApplication::translate("PlotMenus", entry.text);
}

QAction* actionFor(const MenuEntry& entry, QObject* parent)
{
    auto* action = new QAction(parent);
    if (entry.text == nullptr)
        action->setSeparator(true);
    else
        action->setText(textOf(entry));
    return action;
}

// A plot area's entries with the window's shortcut for each, if any.
using MenuItems = std::vector<std::pair<QAction*, QKeySequence>>;

PictureContent contentOf(const PlotBox* box, const PlotBox* components)
{
    return box == components ? PictureContent::Components : PictureContent::Sum;
}

// What a window shortcut takes: the picture that has the focus, as the menu
// opened from it does (the click or key that opens a menu gives it the
// focus); both pictures where neither has it.
PictureContent focusedContent(const QWidget* window, const PlotBox* components, const PlotBox* sum)
{
    const QWidget* focus = window->focusWidget();
    if (focus == components)
        return PictureContent::Components;
    return focus == sum ? PictureContent::Sum : PictureContent::Both;
}

// The menu shows each entry's key, which does the same from the picture:
// the window's shortcut is the one that acts. An entry's key is bound to the
// menu alone, which a popup never takes the focus for, so it never fires
// (also not while the menu is open): bound in the window, it would double
// the window's own, and of two bindings of one key Qt fires neither.
// Opening a menu, by a click or a key, ends the build-up shown.
void openMenu(PlotBox* box, QPoint at, const MenuItems& items, ShownRun& run)
{
    run.buildUpShow().stop();
    QMenu menu(box);
    for (const auto& [action, shortcut] : items) {
        if (action->isSeparator()) {
            menu.addSeparator();
            continue;
        }
        QAction* shown = menu.addAction(action->text(), action, &QAction::trigger);
        shown->setShortcut(shortcut);
        shown->setShortcutContext(Qt::WidgetShortcut);
        shown->setShortcutVisibleInContextMenu(true);
    }
    menu.exec(box->mapToGlobal(at));
}

} // namespace

void wirePlotMenus(QWidget* window, PlotBox* components, PlotBox* sum, ShownRun& run)
{
    std::map<PlotBox*, MenuItems> menus;
    for (const MenuEntry& entry : kMenuEntries) {
        const QKeySequence shortcut = shortcutOf(entry);
        for (PlotBox* box : {components, sum}) {
            if ((entry.areas & (box == components ? Upper : Lower)) == 0)
                continue;
            QAction* action = actionFor(entry, box);
            if (entry.act != nullptr) {
                QObject::connect(action, &QAction::triggered, &run,
                    [&run, content = contentOf(box, components), act = entry.act] { act(run, content); });
            }
            box->addAction(action);
            menus[box].emplace_back(action, shortcut);
        }
        if (!shortcut.isEmpty()) {
            QAction* action = actionFor(entry, window);
            action->setShortcut(shortcut);
            QObject::connect(action, &QAction::triggered, &run, [&run, window, components, sum, act = entry.act] {
                act(run, focusedContent(window, components, sum));
            });
            window->addAction(action);
        }
    }
    for (auto& menu : menus) {
        PlotBox* box = menu.first;
        box->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(box, &QWidget::customContextMenuRequested, box,
            [box, &run, items = std::move(menu.second)](QPoint at) { openMenu(box, at, items, run); });
        openMenuOnShiftF10(box);
    }
}

std::vector<std::pair<QKeySequence, QString>> windowShortcuts()
{
    std::vector<std::pair<QKeySequence, QString>> shortcuts;
    for (const MenuEntry& entry : kMenuEntries) {
        if (const QKeySequence shortcut = shortcutOf(entry); !shortcut.isEmpty())
            shortcuts.emplace_back(shortcut, textOf(entry));
    }
    return shortcuts;
}

QList<QKeySequence> pictureShortcuts()
{
    QList<QKeySequence> shortcuts;
    for (const MenuEntry& entry : kMenuEntries) {
        if (entry.takesPicture)
            shortcuts << shortcutOf(entry);
    }
    return shortcuts;
}

QStringList plotMenuEntries(bool upperArea)
{
    QStringList texts;
    for (const MenuEntry& entry : kMenuEntries) {
        if (entry.text != nullptr && (entry.areas & (upperArea ? Upper : Lower)) != 0)
            texts << textOf(entry);
    }
    return texts;
}

QString buildUpShowEntry()
{
    return QCoreApplication::translate("PlotMenus", kShowBuildUp);
}
