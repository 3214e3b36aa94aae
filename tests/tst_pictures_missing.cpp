// The window where the module that takes the pictures away is missing, as in
// an installation that lost it: built where no modules are beside it. Copy,
// save and print each say so in one sentence, and nothing else changes.
#include "form_support.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTest>

using namespace testsupport;

class TestPicturesMissing : public QObject {
    Q_OBJECT

    std::unique_ptr<Form1> form;

private slots:
    void init()
    {
        form = std::make_unique<Form1>();
        QVERIFY(showActive(*form));
    }

    void cleanup()
    {
        forgetWhenShown();
        form.reset();
    }

    void takingAway_data()
    {
        QTest::addColumn<QKeySequence::StandardKey>("key");
        QTest::newRow("copy") << QKeySequence::Copy;
        QTest::newRow("save") << QKeySequence::Save;
        QTest::newRow("print") << QKeySequence::Print;
    }

    void takingAway()
    {
        QFETCH(QKeySequence::StandardKey, key);
        QTest::mouseClick(command1(*form), Qt::LeftButton);
        QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
        // For whoever looks into it: which file, and why it did not load.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("fourier-pictures.*No such file"));

        QString dialog;
        QString title;
        QString message;
        whenShown([&](QWidget* shown) {
            dialog = shown->metaObject()->className();
            title = shown->windowTitle();
            if (auto* box = qobject_cast<QMessageBox*>(shown))
                message = box->text();
        });
        const QKeyCombination pressed = QKeySequence(key)[0];
        QTest::keyClick(form->windowHandle(), pressed.key(), pressed.keyboardModifiers());

        QTRY_COMPARE(dialog, "QMessageBox");
        QCOMPARE(title, "Bild nicht verfügbar");
        QCOMPARE(
            message, "Kopieren, Speichern und Drucken fehlen, denn die Installation des Programms ist unvollständig.");
        QCOMPARE(QGuiApplication::clipboard()->text(), "vorher");
        QVERIFY(form->isVisible());
        QCOMPARE(chosenTerms(*form), 1);
    }
};

QTEST_MAIN(TestPicturesMissing)
#include "tst_pictures_missing.moc"
