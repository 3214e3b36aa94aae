<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="de">
<context>
    <name>CommandLine</name>
    <message>
        <source>unbekanntes Argument „%1“; %2 zeigt, welche es gibt.</source>
        <translation>nieznany argument „%1”; %2 pokazuje, jakie argumenty są dostępne.</translation>
    </message>
    <message>
        <source>das Argument „%1“ braucht einen Wert.</source>
        <translation>argument „%1” wymaga wartości.</translation>
    </message>
    <message>
        <source>Aufruf: %1 [%2] [Qt-Optionen]
Zeigt, wie sich ungerade Sinus-Oberschwingungen zu einer Dreieckschwingung überlagern.

  %2  öffnet das Fenster bildschirmfüllend, den Inhalt vergrößert (für den Beamer)
  %3         zeigt diese Hilfe
  %4      zeigt die Version
</source>
        <translation>Użycie: %1 [%2] [opcje Qt]
Pokazuje, jak nieparzyste harmoniczne sinusoidalne składają się na falę trójkątną.

  %2  otwiera okno na pełnym ekranie, z powiększoną zawartością (do projektora)
  %3         wyświetla tę pomoc
  %4      wyświetla wersję programu
</translation>
    </message>
</context>
<context>
    <name>Descriptions</name>
    <message>
        <source>ein Neuntel</source>
        <extracomment>The coefficient (1/3)² of the second term, in words.</extracomment>
        <translation>jedna dziewiąta</translation>
    </message>
    <message>
        <source>ein Fünfundzwanzigstel</source>
        <extracomment>The coefficient (1/5)² of the third term, in words.</extracomment>
        <translation>jedna dwudziesta piąta</translation>
    </message>
    <message>
        <source>ein Neunundvierzigstel</source>
        <extracomment>The coefficient (1/7)² of the fourth term, in words.</extracomment>
        <translation>jedna czterdziesta dziewiąta</translation>
    </message>
    <message>
        <source>ein Einundachtzigstel</source>
        <extracomment>The coefficient (1/9)² of the fifth term, in words.</extracomment>
        <translation>jedna osiemdziesiąta pierwsza</translation>
    </message>
    <message>
        <source>ein Hunderteinundzwanzigstel</source>
        <extracomment>The coefficient (1/11)² of the sixth term, in words.</extracomment>
        <translation>jedna sto dwudziesta pierwsza</translation>
    </message>
    <message>
        <source>ein Hundertneunundsechzigstel</source>
        <extracomment>The coefficient (1/13)² of the seventh term, in words.</extracomment>
        <translation>jedna sto sześćdziesiąta dziewiąta</translation>
    </message>
    <message>
        <source>erster</source>
        <extracomment>As in &quot;%1 Term, %2&quot;: the first term.</extracomment>
        <translation>pierwszy</translation>
    </message>
    <message>
        <source>zweiter</source>
        <extracomment>As in &quot;%1 Term, %2&quot;: the second term.</extracomment>
        <translation>drugi</translation>
    </message>
    <message>
        <source>dritter</source>
        <extracomment>As in &quot;%1 Term, %2&quot;: the third term.</extracomment>
        <translation>trzeci</translation>
    </message>
    <message>
        <source>vierter</source>
        <extracomment>As in &quot;%1 Term, %2&quot;: the fourth term.</extracomment>
        <translation>czwarty</translation>
    </message>
    <message>
        <source>fünfter</source>
        <extracomment>As in &quot;%1 Term, %2&quot;: the fifth term.</extracomment>
        <translation>piąty</translation>
    </message>
    <message>
        <source>sechster</source>
        <extracomment>As in &quot;%1 Term, %2&quot;: the sixth term.</extracomment>
        <translation>szósty</translation>
    </message>
    <message>
        <source>siebter</source>
        <extracomment>As in &quot;%1 Term, %2&quot;: the seventh term.</extracomment>
        <translation>siódmy</translation>
    </message>
    <message>
        <source>ersten</source>
        <extracomment>As in &quot;mit dem %1 Term&quot;: the first term.</extracomment>
        <translation>pierwszym</translation>
    </message>
    <message>
        <source>zweiten</source>
        <extracomment>As in &quot;mit dem %1 Term&quot;: the second term.</extracomment>
        <translation>drugim</translation>
    </message>
    <message>
        <source>dritten</source>
        <extracomment>As in &quot;mit dem %1 Term&quot;: the third term.</extracomment>
        <translation>trzecim</translation>
    </message>
    <message>
        <source>vierten</source>
        <extracomment>As in &quot;mit dem %1 Term&quot;: the fourth term.</extracomment>
        <translation>czwartym</translation>
    </message>
    <message>
        <source>fünften</source>
        <extracomment>As in &quot;mit dem %1 Term&quot;: the fifth term.</extracomment>
        <translation>piątym</translation>
    </message>
    <message>
        <source>sechsten</source>
        <extracomment>As in &quot;mit dem %1 Term&quot;: the sixth term.</extracomment>
        <translation>szóstym</translation>
    </message>
    <message>
        <source>siebten</source>
        <extracomment>As in &quot;mit dem %1 Term&quot;: the seventh term.</extracomment>
        <translation>siódmym</translation>
    </message>
    <message>
        <source>null</source>
        <extracomment>x = 0.</extracomment>
        <translatorcomment>same</translatorcomment>
        <translation>zero</translation>
    </message>
    <message>
        <source>ein halbes Pi</source>
        <extracomment>x = π/2.</extracomment>
        <translation>pi przez dwa</translation>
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
        <translation>trzy pi przez dwa</translation>
    </message>
    <message>
        <source>zwei Pi</source>
        <extracomment>x = 2π.</extracomment>
        <translation>dwa pi</translation>
    </message>
    <message>
        <source>minus %1</source>
        <extracomment>A negative coefficient or multiple of pi, said in words: &quot;minus one ninth&quot;, &quot;minus pi&quot;.</extracomment>
        <translatorcomment>same</translatorcomment>
        <translation>minus %1</translation>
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
        <translation>sinus x</translation>
    </message>
    <message>
        <source>%1 mal Sinus von %2 x</source>
        <extracomment>A term said aloud: %1 its coefficient in words, %2 the number before x.</extracomment>
        <translation>%1 razy sinus %2 x</translation>
    </message>
    <message>
        <source>%1 und %2</source>
        <translation>%1 i %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translatorcomment>same</translatorcomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>noch nicht dargestellt</source>
        <translation>jeszcze nie narysowano</translation>
    </message>
    <message>
        <source>nur der erste Term</source>
        <translation>tylko pierwszy wyraz</translation>
    </message>
    <message numerus="yes">
        <source>Summe der ersten %Ln Terme</source>
        <translation>
            <numerusform>pierwszy wyraz</numerusform>
            <numerusform>suma %Ln pierwszych wyrazów</numerusform>
            <numerusform>suma %Ln pierwszych wyrazów</numerusform>
        </translation>
    </message>
    <message>
        <source>nur die erste Teilschwingung</source>
        <translation>tylko pierwsza harmoniczna</translation>
    </message>
    <message numerus="yes">
        <source>die ersten %Ln Teilschwingungen</source>
        <translation>
            <numerusform>pierwsza harmoniczna</numerusform>
            <numerusform>%Ln pierwsze harmoniczne</numerusform>
            <numerusform>%Ln pierwszych harmonicznych</numerusform>
        </translation>
    </message>
    <message>
        <source>leer</source>
        <translation>pusty</translation>
    </message>
    <message numerus="yes">
        <source>%Ln Teilschwingungen: %1</source>
        <extracomment>%1 lists the terms as written.</extracomment>
        <translation>
            <numerusform>jedna harmoniczna: %1</numerusform>
            <numerusform>%Ln harmoniczne: %1</numerusform>
            <numerusform>%Ln harmonicznych: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>nur die Achse</source>
        <translation>tylko oś</translation>
    </message>
    <message>
        <source>nur der erste Term, eine reine Sinusschwingung; höchster Wert %1 bei x = %2, tiefster %3 bei x = %4</source>
        <translation>tylko pierwszy wyraz, czysta sinusoida; największa wartość %1 dla x = %2, najmniejsza %3 dla x = %4</translation>
    </message>
    <message numerus="yes">
        <source>Summe der ersten %Ln Terme, nähert eine Dreieckschwingung an, deren Spitze bei Pi Quadrat Achtel liegt, etwa %1; höchster Wert %2 bei x = %3, tiefster %4 bei x = %5</source>
        <translation>
            <numerusform>pierwszy wyraz, przybliżający falę trójkątną o wierzchołku na wysokości pi kwadrat przez osiem, około %1; największa wartość %2 dla x = %3, najmniejsza %4 dla x = %5</numerusform>
            <numerusform>suma %Ln pierwszych wyrazów, przybliżająca falę trójkątną o wierzchołku na wysokości pi kwadrat przez osiem, około %1; największa wartość %2 dla x = %3, najmniejsza %4 dla x = %5</numerusform>
            <numerusform>suma %Ln pierwszych wyrazów, przybliżająca falę trójkątną o wierzchołku na wysokości pi kwadrat przez osiem, około %1; największa wartość %2 dla x = %3, najmniejsza %4 dla x = %5</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; Achse sichtbar</source>
        <translation>%1; widoczna oś</translation>
    </message>
    <message>
        <source>nur der erste Term, %1</source>
        <extracomment>The choice of the first term alone: %1 is the term said aloud.</extracomment>
        <translation>tylko pierwszy wyraz, %1</translation>
    </message>
    <message>
        <source>%1 Term, %2</source>
        <extracomment>The choice that adds a term: %1 its place (&quot;zweiter&quot;), %2 the term said aloud.</extracomment>
        <translation>%1 wyraz, %2</translation>
    </message>
    <message>
        <source>%1 Term, Formel nicht angegeben</source>
        <extracomment>%1 the term&apos;s place (&quot;fünfter&quot;).</extracomment>
        <translation>%1 wyraz, wzoru nie podano</translation>
    </message>
    <message>
        <source>mit dem %1 Term</source>
        <extracomment>The name of the option whose caption keeps its formula back: %1 the term&apos;s place (&quot;fünften&quot;).</extracomment>
        <translation>z %1 wyrazem</translation>
    </message>
    <message>
        <source>Anzahl der Terme</source>
        <translation>Liczba wyrazów</translation>
    </message>
    <message>
        <source>Dargestellt: nur der erste Term, eine reine Sinusschwingung.</source>
        <translation>Narysowano: tylko pierwszy wyraz, czysta sinusoida.</translation>
    </message>
    <message numerus="yes">
        <source>Dargestellt: Summe der ersten %Ln Terme, nähert eine Dreieckschwingung an.</source>
        <translation>
            <numerusform>Narysowano: pierwszy wyraz, przybliżający falę trójkątną.</numerusform>
            <numerusform>Narysowano: suma %Ln pierwszych wyrazów, przybliżająca falę trójkątną.</numerusform>
            <numerusform>Narysowano: suma %Ln pierwszych wyrazów, przybliżająca falę trójkątną.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>fourier-%n-terme</source>
        <extracomment>A file name, ASCII only: the pictures of %n terms.</extracomment>
        <translation>
            <numerusform>fourier-%n-wyraz</numerusform>
            <numerusform>fourier-%n-wyrazy</numerusform>
            <numerusform>fourier-%n-wyrazow</numerusform>
        </translation>
    </message>
    <message>
        <source>fourier-leer</source>
        <extracomment>A file name, ASCII only: the pictures before anything is drawn.</extracomment>
        <translation>fourier-pusty</translation>
    </message>
    <message>
        <source>%1-schwingungen</source>
        <extracomment>A file name, ASCII only: the upper picture alone.</extracomment>
        <translation>%1-harmoniczne</translation>
    </message>
    <message>
        <source>%1-ueberlagerung</source>
        <extracomment>A file name, ASCII only: the lower picture, or the sum&apos;s sound, alone.</extracomment>
        <translation>%1-superpozycja</translation>
    </message>
