// Every caption in every language the program speaks is shown whole in its
// control: run at the scales a projector or a dense screen uses
// (QT_SCALE_FACTOR), where the fonts' rounding differs; and the help, the
// largest thing the window opens, stays on the screen there.
#include "form_support.h"
#include "program_language.h"

#include <QDialog>
#include <QScreen>
#include <QTest>

#include <memory>

using namespace testsupport;

class TestCaptionsFit : public QObject {
    Q_OBJECT

private slots:
    void captionsFit_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("control");
        const QStringList languages = ProgramLanguage::spoken();
        // German and English at the least; any other the program has is checked too.
        QVERIFY(languages.contains("de") && languages.contains("en"));
        const Form1 form;
        for (const QString& language : languages) {
            for (const QString& control : captionedControls(form)) {
                QTest::addRow("%s %s", qPrintable(language), qPrintable(control)) << language << control;
            }
        }
    }

    void captionsFit()
    {
        QFETCH(QString, language);
        QFETCH(QString, control);
        const ProgramLanguage spoken(language);
        spoken.install(*QCoreApplication::instance());
        Form1 form;
        QVERIFY(showActive(form));
        const QString misfit = captionMisfit(form.findChild<QWidget*>(control));
        QVERIFY2(misfit.isEmpty(), qPrintable(misfit));
    }

    // The offscreen screen (800 x 800 pixels) is, at twice the size,
    // smaller in the window's units than the help at its normal size.
    void helpOnTheScreen()
    {
        Form1 form;
        QVERIFY(showActive(form));
        QTest::keyClick(form.windowHandle(), Qt::Key_F1);
        auto* help = form.findChild<QDialog*>();
        QVERIFY(help != nullptr && QTest::qWaitForWindowExposed(help));
        const QRect screen = help->screen()->availableGeometry();
        QVERIFY2(help->frameGeometry().width() <= screen.width() && help->frameGeometry().height() <= screen.height(),
            qPrintable(QStringLiteral("the help needs %1 x %2, the screen has %3 x %4")
                           .arg(help->frameGeometry().width())
                           .arg(help->frameGeometry().height())
                           .arg(screen.width())
                           .arg(screen.height())));
    }
};

QTEST_MAIN(TestCaptionsFit)
#include "tst_captions_fit.moc"
