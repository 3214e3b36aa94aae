#include "program_icon.h"

#include <QPixmap>

#include "fourier-16.xpm"
#include "fourier-32-2color.xpm"
#include "fourier-32.xpm"

QIcon programIcon()
{
    QIcon icon;
    // The 16-colour image comes first, so it is the one shown at 32 x 32.
    icon.addPixmap(QPixmap(fourier_32_xpm));
    icon.addPixmap(QPixmap(fourier_16_xpm));
    icon.addPixmap(QPixmap(fourier_32_2color_xpm));
    return icon;
}
