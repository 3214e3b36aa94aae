#include "accessible_descriptions.h"

#include "descriptions.h"
#include "form1.h"
#include "form1_layout.h"
#include "plot_box.h"

#include <QRadioButton>

#include <string_view>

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
    // "mit     ????" keeps the fifth term to itself: a puzzle for the class.
    // The caption as written says so, whatever its translation shows.
    std::size_t o = 0;
    for (const ControlRow& row : kControls) {
        if (row.kind != ControlKind::OptionButton)
            continue;
        const bool namesFormula = std::string_view(row.caption).find('?') == std::string_view::npos;
        describe(form.Options[o], fourier::optionDescription(int(o), namesFormula));
        ++o;
    }
}

void describePlotAreas(Form1& form)
{
    describe(form.Picture2, fourier::componentsDescription(form.shown().run));
    describe(form.Picture1, fourier::sumDescription(form.shown()));
}
