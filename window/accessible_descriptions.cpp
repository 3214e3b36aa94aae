#include "accessible_descriptions.h"

#include "descriptions.h"
#include "form1.h"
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

void describeOptions(Form1& form)
{
    for (std::size_t o = 0; o < form.Options.size(); ++o) {
        // "mit     ????" keeps the fifth term to itself: a puzzle for the class.
        const bool namesFormula = !form.Options[o]->text().contains(QLatin1Char('?'));
        describe(form.Options[o], fourier::optionDescription(int(o), namesFormula));
    }
}

void describePlotAreas(Form1& form)
{
    describe(form.Picture2, fourier::componentsDescription(form.shown().run));
    describe(form.Picture1, fourier::sumDescription(form.shown()));
}