</context>
<context>
    <name>FileTypes</name>
    <message>
        <source>SVG-Vektorgrafik (*.svg)</source>
        <translation>Grafika wektorowa SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF-Dokument (*.pdf)</source>
        <translation>Dokument PDF (*.pdf)</translation>
    </message>
    <message>
        <source>PNG-Bild (*.png)</source>
        <translation>Obraz PNG (*.png)</translation>
    </message>
    <message>
        <source>JPEG-Bild (*.jpg *.jpeg)</source>
        <translation>Obraz JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>WAV-Ton (*.wav)</source>
        <translation>Dźwięk WAV (*.wav)</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>nur  sin(x)</source>
        <translation>tylko  sin(x)</translation>
    </message>
    <message>
        <source>mit   - (1/3)² sin(3x)</source>
        <translation>oraz  - (1/3)² sin(3x)</translation>
    </message>
    <message>
        <source>mit     (1/5)² sin(5x)</source>
        <translation>oraz    (1/5)² sin(5x)</translation>
    </message>
    <message>
        <source>mit   - (1/7)² sin(7x)</source>
        <translation>oraz  - (1/7)² sin(7x)</translation>
    </message>
    <message>
        <source>mit     ????</source>
        <translation>oraz    ????</translation>
    </message>
    <message numerus="yes">
        <source>%Ln Terme</source>
        <translation>
            <numerusform>%Ln wyraz</numerusform>
            <numerusform>%Ln wyrazy</numerusform>
            <numerusform>%Ln wyrazów</numerusform>
        </translation>
    </message>
    <message>
        <source>Die Schwingungen</source>
        <translation>Harmoniczne</translation>
    </message>
    <message>
        <source>DIE ÜBERLAGERUNG:</source>
        <translation>SUPERPOZYCJA:</translation>
    </message>
    <message>
        <source>Darstellen</source>
        <translation>Rysuj</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Wyjdź</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Geht zum nächsten oder vorigen Bedienelement: unteres Bild, „%1“, „%2“, oberes Bild, die gewählte Anzahl der Terme.</source>
        <translation>Przechodzi do następnego lub poprzedniego elementu: dolny wykres, „%1”, „%2”, górny wykres, wybrana liczba wyrazów.</translation>
    </message>
    <message>
        <source>Pfeiltasten</source>
        <translation>Klawisze strzałek</translation>
    </message>
    <message>
        <source>Wählt in der Spalte rechts die nächste oder vorige Anzahl der Terme.</source>
        <translation>Wybiera w kolumnie po prawej następną lub poprzednią liczbę wyrazów.</translation>
    </message>
    <message>
        <source>Drückt die Schaltfläche, die den Fokus hat, etwa „%1“.</source>
        <translation>Naciska przycisk, na którym jest fokus, np. „%1”.</translation>
    </message>
    <message>
        <source>Beendet das Programm wie „%1“.</source>
        <translation>Kończy program, tak jak „%1”.</translation>
    </message>
    <message>
        <source>Öffnet das Kontextmenü des Bildes, das den Fokus hat (wie ein Rechtsklick).</source>
        <translation>Otwiera menu kontekstowe wykresu, na którym jest fokus (jak kliknięcie prawym przyciskiem myszy).</translation>
    </message>
    <message>
        <source>%1 oder %2</source>
        <translation>%1 lub %2</translation>
    </message>
    <message>
        <source>Die beiden Bilder</source>
        <translation>Oba wykresy</translation>
    </message>
    <message numerus="yes">
        <source>Das obere Bild, „%1“, zeigt die einzelnen Sinus-Schwingungen der Reihe, höchstens die ersten %n. Das untere, „%2“, zeigt ihre Summe. Mit jedem weiteren Term kommt die Summe einer Dreieckschwingung näher. Beide Bilder zeigen zwei Perioden der Grundschwingung.</source>
        <translation>
            <numerusform>Górny wykres, „%1”, pokazuje osobno kolejne harmoniczne sinusoidalne szeregu, co najwyżej pierwszą. Dolny, „%2”, pokazuje ich sumę. Z każdym kolejnym wyrazem suma coraz bardziej zbliża się do fali trójkątnej. Oba wykresy obejmują dwa okresy drgania podstawowego.</numerusform>
            <numerusform>Górny wykres, „%1”, pokazuje osobno kolejne harmoniczne sinusoidalne szeregu, co najwyżej %n pierwsze. Dolny, „%2”, pokazuje ich sumę. Z każdym kolejnym wyrazem suma coraz bardziej zbliża się do fali trójkątnej. Oba wykresy obejmują dwa okresy drgania podstawowego.</numerusform>
            <numerusform>Górny wykres, „%1”, pokazuje osobno kolejne harmoniczne sinusoidalne szeregu, co najwyżej %n pierwszych. Dolny, „%2”, pokazuje ich sumę. Z każdym kolejnym wyrazem suma coraz bardziej zbliża się do fali trójkątnej. Oba wykresy obejmują dwa okresy drgania podstawowego.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Wählen Sie rechts, wie viele Terme addiert werden, und drücken Sie „%1“. „%2“ stellt alle %n Anzahlen nacheinander dar, mit dem Ton dazu. Escape, jeder Klick ins Fenster, auch auf ein Bild, und ein Kontextmenü beenden es.</source>
        <translation>
            <numerusform>Wybierz po prawej, ile wyrazów dodać, i naciśnij „%1”. „%2” rysuje po kolei tę jedną sumę, wraz z dźwiękiem. Escape, każde kliknięcie w oknie, także na wykresie, oraz otwarcie menu kontekstowego przerywają pokaz.</numerusform>
            <numerusform>Wybierz po prawej, ile wyrazów dodać, i naciśnij „%1”. „%2” rysuje po kolei wszystkie %n sumy, wraz z dźwiękiem. Escape, każde kliknięcie w oknie, także na wykresie, oraz otwarcie menu kontekstowego przerywają pokaz.</numerusform>
            <numerusform>Wybierz po prawej, ile wyrazów dodać, i naciśnij „%1”. „%2” rysuje po kolei wszystkie %n sum, wraz z dźwiękiem. Escape, każde kliknięcie w oknie, także na wykresie, oraz otwarcie menu kontekstowego przerywają pokaz.</numerusform>
        </translation>
    </message>
    <message>
        <source>Tasten</source>
        <translation>Klawisze</translation>
    </message>
    <message>
        <source>%1 nehmen das Bild, das den Fokus hat, wie die Einträge seines Kontextmenüs; hat keines den Fokus, nehmen sie beide Bilder.</source>
        <translation>%1 działają na wykres, na którym jest fokus, tak jak pozycje jego menu kontekstowego; gdy fokusu nie ma żaden z nich, działają na oba wykresy.</translation>
    </message>
    <message>
        <source>Kontextmenüs</source>
        <translation>Menu kontekstowe</translation>
    </message>
    <message>
        <source>Oberes Bild: %1</source>
        <translation>Górny wykres: %1</translation>
    </message>
    <message>
        <source>Unteres Bild: %1</source>
        <translation>Dolny wykres: %1</translation>
    </message>
    <message>
        <source>Bilder und Töne mitnehmen</source>
        <translation>Kopiowanie, zapisywanie i drukowanie</translation>
    </message>
    <message>
        <source>Kopieren legt das Bild als PNG und als SVG in die Zwischenablage, Speichern schreibt es als SVG, PDF, PNG oder JPEG (PNG und JPEG mit 300 dpi für Papier), Drucken gibt es auf einem Drucker oder als PDF aus; jedes Bild mit seiner Überschrift und einer Zeile, die sagt, was es zeigt. Ein Ton wird als WAV gespeichert.</source>
        <translation>Kopiowanie umieszcza wykres w schowku jako PNG i jako SVG, zapisywanie tworzy plik SVG, PDF, PNG lub JPEG (PNG i JPEG w rozdzielczości 300 dpi, do druku na papierze), drukowanie wysyła go na drukarkę lub do pliku PDF; każdy wykres z nagłówkiem i wierszem, który mówi, co przedstawia. Dźwięk zapisuje się w formacie WAV.</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Zamknij</translation>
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
        <translation>Wykres niedostępny</translation>
    </message>
    <message>
        <source>Kopieren, Speichern und Drucken fehlen, denn die Installation des Programms ist unvollständig.</source>
        <translation>Kopiowanie, zapisywanie i drukowanie są niedostępne, ponieważ instalacja programu jest niekompletna.</translation>
    </message>
    <message>
        <source>Bild speichern unter</source>
        <translation>Zapisz wykres jako</translation>
    </message>
    <message>
        <source>Drucken nicht möglich</source>
        <translation>Nie można drukować</translation>
    </message>
    <message>
        <source>Der Drucker hat das Bild nicht angenommen.</source>
        <translation>Drukarka nie przyjęła wykresu.</translation>
    </message>
