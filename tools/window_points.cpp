// Prints, as shell assignments, where the shell sessions of the tests click
// on the window: for each option (the choices in their order) its term
// count and a point on its indicator, the middle of "Darstellen" and of
// "Exit", and the client area's size, in pixels from its top left. Each
// point comes from the control table, so that the sessions follow it.
#include "form1_layout.h"

#include <cstdio>

namespace {

QPoint middleOf(Role role)
{
    return pixelRect(rowOf(role)).center();
}

} // namespace

int main()
{
    std::printf("# Where the shell sessions click: made from the control table at build time.\n");
    std::printf("option_terms=(");
    for (std::size_t k = 0; k < fourier::kChoices.size(); ++k)
        std::printf("%s%d", k > 0 ? " " : "", fourier::kChoices[k].terms);
    std::printf(")\noption_x=(");
    // An option button reacts on its indicator and its text only: a point as
    // far in from its left as half its height is on the indicator.
    bool first = true;
    for (const ControlRow& row : kControls) {
        if (row.role == Role::Choice) {
            const QRect rect = pixelRect(row);
            std::printf("%s%d", first ? "" : " ", rect.left() + rect.height() / 2);
            first = false;
        }
    }
    std::printf(")\noption_y=(");
    first = true;
    for (const ControlRow& row : kControls) {
        if (row.role == Role::Choice) {
            std::printf("%s%d", first ? "" : " ", pixelRect(row).center().y());
            first = false;
        }
    }
    const QPoint draw = middleOf(Role::Draw);
    const QPoint exit = middleOf(Role::Exit);
    std::printf(")\ndarstellen=(%d %d)\nexit_button=(%d %d)\nclient=(%d %d)\n", draw.x(), draw.y(), exit.x(), exit.y(),
        kClientSize.width(), kClientSize.height());
    // Sessions name an option by its term count.
    std::printf("# The index of the option that sums $1 terms.\n"
                "option_of() {\n"
                "  local k\n"
                "  for k in \"${!option_terms[@]}\"; do\n"
                "    [ \"${option_terms[k]}\" != \"$1\" ] || { echo \"$k\"; return; }\n"
                "  done\n"
                "  echo \"no option sums $1 terms\" >&2\n"
                "  return 1\n"
                "}\n");
    return 0;
}
