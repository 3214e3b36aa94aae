// Every caption in every language the program speaks is shown whole in its
// control: run at the scales a projector or a dense screen uses
// (QT_SCALE_FACTOR), where the fonts' rounding differs.
#include "form_support.h"
#include "program_language.h"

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
};

QTEST_MAIN(TestCaptionsFit)
#include "tst_captions_fit.moc"