</context>
<context>
    <name>PlotMenus</name>
    <message>
        <source>Aufbau zeigen</source>
        <translation>Pokaż składanie</translation>
    </message>
    <message>
        <source>Bild kopieren</source>
        <translation>Kopiuj wykres</translation>
    </message>
    <message>
        <source>Bild speichern unter …</source>
        <translation>Zapisz wykres jako…</translation>
    </message>
    <message>
        <source>Drucken …</source>
        <translation>Drukuj…</translation>
    </message>
    <message>
        <source>Summe anhören</source>
        <translation>Posłuchaj sumy</translation>
    </message>
    <message>
        <source>Aufbau anhören</source>
        <translation>Posłuchaj składania</translation>
    </message>
    <message>
        <source>Ton speichern unter …</source>
        <translation>Zapisz dźwięk jako…</translation>
    </message>
    <message>
        <source>Ton und Aufbau anhalten, sonst Vollbild verlassen</source>
        <translation>Zatrzymaj dźwięk lub składanie, a gdy nic nie trwa, opuść pełny ekran</translation>
    </message>
    <message>
        <source>Hilfe …</source>
        <translation>Pomoc…</translation>
    </message>
    <message>
        <source>Vollbild ein oder aus</source>
        <translation>Włącz lub wyłącz pełny ekran</translation>
    </message>
