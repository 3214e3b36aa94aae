// Renders the real window offscreen after "Darstellen" with the option for
// 15 terms and saves it as PNG, for the README.
#include "form1.h"
#include "program.h"

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <cstdio>

namespace {

constexpr int kShownTerms = 15;

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: screenshot OUTPUT.png\n");
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[1]);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    return runProgram(qtArgc, argv, [&output](QApplication&, Form1& form) {
        QTimer::singleShot(0, &form, [&form, output] {
            form.findChild<QRadioButton*>(QLatin1String(kChoiceNames[*fourier::choiceOf(kShownTerms)]))->click();
            form.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
            const bool saved = form.grab().toImage().save(output, "PNG");
            if (!saved)
                std::fprintf(stderr, "screenshot: cannot write %s\n", qPrintable(output));
            QCoreApplication::exit(saved ? 0 : 1);
        });
    });
}
