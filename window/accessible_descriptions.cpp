#include "accessible_descriptions.h"

#include "choices.h"
#include "control_group.h"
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
    for (std::size_t k = 0; k < options.size(); ++k) {
        const fourier::Choice& choice = fourier::kChoices[k];
        describe(options[k], fourier::choiceDescription(choice));
        // A caption that keeps its formula back would be spoken as it shows,
        // question marks and all.
        if (const QString name = fourier::choiceName(choice); !name.isEmpty())
            options[k]->setAccessibleName(name);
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
