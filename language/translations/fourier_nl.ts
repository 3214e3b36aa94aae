<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="de">
<context>
    <name>CommandLine</name>
    <message>
        <source>unbekanntes Argument „%1“; %2 zeigt, welche es gibt.</source>
        <translation>onbekend argument “%1”; %2 toont welke argumenten er zijn.</translation>
    </message>
    <message>
        <source>das Argument „%1“ braucht einen Wert.</source>
        <translation>het argument “%1” heeft een waarde nodig.</translation>
    </message>
    <message>
        <source>Aufruf: %1 [%2] [Qt-Optionen]
Zeigt, wie sich ungerade Sinus-Oberschwingungen zu einer Dreieckschwingung überlagern.

  %2  öffnet das Fenster bildschirmfüllend, den Inhalt vergrößert (für den Beamer)
  %3         zeigt diese Hilfe
  %4      zeigt die Version
</source>
        <translation>Gebruik: %1 [%2] [Qt-opties]
Toont hoe oneven sinusvormige harmonischen samen een driehoeksgolf vormen.

  %2  opent het venster schermvullend, de inhoud vergroot (voor de beamer)
  %3         toont deze hulptekst
  %4      toont de versie
</translation>
    </message>
</context>
<context>
    <name>Descriptions</name>
    <message>
        <source>ein Neuntel</source>
        <extracomment>The coefficient (1/3)² of the second term, in words.</extracomment>
        <translation>een negende</translation>
    </message>
    <message>
        <source>ein Fünfundzwanzigstel</source>
        <extracomment>The coefficient (1/5)² of the third term, in words.</extracomment>
        <translation>een vijfentwintigste</translation>
    </message>
    <message>
        <source>ein Neunundvierzigstel</source>
        <extracomment>The coefficient (1/7)² of the fourth term, in words.</extracomment>
        <translation>een negenenveertigste</translation>
    </message>
    <message>
        <source>ein Einundachtzigstel</source>
        <extracomment>The coefficient (1/9)² of the fifth term, in words.</extracomment>
        <translation>een eenentachtigste</translation>
    </message>
    <message>
        <source>ein Hunderteinundzwanzigstel</source>
        <extracomment>The coefficient (1/11)² of the sixth term, in words.</extracomment>
        <translation>een honderdeenentwintigste</translation>
    </message>
    <message>
        <source>ein Hundertneunundsechzigstel</source>
        <extracomment>The coefficient (1/13)² of the seventh term, in words.</extracomment>
        <translation>een honderdnegenenzestigste</translation>
    </message>
    <message>
        <source>erster</source>
        <extracomment>As in &quot;%1 Term, %2&quot;: the first term.</extracomment>
        <translation>eerste</translation>
    </message>
    <message>
        <source>zweiter</source>
        <extracomment>As in &quot;%1 Term, %2&quot;: the second term.</extracomment>
        <translation>tweede</translation>
    </message>
    <message>
        <source>dritter</source>
        <extracomment>As in &quot;%1 Term, %2&quot;: the third term.</extracomment>
        <translation>derde</translation>
    </message>
    <message>
        <source>vierter</source>
        <extracomment>As in &quot;%1 Term, %2&quot;: the fourth term.</extracomment>
        <translation>vierde</translation>
    </message>
    <message>
        <source>fünfter</source>
        <extracomment>As in &quot;%1 Term, %2&quot;: the fifth term.</extracomment>
        <translation>vijfde</translation>
    </message>
    <message>
        <source>sechster</source>
        <extracomment>As in &quot;%1 Term, %2&quot;: the sixth term.</extracomment>
        <translation>zesde</translation>
    </message>
    <message>
        <source>siebter</source>
        <extracomment>As in &quot;%1 Term, %2&quot;: the seventh term.</extracomment>
        <translation>zevende</translation>
    </message>
    <message>
        <source>ersten</source>
        <extracomment>As in &quot;mit dem %1 Term&quot;: the first term.</extracomment>
        <translation>eerste</translation>
    </message>
    <message>
        <source>zweiten</source>
        <extracomment>As in &quot;mit dem %1 Term&quot;: the second term.</extracomment>
        <translation>tweede</translation>
    </message>
    <message>
        <source>dritten</source>
        <extracomment>As in &quot;mit dem %1 Term&quot;: the third term.</extracomment>
        <translation>derde</translation>
    </message>
    <message>
        <source>vierten</source>
        <extracomment>As in &quot;mit dem %1 Term&quot;: the fourth term.</extracomment>
        <translation>vierde</translation>
    </message>
    <message>
        <source>fünften</source>
        <extracomment>As in &quot;mit dem %1 Term&quot;: the fifth term.</extracomment>
        <translation>vijfde</translation>
    </message>
    <message>
        <source>sechsten</source>
        <extracomment>As in &quot;mit dem %1 Term&quot;: the sixth term.</extracomment>
        <translation>zesde</translation>
    </message>
    <message>
        <source>siebten</source>
        <extracomment>As in &quot;mit dem %1 Term&quot;: the seventh term.</extracomment>
        <translation>zevende</translation>
    </message>
    <message>
        <source>null</source>
        <extracomment>x = 0.</extracomment>
        <translation>nul</translation>
    </message>
    <message>
        <source>ein halbes Pi</source>
        <extracomment>x = π/2.</extracomment>
        <translation>een half pi</translation>
    </message>
    <message>
        <source>Pi</source>
        <extracomment>x = π.</extracomment>
        <translatorcomment>same</translatorcomment>
        <translation>pi</translation>
    </message>
    <message>
        <source>drei halbe Pi</source>
        <extracomment>x = 3π/2.</extracomment>
        <translation>anderhalf pi</translation>
    </message>
    <message>
        <source>zwei Pi</source>
        <extracomment>x = 2π.</extracomment>
        <translation>twee pi</translation>
    </message>
    <message>
        <source>minus %1</source>
        <extracomment>A negative coefficient or multiple of pi, said in words: &quot;minus one ninth&quot;, &quot;minus pi&quot;.</extracomment>
        <translation>min %1</translation>
    </message>
    <message>
        <source>sin(x)</source>
        <extracomment>The first term, as written in a formula.</extracomment>
        <translatorcomment>same</translatorcomment>
        <translation>sin(x)</translation>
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
        <translation>sinus van x</translation>
    </message>
    <message>
        <source>%1 mal Sinus von %2 x</source>
        <extracomment>A term said aloud: %1 its coefficient in words, %2 the number before x.</extracomment>
        <translation>%1 maal sinus van %2 x</translation>
    </message>
    <message>
        <source>%1 und %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translatorcomment>same</translatorcomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>noch nicht dargestellt</source>
        <translation>nog niet getekend</translation>
    </message>
    <message>
        <source>nur der erste Term</source>
        <translation>alleen de eerste term</translation>
    </message>
    <message numerus="yes">
        <source>Summe der ersten %Ln Terme</source>
        <translation>
            <numerusform>som van de eerste term</numerusform>
            <numerusform>som van de eerste %Ln termen</numerusform>
        </translation>
    </message>
    <message>
        <source>nur die erste Teilschwingung</source>
        <translation>alleen de eerste harmonische</translation>
    </message>
    <message numerus="yes">
        <source>die ersten %Ln Teilschwingungen</source>
        <translation>
            <numerusform>de eerste harmonische</numerusform>
            <numerusform>de eerste %Ln harmonischen</numerusform>
        </translation>
    </message>
    <message>
        <source>leer</source>
        <translation>leeg</translation>
    </message>
    <message numerus="yes">
        <source>%Ln Teilschwingungen: %1</source>
        <extracomment>%1 lists the terms as written.</extracomment>
        <translation>
            <numerusform>één harmonische: %1</numerusform>
            <numerusform>%Ln harmonischen: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>nur die Achse</source>
        <translation>alleen de as</translation>
    </message>
    <message>
        <source>nur der erste Term, eine reine Sinusschwingung; höchster Wert %1 bei x = %2, tiefster %3 bei x = %4</source>
        <translation>alleen de eerste term, een zuivere sinusgolf; hoogste waarde %1 bij x = %2, laagste %3 bij x = %4</translation>
    </message>
    <message numerus="yes">
        <source>Summe der ersten %Ln Terme, nähert eine Dreieckschwingung an, deren Spitze bei Pi Quadrat Achtel liegt, etwa %1; höchster Wert %2 bei x = %3, tiefster %4 bei x = %5</source>
        <translation>
            <numerusform>som van de eerste term, benadert een driehoeksgolf waarvan de top bij pi kwadraat gedeeld door acht ligt, ongeveer %1; hoogste waarde %2 bij x = %3, laagste %4 bij x = %5</numerusform>
            <numerusform>som van de eerste %Ln termen, benadert een driehoeksgolf waarvan de top bij pi kwadraat gedeeld door acht ligt, ongeveer %1; hoogste waarde %2 bij x = %3, laagste %4 bij x = %5</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; Achse sichtbar</source>
        <translation>%1; as zichtbaar</translation>
    </message>
    <message>
        <source>nur der erste Term, %1</source>
        <extracomment>The choice of the first term alone: %1 is the term said aloud.</extracomment>
        <translation>alleen de eerste term, %1</translation>
    </message>
    <message>
        <source>%1 Term, %2</source>
        <extracomment>The choice that adds a term: %1 its place (&quot;zweiter&quot;), %2 the term said aloud.</extracomment>
        <translatorcomment>same</translatorcomment>
        <translation>%1 term, %2</translation>
    </message>
    <message>
        <source>%1 Term, Formel nicht angegeben</source>
        <extracomment>%1 the term&apos;s place (&quot;fünfter&quot;).</extracomment>
        <translation>%1 term, formule niet gegeven</translation>
    </message>
    <message>
        <source>mit dem %1 Term</source>
        <extracomment>The name of the option whose caption keeps its formula back: %1 the term&apos;s place (&quot;fünften&quot;).</extracomment>
        <translation>met de %1 term</translation>
    </message>
    <message>
        <source>Anzahl der Terme</source>
        <translation>Aantal termen</translation>
    </message>
    <message>
        <source>Dargestellt: nur der erste Term, eine reine Sinusschwingung.</source>
        <translation>Getekend: alleen de eerste term, een zuivere sinusgolf.</translation>
    </message>
    <message numerus="yes">
        <source>Dargestellt: Summe der ersten %Ln Terme, nähert eine Dreieckschwingung an.</source>
        <translation>
            <numerusform>Getekend: de eerste term, benadert een driehoeksgolf.</numerusform>
            <numerusform>Getekend: som van de eerste %Ln termen, benadert een driehoeksgolf.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>fourier-%n-terme</source>
        <extracomment>A file name, ASCII only: the pictures of %n terms.</extracomment>
        <translatorcomment>same</translatorcomment>
        <translation>
            <numerusform>fourier-%n-term</numerusform>
            <numerusform>fourier-%n-termen</numerusform>
        </translation>
    </message>
    <message>
        <source>fourier-leer</source>
        <extracomment>A file name, ASCII only: the pictures before anything is drawn.</extracomment>
        <translation>fourier-leeg</translation>
    </message>
    <message>
        <source>%1-schwingungen</source>
        <extracomment>A file name, ASCII only: the upper picture alone.</extracomment>
        <translation>%1-harmonischen</translation>
    </message>
    <message>
        <source>%1-ueberlagerung</source>
        <extracomment>A file name, ASCII only: the lower picture, or the sum&apos;s sound, alone.</extracomment>
        <translation>%1-superpositie</translation>
    </message>
