#include "plot_menus.h"

#include "descriptions.h"
#include "form1.h"
#include "pictures.h"
#include "plot_box.h"
#include "sound_actions.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QShortcut>

#include <array>
#include <map>

namespace {

// What an entry acts on: the area whose menu it is, or both for a shortcut.
struct Target {
    Form1& form;
    const std::vector<const PlotBox*>& boxes;
    SoundActions& sound;
};

// Which plot areas' menus hold an entry.
enum Areas : unsigned { InNoMenu = 0, Upper = 1, Lower = 2, Both = Upper | Lower };

// A shortcut on the window: a standard one, or a key of the program's own.
// (A standard key sequence can only be looked up once the application runs.)
struct Shortcut {
    QKeySequence::StandardKey standard;
    QKeyCombination own;
};

// One entry of the plot areas' context menus (a separator where it has no
// text), and its shortcut on the window, if any.
struct MenuEntry {
    const char* text;
    Shortcut shortcut;
    unsigned areas;
    void (*act)(const Target& target);
};

int chosenTerms(const Form1& form)
{
    return fourier::termCount(form.optionStates());
}

constexpr const char* kShowBuildUp = QT_TRANSLATE_NOOP("PlotMenus", "Aufbau zeigen");

// The sum is heard for the chosen option, so that a class can hear a choice
// before it is drawn; the upper area's sound is the build-up.
constexpr std::array<MenuEntry, 13> kMenuEntries{{
    {QT_TRANSLATE_NOOP("PlotMenus", "Bild kopieren"), {QKeySequence::Copy, {}}, Both,
        [](const Target& t) { copyPicture(sheetOf(t.form, t.boxes)); }},
    {QT_TRANSLATE_NOOP("PlotMenus", "Bild speichern unter \u2026"), {QKeySequence::Save, {}}, Both,
        [](const Target& t) { savePictureAs(&t.form, sheetOf(t.form, t.boxes)); }},
    {QT_TRANSLATE_NOOP("PlotMenus", "Drucken \u2026"), {QKeySequence::Print, {}}, Both,
        [](const Target& t) { printPicture(&t.form, sheetOf(t.form, t.boxes)); }},
    {nullptr, {}, Both, nullptr},
    {kShowBuildUp, {QKeySequence::UnknownKey, QKeyCombination(Qt::Key_F5)}, Both,
        [](const Target& t) { t.form.showBuildUp(); }},
    {QT_TRANSLATE_NOOP("PlotMenus", "Summe anh\u00f6ren"), {QKeySequence::UnknownKey, Qt::CTRL | Qt::Key_H}, Lower,
        [](const Target& t) { t.sound.playSum(chosenTerms(t.form)); }},
    {QT_TRANSLATE_NOOP("PlotMenus", "Aufbau anh\u00f6ren"), {}, Both, [](const Target& t) { t.sound.playBuildUp(); }},
    {QT_TRANSLATE_NOOP("PlotMenus", "Ton speichern unter \u2026"), {}, Lower,
        [](const Target& t) {
            t.sound.saveSumAs(
                chosenTerms(t.form), fourier::pictureFileStem(t.form.optionStates(), fourier::PictureContent::Sum));
        }},
    {QT_TRANSLATE_NOOP("PlotMenus", "Ton speichern unter \u2026"), {}, Upper,
        [](const Target& t) { t.sound.saveBuildUpAs(); }},
    {QT_TRANSLATE_NOOP("PlotMenus", "Ton und Aufbau anhalten, sonst Vollbild verlassen"),
        {QKeySequence::UnknownKey, QKeyCombination(Qt::Key_Escape)}, InNoMenu,
        [](const Target& t) { t.form.escape(); }},
    {nullptr, {}, Both, nullptr},
    {QT_TRANSLATE_NOOP("PlotMenus", "Hilfe \u2026"), {QKeySequence::UnknownKey, QKeyCombination(Qt::Key_F1)}, Both,
        [](const Target& t) { t.form.showHelp(); }},
    {QT_TRANSLATE_NOOP("PlotMenus", "Vollbild ein oder aus"), {QKeySequence::UnknownKey, QKeyCombination(Qt::Key_F11)},
        InNoMenu, [](const Target& t) { t.form.toggleFullScreen(); }},
}};

const QLabel* headingOf(const Form1& form, const PlotBox* box)
{
    return box == form.Picture1 ? form.Label3 : form.Label1;
}

// What a sheet of these plot areas shows.
fourier::PictureContent contentOf(const Form1& form, const std::vector<const PlotBox*>& boxes)
{
    if (boxes.size() > 1)
        return fourier::PictureContent::Both;
    return boxes.front() == form.Picture1 ? fourier::PictureContent::Sum : fourier::PictureContent::Components;
}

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

// The menu shows each entry's key; the window's shortcut is the one that
// acts, on both pictures. An entry's key is bound to the menu alone, which a
// popup never takes the focus for, so it never fires (also not while the
// menu is open): bound in the window, it would double the window's own, and
// of two bindings of one key Qt fires neither.
void openMenu(PlotBox* box, QPoint at, const MenuItems& items)
{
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

Sheet sheetOf(const Form1& form, const std::vector<const PlotBox*>& boxes)
{
    const std::optional<fourier::OptionStates>& run = form.shown().run;
    Sheet sheet;
    for (const PlotBox* box : boxes) {
        const bool sum = box == form.Picture1;
        sheet.panels.push_back({sum ? Sheet::Area::Picture1 : Sheet::Area::Picture2, headingOf(form, box)->text(),
            box->area().image(), sum ? fourier::sumLine(run) : fourier::componentsLine(run)});
    }
    sheet.font = form.headingFont();
    sheet.shown = form.shown();
    sheet.fileStem = fourier::pictureFileStem(run, contentOf(form, boxes));
    return sheet;
}

void wirePlotMenus(Form1& form, SoundActions& sound)
{
    const std::vector<const PlotBox*> both{form.Picture2, form.Picture1};
    std::map<PlotBox*, MenuItems> menus;
    for (const MenuEntry& entry : kMenuEntries) {
        const QKeySequence shortcut = shortcutOf(entry);
        for (PlotBox* box : {form.Picture2, form.Picture1}) {
            if ((entry.areas & (box == form.Picture2 ? Upper : Lower)) == 0)
                continue;
            QAction* action = actionFor(entry, box);
            if (entry.act != nullptr) {
                QObject::connect(action, &QAction::triggered, &form, [&form, &sound, box, act = entry.act] {
                    const std::vector<const PlotBox*> boxes{box};
                    act({form, boxes, sound});
                });
            }
            box->addAction(action);
            menus[box].emplace_back(action, shortcut);
        }
        if (!shortcut.isEmpty()) {
            QAction* action = actionFor(entry, &form);
            action->setShortcut(shortcut);
            QObject::connect(action, &QAction::triggered, &form, [&form, &sound, both, act = entry.act] {
                act({form, both, sound});
            });
            form.addAction(action);
        }
    }
    for (auto& menu : menus) {
        PlotBox* box = menu.first;
        box->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(box, &QWidget::customContextMenuRequested, box,
            [box, items = std::move(menu.second)](QPoint at) { openMenu(box, at, items); });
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
