<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="de">
<context>
    <name>CommandLine</name>
    <message>
        <source>unbekanntes Argument „%1“; %2 zeigt, welche es gibt.</source>
        <translation>argomento sconosciuto «%1»; %2 elenca gli argomenti validi.</translation>
    </message>
    <message>
        <source>das Argument „%1“ braucht einen Wert.</source>
        <translation>l&apos;argomento «%1» richiede un valore.</translation>
    </message>
    <message>
        <source>Aufruf: %1 [%2] [Qt-Optionen]
Zeigt, wie sich ungerade Sinus-Oberschwingungen zu einer Dreieckschwingung überlagern.

  %2  öffnet das Fenster bildschirmfüllend, den Inhalt vergrößert (für den Beamer)
  %3         zeigt diese Hilfe
  %4      zeigt die Version
</source>
        <translation>Uso: %1 [%2] [opzioni di Qt]
Mostra come le armoniche sinusoidali dispari si sommano in un&apos;onda triangolare.

  %2  apre la finestra a schermo intero, con il contenuto ingrandito (per il proiettore)
  %3         mostra questo aiuto
  %4      mostra la versione
</translation>
    </message>
</context>
<context>
    <name>Descriptions</name>
    <message>
        <source>ein Neuntel</source>
        <extracomment>The coefficient (1/3)² of the second term, in words.</extracomment>
        <translation>un nono</translation>
    </message>
    <message>
        <source>ein Fünfundzwanzigstel</source>
        <extracomment>The coefficient (1/5)² of the third term, in words.</extracomment>
        <translation>un venticinquesimo</translation>
    </message>
    <message>
        <source>ein Neunundvierzigstel</source>
        <extracomment>The coefficient (1/7)² of the fourth term, in words.</extracomment>
        <translation>un quarantanovesimo</translation>
    </message>
    <message>
        <source>ein Einundachtzigstel</source>
        <extracomment>The coefficient (1/9)² of the fifth term, in words.</extracomment>
        <translation>un ottantunesimo</translation>
    </message>
    <message>
        <source>ein Hunderteinundzwanzigstel</source>
        <extracomment>The coefficient (1/11)² of the sixth term, in words.</extracomment>
        <translation>un centoventunesimo</translation>
    </message>
    <message>
        <source>ein Hundertneunundsechzigstel</source>
        <extracomment>The coefficient (1/13)² of the seventh term, in words.</extracomment>
        <translation>un centosessantanovesimo</translation>
    </message>
    <message>
        <source>erster</source>
        <extracomment>As in &quot;%1 Term, %2&quot;: the first term.</extracomment>
        <translation>primo</translation>
    </message>
    <message>
        <source>zweiter</source>
        <extracomment>As in &quot;%1 Term, %2&quot;: the second term.</extracomment>
        <translation>secondo</translation>
    </message>
    <message>
        <source>dritter</source>
        <extracomment>As in &quot;%1 Term, %2&quot;: the third term.</extracomment>
        <translation>terzo</translation>
    </message>
    <message>
        <source>vierter</source>
        <extracomment>As in &quot;%1 Term, %2&quot;: the fourth term.</extracomment>
        <translation>quarto</translation>
    </message>
    <message>
        <source>fünfter</source>
        <extracomment>As in &quot;%1 Term, %2&quot;: the fifth term.</extracomment>
        <translation>quinto</translation>
    </message>
    <message>
        <source>sechster</source>
        <extracomment>As in &quot;%1 Term, %2&quot;: the sixth term.</extracomment>
        <translation>sesto</translation>
    </message>
    <message>
        <source>siebter</source>
        <extracomment>As in &quot;%1 Term, %2&quot;: the seventh term.</extracomment>
        <translation>settimo</translation>
    </message>
    <message>
        <source>ersten</source>
        <extracomment>As in &quot;mit dem %1 Term&quot;: the first term.</extracomment>
        <translation>primo</translation>
    </message>
    <message>
        <source>zweiten</source>
        <extracomment>As in &quot;mit dem %1 Term&quot;: the second term.</extracomment>
        <translation>secondo</translation>
    </message>
    <message>
        <source>dritten</source>
        <extracomment>As in &quot;mit dem %1 Term&quot;: the third term.</extracomment>
        <translation>terzo</translation>
    </message>
    <message>
        <source>vierten</source>
        <extracomment>As in &quot;mit dem %1 Term&quot;: the fourth term.</extracomment>
        <translation>quarto</translation>
    </message>
    <message>
        <source>fünften</source>
        <extracomment>As in &quot;mit dem %1 Term&quot;: the fifth term.</extracomment>
        <translation>quinto</translation>
    </message>
    <message>
        <source>sechsten</source>
        <extracomment>As in &quot;mit dem %1 Term&quot;: the sixth term.</extracomment>
        <translation>sesto</translation>
    </message>
    <message>
        <source>siebten</source>
        <extracomment>As in &quot;mit dem %1 Term&quot;: the seventh term.</extracomment>
        <translation>settimo</translation>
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
        <translation>pi greco mezzi</translation>
    </message>
    <message>
        <source>Pi</source>
        <extracomment>x = π.</extracomment>
        <translation>pi greco</translation>
    </message>
    <message>
        <source>drei halbe Pi</source>
        <extracomment>x = 3π/2.</extracomment>
        <translation>tre pi greco mezzi</translation>
    </message>
    <message>
        <source>zwei Pi</source>
        <extracomment>x = 2π.</extracomment>
        <translation>due pi greco</translation>
    </message>
    <message>
        <source>minus %1</source>
        <extracomment>A negative coefficient or multiple of pi, said in words: &quot;minus one ninth&quot;, &quot;minus pi&quot;.</extracomment>
        <translation>meno %1</translation>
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
        <translation>seno di x</translation>
    </message>
    <message>
        <source>%1 mal Sinus von %2 x</source>
        <extracomment>A term said aloud: %1 its coefficient in words, %2 the number before x.</extracomment>
        <translation>%1 per seno di %2 x</translation>
    </message>
    <message>
        <source>%1 und %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translatorcomment>same</translatorcomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>noch nicht dargestellt</source>
        <translation>non ancora disegnato</translation>
    </message>
    <message>
        <source>nur der erste Term</source>
        <translation>solo il primo termine</translation>
    </message>
    <message numerus="yes">
        <source>Summe der ersten %Ln Terme</source>
        <translation>
            <numerusform>somma del primo termine</numerusform>
            <numerusform>somma dei primi %Ln termini</numerusform>
        </translation>
    </message>
    <message>
        <source>nur die erste Teilschwingung</source>
        <translation>solo la prima armonica</translation>
    </message>
    <message numerus="yes">
        <source>die ersten %Ln Teilschwingungen</source>
        <translation>
            <numerusform>la prima armonica</numerusform>
            <numerusform>le prime %Ln armoniche</numerusform>
        </translation>
    </message>
    <message>
        <source>leer</source>
        <translation>vuoto</translation>
    </message>
    <message numerus="yes">
        <source>%Ln Teilschwingungen: %1</source>
        <extracomment>%1 lists the terms as written.</extracomment>
        <translation>
            <numerusform>un&apos;armonica: %1</numerusform>
            <numerusform>%Ln armoniche: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>nur die Achse</source>
        <translation>solo l&apos;asse</translation>
    </message>
    <message>
        <source>nur der erste Term, eine reine Sinusschwingung; höchster Wert %1 bei x = %2, tiefster %3 bei x = %4</source>
        <translation>solo il primo termine, una sinusoide pura; valore massimo %1 in x = %2, minimo %3 in x = %4</translation>
    </message>
    <message numerus="yes">
        <source>Summe der ersten %Ln Terme, nähert eine Dreieckschwingung an, deren Spitze bei Pi Quadrat Achtel liegt, etwa %1; höchster Wert %2 bei x = %3, tiefster %4 bei x = %5</source>
        <translation>
            <numerusform>somma del primo termine, si avvicina a un&apos;onda triangolare il cui picco vale pi greco al quadrato fratto otto, circa %1; valore massimo %2 in x = %3, minimo %4 in x = %5</numerusform>
            <numerusform>somma dei primi %Ln termini, si avvicina a un&apos;onda triangolare il cui picco vale pi greco al quadrato fratto otto, circa %1; valore massimo %2 in x = %3, minimo %4 in x = %5</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; Achse sichtbar</source>
        <translation>%1; asse visibile</translation>
    </message>
    <message>
        <source>nur der erste Term, %1</source>
        <extracomment>The choice of the first term alone: %1 is the term said aloud.</extracomment>
        <translation>solo il primo termine, %1</translation>
    </message>
    <message>
        <source>%1 Term, %2</source>
        <extracomment>The choice that adds a term: %1 its place (&quot;zweiter&quot;), %2 the term said aloud.</extracomment>
        <translation>%1 termine, %2</translation>
    </message>
    <message>
        <source>%1 Term, Formel nicht angegeben</source>
        <extracomment>%1 the term&apos;s place (&quot;fünfter&quot;).</extracomment>
        <translation>%1 termine, formula non indicata</translation>
    </message>
    <message>
        <source>mit dem %1 Term</source>
        <extracomment>The name of the option whose caption keeps its formula back: %1 the term&apos;s place (&quot;fünften&quot;).</extracomment>
        <translation>con il %1 termine</translation>
    </message>
    <message>
        <source>Anzahl der Terme</source>
        <translation>Numero di termini</translation>
    </message>
    <message>
        <source>Dargestellt: nur der erste Term, eine reine Sinusschwingung.</source>
        <translation>Disegnato: solo il primo termine, una sinusoide pura.</translation>
    </message>
    <message numerus="yes">
        <source>Dargestellt: Summe der ersten %Ln Terme, nähert eine Dreieckschwingung an.</source>
        <translation>
            <numerusform>Disegnata: la somma del primo termine, che si avvicina a un&apos;onda triangolare.</numerusform>
            <numerusform>Disegnata: la somma dei primi %Ln termini, che si avvicina a un&apos;onda triangolare.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>fourier-%n-terme</source>
        <extracomment>A file name, ASCII only: the pictures of %n terms.</extracomment>
        <translation>
            <numerusform>fourier-%n-termine</numerusform>
            <numerusform>fourier-%n-termini</numerusform>
        </translation>
    </message>
    <message>
        <source>fourier-leer</source>
        <extracomment>A file name, ASCII only: the pictures before anything is drawn.</extracomment>
        <translation>fourier-vuoto</translation>
    </message>
    <message>
        <source>%1-schwingungen</source>
        <extracomment>A file name, ASCII only: the upper picture alone.</extracomment>
        <translation>%1-armoniche</translation>
    </message>
    <message>
        <source>%1-ueberlagerung</source>
        <extracomment>A file name, ASCII only: the lower picture, or the sum&apos;s sound, alone.</extracomment>
        <translation>%1-sovrapposizione</translation>
    </message>
