#include "program_texts.h"

namespace {

const char* const kTitle = QT_TRANSLATE_NOOP("ProgramTexts", "Satz von Fourier");

const ProgramTexts::Text kTexts[] = {
    {"title", kTitle},
    //: What the program is, for the desktop's menu.
    {"generic-name", QT_TRANSLATE_NOOP("ProgramTexts", "Fourier-Synthese")},
    //: The desktop's comment, the software centre's summary and the package's: one sentence, no full stop.
    {"summary",
        QT_TRANSLATE_NOOP(
            "ProgramTexts", "Zeigt, wie sich ungerade Sinus-Oberschwingungen zu einer Dreieckschwingung überlagern")},
    //: Words the desktop's menu finds the program by, each followed by a semicolon.
    {"keywords",
        QT_TRANSLATE_NOOP(
            "ProgramTexts", "Fourier;Synthese;Oberschwingung;Sinus;Dreieckschwingung;Schwingung;Physik;")},
    //: The desktop entry's action that opens the window full screen, for a projector.
    {"projector", QT_TRANSLATE_NOOP("ProgramTexts", "Großansicht (Beamer)")},
    //: The software centre's and the package's description, in lines of at most 79 characters.
    {"description",
        QT_TRANSLATE_NOOP("ProgramTexts",
            "Eine Demonstration der Fourier-Synthese für den Unterricht, für Lehrkräfte\n"
            "und ihre Schülerinnen und Schüler. Wählen Sie, wie viele Terme der Reihe\n"
            "addiert werden (1, 2, 3, 4, 5, 15 oder 30), und drücken Sie „Darstellen“:\n"
            "Das obere Bild zeigt die ungeraden Sinus-Oberschwingungen einzeln, das\n"
            "untere ihre Summe, die mit jedem weiteren Term einer Dreieckschwingung\n"
            "näher kommt.")},
    //: The one line scripts/run.sh says when it builds the program before starting it.
    {"building", QT_TRANSLATE_NOOP("ProgramTexts", "Das Programm wird gebaut (nur beim ersten Start) …")},
    //: The caption of the software centre's screenshot.
    {"screenshot", QT_TRANSLATE_NOOP("ProgramTexts", "Das Fenster nach „Darstellen“ mit „15 Terme“")},

    // The manual page, a page for each language. Its texts are plain text:
    // a blank line starts a new paragraph, and the program's name and
    // options stand in the page around them. Quoted words are the window's
    // own, as it shows them in the page's language.
    //: The manual page's header: the section for the programs anyone may run.
    {"manual-section", QT_TRANSLATE_NOOP("ProgramTexts", "Benutzerbefehle")},
    //: The manual page's section headings, as the manual pages of the language have them: the name.
    {"manual-name", QT_TRANSLATE_NOOP("ProgramTexts", "BEZEICHNUNG")},
    //: The manual page's section heading: how to call it.
    {"manual-synopsis", QT_TRANSLATE_NOOP("ProgramTexts", "ÜBERSICHT")},
    //: The manual page's section heading: what it does.
    {"manual-description", QT_TRANSLATE_NOOP("ProgramTexts", "BESCHREIBUNG")},
    //: The manual page's section heading: its options.
    {"manual-options", QT_TRANSLATE_NOOP("ProgramTexts", "OPTIONEN")},
    //: The manual page's section heading: the environment variables it reads.
    {"manual-environment", QT_TRANSLATE_NOOP("ProgramTexts", "UMGEBUNGSVARIABLEN")},
    //: The manual page's section heading: its exit status.
    {"manual-exit-status", QT_TRANSLATE_NOOP("ProgramTexts", "RÜCKGABEWERT")},
    //: The manual page's section heading: where to read more.
    {"manual-see-also", QT_TRANSLATE_NOOP("ProgramTexts", "SIEHE AUCH")},
    //: What the program is, after its name in the manual page's first line: no capital, no full stop.
    {"manual-what", QT_TRANSLATE_NOOP("ProgramTexts", "Demonstration der Fourier-Synthese für den Unterricht")},
    //: The manual page's synopsis: the place of Qt's own options.
    {"manual-qt-options", QT_TRANSLATE_NOOP("ProgramTexts", "Qt-Optionen")},
    //: The manual page's description, after the program's name.
    {"manual-opens",
        QT_TRANSLATE_NOOP("ProgramTexts",
            "öffnet das Fenster „Satz von Fourier“.\n"
            "Wählen Sie, wie viele Terme der Reihe addiert werden (1, 2, 3, 4, 5, 15\n"
            "oder 30), und drücken Sie „Darstellen“: Das obere Bild zeigt die ungeraden\n"
            "Sinus-Oberschwingungen einzeln, das untere ihre Summe, die mit jedem\n"
            "weiteren Term einer Dreieckschwingung näher kommt.\n"
            "„Exit“ oder Alt+E beendet das Programm.\n"
            "Das Fenster spricht die Sprache des Desktops, wo es eine Übersetzung in sie\n"
            "hat (siehe UMGEBUNGSVARIABLEN), sonst Deutsch.\n"
            "\n"
            "Vergrößert, maximiert oder bildschirmfüllend vergrößert das Fenster seinen\n"
            "ganzen Inhalt mit. F11 schaltet den Vollbildmodus ein und aus; Escape hält\n"
            "einen Ton oder den gezeigten Aufbau an und verlässt, wenn keiner läuft, den\n"
            "Vollbildmodus. F1 zeigt eine Hilfe, die jede Taste nennt. F5 („Aufbau\n"
            "zeigen“) stellt 1, 2, 3, 4, 5, 15 und 30 Terme nacheinander dar, jede\n"
            "Anzahl, während sie zu hören ist.")},
    //: The manual page: what the option for a projector does.
    {"manual-full-screen",
        QT_TRANSLATE_NOOP("ProgramTexts",
            "Öffnet das Fenster bildschirmfüllend, den Inhalt auf den Bildschirm\n"
            "vergrößert, wie für einen Beamer; die Aktion „Großansicht (Beamer)“ des\n"
            "Starters startet das Programm so.")},
    //: The manual page: what the option --help does.
    {"manual-help",
        QT_TRANSLATE_NOOP(
            "ProgramTexts", "Gibt eine kurze Anleitung zum Aufruf aus, in der Sprache des Programms,\nund endet.")},
    //: The manual page: what the option --version does.
    {"manual-version",
        QT_TRANSLATE_NOOP("ProgramTexts", "Gibt den Namen und die Version des Programms aus und endet.")},
    //: The manual page: Qt's options and any other argument.
    {"manual-other-arguments",
        QT_TRANSLATE_NOOP("ProgramTexts",
            "Die üblichen Optionen von Qt werden verstanden, etwa -display Anzeige und\n"
            "-platform Name. Jedes andere Argument wird auf der Standardfehlerausgabe\n"
            "genannt, mit dem Rückgabewert 2.")},
    //: The manual page: how LANGUAGE, LC_ALL, LC_MESSAGES and LANG choose the language.
    {"manual-languages",
        QT_TRANSLATE_NOOP("ProgramTexts",
            "Wählen die Sprache wie üblich: die erste, die das Programm spricht, unter\n"
            "den Sprachen, die LANGUAGE nennt, dann die Sprache, die LC_ALL, LC_MESSAGES\n"
            "oder LANG nennt; sonst Deutsch.")},
    //: The manual page: what QT_SCALE_FACTOR does.
    {"manual-scale",
        QT_TRANSLATE_NOOP("ProgramTexts", "Vergrößert das Fenster und alles darin um den angegebenen Faktor.")},
    //: The manual page: the exit status.
    {"manual-status",
        QT_TRANSLATE_NOOP("ProgramTexts",
            "0, wenn das Programm beendet wird, und nach --help oder --version;\n"
            "1, wenn sich kein Fenster zeigen lässt, etwa ohne Anzeige, mit einem Satz\n"
            "auf der Standardfehlerausgabe, der sagt, warum;\n"
            "2 für ein Argument, das das Programm nicht kennt.")},
};

} // namespace

std::span<const ProgramTexts::Text> ProgramTexts::all()
{
    return kTexts;
}

QString ProgramTexts::title()
{
    return tr(kTitle);
}
