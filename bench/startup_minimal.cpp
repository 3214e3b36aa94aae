// The yardstick for start-up: the least a Qt Widgets program does to show a
// window of the same size with one label, and quit after its first paint.
#include <QApplication>
#include <QLabel>
#include <QTimer>

class OneLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QLabel::paintEvent(event);
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    OneLabel window(QStringLiteral("Satz von Fourier"));
    window.resize(705, 476);
    window.show();
    return QApplication::exec();
}