</context>
<context>
    <name>ProgramTexts</name>
    <message>
        <source>Satz von Fourier</source>
        <translation>Twierdzenie Fouriera</translation>
    </message>
    <message>
        <source>Fourier-Synthese</source>
        <extracomment>What the program is, for the desktop&apos;s menu.</extracomment>
        <translation>Synteza Fouriera</translation>
    </message>
    <message>
        <source>Zeigt, wie sich ungerade Sinus-Oberschwingungen zu einer Dreieckschwingung überlagern</source>
        <extracomment>The desktop&apos;s comment, the software centre&apos;s summary and the package&apos;s: one sentence, no full stop.</extracomment>
        <translation>Pokazuje, jak nieparzyste harmoniczne sinusoidalne składają się na falę trójkątną</translation>
    </message>
    <message>
        <source>Fourier;Synthese;Oberschwingung;Sinus;Dreieckschwingung;Schwingung;Physik;</source>
        <extracomment>Words the desktop&apos;s menu finds the program by, each followed by a semicolon.</extracomment>
        <translation>Fourier;synteza;harmoniczna;sinus;fala trójkątna;drgania;fizyka;</translation>
    </message>
    <message>
        <source>Großansicht (Beamer)</source>
        <extracomment>The desktop entry&apos;s action that opens the window full screen, for a projector.</extracomment>
        <translation>Duży widok (projektor)</translation>
    </message>
    <message>
        <source>Eine Demonstration der Fourier-Synthese für den Unterricht, für Lehrkräfte
