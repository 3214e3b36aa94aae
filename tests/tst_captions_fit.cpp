// Every caption in every language the program speaks is shown whole in its
// control: run at the scales a projector or a dense screen uses
// (QT_SCALE_FACTOR), where the fonts' rounding differs.
#include "form_support.h"
#include "program_language.h"

#include <QLabel>
#include <QTest>

#include <memory>

using namespace testsupport;

class TestCaptionsFit : public QObject {
    Q_OBJECT

private slots:
    void captionsFit_data()
    {
        QTest::addColumn<QLocale::Language>("language");
        QTest::addColumn<QString>("control");
        const QList<QLocale::Language> languages = ProgramLanguage::spoken();
        // German and English at the least; any other the program has is checked too.
        QVERIFY(languages.contains(QLocale::German) && languages.contains(QLocale::English));
        const Form1 form;
        for (QLocale::Language language : languages) {
            for (const QWidget* control : form.findChildren<QWidget*>()) {
                if (qobject_cast<const QLabel*>(control) || qobject_cast<const QAbstractButton*>(control)) {
                    QTest::addRow(
                        "%s %s", qPrintable(QLocale::languageToString(language)), qPrintable(control->objectName()))
                        << language << control->objectName();
                }
            }
        }
    }

    void captionsFit()
    {
        QFETCH(QLocale::Language, language);
        QFETCH(QString, control);
        const ProgramLanguage spoken(language);
        spoken.install(*QCoreApplication::instance());
        Form1 form;
        QVERIFY(showActive(form));
        auto* shown = form.findChild<QWidget*>(control);
        const auto [room, text] = captionSpace(shown);
        QVERIFY2(room.contains(text),
            qPrintable(QString("\"%1\" needs %2x%3, has %4x%5")
                           .arg(text.isEmpty() ? QString() : shown->property("text").toString())
                           .arg(text.width())
                           .arg(text.height())
                           .arg(room.width())
                           .arg(room.height())));
        QVERIFY(shown->rect().contains(room));
    }
};

QTEST_MAIN(TestCaptionsFit)
#include "tst_captions_fit.moc"
