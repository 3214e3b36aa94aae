// The yardstick for start-up: the least a Qt Widgets program does to show an
// empty window of the same size and quit after its first paint.
#include <QApplication>
#include <QTimer>
#include <QWidget>

class Empty : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override { QTimer::singleShot(0, qApp, &QCoreApplication::quit); }
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Empty window;
    window.resize(705, 476);
    window.show();
    return QApplication::exec();
}