und ihre Schülerinnen und Schüler. Wählen Sie, wie viele Terme der Reihe
addiert werden (1, 2, 3, 4, 5, 15 oder 30), und drücken Sie „Darstellen“:
Das obere Bild zeigt die ungeraden Sinus-Oberschwingungen einzeln, das
untere ihre Summe, die mit jedem weiteren Term einer Dreieckschwingung
näher kommt.</source>
        <extracomment>The software centre&apos;s and the package&apos;s description, in lines of at most 79 characters.</extracomment>
        <translation>Demonstracja syntezy Fouriera do lekcji, dla nauczycieli i ich uczniów.
Wybierz, ile wyrazów szeregu dodać (1, 2, 3, 4, 5, 15 lub 30), i naciśnij
„Rysuj”: górny wykres pokazuje osobno nieparzyste harmoniczne sinusoidalne,
dolny ich sumę, która z każdym kolejnym wyrazem coraz bardziej zbliża się
do fali trójkątnej.</translation>
    </message>
    <message>
        <source>Das Fenster nach „Darstellen“ mit „15 Terme“</source>
        <extracomment>The caption of the software centre&apos;s screenshot.</extracomment>
        <translation>Okno po naciśnięciu „Darstellen” przy „15 Terme”</translation>
    </message>
    <message>
        <source>Benutzerbefehle</source>
        <extracomment>The manual page&apos;s header: the section for the programs anyone may run.</extracomment>
        <translation>Polecenia użytkownika</translation>
    </message>
    <message>
        <source>BEZEICHNUNG</source>
        <extracomment>The manual page&apos;s section headings, as the manual pages of the language have them: the name.</extracomment>
        <translation>NAZWA</translation>
    </message>
    <message>
        <source>ÜBERSICHT</source>
        <extracomment>The manual page&apos;s section heading: how to call it.</extracomment>
        <translation>SKŁADNIA</translation>
    </message>
    <message>
        <source>BESCHREIBUNG</source>
        <extracomment>The manual page&apos;s section heading: what it does.</extracomment>
        <translation>OPIS</translation>
    </message>
    <message>
        <source>OPTIONEN</source>
        <extracomment>The manual page&apos;s section heading: its options.</extracomment>
        <translation>OPCJE</translation>
    </message>
    <message>
        <source>UMGEBUNGSVARIABLEN</source>
        <extracomment>The manual page&apos;s section heading: the environment variables it reads.</extracomment>
        <translation>ŚRODOWISKO</translation>
    </message>
    <message>
        <source>RÜCKGABEWERT</source>
        <extracomment>The manual page&apos;s section heading: its exit status.</extracomment>
        <translation>KOD ZAKOŃCZENIA</translation>
    </message>
    <message>
        <source>SIEHE AUCH</source>
        <extracomment>The manual page&apos;s section heading: where to read more.</extracomment>
        <translation>ZOBACZ TAKŻE</translation>
    </message>
    <message>
        <source>Demonstration der Fourier-Synthese für den Unterricht</source>
        <extracomment>What the program is, after its name in the manual page&apos;s first line: no capital, no full stop.</extracomment>
        <translation>demonstracja syntezy Fouriera do lekcji</translation>
    </message>
    <message>
        <source>Qt-Optionen</source>
        <extracomment>The manual page&apos;s synopsis: the place of Qt&apos;s own options.</extracomment>
        <translation>opcje Qt</translation>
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
        <translation>otwiera okno „Twierdzenie Fouriera”.
