#include "picture_actions.h"

#include "descriptions.h"
#include "form1.h"
#include "pictures.h"
#include "plot_box.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeySequence>
#include <QLabel>
#include <QShortcut>

#include <array>

namespace {

// One entry of the plot areas' context menus; its window shortcut, if any,
// acts on both areas at once.
struct PictureAction {
    const char* text;
    QKeySequence::StandardKey shortcut;
    void (*act)(Form1& form, const std::vector<const PlotBox*>& boxes);
};

const std::array<PictureAction, 3> kPictureActions{{
    {"Bild kopieren", QKeySequence::Copy,
        [](Form1& form, const std::vector<const PlotBox*>& boxes) { copyPicture(sheetOf(form, boxes)); }},
    {"Bild speichern unter \u2026", QKeySequence::Save,
        [](Form1& form, const std::vector<const PlotBox*>& boxes) {
            savePictureAs(
                &form, sheetOf(form, boxes), QString::fromStdString(fourier::pictureFileStem(form.shown().run)));
        }},
    {"Drucken \u2026", QKeySequence::Print,
        [](Form1& form, const std::vector<const PlotBox*>& boxes) { printPicture(&form, sheetOf(form, boxes)); }},
}};

const QLabel* headingOf(const Form1& form, const PlotBox* box)
{
    return box == form.Picture1 ? form.Label3 : form.Label1;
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

} // namespace

Sheet sheetOf(const Form1& form, const std::vector<const PlotBox*>& boxes)
{
    Sheet sheet;
    for (const PlotBox* box : boxes) {
        sheet.panels.push_back({box == form.Picture1 ? Sheet::Area::Picture1 : Sheet::Area::Picture2,
            headingOf(form, box)->text(), box->area().image()});
    }
    sheet.choiceLine = QString::fromStdString(fourier::choiceLine(form.shown().run));
    sheet.font = form.Label1->font();
    sheet.shown = form.shown();
    return sheet;
}

void wirePictureActions(Form1& form)
{
    const std::vector<const PlotBox*> both{form.Picture2, form.Picture1};
    for (const PictureAction& entry : kPictureActions) {
        const QString text = QString::fromUtf8(entry.text);
        for (PlotBox* box : {form.Picture2, form.Picture1}) {
            auto* action = new QAction(text, box);
            QObject::connect(action, &QAction::triggered, &form, [&form, box, act = entry.act] { act(form, {box}); });
            box->addAction(action);
        }
        if (entry.shortcut != QKeySequence::UnknownKey) {
            auto* action = new QAction(text, &form);
            action->setShortcuts(entry.shortcut);
            QObject::connect(action, &QAction::triggered, &form, [&form, both, act = entry.act] { act(form, both); });
            form.addAction(action);
        }
    }
    for (PlotBox* box : {form.Picture2, form.Picture1}) {
        box->setContextMenuPolicy(Qt::ActionsContextMenu);
        openMenuOnShiftF10(box);
    }
}