</context>
<context>
    <name>FileTypes</name>
    <message>
        <source>SVG-Vektorgrafik (*.svg)</source>
        <translation>Immagine vettoriale SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF-Dokument (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>PNG-Bild (*.png)</source>
        <translation>Immagine PNG (*.png)</translation>
    </message>
    <message>
        <source>JPEG-Bild (*.jpg *.jpeg)</source>
        <translation>Immagine JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>WAV-Ton (*.wav)</source>
        <translation>Audio WAV (*.wav)</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>nur  sin(x)</source>
        <translation>solo  sin(x)</translation>
    </message>
    <message>
        <source>mit   - (1/3)² sin(3x)</source>
        <translation>con   - (1/3)² sin(3x)</translation>
    </message>
    <message>
        <source>mit     (1/5)² sin(5x)</source>
        <translation>con     (1/5)² sin(5x)</translation>
    </message>
    <message>
        <source>mit   - (1/7)² sin(7x)</source>
        <translation>con   - (1/7)² sin(7x)</translation>
    </message>
    <message>
        <source>mit     ????</source>
        <translation>con     ????</translation>
    </message>
    <message numerus="yes">
        <source>%Ln Terme</source>
        <translation>
            <numerusform>%Ln termine</numerusform>
            <numerusform>%Ln termini</numerusform>
        </translation>
    </message>
    <message>
        <source>Die Schwingungen</source>
        <translation>Le armoniche</translation>
    </message>
    <message>
        <source>DIE ÜBERLAGERUNG:</source>
        <translation>LA SOVRAPPOSIZIONE:</translation>
    </message>
    <message>
        <source>Darstellen</source>
        <translation>Disegna</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Esci</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Geht zum nächsten oder vorigen Bedienelement: unteres Bild, „%1“, „%2“, oberes Bild, die gewählte Anzahl der Terme.</source>
        <translation>Passa al controllo successivo o precedente: immagine in basso, «%1», «%2», immagine in alto, il numero di termini scelto.</translation>
    </message>
    <message>
        <source>Pfeiltasten</source>
        <translation>Tasti freccia</translation>
    </message>
    <message>
        <source>Wählt in der Spalte rechts die nächste oder vorige Anzahl der Terme.</source>
        <translation>Sceglie nella colonna a destra il numero di termini successivo o precedente.</translation>
    </message>
    <message>
        <source>Drückt die Schaltfläche, die den Fokus hat, etwa „%1“.</source>
        <translation>Preme il pulsante che ha il focus, per esempio «%1».</translation>
    </message>
    <message>
        <source>Beendet das Programm wie „%1“.</source>
        <translation>Termina il programma, come «%1».</translation>
    </message>
    <message>
        <source>Öffnet das Kontextmenü des Bildes, das den Fokus hat (wie ein Rechtsklick).</source>
        <translation>Apre il menu contestuale dell&apos;immagine che ha il focus (come un clic destro).</translation>
    </message>
    <message>
        <source>%1 oder %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>Die beiden Bilder</source>
        <translation>Le due immagini</translation>
    </message>
    <message numerus="yes">
        <source>Das obere Bild, „%1“, zeigt die einzelnen Sinus-Schwingungen der Reihe, höchstens die ersten %n. Das untere, „%2“, zeigt ihre Summe. Mit jedem weiteren Term kommt die Summe einer Dreieckschwingung näher. Beide Bilder zeigen zwei Perioden der Grundschwingung.</source>
        <translation>
            <numerusform>L&apos;immagine in alto, «%1», mostra una per una le armoniche sinusoidali della serie, al massimo la prima. L&apos;immagine in basso, «%2», mostra la loro somma. A ogni termine aggiunto la somma si avvicina di più a un&apos;onda triangolare. Entrambe le immagini mostrano due periodi della fondamentale.</numerusform>
            <numerusform>L&apos;immagine in alto, «%1», mostra una per una le armoniche sinusoidali della serie, al massimo le prime %n. L&apos;immagine in basso, «%2», mostra la loro somma. A ogni termine aggiunto la somma si avvicina di più a un&apos;onda triangolare. Entrambe le immagini mostrano due periodi della fondamentale.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Wählen Sie rechts, wie viele Terme addiert werden, und drücken Sie „%1“. „%2“ stellt alle %n Anzahlen nacheinander dar, mit dem Ton dazu. Escape, jeder Klick ins Fenster, auch auf ein Bild, und ein Kontextmenü beenden es.</source>
        <translation>
            <numerusform>Scegli a destra quanti termini sommare e premi «%1». «%2» disegna l&apos;unica scelta, con il suono. Esc, ogni clic nella finestra, anche su un&apos;immagine, e un menu contestuale interrompono la sequenza.</numerusform>
            <numerusform>Scegli a destra quanti termini sommare e premi «%1». «%2» disegna una dopo l&apos;altra tutte le %n scelte, con il suono. Esc, ogni clic nella finestra, anche su un&apos;immagine, e un menu contestuale interrompono la sequenza.</numerusform>
        </translation>
    </message>
    <message>
        <source>Tasten</source>
        <translation>Tasti</translation>
    </message>
    <message>
        <source>%1 nehmen das Bild, das den Fokus hat, wie die Einträge seines Kontextmenüs; hat keines den Fokus, nehmen sie beide Bilder.</source>
        <translation>%1 agiscono sull&apos;immagine che ha il focus, come le voci del suo menu contestuale; se nessuna delle due ha il focus, su entrambe le immagini.</translation>
    </message>
    <message>
        <source>Kontextmenüs</source>
        <translation>Menu contestuali</translation>
    </message>
    <message>
        <source>Oberes Bild: %1</source>
        <translation>Immagine in alto: %1</translation>
    </message>
    <message>
        <source>Unteres Bild: %1</source>
        <translation>Immagine in basso: %1</translation>
    </message>
    <message>
        <source>Bilder und Töne mitnehmen</source>
        <translation>Esportare immagini e suoni</translation>
    </message>
    <message>
        <source>Kopieren legt das Bild als PNG und als SVG in die Zwischenablage, Speichern schreibt es als SVG, PDF, PNG oder JPEG (PNG und JPEG mit 300 dpi für Papier), Drucken gibt es auf einem Drucker oder als PDF aus; jedes Bild mit seiner Überschrift und einer Zeile, die sagt, was es zeigt. Ein Ton wird als WAV gespeichert.</source>
        <translation>La copia mette l&apos;immagine negli appunti in PNG e in SVG, il salvataggio la scrive in SVG, PDF, PNG o JPEG (PNG e JPEG a 300&#xa0;dpi, per la carta), la stampa la manda a una stampante o in un PDF; ogni immagine con il suo titolo e una riga che dice che cosa mostra. Un suono si salva in WAV.</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Chiudi</translation>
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
        <translation>Immagine non disponibile</translation>
    </message>
    <message>
        <source>Kopieren, Speichern und Drucken fehlen, denn die Installation des Programms ist unvollständig.</source>
        <translation>Copia, salvataggio e stampa non sono disponibili, perché l&apos;installazione del programma è incompleta.</translation>
    </message>
    <message>
        <source>Bild speichern unter</source>
        <translation>Salva immagine con nome</translation>
    </message>
    <message>
        <source>Drucken nicht möglich</source>
        <translation>Impossibile stampare</translation>
    </message>
    <message>
        <source>Der Drucker hat das Bild nicht angenommen.</source>
        <translation>La stampante non ha accettato l&apos;immagine.</translation>
    </message>
</context>
<context>
    <name>PlotMenus</name>
    <message>
        <source>Aufbau zeigen</source>
        <translation>Mostra la costruzione</translation>
    </message>
    <message>
        <source>Bild kopieren</source>
        <translation>Copia immagine</translation>
    </message>
    <message>
        <source>Bild speichern unter …</source>
        <translation>Salva immagine con nome…</translation>
    </message>
    <message>
        <source>Drucken …</source>
        <translation>Stampa…</translation>
    </message>
    <message>
        <source>Summe anhören</source>
        <translation>Ascolta la somma</translation>
    </message>
    <message>
        <source>Aufbau anhören</source>
        <translation>Ascolta la costruzione</translation>
    </message>
    <message>
        <source>Ton speichern unter …</source>
        <translation>Salva suono con nome…</translation>
    </message>
    <message>
        <source>Ton und Aufbau anhalten, sonst Vollbild verlassen</source>
        <translation>Ferma il suono o la costruzione, altrimenti esce dallo schermo intero</translation>
    </message>
    <message>
        <source>Hilfe …</source>
        <translation>Guida…</translation>
    </message>
    <message>
        <source>Vollbild ein oder aus</source>
        <translation>Attiva o disattiva lo schermo intero</translation>
    </message>
</context>
<context>
    <name>ProgramTexts</name>
    <message>
        <source>Satz von Fourier</source>
        <translation>Teorema di Fourier</translation>
    </message>
    <message>
        <source>Fourier-Synthese</source>
        <extracomment>What the program is, for the desktop&apos;s menu.</extracomment>
        <translation>Sintesi di Fourier</translation>
    </message>
    <message>
        <source>Zeigt, wie sich ungerade Sinus-Oberschwingungen zu einer Dreieckschwingung überlagern</source>
        <extracomment>The desktop&apos;s comment, the software centre&apos;s summary and the package&apos;s: one sentence, no full stop.</extracomment>
        <translation>Mostra come le armoniche sinusoidali dispari si sommano in un&apos;onda triangolare</translation>
    </message>
    <message>
        <source>Fourier;Synthese;Oberschwingung;Sinus;Dreieckschwingung;Schwingung;Physik;</source>
        <extracomment>Words the desktop&apos;s menu finds the program by, each followed by a semicolon.</extracomment>
        <translation>Fourier;sintesi;armonica;seno;onda triangolare;oscillazione;fisica;</translation>
    </message>
    <message>
        <source>Großansicht (Beamer)</source>
        <extracomment>The desktop entry&apos;s action that opens the window full screen, for a projector.</extracomment>
        <translation>Vista grande (proiettore)</translation>
    </message>
    <message>
        <source>Eine Demonstration der Fourier-Synthese für den Unterricht, für Lehrkräfte
und ihre Schülerinnen und Schüler. Wählen Sie, wie viele Terme der Reihe
addiert werden (1, 2, 3, 4, 5, 15 oder 30), und drücken Sie „Darstellen“:
Das obere Bild zeigt die ungeraden Sinus-Oberschwingungen einzeln, das
untere ihre Summe, die mit jedem weiteren Term einer Dreieckschwingung
näher kommt.</source>
        <extracomment>The software centre&apos;s and the package&apos;s description, in lines of at most 79 characters.</extracomment>
        <translation>Una dimostrazione della sintesi di Fourier per la lezione in classe, per gli
insegnanti e i loro studenti. Scegli quanti termini della serie sommare
(1, 2, 3, 4, 5, 15 o 30) e premi «Disegna»: l&apos;immagine in alto mostra le
armoniche sinusoidali dispari una per una, quella in basso la loro somma, che
a ogni termine aggiunto si avvicina di più a un&apos;onda triangolare.</translation>
    </message>
    <message>
        <source>Das Fenster nach „Darstellen“ mit „15 Terme“</source>
        <extracomment>The caption of the software centre&apos;s screenshot.</extracomment>
        <translation>La finestra dopo «Darstellen» con «15 Terme»</translation>
    </message>
    <message>
        <source>Benutzerbefehle</source>
        <extracomment>The manual page&apos;s header: the section for the programs anyone may run.</extracomment>
        <translation>Comandi utente</translation>
    </message>
    <message>
        <source>BEZEICHNUNG</source>
        <extracomment>The manual page&apos;s section headings, as the manual pages of the language have them: the name.</extracomment>
        <translation>NOME</translation>
    </message>
    <message>
        <source>ÜBERSICHT</source>
        <extracomment>The manual page&apos;s section heading: how to call it.</extracomment>
        <translation>SINTASSI</translation>
    </message>
    <message>
        <source>BESCHREIBUNG</source>
        <extracomment>The manual page&apos;s section heading: what it does.</extracomment>
        <translation>DESCRIZIONE</translation>
    </message>
    <message>
        <source>OPTIONEN</source>
        <extracomment>The manual page&apos;s section heading: its options.</extracomment>
        <translation>OPZIONI</translation>
    </message>
    <message>
        <source>UMGEBUNGSVARIABLEN</source>
        <extracomment>The manual page&apos;s section heading: the environment variables it reads.</extracomment>
        <translation>VARIABILI D&apos;AMBIENTE</translation>
    </message>
    <message>
        <source>RÜCKGABEWERT</source>
        <extracomment>The manual page&apos;s section heading: its exit status.</extracomment>
        <translation>STATO D&apos;USCITA</translation>
    </message>
    <message>
        <source>SIEHE AUCH</source>
        <extracomment>The manual page&apos;s section heading: where to read more.</extracomment>
        <translation>VEDERE ANCHE</translation>
    </message>
    <message>
        <source>Demonstration der Fourier-Synthese für den Unterricht</source>
        <extracomment>What the program is, after its name in the manual page&apos;s first line: no capital, no full stop.</extracomment>
        <translation>dimostrazione didattica della sintesi di Fourier</translation>
    </message>
    <message>
        <source>Qt-Optionen</source>
        <extracomment>The manual page&apos;s synopsis: the place of Qt&apos;s own options.</extracomment>
        <translation>opzioni di Qt</translation>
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
        <translation>apre la finestra «Teorema di Fourier».
Scegli quanti termini della serie sommare (1, 2, 3, 4, 5, 15 o 30) e premi
«Disegna»: l&apos;immagine in alto mostra le armoniche sinusoidali dispari una per
una, quella in basso la loro somma, che a ogni termine aggiunto si avvicina di
più a un&apos;onda triangolare.
«Esci» o Alt+E termina il programma.
La finestra parla la lingua del desktop, se ne ha una traduzione (vedi
VARIABILI D&apos;AMBIENTE), altrimenti il tedesco.

Ingrandita, massimizzata o a schermo intero, la finestra ingrandisce con sé
tutto il suo contenuto. F11 attiva e disattiva lo schermo intero; Esc ferma un
suono o la costruzione mostrata e, se nessuno dei due è in corso, esce dallo
schermo intero. F1 mostra una guida che nomina ogni tasto. F5 («Mostra la
costruzione») disegna uno dopo l&apos;altro 1, 2, 3, 4, 5, 15 e 30 termini, ogni
numero mentre lo si ascolta.</translation>
    </message>
    <message>
        <source>Öffnet das Fenster bildschirmfüllend, den Inhalt auf den Bildschirm
vergrößert, wie für einen Beamer; die Aktion „Großansicht (Beamer)“ des
Starters startet das Programm so.</source>
        <extracomment>The manual page: what the option for a projector does.</extracomment>
        <translation>Apre la finestra a schermo intero, con il contenuto ingrandito alla misura
dello schermo, come per un proiettore; l&apos;azione «Vista grande (proiettore)»
del lanciatore avvia il programma in questo modo.</translation>
    </message>
    <message>
        <source>Gibt eine kurze Anleitung zum Aufruf aus, in der Sprache des Programms,
und endet.</source>
        <extracomment>The manual page: what the option --help does.</extracomment>
        <translation>Mostra un breve aiuto sull&apos;uso, nella lingua del programma, ed esce.</translation>
    </message>
    <message>
        <source>Gibt den Namen und die Version des Programms aus und endet.</source>
        <extracomment>The manual page: what the option --version does.</extracomment>
        <translation>Mostra il nome e la versione del programma ed esce.</translation>
    </message>
    <message>
        <source>Die üblichen Optionen von Qt werden verstanden, etwa -display Anzeige und
-platform Name. Jedes andere Argument wird auf der Standardfehlerausgabe
genannt, mit dem Rückgabewert 2.</source>
        <extracomment>The manual page: Qt&apos;s options and any other argument.</extracomment>
        <translation>Le consuete opzioni di Qt sono riconosciute, per esempio -display schermo e
-platform nome. Ogni altro argomento viene segnalato sullo standard error,
con lo stato d&apos;uscita 2.</translation>
    </message>
    <message>
        <source>Wählen die Sprache wie üblich: die erste, die das Programm spricht, unter
den Sprachen, die LANGUAGE nennt, dann die Sprache, die LC_ALL, LC_MESSAGES
oder LANG nennt; sonst Deutsch.</source>
        <extracomment>The manual page: how LANGUAGE, LC_ALL, LC_MESSAGES and LANG choose the language.</extracomment>
        <translation>Scelgono la lingua come di consueto: la prima che il programma parla tra le
lingue elencate in LANGUAGE, poi la lingua indicata da LC_ALL, LC_MESSAGES o
LANG; altrimenti il tedesco.</translation>
    </message>
    <message>
        <source>Vergrößert das Fenster und alles darin um den angegebenen Faktor.</source>
        <extracomment>The manual page: what QT_SCALE_FACTOR does.</extracomment>
        <translation>Ingrandisce la finestra e tutto il suo contenuto del fattore indicato.</translation>
    </message>
    <message>
        <source>0, wenn das Programm beendet wird, und nach --help oder --version;
1, wenn sich kein Fenster zeigen lässt, etwa ohne Anzeige, mit einem Satz
auf der Standardfehlerausgabe, der sagt, warum;
2 für ein Argument, das das Programm nicht kennt.</source>
        <extracomment>The manual page: the exit status.</extracomment>
        <translation>0 quando il programma viene chiuso, e dopo --help o --version;
1 quando non si può mostrare nessuna finestra, per esempio senza schermo, con
una frase sullo standard error che dice perché;
2 per un argomento che il programma non conosce.</translation>
    </message>
    <message>
        <source>Das Programm wird gebaut (nur beim ersten Start) …</source>
        <extracomment>The one line scripts/run.sh says when it builds the program before starting it.</extracomment>
        <translation>Compilazione del programma (solo al primo avvio)…</translation>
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
        <translation>Non hai il permesso di salvare qui.</translation>
    </message>
    <message>
        <source>Sie haben keine Berechtigung, diese Datei zu ändern.</source>
        <translation>Non hai il permesso di modificare questo file.</translation>
    </message>
    <message>
        <source>Den Ordner gibt es nicht.</source>
        <translation>La cartella non esiste.</translation>
    </message>
    <message>
        <source>Der Netzwerkordner ist gerade nicht erreichbar.</source>
        <translation>La cartella di rete al momento non è raggiungibile.</translation>
    </message>
    <message>
        <source>Auf dem Datenträger ist kein Platz mehr frei.</source>
        <translation>Il disco è pieno.</translation>
    </message>
    <message>
        <source>Ihr Speicherkontingent ist aufgebraucht.</source>
        <translation>La tua quota di spazio su disco è esaurita.</translation>
    </message>
    <message>
        <source>Der Datenträger ist schreibgeschützt.</source>
        <translation>Il supporto è protetto da scrittura.</translation>
    </message>
    <message>
        <source>Unter diesem Namen gibt es schon einen Ordner.</source>
        <translation>Esiste già una cartella con questo nome.</translation>
    </message>
    <message>
        <source>Der Pfad führt über zu viele Verknüpfungen, vielleicht im Kreis.</source>
        <translation>Il percorso passa per troppi collegamenti, forse in un ciclo.</translation>
    </message>
    <message>
        <source>Der Name oder der Pfad ist zu lang.</source>
        <translation>Il nome o il percorso è troppo lungo.</translation>
    </message>
    <message>
        <source>Der Datenträger erlaubt diesen Namen nicht.</source>
        <translation>Il supporto non accetta questo nome.</translation>
    </message>
    <message>
        <source>Der Datenträger hat einen Schreibfehler gemeldet.</source>
        <translation>Il supporto ha segnalato un errore di scrittura.</translation>
    </message>
    <message>
        <source>„%1“ gibt es schon. Möchten Sie die Datei ersetzen?</source>
        <translation>«%1» esiste già. Vuoi sostituirlo?</translation>
    </message>
    <message>
        <source>Speichern nicht möglich</source>
        <translation>Impossibile salvare</translation>
    </message>
    <message>
        <source>Das System meldet den Fehler %1.</source>
        <extracomment>The cause of a failed save that has no sentence of its own, named as the system names it (EXDEV).</extracomment>
        <translation>Il sistema segnala l&apos;errore %1.</translation>
    </message>
    <message>
        <source>„%1“ konnte nicht gespeichert werden:
%2</source>
        <translation>Impossibile salvare «%1»:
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
        <translation>Impossibile ascoltare</translation>
    </message>
    <message>
        <source>Noch nicht dargestellt: Es gibt noch keine Summe zum Anhören.</source>
        <translation>Non ancora disegnato: non c&apos;è ancora una somma da ascoltare.</translation>
    </message>
</context>
<context>
    <name>SoundActions</name>
    <message>
        <source>Ton speichern unter</source>
        <translation>Salva suono con nome</translation>
    </message>
    <message>
        <source>fourier-aufbau</source>
        <extracomment>A file name, ASCII only: the sound of the build-up from one term to thirty.</extracomment>
        <translation>fourier-costruzione</translation>
    </message>
    <message>
        <source>Anhören nicht möglich</source>
        <translation>Impossibile ascoltare</translation>
    </message>
    <message>
        <source>Keine Tonausgabe gefunden.</source>
        <translation>Nessuna uscita audio trovata.</translation>
    </message>
</context>
<context>
    <name>StartupGuard</name>
    <message>
        <source>kann keinen Text zeigen: es sind keine Schriften installiert.</source>
        <translation>impossibile mostrare il testo: non è installato nessun font.</translation>
    </message>
    <message>
        <source>kann keine Anzeige öffnen: DISPLAY ist nicht gesetzt</source>
        <translation>impossibile aprire uno schermo: DISPLAY non è impostato</translation>
    </message>
    <message>
        <source>kann die Anzeige „%1“ nicht öffnen</source>
        <translation>impossibile aprire lo schermo «%1»</translation>
    </message>
    <message>
        <source>kann keine Wayland-Anzeige öffnen</source>
        <translation>impossibile aprire uno schermo Wayland</translation>
    </message>
    <message>
        <source>es gibt keine Qt-Plattform „%1“</source>
        <translation>non esiste una piattaforma Qt «%1»</translation>
    </message>
    <message>
        <source>das Qt-Plattform-Plugin „%1“ lässt sich nicht laden, die Qt-Installation ist also unvollständig (QT_DEBUG_PLUGINS=1 zeigt, warum)</source>
        <translation>impossibile caricare il plugin di piattaforma Qt «%1», quindi l&apos;installazione di Qt è incompleta (QT_DEBUG_PLUGINS=1 mostra perché)</translation>
    </message>
    <message>
        <source>kann das Fenstersystem nicht starten. Qt meldet: %1</source>
        <translation>impossibile avviare il sistema a finestre. Qt segnala: %1</translation>
    </message>
    <message>
        <source>„%1“: %2</source>
        <translation>«%1»: %2</translation>
    </message>
    <message>
        <source>kein Fenstersystem lässt sich starten: %1</source>
        <translation>non si riesce ad avviare nessun sistema a finestre: %1</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translatorcomment>same</translatorcomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>%1; vorhanden sind die Plattformen %2</source>
        <translation>%1; le piattaforme disponibili sono %2</translation>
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
