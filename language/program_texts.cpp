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
    //: The caption of the software centre's screenshot.
    {"screenshot", QT_TRANSLATE_NOOP("ProgramTexts", "Das Fenster nach „Darstellen“ mit „15 Terme“")},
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
