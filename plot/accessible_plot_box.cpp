#include "accessible_plot_box.h"

#include "plot_box.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

QAccessibleInterface* pictureOf(const QString& className, QObject* object)
{
    auto* box = className == QLatin1String("PlotBox") ? qobject_cast<PlotBox*>(object) : nullptr;
    return box != nullptr ? new QAccessibleWidget(box, QAccessible::Graphic) : nullptr;
}

} // namespace

void presentPlotBoxesAsPictures()
{
    static const bool installed = (QAccessible::installFactory(pictureOf), true);
    Q_UNUSED(installed);
}