Wybierz, ile wyrazów szeregu dodać (1, 2, 3, 4, 5, 15 lub 30), i naciśnij
„Rysuj”: górny wykres pokazuje osobno nieparzyste harmoniczne sinusoidalne,
dolny ich sumę, która z każdym kolejnym wyrazem coraz bardziej zbliża się
do fali trójkątnej.
„Wyjdź” lub Alt+W kończy program.
Napisy w oknie są w języku pulpitu, jeśli program ma tłumaczenie na ten
język (zob. ŚRODOWISKO), a w przeciwnym razie po niemiecku.

Gdy okno zostanie powiększone, zmaksymalizowane lub przełączone na pełny
ekran, cała jego zawartość powiększa się razem z nim. F11 włącza i wyłącza
tryb pełnoekranowy; Escape zatrzymuje dźwięk lub pokazywane składanie, a gdy
nic nie trwa, opuszcza tryb pełnoekranowy. F1 wyświetla pomoc, która
wymienia każdy klawisz. F5 („Pokaż składanie”) rysuje po kolei 1, 2, 3, 4,
5, 15 i 30 wyrazów, każdą sumę wtedy, gdy słychać jej dźwięk.</translation>
    </message>
    <message>
        <source>Öffnet das Fenster bildschirmfüllend, den Inhalt auf den Bildschirm
