// The window's controls alone, as its table lays them out, in its fonts and
// style, and nothing else: what the first paint needs at the least. Between
// the one-label window and the program, it tells the cost of what the window
// shows from the cost of what the program builds besides. Quits after its
// first paint.
#include "descriptions.h"
#include "form1_layout.h"
#include "plot_box.h"
#include "scaled_style.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {

class Controls : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override { QTimer::singleShot(0, qApp, &QCoreApplication::quit); }
};

QWidget* makeControl(const ControlRow& row, std::size_t& choice, QWidget* parent)
{
    const QString caption = row.role == Role::Choice ? fourier::choiceCaption(fourier::kChoices[choice++])
                                                     : QString::fromUtf8(row.caption);
    switch (kindOf(row.role)) {
    case ControlKind::Label:
        return new QLabel(caption, parent);
    case ControlKind::PictureBox:
        return new PlotBox(parent);
    case ControlKind::OptionButton:
        return new QRadioButton(caption, parent);
    case ControlKind::CommandButton:
        return new QPushButton(caption, parent);
    }
    return nullptr;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Controls window;
    window.setFont(captionFont(kWindowFontPoints));
    window.setGeometry(pixelRect(kClientLeftTwips, kClientTopTwips, kClientWidthTwips, kClientHeightTwips));
    auto* style = new ScaledStyle;
    style->setParent(&window);
    std::size_t choice = 0;
    for (const ControlRow& row : kControls) {
        QWidget* control = makeControl(row, choice, &window);
        control->setGeometry(pixelRect(row));
        if (auto* box = qobject_cast<PlotBox*>(control))
            box->setKeptSize(box->contentsRect().size());
        control->setFont(captionFont(row.fontPoints));
        control->setStyle(style);
    }
    window.show();
    return QApplication::exec();
}
