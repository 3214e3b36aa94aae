<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>CommandLine</name>
    <message>
        <source>Aufruf: %1 [%2] [Qt-Optionen]
Zeigt, wie sich ungerade Sinus-Oberschwingungen zu einer Dreieckschwingung überlagern.

  %2  öffnet das Fenster bildschirmfüllend, den Inhalt vergrößert (für den Beamer)
  %3         zeigt diese Hilfe
  %4      zeigt die Version
</source>
        <translation>Usage: %1 [%2] [Qt options]
Shows how odd sine harmonics add up to a triangle wave.

  %2  opens the window filling the screen, its content enlarged (for a projector)
  %3         shows this help
  %4      shows the version
</translation>
    </message>
    <message>
        <source>unbekanntes Argument „%1“; %2 zeigt, welche es gibt.</source>
        <translation>unknown argument &quot;%1&quot;; %2 lists the valid arguments.</translation>
    </message>
    <message>
        <source>das Argument „%1“ braucht einen Wert.</source>
        <translation>the argument &quot;%1&quot; needs a value.</translation>
    </message>
</context>
<context>
    <name>Descriptions</name>
    <message>
        <source>sin(x)</source>
        <extracomment>The first term, as written in a formula.</extracomment>
        <translatorcomment>same</translatorcomment>
        <translation>sin(x)</translation>
    </message>
    <message>
        <source>null</source>
        <extracomment>x = 0.</extracomment>
        <translation>zero</translation>
    </message>
    <message>
        <source>ein halbes Pi</source>
        <extracomment>x = π/2.</extracomment>
        <translation>pi over two</translation>
    </message>
    <message>
        <source>Pi</source>
        <extracomment>x = π.</extracomment>
        <translation>pi</translation>
    </message>
    <message>
        <source>drei halbe Pi</source>
        <extracomment>x = 3π/2.</extracomment>
        <translation>three pi over two</translation>
    </message>
    <message>
        <source>zwei Pi</source>
        <extracomment>x = 2π.</extracomment>
        <translation>two pi</translation>
    </message>
    <message>
        <source>%1 und %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translatorcomment>same</translatorcomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>noch nicht dargestellt</source>
        <translation>not plotted yet</translation>
    </message>
    <message>
        <source>nur der erste Term</source>
        <translation>only the first term</translation>
    </message>
    <message>
        <source>nur die erste Teilschwingung</source>
        <translation>only the first harmonic</translation>
    </message>
    <message>
        <source>leer</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>nur die Achse</source>
        <translation>only the axis</translation>
    </message>
    <message>
        <source>nur der erste Term, eine reine Sinusschwingung; höchster Wert %1 bei x = %2, tiefster %3 bei x = %4</source>
        <translation>only the first term, a pure sine wave; highest value %1 at x = %2, lowest %3 at x = %4</translation>
    </message>
    <message>
        <source>%1; Achse sichtbar</source>
        <translation>%1; axis visible</translation>
    </message>
    <message>
        <source>fourier-leer</source>
        <extracomment>A file name, ASCII only: the pictures before anything is drawn.</extracomment>
        <translation>fourier-empty</translation>
    </message>
    <message>
        <source>%1-schwingungen</source>
        <extracomment>A file name, ASCII only: the upper picture alone.</extracomment>
        <translation>%1-harmonics</translation>
    </message>
    <message>
        <source>%1-ueberlagerung</source>
        <extracomment>A file name, ASCII only: the lower picture, or the sum&apos;s sound, alone.</extracomment>
        <translation>%1-superposition</translation>
    </message>
    <message>
        <source>Anzahl der Terme</source>
        <translation>Number of terms</translation>
    </message>
    <message>
        <source>Dargestellt: nur der erste Term, eine reine Sinusschwingung.</source>
        <translation>Shown: only the first term, a pure sine wave.</translation>
    </message>
    <message>
        <source>ein Neuntel</source>
        <extracomment>The coefficient (1/3)² of the second term, in words.</extracomment>
        <translation>one ninth</translation>
    </message>
    <message>
        <source>ein Fünfundzwanzigstel</source>
        <extracomment>The coefficient (1/5)² of the third term, in words.</extracomment>
        <translation>one twenty-fifth</translation>
    </message>
    <message>
        <source>ein Neunundvierzigstel</source>
        <extracomment>The coefficient (1/7)² of the fourth term, in words.</extracomment>
        <translation>one forty-ninth</translation>
    </message>
    <message>
        <source>ein Einundachtzigstel</source>
        <extracomment>The coefficient (1/9)² of the fifth term, in words.</extracomment>
        <translation>one eighty-first</translation>
    </message>
    <message>
        <source>ein Hunderteinundzwanzigstel</source>
        <extracomment>The coefficient (1/11)² of the sixth term, in words.</extracomment>
        <translation>one over 121</translation>
    </message>
    <message>
        <source>ein Hundertneunundsechzigstel</source>
        <extracomment>The coefficient (1/13)² of the seventh term, in words.</extracomment>
        <translation>one over 169</translation>
    </message>
    <message>
        <source>erster</source>
        <extracomment>As in &quot;%1 Term, %2&quot;: the first term.</extracomment>
        <translation>first</translation>
    </message>
    <message>
        <source>zweiter</source>
        <extracomment>As in &quot;%1 Term, %2&quot;: the second term.</extracomment>
        <translation>second</translation>
    </message>
    <message>
        <source>dritter</source>
        <extracomment>As in &quot;%1 Term, %2&quot;: the third term.</extracomment>
        <translation>third</translation>
    </message>
    <message>
        <source>vierter</source>
        <extracomment>As in &quot;%1 Term, %2&quot;: the fourth term.</extracomment>
        <translation>fourth</translation>
    </message>
    <message>
        <source>fünfter</source>
        <extracomment>As in &quot;%1 Term, %2&quot;: the fifth term.</extracomment>
        <translation>fifth</translation>
    </message>
    <message>
        <source>sechster</source>
        <extracomment>As in &quot;%1 Term, %2&quot;: the sixth term.</extracomment>
        <translation>sixth</translation>
    </message>
    <message>
        <source>siebter</source>
        <extracomment>As in &quot;%1 Term, %2&quot;: the seventh term.</extracomment>
        <translation>seventh</translation>
    </message>
    <message>
        <source>ersten</source>
        <extracomment>As in &quot;mit dem %1 Term&quot;: the first term.</extracomment>
        <translation>first</translation>
    </message>
    <message>
        <source>zweiten</source>
        <extracomment>As in &quot;mit dem %1 Term&quot;: the second term.</extracomment>
        <translation>second</translation>
    </message>
    <message>
        <source>dritten</source>
        <extracomment>As in &quot;mit dem %1 Term&quot;: the third term.</extracomment>
        <translation>third</translation>
    </message>
    <message>
        <source>vierten</source>
        <extracomment>As in &quot;mit dem %1 Term&quot;: the fourth term.</extracomment>
        <translation>fourth</translation>
    </message>
    <message>
        <source>fünften</source>
        <extracomment>As in &quot;mit dem %1 Term&quot;: the fifth term.</extracomment>
        <translation>fifth</translation>
    </message>
    <message>
        <source>sechsten</source>
        <extracomment>As in &quot;mit dem %1 Term&quot;: the sixth term.</extracomment>
        <translation>sixth</translation>
    </message>
    <message>
        <source>siebten</source>
        <extracomment>As in &quot;mit dem %1 Term&quot;: the seventh term.</extracomment>
        <translation>seventh</translation>
    </message>
    <message>
        <source>minus %1</source>
        <extracomment>A negative coefficient or multiple of pi, said in words: &quot;minus one ninth&quot;, &quot;minus pi&quot;.</extracomment>
        <translatorcomment>same</translatorcomment>
        <translation>minus %1</translation>
    </message>
    <message>
        <source>%1 sin(%2x)</source>
        <extracomment>A term as written in a formula: %1 its coefficient in words, %2 the number before x.</extracomment>
        <translatorcomment>same</translatorcomment>
        <translation>%1 sin(%2x)</translation>
    </message>
    <message>
        <source>Sinus von x</source>
        <extracomment>The first term, sin(x), said aloud.</extracomment>
        <translation>sine of x</translation>
    </message>
    <message>
        <source>%1 mal Sinus von %2 x</source>
        <extracomment>A term said aloud: %1 its coefficient in words, %2 the number before x.</extracomment>
        <translation>%1 times sine of %2 x</translation>
    </message>
    <message numerus="yes">
        <source>Summe der ersten %Ln Terme</source>
        <translation>
            <numerusform>sum of the first term</numerusform>
            <numerusform>sum of the first %Ln terms</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>die ersten %Ln Teilschwingungen</source>
        <translation>
            <numerusform>the first harmonic</numerusform>
            <numerusform>the first %Ln harmonics</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln Teilschwingungen: %1</source>
        <extracomment>%1 lists the terms as written.</extracomment>
        <translation>
            <numerusform>one harmonic: %1</numerusform>
            <numerusform>%Ln harmonics: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Summe der ersten %Ln Terme, nähert eine Dreieckschwingung an, deren Spitze bei Pi Quadrat Achtel liegt, etwa %1; höchster Wert %2 bei x = %3, tiefster %4 bei x = %5</source>
        <translation>
            <numerusform>sum of the first term, approaching a triangle wave whose peak is pi squared over eight, about %1; highest value %2 at x = %3, lowest %4 at x = %5</numerusform>
            <numerusform>sum of the first %Ln terms, approaching a triangle wave whose peak is pi squared over eight, about %1; highest value %2 at x = %3, lowest %4 at x = %5</numerusform>
        </translation>
    </message>
    <message>
        <source>nur der erste Term, %1</source>
        <extracomment>The choice of the first term alone: %1 is the term said aloud.</extracomment>
        <translation>only the first term, %1</translation>
    </message>
    <message>
        <source>%1 Term, %2</source>
        <extracomment>The choice that adds a term: %1 its place (&quot;zweiter&quot;), %2 the term said aloud.</extracomment>
        <translation>%1 term, %2</translation>
    </message>
    <message>
        <source>%1 Term, Formel nicht angegeben</source>
        <extracomment>%1 the term&apos;s place (&quot;fünfter&quot;).</extracomment>
        <translation>%1 term, formula not given</translation>
    </message>
    <message>
        <source>mit dem %1 Term</source>
        <extracomment>The name of the option whose caption keeps its formula back: %1 the term&apos;s place (&quot;fünften&quot;).</extracomment>
        <translation>with the %1 term</translation>
    </message>
    <message numerus="yes">
        <source>Dargestellt: Summe der ersten %Ln Terme, nähert eine Dreieckschwingung an.</source>
        <translation>
            <numerusform>Shown: the first term, approaching a triangle wave.</numerusform>
            <numerusform>Shown: sum of the first %Ln terms, approaching a triangle wave.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>fourier-%n-terme</source>
        <extracomment>A file name, ASCII only: the pictures of %n terms.</extracomment>
        <translation>
            <numerusform>fourier-%n-term</numerusform>
            <numerusform>fourier-%n-terms</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileTypes</name>
    <message>
        <source>SVG-Vektorgrafik (*.svg)</source>
        <translation>SVG vector image (*.svg)</translation>
    </message>
    <message>
        <source>PDF-Dokument (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>PNG-Bild (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>WAV-Ton (*.wav)</source>
        <translation>WAV sound (*.wav)</translation>
    </message>
    <message>
        <source>JPEG-Bild (*.jpg *.jpeg)</source>
        <translation>JPEG image (*.jpg *.jpeg)</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Die Schwingungen</source>
        <translation>The harmonics</translation>
    </message>
    <message>
        <source>DIE ÜBERLAGERUNG:</source>
        <translation>THE SUPERPOSITION:</translation>
    </message>
    <message>
        <source>nur  sin(x)</source>
        <translation>only  sin(x)</translation>
    </message>
    <message>
        <source>mit   - (1/3)² sin(3x)</source>
        <translation>with  - (1/3)² sin(3x)</translation>
    </message>
    <message>
        <source>mit     (1/5)² sin(5x)</source>
        <translation>with    (1/5)² sin(5x)</translation>
    </message>
    <message>
        <source>mit   - (1/7)² sin(7x)</source>
        <translation>with  - (1/7)² sin(7x)</translation>
    </message>
    <message>
        <source>mit     ????</source>
        <translation>with    ????</translation>
    </message>
    <message>
        <source>Darstellen</source>
        <translation>Plot</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translatorcomment>same</translatorcomment>
        <translation>&amp;Exit</translation>
    </message>
    <message numerus="yes">
        <source>%Ln Terme</source>
        <translation>
            <numerusform>%Ln term</numerusform>
            <numerusform>%Ln terms</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Pfeiltasten</source>
        <translation>Arrow keys</translation>
    </message>
    <message>
        <source>Öffnet das Kontextmenü des Bildes, das den Fokus hat (wie ein Rechtsklick).</source>
        <translation>Opens the context menu of the picture that has the focus (as a right click does).</translation>
    </message>
    <message>
        <source>%1 oder %2</source>
        <translation>%1 or %2</translation>
    </message>
    <message>
        <source>Die beiden Bilder</source>
        <translation>The two pictures</translation>
    </message>
    <message>
        <source>Tasten</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>Kontextmenüs</source>
        <translation>Context menus</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Geht zum nächsten oder vorigen Bedienelement: unteres Bild, „%1“, „%2“, oberes Bild, die gewählte Anzahl der Terme.</source>
        <translation>Moves to the next or previous control: lower picture, “%1”, “%2”, upper picture, the chosen number of terms.</translation>
    </message>
    <message>
        <source>Wählt in der Spalte rechts die nächste oder vorige Anzahl der Terme.</source>
        <translation>Chooses the next or previous number of terms in the column on the right.</translation>
    </message>
    <message>
        <source>Drückt die Schaltfläche, die den Fokus hat, etwa „%1“.</source>
        <translation>Presses the button that has the focus, such as “%1”.</translation>
    </message>
    <message>
        <source>Beendet das Programm wie „%1“.</source>
        <translation>Ends the program, as “%1” does.</translation>
    </message>
    <message numerus="yes">
        <source>Das obere Bild, „%1“, zeigt die einzelnen Sinus-Schwingungen der Reihe, höchstens die ersten %n. Das untere, „%2“, zeigt ihre Summe. Mit jedem weiteren Term kommt die Summe einer Dreieckschwingung näher. Beide Bilder zeigen zwei Perioden der Grundschwingung.</source>
        <translation>
            <numerusform>The upper picture, “%1”, shows the sine harmonics of the series one by one, at most the first %n. The lower one, “%2”, shows their sum. With each further term the sum comes closer to a triangle wave. Both pictures show two periods of the fundamental.</numerusform>
            <numerusform>The upper picture, “%1”, shows the sine harmonics of the series one by one, at most the first %n. The lower one, “%2”, shows their sum. With each further term the sum comes closer to a triangle wave. Both pictures show two periods of the fundamental.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 nehmen das Bild, das den Fokus hat, wie die Einträge seines Kontextmenüs; hat keines den Fokus, nehmen sie beide Bilder.</source>
        <translation>%1 take the picture that has the focus, as the entries of its context menu do; where neither has it, they take both pictures.</translation>
    </message>
    <message>
        <source>Oberes Bild: %1</source>
        <translation>Upper picture: %1</translation>
    </message>
    <message>
        <source>Unteres Bild: %1</source>
        <translation>Lower picture: %1</translation>
    </message>
    <message>
        <source>Bilder und Töne mitnehmen</source>
        <translation>Taking pictures and sounds away</translation>
    </message>
    <message>
        <source>Kopieren legt das Bild als PNG und als SVG in die Zwischenablage, Speichern schreibt es als SVG, PDF, PNG oder JPEG (PNG und JPEG mit 300 dpi für Papier), Drucken gibt es auf einem Drucker oder als PDF aus; jedes Bild mit seiner Überschrift und einer Zeile, die sagt, was es zeigt. Ein Ton wird als WAV gespeichert.</source>
        <translation>Copying puts the picture on the clipboard as PNG and as SVG, saving writes it as SVG, PDF, PNG or JPEG (PNG and JPEG at 300 dpi for paper), printing puts it out on a printer or as a PDF; each picture with its heading and a line saying what it shows. A sound is saved as WAV.</translation>
    </message>
    <message numerus="yes">
        <source>Wählen Sie rechts, wie viele Terme addiert werden, und drücken Sie „%1“. „%2“ stellt alle %n Anzahlen nacheinander dar, mit dem Ton dazu. Escape, jeder Klick ins Fenster, auch auf ein Bild, und ein Kontextmenü beenden es.</source>
        <translation>
            <numerusform>Choose on the right how many terms to add up, and press “%1”. “%2” plots all %n choice one after another, with its sound. Escape, any click in the window, on a picture too, and a context menu end it.</numerusform>
            <numerusform>Choose on the right how many terms to add up, and press “%1”. “%2” plots all %n choices one after another, with their sound. Escape, any click in the window, on a picture too, and a context menu end it.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A line of the help&apos;s list of keys: the keys, then what they do, by the language&apos;s punctuation.</extracomment>
        <translatorcomment>same</translatorcomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Bild speichern unter</source>
        <translation>Save Picture As</translation>
    </message>
    <message>
        <source>Drucken nicht möglich</source>
        <translation>Cannot Print</translation>
    </message>
    <message>
        <source>Der Drucker hat das Bild nicht angenommen.</source>
        <translation>The printer did not accept the picture.</translation>
    </message>
    <message>
        <source>Bild nicht verfügbar</source>
        <translation>Picture not available</translation>
    </message>
    <message>
        <source>Kopieren, Speichern und Drucken fehlen, denn die Installation des Programms ist unvollständig.</source>
        <translation>Copying, saving and printing are missing because the program’s installation is incomplete.</translation>
    </message>
</context>
<context>
    <name>PlotMenus</name>
    <message>
        <source>Aufbau zeigen</source>
        <translation>Show the Build-Up</translation>
    </message>
    <message>
        <source>Ton und Aufbau anhalten, sonst Vollbild verlassen</source>
        <translation>Stop the sound or the build-up; otherwise leave full screen</translation>
    </message>
    <message>
        <source>Hilfe …</source>
        <translation>Help…</translation>
    </message>
    <message>
        <source>Vollbild ein oder aus</source>
        <translation>Full screen on or off</translation>
    </message>
    <message>
        <source>Bild kopieren</source>
        <translation>Copy Picture</translation>
    </message>
    <message>
        <source>Bild speichern unter …</source>
        <translation>Save Picture As…</translation>
    </message>
    <message>
        <source>Drucken …</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Summe anhören</source>
        <translation>Hear the Sum</translation>
    </message>
    <message>
        <source>Aufbau anhören</source>
        <translation>Hear the Build-Up</translation>
    </message>
    <message>
        <source>Ton speichern unter …</source>
        <translation>Save Sound As…</translation>
    </message>
</context>
<context>
    <name>ProgramTexts</name>
    <message>
        <source>Satz von Fourier</source>
        <translation>Fourier&apos;s Theorem</translation>
    </message>
    <message>
        <source>Fourier-Synthese</source>
        <extracomment>What the program is, for the desktop&apos;s menu.</extracomment>
        <translation>Fourier synthesis demonstration</translation>
    </message>
    <message>
        <source>Zeigt, wie sich ungerade Sinus-Oberschwingungen zu einer Dreieckschwingung überlagern</source>
        <extracomment>The desktop&apos;s comment, the software centre&apos;s summary and the package&apos;s: one sentence, no full stop.</extracomment>
        <translation>Shows how odd sine harmonics add up to a triangle wave</translation>
    </message>
    <message>
        <source>Fourier;Synthese;Oberschwingung;Sinus;Dreieckschwingung;Schwingung;Physik;</source>
        <extracomment>Words the desktop&apos;s menu finds the program by, each followed by a semicolon.</extracomment>
        <translation>Fourier;synthesis;harmonics;sine;triangle wave;oscillation;physics;</translation>
    </message>
    <message>
        <source>Großansicht (Beamer)</source>
        <extracomment>The desktop entry&apos;s action that opens the window full screen, for a projector.</extracomment>
        <translation>Large view (projector)</translation>
    </message>
    <message>
        <source>Eine Demonstration der Fourier-Synthese für den Unterricht, für Lehrkräfte
und ihre Schülerinnen und Schüler. Wählen Sie, wie viele Terme der Reihe
addiert werden (1, 2, 3, 4, 5, 15 oder 30), und drücken Sie „Darstellen“:
Das obere Bild zeigt die ungeraden Sinus-Oberschwingungen einzeln, das
untere ihre Summe, die mit jedem weiteren Term einer Dreieckschwingung
näher kommt.</source>
        <extracomment>The software centre&apos;s and the package&apos;s description, in lines of at most 79 characters.</extracomment>
        <translation>A classroom demonstration of Fourier synthesis, for teachers and their
pupils. Choose how many terms of the series to add up (1, 2, 3, 4, 5, 15
or 30) and press “Darstellen”: the upper picture shows the odd sine
harmonics one by one, the lower picture their sum, which comes ever closer
to a triangle wave as terms are added. The window speaks the desktop&apos;s
language where it has a translation into it, else German.</translation>
    </message>
    <message>
        <source>Das Fenster nach „Darstellen“ mit „15 Terme“</source>
        <extracomment>The caption of the software centre&apos;s screenshot.</extracomment>
        <translation>The window after “Darstellen” with “15 Terme”</translation>
    </message>
    <message>
        <source>Benutzerbefehle</source>
        <extracomment>The manual page&apos;s header: the section for the programs anyone may run.</extracomment>
        <translation>User Commands</translation>
    </message>
    <message>
        <source>BEZEICHNUNG</source>
        <extracomment>The manual page&apos;s section headings, as the manual pages of the language have them: the name.</extracomment>
        <translation>NAME</translation>
    </message>
    <message>
        <source>ÜBERSICHT</source>
        <extracomment>The manual page&apos;s section heading: how to call it.</extracomment>
        <translation>SYNOPSIS</translation>
    </message>
    <message>
        <source>BESCHREIBUNG</source>
        <extracomment>The manual page&apos;s section heading: what it does.</extracomment>
        <translation>DESCRIPTION</translation>
    </message>
    <message>
        <source>OPTIONEN</source>
        <extracomment>The manual page&apos;s section heading: its options.</extracomment>
        <translation>OPTIONS</translation>
    </message>
    <message>
        <source>UMGEBUNGSVARIABLEN</source>
        <extracomment>The manual page&apos;s section heading: the environment variables it reads.</extracomment>
        <translation>ENVIRONMENT</translation>
    </message>
    <message>
        <source>RÜCKGABEWERT</source>
        <extracomment>The manual page&apos;s section heading: its exit status.</extracomment>
        <translation>EXIT STATUS</translation>
    </message>
    <message>
        <source>SIEHE AUCH</source>
        <extracomment>The manual page&apos;s section heading: where to read more.</extracomment>
        <translation>SEE ALSO</translation>
    </message>
    <message>
        <source>Demonstration der Fourier-Synthese für den Unterricht</source>
        <extracomment>What the program is, after its name in the manual page&apos;s first line: no capital, no full stop.</extracomment>
        <translation>classroom demonstration of Fourier synthesis</translation>
    </message>
    <message>
        <source>Qt-Optionen</source>
        <extracomment>The manual page&apos;s synopsis: the place of Qt&apos;s own options.</extracomment>
        <translation>Qt options</translation>
    </message>
    <message>
        <source>öffnet das Fenster „Satz von Fourier“.
Wählen Sie, wie viele Terme der Reihe addiert werden (1, 2, 3, 4, 5, 15
oder 30), und drücken Sie „Darstellen“: Das obere Bild zeigt die ungeraden
Sinus-Oberschwingungen einzeln, das untere ihre Summe, die mit jedem
weiteren Term einer Dreieckschwingung näher kommt.
„Exit“ oder Alt+E beendet das Programm.
Das Fenster spricht die Sprache des Desktops, wo es eine Übersetzung in sie
hat (siehe UMGEBUNGSVARIABLEN), sonst Deutsch.

Vergrößert, maximiert oder bildschirmfüllend vergrößert das Fenster seinen
ganzen Inhalt mit. F11 schaltet den Vollbildmodus ein und aus; Escape hält
einen Ton oder den gezeigten Aufbau an und verlässt, wenn keiner läuft, den
Vollbildmodus. F1 zeigt eine Hilfe, die jede Taste nennt. F5 („Aufbau
zeigen“) stellt 1, 2, 3, 4, 5, 15 und 30 Terme nacheinander dar, jede
Anzahl, während sie zu hören ist.</source>
        <extracomment>The manual page&apos;s description, after the program&apos;s name.</extracomment>
        <translation>opens the window “Fourier&apos;s Theorem”.
Choose how many terms of the series to add up (1, 2, 3, 4, 5, 15 or 30)
and press “Plot”: the upper picture shows the odd sine harmonics
one by one, the lower picture their sum, which comes ever closer to a
triangle wave as terms are added.
“Exit” or Alt+E ends the program.
The window speaks the desktop&apos;s language where it has a translation into
it (see ENVIRONMENT), else German.

Made larger, maximised or full screen, the window enlarges its whole
content to fit. F11 switches full screen on and off; Escape stops a sound
or the build-up shown and, when none runs, leaves full screen. F1 shows a
help that names every key. F5 (“Show the Build-Up”) draws 1, 2, 3, 4,
5, 15 and 30 terms one after another as each is heard.</translation>
    </message>
    <message>
        <source>Öffnet das Fenster bildschirmfüllend, den Inhalt auf den Bildschirm
vergrößert, wie für einen Beamer; die Aktion „Großansicht (Beamer)“ des
Starters startet das Programm so.</source>
        <extracomment>The manual page: what the option for a projector does.</extracomment>
        <translation>Opens the window full screen, its content enlarged to fit the screen, as
on a projector; the desktop entry&apos;s action
“Large view (projector)” starts the program so.</translation>
    </message>
    <message>
        <source>Gibt eine kurze Anleitung zum Aufruf aus, in der Sprache des Programms,
und endet.</source>
        <extracomment>The manual page: what the option --help does.</extracomment>
        <translation>Prints a short usage, in the program&apos;s language, and exits.</translation>
    </message>
    <message>
        <source>Gibt den Namen und die Version des Programms aus und endet.</source>
        <extracomment>The manual page: what the option --version does.</extracomment>
        <translation>Prints the program&apos;s name and version, and exits.</translation>
    </message>
    <message>
        <source>Die üblichen Optionen von Qt werden verstanden, etwa -display Anzeige und
-platform Name. Jedes andere Argument wird auf der Standardfehlerausgabe
genannt, mit dem Rückgabewert 2.</source>
        <extracomment>The manual page: Qt&apos;s options and any other argument.</extracomment>
        <translation>The standard Qt options are understood, for example -display display
and -platform name.
Any other argument is named on standard error, with exit status 2.</translation>
    </message>
    <message>
        <source>Wählen die Sprache wie üblich: die erste, die das Programm spricht, unter
den Sprachen, die LANGUAGE nennt, dann die Sprache, die LC_ALL, LC_MESSAGES
oder LANG nennt; sonst Deutsch.</source>
        <extracomment>The manual page: how LANGUAGE, LC_ALL, LC_MESSAGES and LANG choose the language.</extracomment>
        <translation>Choose the language as usual: the first the program speaks among the
languages LANGUAGE lists, then the language LC_ALL, LC_MESSAGES or LANG
names; German otherwise.</translation>
    </message>
    <message>
        <source>Vergrößert das Fenster und alles darin um den angegebenen Faktor.</source>
        <extracomment>The manual page: what QT_SCALE_FACTOR does.</extracomment>
        <translation>Enlarges the window and everything in it by the factor given.</translation>
    </message>
    <message>
        <source>0, wenn das Programm beendet wird, und nach --help oder --version;
1, wenn sich kein Fenster zeigen lässt, etwa ohne Anzeige, mit einem Satz
auf der Standardfehlerausgabe, der sagt, warum;
2 für ein Argument, das das Programm nicht kennt.</source>
        <extracomment>The manual page: the exit status.</extracomment>
        <translation>0 when the program is ended, and after --help or --version;
1 when no window can be shown, for example
without a display, with one sentence on standard error that says why;
2 for an argument the program does not know.</translation>
    </message>
    <message>
        <source>Das Programm wird gebaut (nur beim ersten Start) …</source>
        <extracomment>The one line scripts/run.sh says when it builds the program before starting it.</extracomment>
        <translation>Building the program (on the first start only) …</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;LTR&quot; for a language written left to right, &quot;RTL&quot; for one written right to left.</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>Sie haben keine Berechtigung, hier zu speichern.</source>
        <translation>You do not have permission to save here.</translation>
    </message>
    <message>
        <source>Den Ordner gibt es nicht.</source>
        <translation>The folder does not exist.</translation>
    </message>
    <message>
        <source>Auf dem Datenträger ist kein Platz mehr frei.</source>
        <translation>There is no space left on the disk.</translation>
    </message>
    <message>
        <source>Ihr Speicherkontingent ist aufgebraucht.</source>
        <translation>You have exceeded your disk quota.</translation>
    </message>
    <message>
        <source>Der Datenträger ist schreibgeschützt.</source>
        <translation>The disk is read-only.</translation>
    </message>
    <message>
        <source>Unter diesem Namen gibt es schon einen Ordner.</source>
        <translation>There is already a folder with this name.</translation>
    </message>
    <message>
        <source>Speichern nicht möglich</source>
        <translation>Cannot Save</translation>
    </message>
    <message>
        <source>„%1“ konnte nicht gespeichert werden:
%2</source>
        <translation>“%1” could not be saved:
%2</translation>
    </message>
    <message>
        <source>Sie haben keine Berechtigung, diese Datei zu ändern.</source>
        <translation>You do not have permission to change this file.</translation>
    </message>
    <message>
        <source>Der Netzwerkordner ist gerade nicht erreichbar.</source>
        <translation>The network folder cannot be reached at the moment.</translation>
    </message>
    <message>
        <source>Der Pfad führt über zu viele Verknüpfungen, vielleicht im Kreis.</source>
        <translation>The path leads through too many links, perhaps in a loop.</translation>
    </message>
    <message>
        <source>Der Name oder der Pfad ist zu lang.</source>
        <translation>The name or the path is too long.</translation>
    </message>
    <message>
        <source>Der Datenträger erlaubt diesen Namen nicht.</source>
        <translation>The disk does not allow this name.</translation>
    </message>
    <message>
        <source>Der Datenträger hat einen Schreibfehler gemeldet.</source>
        <translation>The disk reported a write error.</translation>
    </message>
    <message>
        <source>„%1“ gibt es schon. Möchten Sie die Datei ersetzen?</source>
        <translation>“%1” already exists. Do you want to replace it?</translation>
    </message>
    <message>
        <source>Das System meldet den Fehler %1.</source>
        <extracomment>The cause of a failed save that has no sentence of its own, named as the system names it (EXDEV).</extracomment>
        <translation>The system reports the error %1.</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>%1, %2</source>
        <translatorcomment>same</translatorcomment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>ShownRun</name>
    <message>
        <source>Anhören nicht möglich</source>
        <translation>Cannot Play the Sound</translation>
    </message>
    <message>
        <source>Noch nicht dargestellt: Es gibt noch keine Summe zum Anhören.</source>
        <translation>Not drawn yet: there is no sum to hear.</translation>
    </message>
</context>
<context>
    <name>SoundActions</name>
    <message>
        <source>Ton speichern unter</source>
        <translation>Save Sound As</translation>
    </message>
    <message>
        <source>fourier-aufbau</source>
        <extracomment>A file name, ASCII only: the sound of the build-up from one term to thirty.</extracomment>
        <translation>fourier-build-up</translation>
    </message>
    <message>
        <source>Anhören nicht möglich</source>
        <translation>Cannot Play the Sound</translation>
    </message>
    <message>
        <source>Keine Tonausgabe gefunden.</source>
        <translation>No sound output was found.</translation>
    </message>
</context>
<context>
    <name>StartupGuard</name>
    <message>
        <source>kann keine Anzeige öffnen: DISPLAY ist nicht gesetzt</source>
        <translation>cannot open a display: DISPLAY is not set</translation>
    </message>
    <message>
        <source>kann die Anzeige „%1“ nicht öffnen</source>
        <translation>cannot open the display &quot;%1&quot;</translation>
    </message>
    <message>
        <source>kann keine Wayland-Anzeige öffnen</source>
        <translation>cannot open a Wayland display</translation>
    </message>
    <message>
        <source>es gibt keine Qt-Plattform „%1“</source>
        <translation>there is no Qt platform &quot;%1&quot;</translation>
    </message>
    <message>
        <source>das Qt-Plattform-Plugin „%1“ lässt sich nicht laden, die Qt-Installation ist also unvollständig (QT_DEBUG_PLUGINS=1 zeigt, warum)</source>
        <translation>Qt&apos;s platform plugin &quot;%1&quot; could not be loaded, so the Qt installation is incomplete (QT_DEBUG_PLUGINS=1 shows why)</translation>
    </message>
    <message>
        <source>kann das Fenstersystem nicht starten. Qt meldet: %1</source>
        <translation>cannot start the window system. Qt reports: %1</translation>
    </message>
    <message>
        <source>„%1“: %2</source>
        <translation>&quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>kein Fenstersystem lässt sich starten: %1</source>
        <translation>no window system could be started: %1</translation>
    </message>
    <message>
        <source>%1; vorhanden sind die Plattformen %2</source>
        <translation>%1; the platforms available are %2</translation>
    </message>
    <message>
        <source>kann keinen Text zeigen: es sind keine Schriften installiert.</source>
        <translation>cannot show any text: no fonts are installed.</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translatorcomment>same</translatorcomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translatorcomment>same</translatorcomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1.</source>
        <translatorcomment>same</translatorcomment>
        <translation>%1.</translation>
    </message>
</context>
</TS>