vergrößert, wie für einen Beamer; die Aktion „Großansicht (Beamer)“ des
Starters startet das Programm so.</source>
        <extracomment>The manual page: what the option for a projector does.</extracomment>
        <translation>Otwiera okno na pełnym ekranie, z zawartością powiększoną do rozmiaru
ekranu, jak do projektora; tak uruchamia program akcja
„Duży widok (projektor)” w menu pulpitu.</translation>
    </message>
    <message>
        <source>Gibt eine kurze Anleitung zum Aufruf aus, in der Sprache des Programms,
und endet.</source>
        <extracomment>The manual page: what the option --help does.</extracomment>
        <translation>Wypisuje krótką instrukcję użycia, w języku programu, i kończy działanie.</translation>
    </message>
    <message>
        <source>Gibt den Namen und die Version des Programms aus und endet.</source>
        <extracomment>The manual page: what the option --version does.</extracomment>
        <translation>Wypisuje nazwę i wersję programu i kończy działanie.</translation>
    </message>
    <message>
        <source>Die üblichen Optionen von Qt werden verstanden, etwa -display Anzeige und
-platform Name. Jedes andere Argument wird auf der Standardfehlerausgabe
genannt, mit dem Rückgabewert 2.</source>
        <extracomment>The manual page: Qt&apos;s options and any other argument.</extracomment>
        <translation>Program rozumie zwykłe opcje Qt, np. -display ekran i -platform nazwa.
Każdy inny argument jest zgłaszany na standardowym wyjściu błędów, z kodem
zakończenia 2.</translation>
    </message>
    <message>
        <source>Wählen die Sprache wie üblich: die erste, die das Programm spricht, unter
den Sprachen, die LANGUAGE nennt, dann die Sprache, die LC_ALL, LC_MESSAGES
oder LANG nennt; sonst Deutsch.</source>
        <extracomment>The manual page: how LANGUAGE, LC_ALL, LC_MESSAGES and LANG choose the language.</extracomment>
        <translation>Wybierają język w zwykły sposób: pierwszy znany programowi spośród języków
wymienionych w LANGUAGE, potem język podany w LC_ALL, LC_MESSAGES lub LANG;
w przeciwnym razie niemiecki.</translation>
    </message>
    <message>
        <source>Vergrößert das Fenster und alles darin um den angegebenen Faktor.</source>
        <extracomment>The manual page: what QT_SCALE_FACTOR does.</extracomment>
        <translation>Powiększa okno i całą jego zawartość o podany współczynnik.</translation>
    </message>
    <message>
        <source>0, wenn das Programm beendet wird, und nach --help oder --version;
1, wenn sich kein Fenster zeigen lässt, etwa ohne Anzeige, mit einem Satz
auf der Standardfehlerausgabe, der sagt, warum;
2 für ein Argument, das das Programm nicht kennt.</source>
        <extracomment>The manual page: the exit status.</extracomment>
        <translation>0, gdy program zostanie zakończony, oraz po --help lub --version;
