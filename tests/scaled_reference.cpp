// Shows the window at its normal size and, for each case given, makes one
// drawing run with the option that sums TERMS terms, draws the axis again
// where AXIS is 1, and saves what the two plot areas then show on the screen
// as TERMS-AXIS-picture1.png and TERMS-AXIS-picture2.png in FOLDER. Run with
// QT_SCALE_FACTOR set, it shows what Qt itself draws enlarged, for the tests
// of the enlarged window to compare with.
//
//   scaled_reference FOLDER TERMS:AXIS ...
#include "form_support.h"

#include <QDir>
#include <QPushButton>

#include <cstdio>

using namespace testsupport;

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 3) {
        std::fprintf(stderr, "usage: scaled_reference FOLDER TERMS:AXIS ...\n");
        return 2;
    }
    const QDir folder(arguments[1]);

    Form1 form;
    if (!showActive(form))
        return 1;
    command1(form)->setFocus(); // no focus line over the pictures
    for (const QString& row : arguments.mid(2)) {
        QTest::mouseClick(optionFor(form, row.section(':', 0, 0).toInt()), Qt::LeftButton);
        QTest::mouseClick(command1(form), Qt::LeftButton);
        if (row.section(':', 1, 1) == QLatin1String("1"))
            exposeFromWindowSystem(form);
        const bool shown = QTest::qWaitFor([&form] {
            return shownOnScreen(picture1(form)) == picture1(form)->area().image()
                && shownOnScreen(picture2(form)) == picture2(form)->area().image();
        });
        const QString stem = folder.filePath(QString(row).replace(':', '-'));
        if (!shown || !shownOnScreen(picture1(form)).save(stem + QStringLiteral("-picture1.png"))
            || !shownOnScreen(picture2(form)).save(stem + QStringLiteral("-picture2.png"))) {
            std::fprintf(stderr, "scaled_reference: no picture for %s\n", qPrintable(row));
            return 1;
        }
    }
    return 0;
}
