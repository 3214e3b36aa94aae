// The program itself, started as usual, ending after its first paint.
#include "form1.h"
#include "program.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

namespace {

class QuitAfterPaint : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

int main(int argc, char** argv)
{
    QuitAfterPaint quitAfterPaint;
    return runProgram(
        argc, argv, [&quitAfterPaint](QApplication&, Form1& form) { form.installEventFilter(&quitAfterPaint); });
}