1, gdy nie można wyświetlić okna, np. bez ekranu, z jednym zdaniem na
standardowym wyjściu błędów, które mówi dlaczego;
2 dla argumentu, którego program nie zna.</translation>
    </message>
    <message>
        <source>Das Programm wird gebaut (nur beim ersten Start) …</source>
        <extracomment>The one line scripts/run.sh says when it builds the program before starting it.</extracomment>
        <translation>Budowanie programu (tylko przy pierwszym uruchomieniu)…</translation>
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
        <translation>Brak uprawnień do zapisu w tym katalogu.</translation>
    </message>
    <message>
        <source>Sie haben keine Berechtigung, diese Datei zu ändern.</source>
        <translation>Brak uprawnień do zmiany tego pliku.</translation>
    </message>
    <message>
        <source>Den Ordner gibt es nicht.</source>
        <translation>Ten katalog nie istnieje.</translation>
    </message>
    <message>
        <source>Der Netzwerkordner ist gerade nicht erreichbar.</source>
        <translation>Katalog sieciowy jest w tej chwili niedostępny.</translation>
    </message>
    <message>
        <source>Auf dem Datenträger ist kein Platz mehr frei.</source>
        <translation>Na dysku nie ma już wolnego miejsca.</translation>
    </message>
    <message>
        <source>Ihr Speicherkontingent ist aufgebraucht.</source>
        <translation>Wyczerpano przydział miejsca na dysku.</translation>
    </message>
    <message>
        <source>Der Datenträger ist schreibgeschützt.</source>
        <translation>Nośnik jest chroniony przed zapisem.</translation>
    </message>
    <message>
        <source>Unter diesem Namen gibt es schon einen Ordner.</source>
        <translation>Istnieje już katalog o tej nazwie.</translation>
    </message>
    <message>
        <source>Der Pfad führt über zu viele Verknüpfungen, vielleicht im Kreis.</source>
        <translation>Ścieżka prowadzi przez zbyt wiele dowiązań, być może w pętli.</translation>
    </message>
    <message>
        <source>Der Name oder der Pfad ist zu lang.</source>
        <translation>Nazwa lub ścieżka jest za długa.</translation>
    </message>
    <message>
        <source>Der Datenträger erlaubt diesen Namen nicht.</source>
        <translation>Nośnik nie dopuszcza takiej nazwy.</translation>
    </message>
    <message>
        <source>Der Datenträger hat einen Schreibfehler gemeldet.</source>
        <translation>Nośnik zgłosił błąd zapisu.</translation>
    </message>
    <message>
        <source>„%1“ gibt es schon. Möchten Sie die Datei ersetzen?</source>
        <translation>„%1” już istnieje. Czy zastąpić ten plik?</translation>
    </message>
    <message>
        <source>Speichern nicht möglich</source>
        <translation>Nie można zapisać</translation>
    </message>
    <message>
        <source>Das System meldet den Fehler %1.</source>
        <extracomment>The cause of a failed save that has no sentence of its own, named as the system names it (EXDEV).</extracomment>
        <translation>System zgłasza błąd %1.</translation>
    </message>
    <message>
        <source>„%1“ konnte nicht gespeichert werden:
%2</source>
        <translation>Nie udało się zapisać „%1”:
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
        <translation>Nie można odtworzyć dźwięku</translation>
    </message>
    <message>
        <source>Noch nicht dargestellt: Es gibt noch keine Summe zum Anhören.</source>
        <translation>Jeszcze nic nie narysowano: nie ma sumy do odsłuchania.</translation>
    </message>
</context>
<context>
    <name>SoundActions</name>
    <message>
        <source>Ton speichern unter</source>
        <translation>Zapisz dźwięk jako</translation>
    </message>
    <message>
        <source>fourier-aufbau</source>
        <extracomment>A file name, ASCII only: the sound of the build-up from one term to thirty.</extracomment>
        <translation>fourier-skladanie</translation>
    </message>
    <message>
        <source>Anhören nicht möglich</source>
        <translation>Nie można odtworzyć dźwięku</translation>
    </message>
    <message>
        <source>Keine Tonausgabe gefunden.</source>
        <translation>Nie znaleziono wyjścia dźwięku.</translation>
    </message>
</context>
<context>
    <name>StartupGuard</name>
    <message>
        <source>kann keinen Text zeigen: es sind keine Schriften installiert.</source>
        <translation>nie można wyświetlić tekstu: nie zainstalowano żadnych czcionek.</translation>
    </message>
    <message>
        <source>kann keine Anzeige öffnen: DISPLAY ist nicht gesetzt</source>
        <translation>nie można otworzyć ekranu: zmienna DISPLAY nie jest ustawiona</translation>
    </message>
    <message>
        <source>kann die Anzeige „%1“ nicht öffnen</source>
        <translation>nie można otworzyć ekranu „%1”</translation>
    </message>
    <message>
        <source>kann keine Wayland-Anzeige öffnen</source>
        <translation>nie można otworzyć ekranu Waylanda</translation>
    </message>
    <message>
        <source>es gibt keine Qt-Plattform „%1“</source>
        <translation>nie ma platformy Qt „%1”</translation>
    </message>
    <message>
        <source>das Qt-Plattform-Plugin „%1“ lässt sich nicht laden, die Qt-Installation ist also unvollständig (QT_DEBUG_PLUGINS=1 zeigt, warum)</source>
        <translation>nie można wczytać wtyczki platformy Qt „%1”, więc instalacja Qt jest niekompletna (QT_DEBUG_PLUGINS=1 pokazuje dlaczego)</translation>
    </message>
    <message>
        <source>kann das Fenstersystem nicht starten. Qt meldet: %1</source>
        <translation>nie można uruchomić systemu okien. Qt zgłasza: %1</translation>
    </message>
    <message>
        <source>„%1“: %2</source>
        <translation>„%1”: %2</translation>
    </message>
    <message>
        <source>kein Fenstersystem lässt sich starten: %1</source>
        <translation>nie można uruchomić żadnego systemu okien: %1</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translatorcomment>same</translatorcomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>%1; vorhanden sind die Plattformen %2</source>
        <translation>%1; dostępne platformy: %2</translation>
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
