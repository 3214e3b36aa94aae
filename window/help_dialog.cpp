#include "help_dialog.h"

#include "choices.h"
#include "descriptions.h"
#include "plot_menus.h"
#include "series.h"

#include <QCoreApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <array>
#include <initializer_list>

namespace {

// The counts the help names. (lupdate misses a text whose count is
// qualified or cast, so they take names here.)
constexpr int kComponentsShown = fourier::kComponentCount;
constexpr int kChoiceCount = int(fourier::kChoices.size());

// The captions as the help quotes them.
struct Captions {
    QString upper;
    QString lower;
    QString draw;
    QString exit;
    QKeySequence exitKey; // its access key, the letter after "&"
};

Captions quoted(const HelpCaptions& shown)
{
    QString lower = shown.lowerHeading;
    if (lower.endsWith(u':'))
        lower.chop(1);
    // French sets a (no-break) space before the colon.
    lower = lower.trimmed();
    return {
        shown.upperHeading, lower, shown.draw, QString(shown.exit).remove(u'&'), QKeySequence::mnemonic(shown.exit)};
}

// The keys every window has, in the order a user meets them; the window's
// own shortcuts follow from the table that binds them.
struct KeyRow {
    std::initializer_list<QKeyCombination> keys; // none: `keyText` names them
    const char* keyText;
    QString (*what)(const Captions& captions);
};

const std::array<KeyRow, 5> kKeyRows{{
    {{Qt::Key_Tab, Qt::SHIFT | Qt::Key_Tab}, nullptr,
        [](const Captions& c) {
            return QCoreApplication::translate("Help",
                "Geht zum nächsten oder vorigen Bedienelement: unteres Bild, „%1“, „%2“, oberes Bild, die gewählte "
                "Anzahl der Terme.")
                .arg(c.draw, c.exit);
        }},
    {{}, QT_TRANSLATE_NOOP("Help", "Pfeiltasten"),
        [](const Captions&) {
            return QCoreApplication::translate(
                "Help", "Wählt in der Spalte rechts die nächste oder vorige Anzahl der Terme.");
        }},
    {{Qt::Key_Space, Qt::Key_Return}, nullptr,
        [](const Captions& c) {
            return QCoreApplication::translate("Help", "Drückt die Schaltfläche, die den Fokus hat, etwa „%1“.")
                .arg(c.draw);
        }},
    {{}, nullptr, // the access key of "Exit", as its translation has it
        [](const Captions& c) {
            return QCoreApplication::translate("Help", "Beendet das Programm wie „%1“.").arg(c.exit);
        }},
    {{Qt::Key_Menu, Qt::SHIFT | Qt::Key_F10}, nullptr,
        [](const Captions&) {
            return QCoreApplication::translate(
                "Help", "Öffnet das Kontextmenü des Bildes, das den Fokus hat (wie ein Rechtsklick).");
        }},
}};

// One key, or either of two.
QString keyNames(std::initializer_list<QKeyCombination> keys)
{
    QStringList names;
    for (const QKeyCombination key : keys)
        names << QKeySequence(key).toString(QKeySequence::NativeText);
    return names.size() == 1 ? names[0] : QCoreApplication::translate("Help", "%1 oder %2").arg(names[0], names[1]);
}

// One line per key, the key and what it does as one sentence: a table would
// reach a screen reader as cells run together.
QString keyLine(const QString& keys, const QString& what)
{
    //: A line of the help's list of keys: the keys, then what they do, by the language's punctuation.
    const QString line = QCoreApplication::translate("Help", "%1: %2").toHtmlEscaped();
    return QStringLiteral("<p>%1</p>")
        .arg(line.arg(QStringLiteral("<b>%1</b>").arg(keys.toHtmlEscaped()), what.toHtmlEscaped()));
}

QString helpText(const Captions& captions)
{
    QString keys;
    for (const KeyRow& key : kKeyRows)
        keys += keyLine(key.keyText != nullptr ? QCoreApplication::translate("Help", key.keyText)
                : key.keys.size() == 0         ? captions.exitKey.toString(QKeySequence::NativeText)
                                               : keyNames(key.keys),
            key.what(captions));
    for (const auto& [shortcut, what] : windowShortcuts())
        keys += keyLine(shortcut.toString(QKeySequence::NativeText), what);
    QStringList pictureKeys;
    for (const QKeySequence& shortcut : pictureShortcuts())
        pictureKeys << shortcut.toString(QKeySequence::NativeText);

    const auto heading = [](const QString& text) { return QStringLiteral("<h2>%1</h2>").arg(text.toHtmlEscaped()); };
    const auto paragraph = [](const QString& text) { return QStringLiteral("<p>%1</p>").arg(text.toHtmlEscaped()); };
    return heading(QCoreApplication::translate("Help", "Die beiden Bilder"))
        + paragraph(QCoreApplication::translate("Help",
            "Das obere Bild, „%1“, zeigt die einzelnen Sinus-Schwingungen der Reihe, höchstens die ersten %n. "
            "Das untere, „%2“, zeigt ihre Summe. Mit jedem weiteren Term kommt die Summe einer Dreieckschwingung "
            "näher. Beide Bilder zeigen zwei Perioden der Grundschwingung.",
            nullptr, kComponentsShown)
                        .arg(captions.upper, captions.lower))
        + paragraph(QCoreApplication::translate("Help",
            "Wählen Sie rechts, wie viele Terme addiert werden, und drücken Sie „%1“. „%2“ stellt alle %n "
            "Anzahlen nacheinander dar, mit dem Ton dazu. Escape, jeder Klick ins Fenster, auch auf ein Bild, "
            "und ein Kontextmenü beenden es.",
            nullptr, kChoiceCount)
                        .arg(captions.draw, buildUpShowEntry()))
        + heading(QCoreApplication::translate("Help", "Tasten"))
        + paragraph(QCoreApplication::translate("Help",
            "%1 nehmen das Bild, das den Fokus hat, wie die Einträge seines Kontextmenüs; hat keines den Fokus, "
            "nehmen sie beide Bilder.")
                        .arg(fourier::listed(pictureKeys, true)))
        + keys + heading(QCoreApplication::translate("Help", "Kontextmenüs"))
        + paragraph(
            QCoreApplication::translate("Help", "Oberes Bild: %1").arg(fourier::listed(plotMenuEntries(true), false)))
        + paragraph(
            QCoreApplication::translate("Help", "Unteres Bild: %1").arg(fourier::listed(plotMenuEntries(false), false)))
        + heading(QCoreApplication::translate("Help", "Bilder und Töne mitnehmen"))
        + paragraph(QCoreApplication::translate("Help",
            "Kopieren legt das Bild als PNG und als SVG in die Zwischenablage, Speichern schreibt es als SVG, PDF, "
            "PNG oder JPEG (PNG und JPEG mit 300 dpi für Papier), Drucken gibt es auf einem Drucker oder als PDF aus; "
            "jedes Bild mit seiner Überschrift und "
            "einer Zeile, die sagt, was es zeigt. Ein Ton wird als WAV gespeichert."));
}

} // namespace

QDialog* makeHelpDialog(QWidget* window, const HelpCaptions& captions)
{
    auto* dialog = new QDialog(window);
    dialog->setWindowTitle(QCoreApplication::translate("Help", "Hilfe"));
    dialog->resize(kHelpSize);

    auto* text = new QTextBrowser(dialog);
    text->setObjectName(QStringLiteral("helpText"));
    text->setHtml(helpText(quoted(captions)));
    auto* close = new QPushButton(QCoreApplication::translate("Help", "Schließen"), dialog);
    close->setAutoDefault(false);
    QObject::connect(close, &QPushButton::clicked, dialog, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(text);
    layout->addLayout(buttons);
    text->setFocus();
    return dialog;
}
