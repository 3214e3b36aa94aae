#include "accessible_descriptions.h"

#include "choices.h"
#include "descriptions.h"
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

void describeChoices(std::span<QRadioButton* const> options)
{
    for (std::size_t k = 0; k < options.size(); ++k)
        describe(options[k], fourier::choiceDescription(fourier::kChoices[k]));
}

void describePlotAreas(const PlotAreas& areas, const fourier::Shown& shown)
{
    describe(areas.components, fourier::componentsDescription(shown.run));
    describe(areas.sum, fourier::sumDescription(shown));
}