</context>
<context>
    <name>FileTypes</name>
    <message>
        <source>SVG-Vektorgrafik (*.svg)</source>
        <translation>SVG-vectorafbeelding (*.svg)</translation>
    </message>
    <message>
        <source>PDF-Dokument (*.pdf)</source>
        <translation>PDF-document (*.pdf)</translation>
    </message>
    <message>
        <source>PNG-Bild (*.png)</source>
        <translation>PNG-afbeelding (*.png)</translation>
    </message>
    <message>
        <source>JPEG-Bild (*.jpg *.jpeg)</source>
        <translation>JPEG-afbeelding (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>WAV-Ton (*.wav)</source>
        <translation>WAV-geluid (*.wav)</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>nur  sin(x)</source>
        <translation>alleen  sin(x)</translation>
    </message>
    <message>
        <source>mit   - (1/3)² sin(3x)</source>
        <translation>met   - (1/3)² sin(3x)</translation>
    </message>
    <message>
        <source>mit     (1/5)² sin(5x)</source>
        <translation>met     (1/5)² sin(5x)</translation>
    </message>
    <message>
        <source>mit   - (1/7)² sin(7x)</source>
        <translation>met   - (1/7)² sin(7x)</translation>
    </message>
    <message>
        <source>mit     ????</source>
        <translation>met     ????</translation>
    </message>
    <message numerus="yes">
        <source>%Ln Terme</source>
        <translatorcomment>same</translatorcomment>
        <translation>
            <numerusform>%Ln term</numerusform>
            <numerusform>%Ln termen</numerusform>
        </translation>
    </message>
    <message>
        <source>Die Schwingungen</source>
        <translation>De harmonischen</translation>
    </message>
    <message>
        <source>DIE ÜBERLAGERUNG:</source>
        <translation>DE SUPERPOSITIE:</translation>
    </message>
    <message>
        <source>Darstellen</source>
        <translation>Tekenen</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Einde</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Geht zum nächsten oder vorigen Bedienelement: unteres Bild, „%1“, „%2“, oberes Bild, die gewählte Anzahl der Terme.</source>
        <translation>Gaat naar het volgende of vorige bedieningselement: onderste grafiek, “%1”, “%2”, bovenste grafiek, het gekozen aantal termen.</translation>
    </message>
    <message>
        <source>Pfeiltasten</source>
        <translation>Pijltjestoetsen</translation>
    </message>
    <message>
        <source>Wählt in der Spalte rechts die nächste oder vorige Anzahl der Terme.</source>
        <translation>Kiest in de kolom rechts het volgende of vorige aantal termen.</translation>
    </message>
    <message>
        <source>Drückt die Schaltfläche, die den Fokus hat, etwa „%1“.</source>
        <translation>Drukt op de knop die de focus heeft, bijvoorbeeld “%1”.</translation>
    </message>
    <message>
        <source>Beendet das Programm wie „%1“.</source>
        <translation>Sluit het programma af, net als “%1”.</translation>
    </message>
    <message>
        <source>Öffnet das Kontextmenü des Bildes, das den Fokus hat (wie ein Rechtsklick).</source>
        <translation>Opent het contextmenu van de grafiek die de focus heeft (zoals een klik met de rechtermuisknop).</translation>
    </message>
    <message>
        <source>%1 oder %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>Die beiden Bilder</source>
        <translation>De twee grafieken</translation>
    </message>
    <message numerus="yes">
        <source>Das obere Bild, „%1“, zeigt die einzelnen Sinus-Schwingungen der Reihe, höchstens die ersten %n. Das untere, „%2“, zeigt ihre Summe. Mit jedem weiteren Term kommt die Summe einer Dreieckschwingung näher. Beide Bilder zeigen zwei Perioden der Grundschwingung.</source>
        <translation>
            <numerusform>De bovenste grafiek, “%1”, toont de afzonderlijke sinusgolven van de reeks, hoogstens de eerste. De onderste, “%2”, toont hun som. Met elke extra term komt de som dichter bij een driehoeksgolf. Beide grafieken tonen twee perioden van de grondgolf.</numerusform>
            <numerusform>De bovenste grafiek, “%1”, toont de afzonderlijke sinusgolven van de reeks, hoogstens de eerste %n. De onderste, “%2”, toont hun som. Met elke extra term komt de som dichter bij een driehoeksgolf. Beide grafieken tonen twee perioden van de grondgolf.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Wählen Sie rechts, wie viele Terme addiert werden, und drücken Sie „%1“. „%2“ stellt alle %n Anzahlen nacheinander dar, mit dem Ton dazu. Escape, jeder Klick ins Fenster, auch auf ein Bild, und ein Kontextmenü beenden es.</source>
        <translation>
            <numerusform>Kies rechts hoeveel termen er worden opgeteld en druk op “%1”. “%2” tekent de ene keuze, met het geluid erbij. Escape, elke klik in het venster, ook op een grafiek, en een contextmenu stoppen dit.</numerusform>
            <numerusform>Kies rechts hoeveel termen er worden opgeteld en druk op “%1”. “%2” tekent alle %n keuzes na elkaar, met het geluid erbij. Escape, elke klik in het venster, ook op een grafiek, en een contextmenu stoppen dit.</numerusform>
        </translation>
    </message>
    <message>
        <source>Tasten</source>
        <translation>Toetsen</translation>
    </message>
    <message>
        <source>%1 nehmen das Bild, das den Fokus hat, wie die Einträge seines Kontextmenüs; hat keines den Fokus, nehmen sie beide Bilder.</source>
        <translation>%1 werken op de grafiek die de focus heeft, net als de opdrachten in het contextmenu ervan; heeft geen van beide de focus, dan werken ze op beide grafieken.</translation>
    </message>
    <message>
        <source>Kontextmenüs</source>
        <translation>Contextmenu’s</translation>
    </message>
    <message>
        <source>Oberes Bild: %1</source>
        <translation>Bovenste grafiek: %1</translation>
    </message>
    <message>
        <source>Unteres Bild: %1</source>
        <translation>Onderste grafiek: %1</translation>
    </message>
    <message>
        <source>Bilder und Töne mitnehmen</source>
        <translation>Grafieken en geluid meenemen</translation>
    </message>
    <message>
        <source>Kopieren legt das Bild als PNG und als SVG in die Zwischenablage, Speichern schreibt es als SVG, PDF, PNG oder JPEG (PNG und JPEG mit 300 dpi für Papier), Drucken gibt es auf einem Drucker oder als PDF aus; jedes Bild mit seiner Überschrift und einer Zeile, die sagt, was es zeigt. Ein Ton wird als WAV gespeichert.</source>
        <translation>Kopiëren zet de grafiek als PNG en als SVG op het klembord, opslaan schrijft haar weg als SVG, PDF, PNG of JPEG (PNG en JPEG met 300 dpi voor papier), afdrukken stuurt haar naar een printer of naar een PDF; elke grafiek met haar titel en een regel die zegt wat ze toont. Een geluid wordt als WAV opgeslagen.</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translatorcomment>same</translatorcomment>
        <translation>Help</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Sluiten</translation>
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
        <source>Bild nicht verfügbar</source>
        <translation>Grafiek niet beschikbaar</translation>
    </message>
    <message>
        <source>Kopieren, Speichern und Drucken fehlen, denn die Installation des Programms ist unvollständig.</source>
        <translation>Kopiëren, opslaan en afdrukken ontbreken, want de installatie van het programma is onvolledig.</translation>
    </message>
    <message>
        <source>Bild speichern unter</source>
        <translation>Grafiek opslaan als</translation>
    </message>
    <message>
        <source>Drucken nicht möglich</source>
        <translation>Afdrukken niet mogelijk</translation>
    </message>
    <message>
        <source>Der Drucker hat das Bild nicht angenommen.</source>
        <translation>De printer heeft de grafiek niet aangenomen.</translation>
    </message>
</context>
<context>
    <name>PlotMenus</name>
    <message>
        <source>Aufbau zeigen</source>
        <translation>Opbouw tonen</translation>
    </message>
    <message>
        <source>Bild kopieren</source>
        <translation>Grafiek kopiëren</translation>
    </message>
    <message>
        <source>Bild speichern unter …</source>
        <translation>Grafiek opslaan als…</translation>
    </message>
    <message>
        <source>Drucken …</source>
        <translation>Afdrukken…</translation>
    </message>
    <message>
        <source>Summe anhören</source>
        <translation>Som beluisteren</translation>
    </message>
    <message>
        <source>Aufbau anhören</source>
        <translation>Opbouw beluisteren</translation>
    </message>
    <message>
        <source>Ton speichern unter …</source>
        <translation>Geluid opslaan als…</translation>
    </message>
    <message>
        <source>Ton und Aufbau anhalten, sonst Vollbild verlassen</source>
        <translation>Geluid en opbouw stoppen, anders volledig scherm verlaten</translation>
    </message>
    <message>
        <source>Hilfe …</source>
        <translatorcomment>same</translatorcomment>
        <translation>Help…</translation>
    </message>
    <message>
        <source>Vollbild ein oder aus</source>
        <translation>Volledig scherm aan of uit</translation>
    </message>
</context>
<context>
    <name>ProgramTexts</name>
    <message>
        <source>Satz von Fourier</source>
        <translation>Stelling van Fourier</translation>
    </message>
    <message>
        <source>Fourier-Synthese</source>
        <extracomment>What the program is, for the desktop&apos;s menu.</extracomment>
        <translation>Fouriersynthese</translation>
    </message>
    <message>
        <source>Zeigt, wie sich ungerade Sinus-Oberschwingungen zu einer Dreieckschwingung überlagern</source>
        <extracomment>The desktop&apos;s comment, the software centre&apos;s summary and the package&apos;s: one sentence, no full stop.</extracomment>
        <translation>Toont hoe oneven sinusvormige harmonischen samen een driehoeksgolf vormen</translation>
    </message>
    <message>
        <source>Fourier;Synthese;Oberschwingung;Sinus;Dreieckschwingung;Schwingung;Physik;</source>
        <extracomment>Words the desktop&apos;s menu finds the program by, each followed by a semicolon.</extracomment>
        <translation>Fourier;synthese;harmonische;sinus;driehoeksgolf;trilling;natuurkunde;</translation>
    </message>
    <message>
        <source>Großansicht (Beamer)</source>
        <extracomment>The desktop entry&apos;s action that opens the window full screen, for a projector.</extracomment>
        <translation>Grote weergave (beamer)</translation>
    </message>
    <message>
        <source>Eine Demonstration der Fourier-Synthese für den Unterricht, für Lehrkräfte
und ihre Schülerinnen und Schüler. Wählen Sie, wie viele Terme der Reihe
addiert werden (1, 2, 3, 4, 5, 15 oder 30), und drücken Sie „Darstellen“:
Das obere Bild zeigt die ungeraden Sinus-Oberschwingungen einzeln, das
untere ihre Summe, die mit jedem weiteren Term einer Dreieckschwingung
näher kommt.</source>
        <extracomment>The software centre&apos;s and the package&apos;s description, in lines of at most 79 characters.</extracomment>
        <translation>Een demonstratie van Fouriersynthese voor de klas, voor docenten en hun
leerlingen. Kies hoeveel termen van de reeks er worden opgeteld (1, 2, 3, 4,
5, 15 of 30) en druk op “Tekenen”: de bovenste grafiek toont de oneven
sinusvormige harmonischen afzonderlijk, de onderste hun som, die met elke
extra term dichter bij een driehoeksgolf komt.</translation>
    </message>
    <message>
        <source>Das Fenster nach „Darstellen“ mit „15 Terme“</source>
        <extracomment>The caption of the software centre&apos;s screenshot.</extracomment>
        <translation>Het venster na “Darstellen” met “15 Terme”</translation>
    </message>
    <message>
        <source>Benutzerbefehle</source>
        <extracomment>The manual page&apos;s header: the section for the programs anyone may run.</extracomment>
        <translation>Gebruikerscommando’s</translation>
    </message>
    <message>
        <source>BEZEICHNUNG</source>
        <extracomment>The manual page&apos;s section headings, as the manual pages of the language have them: the name.</extracomment>
        <translation>NAAM</translation>
    </message>
    <message>
        <source>ÜBERSICHT</source>
        <extracomment>The manual page&apos;s section heading: how to call it.</extracomment>
        <translation>OVERZICHT</translation>
    </message>
    <message>
        <source>BESCHREIBUNG</source>
        <extracomment>The manual page&apos;s section heading: what it does.</extracomment>
        <translation>BESCHRIJVING</translation>
    </message>
    <message>
        <source>OPTIONEN</source>
        <extracomment>The manual page&apos;s section heading: its options.</extracomment>
        <translation>OPTIES</translation>
    </message>
    <message>
        <source>UMGEBUNGSVARIABLEN</source>
        <extracomment>The manual page&apos;s section heading: the environment variables it reads.</extracomment>
        <translation>OMGEVING</translation>
    </message>
    <message>
        <source>RÜCKGABEWERT</source>
        <extracomment>The manual page&apos;s section heading: its exit status.</extracomment>
        <translation>AFSLUITSTATUS</translation>
    </message>
    <message>
        <source>SIEHE AUCH</source>
        <extracomment>The manual page&apos;s section heading: where to read more.</extracomment>
        <translation>ZIE OOK</translation>
    </message>
    <message>
        <source>Demonstration der Fourier-Synthese für den Unterricht</source>
        <extracomment>What the program is, after its name in the manual page&apos;s first line: no capital, no full stop.</extracomment>
        <translation>demonstratie van Fouriersynthese voor de klas</translation>
    </message>
    <message>
        <source>Qt-Optionen</source>
        <extracomment>The manual page&apos;s synopsis: the place of Qt&apos;s own options.</extracomment>
        <translation>Qt-opties</translation>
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
        <translation>opent het venster “Stelling van Fourier”.
Kies hoeveel termen van de reeks er worden opgeteld (1, 2, 3, 4, 5, 15
of 30) en druk op “Tekenen”: de bovenste grafiek toont de oneven
sinusvormige harmonischen afzonderlijk, de onderste hun som, die met elke
extra term dichter bij een driehoeksgolf komt.
“Einde” of Alt+E sluit het programma af.
Het venster spreekt de taal van het bureaublad als het daarvoor een vertaling
heeft (zie OMGEVING), anders Duits.

Wordt het venster vergroot, gemaximaliseerd of schermvullend gemaakt, dan
groeit de hele inhoud mee. F11 zet de schermvullende weergave aan en uit;
Escape stopt een geluid of de getoonde opbouw en verlaat, als er niets loopt,
de schermvullende weergave. F1 toont een hulptekst die elke toets noemt. F5
(“Opbouw tonen”) tekent 1, 2, 3, 4, 5, 15 en 30 termen na elkaar, elk aantal
terwijl het te horen is.</translation>
    </message>
    <message>
        <source>Öffnet das Fenster bildschirmfüllend, den Inhalt auf den Bildschirm
vergrößert, wie für einen Beamer; die Aktion „Großansicht (Beamer)“ des
Starters startet das Programm so.</source>
        <extracomment>The manual page: what the option for a projector does.</extracomment>
        <translation>Opent het venster schermvullend, de inhoud vergroot tot het hele scherm,
zoals voor een beamer; de actie “Grote weergave (beamer)” van de
starter start het programma zo.</translation>
    </message>
    <message>
        <source>Gibt eine kurze Anleitung zum Aufruf aus, in der Sprache des Programms,
und endet.</source>
        <extracomment>The manual page: what the option --help does.</extracomment>
        <translation>Toont een korte uitleg over het aanroepen, in de taal van het programma,
en stopt.</translation>
    </message>
    <message>
        <source>Gibt den Namen und die Version des Programms aus und endet.</source>
        <extracomment>The manual page: what the option --version does.</extracomment>
        <translation>Toont de naam en de versie van het programma en stopt.</translation>
    </message>
    <message>
        <source>Die üblichen Optionen von Qt werden verstanden, etwa -display Anzeige und
-platform Name. Jedes andere Argument wird auf der Standardfehlerausgabe
genannt, mit dem Rückgabewert 2.</source>
        <extracomment>The manual page: Qt&apos;s options and any other argument.</extracomment>
        <translation>De gebruikelijke opties van Qt worden begrepen, zoals -display scherm en
-platform naam. Elk ander argument wordt op de standaardfoutuitvoer
genoemd, met afsluitstatus 2.</translation>
    </message>
    <message>
        <source>Wählen die Sprache wie üblich: die erste, die das Programm spricht, unter
den Sprachen, die LANGUAGE nennt, dann die Sprache, die LC_ALL, LC_MESSAGES
oder LANG nennt; sonst Deutsch.</source>
        <extracomment>The manual page: how LANGUAGE, LC_ALL, LC_MESSAGES and LANG choose the language.</extracomment>
        <translation>Kiezen de taal zoals gebruikelijk: de eerste die het programma spreekt van
de talen die LANGUAGE noemt, dan de taal die LC_ALL, LC_MESSAGES of LANG
noemt; anders Duits.</translation>
    </message>
    <message>
        <source>Vergrößert das Fenster und alles darin um den angegebenen Faktor.</source>
        <extracomment>The manual page: what QT_SCALE_FACTOR does.</extracomment>
        <translation>Vergroot het venster en alles daarin met de opgegeven factor.</translation>
    </message>
    <message>
        <source>0, wenn das Programm beendet wird, und nach --help oder --version;
1, wenn sich kein Fenster zeigen lässt, etwa ohne Anzeige, mit einem Satz
auf der Standardfehlerausgabe, der sagt, warum;
2 für ein Argument, das das Programm nicht kennt.</source>
        <extracomment>The manual page: the exit status.</extracomment>
        <translation>0 als het programma wordt afgesloten, en na --help of --version;
1 als er geen venster getoond kan worden, bijvoorbeeld zonder scherm, met een
zin op de standaardfoutuitvoer die zegt waarom;
2 voor een argument dat het programma niet kent.</translation>
    </message>
    <message>
        <source>Das Programm wird gebaut (nur beim ersten Start) …</source>
        <extracomment>The one line scripts/run.sh says when it builds the program before starting it.</extracomment>
        <translation>Het programma wordt gebouwd (alleen bij de eerste start)…</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;LTR&quot; for a language written left to right, &quot;RTL&quot; for one written right to left.</extracomment>
        <translatorcomment>same</translatorcomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>Sie haben keine Berechtigung, hier zu speichern.</source>
        <translation>U hebt geen toestemming om hier op te slaan.</translation>
    </message>
    <message>
        <source>Sie haben keine Berechtigung, diese Datei zu ändern.</source>
        <translation>U hebt geen toestemming om dit bestand te wijzigen.</translation>
    </message>
    <message>
        <source>Den Ordner gibt es nicht.</source>
        <translation>De map bestaat niet.</translation>
    </message>
    <message>
        <source>Der Netzwerkordner ist gerade nicht erreichbar.</source>
        <translation>De netwerkmap is op dit moment niet bereikbaar.</translation>
    </message>
    <message>
        <source>Auf dem Datenträger ist kein Platz mehr frei.</source>
        <translation>Er is geen ruimte meer vrij op het opslagmedium.</translation>
    </message>
    <message>
        <source>Ihr Speicherkontingent ist aufgebraucht.</source>
        <translation>Uw schijfquotum is opgebruikt.</translation>
    </message>
    <message>
        <source>Der Datenträger ist schreibgeschützt.</source>
        <translation>Het opslagmedium is schrijfbeveiligd.</translation>
    </message>
    <message>
        <source>Unter diesem Namen gibt es schon einen Ordner.</source>
        <translation>Er bestaat al een map met deze naam.</translation>
    </message>
    <message>
        <source>Der Pfad führt über zu viele Verknüpfungen, vielleicht im Kreis.</source>
        <translation>Het pad loopt via te veel koppelingen, misschien in een lus.</translation>
    </message>
    <message>
        <source>Der Name oder der Pfad ist zu lang.</source>
        <translation>De naam of het pad is te lang.</translation>
    </message>
    <message>
        <source>Der Datenträger erlaubt diesen Namen nicht.</source>
        <translation>Het opslagmedium staat deze naam niet toe.</translation>
    </message>
    <message>
        <source>Der Datenträger hat einen Schreibfehler gemeldet.</source>
        <translation>Het opslagmedium heeft een schrijffout gemeld.</translation>
    </message>
    <message>
        <source>„%1“ gibt es schon. Möchten Sie die Datei ersetzen?</source>
        <translation>“%1” bestaat al. Wilt u het bestand vervangen?</translation>
    </message>
    <message>
        <source>Speichern nicht möglich</source>
        <translation>Opslaan niet mogelijk</translation>
    </message>
    <message>
        <source>Das System meldet den Fehler %1.</source>
        <extracomment>The cause of a failed save that has no sentence of its own, named as the system names it (EXDEV).</extracomment>
        <translation>Het systeem meldt de fout %1.</translation>
    </message>
    <message>
        <source>„%1“ konnte nicht gespeichert werden:
%2</source>
        <translation>“%1” kon niet worden opgeslagen:
%2</translation>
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
        <translation>Beluisteren niet mogelijk</translation>
    </message>
    <message>
        <source>Noch nicht dargestellt: Es gibt noch keine Summe zum Anhören.</source>
        <translation>Nog niet getekend: er is nog geen som om te beluisteren.</translation>
    </message>
</context>
<context>
    <name>SoundActions</name>
    <message>
        <source>Ton speichern unter</source>
        <translation>Geluid opslaan als</translation>
    </message>
    <message>
        <source>fourier-aufbau</source>
        <extracomment>A file name, ASCII only: the sound of the build-up from one term to thirty.</extracomment>
        <translation>fourier-opbouw</translation>
    </message>
    <message>
        <source>Anhören nicht möglich</source>
        <translation>Beluisteren niet mogelijk</translation>
    </message>
    <message>
        <source>Keine Tonausgabe gefunden.</source>
        <translation>Geen geluidsuitvoer gevonden.</translation>
    </message>
</context>
<context>
    <name>StartupGuard</name>
    <message>
        <source>kann keinen Text zeigen: es sind keine Schriften installiert.</source>
        <translation>kan geen tekst tonen: er zijn geen lettertypen geïnstalleerd.</translation>
    </message>
    <message>
        <source>kann keine Anzeige öffnen: DISPLAY ist nicht gesetzt</source>
        <translation>kan geen scherm openen: DISPLAY is niet ingesteld</translation>
    </message>
    <message>
        <source>kann die Anzeige „%1“ nicht öffnen</source>
        <translation>kan het scherm “%1” niet openen</translation>
    </message>
    <message>
        <source>kann keine Wayland-Anzeige öffnen</source>
        <translation>kan geen Wayland-scherm openen</translation>
    </message>
    <message>
        <source>es gibt keine Qt-Plattform „%1“</source>
        <translation>er is geen Qt-platform “%1”</translation>
    </message>
    <message>
        <source>das Qt-Plattform-Plugin „%1“ lässt sich nicht laden, die Qt-Installation ist also unvollständig (QT_DEBUG_PLUGINS=1 zeigt, warum)</source>
        <translation>de platformplug-in “%1” van Qt kan niet worden geladen, de installatie van Qt is dus onvolledig (QT_DEBUG_PLUGINS=1 toont waarom)</translation>
    </message>
    <message>
        <source>kann das Fenstersystem nicht starten. Qt meldet: %1</source>
        <translation>kan het venstersysteem niet starten. Qt meldt: %1</translation>
    </message>
    <message>
        <source>„%1“: %2</source>
        <translation>“%1”: %2</translation>
    </message>
    <message>
        <source>kein Fenstersystem lässt sich starten: %1</source>
        <translation>geen enkel venstersysteem kan worden gestart: %1</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translatorcomment>same</translatorcomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>%1; vorhanden sind die Plattformen %2</source>
        <translation>%1; beschikbare platforms: %2</translation>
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
