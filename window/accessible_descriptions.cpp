#include "accessible_descriptions.h"

#include "control_group.h"

#include "descriptions.h"
#include "form1_layout.h"
#include "plot_box.h"

#include <QRadioButton>

namespace {

// Qt tells the screen reader of the change (QAccessible::DescriptionChanged);
// an unchanged text is not announced again.
void describe(QWidget* control, const QString& description)
{
    if (control->accessibleDescription() != description)
        control->setAccessibleDescription(description);
}

} // namespace

void describeOptions(std::span<QRadioButton* const> options)
{
    // An option that keeps its formula to itself keeps it from a screen
    // reader too, whatever its caption's translation shows, and is named by
    // its place in the series.
    std::size_t o = 0;
    for (const ControlRow& row : kControls) {
        if (row.kind != ControlKind::OptionButton)
            continue;
        describe(options[o], fourier::optionDescription(int(o), !row.keepsFormula));
        // Its caption would be spoken as it shows, question marks and all.
        if (row.keepsFormula)
            options[o]->setAccessibleName(fourier::optionNameWithoutFormula(int(o)));
        ++o;
    }
}

void groupOptions(QWidget* window, std::span<QRadioButton* const> options)
{
    groupForScreenReaders(window, options, fourier::optionGroupName());
}

void describePlotAreas(const PlotAreas& areas, const fourier::Shown& shown)
{
    describe(areas.components, fourier::componentsDescription(shown.run));
    describe(areas.sum, fourier::sumDescription(shown));
}
