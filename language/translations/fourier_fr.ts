<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="de">
<context>
    <name>CommandLine</name>
    <message>
        <source>unbekanntes Argument „%1“; %2 zeigt, welche es gibt.</source>
        <translation>argument inconnu «&#xa0;%1&#xa0;»&#xa0;; %2 donne la liste des arguments.</translation>
    </message>
    <message>
        <source>das Argument „%1“ braucht einen Wert.</source>
        <translation>l&apos;argument «&#xa0;%1&#xa0;» demande une valeur.</translation>
    </message>
    <message>
        <source>Aufruf: %1 [%2] [Qt-Optionen]
Zeigt, wie sich ungerade Sinus-Oberschwingungen zu einer Dreieckschwingung überlagern.

  %2  öffnet das Fenster bildschirmfüllend, den Inhalt vergrößert (für den Beamer)
  %3         zeigt diese Hilfe
  %4      zeigt die Version
</source>
        <translation>Usage&#xa0;: %1 [%2] [options de Qt]
Montre comment des harmoniques sinusoïdales impaires s&apos;additionnent en une onde triangulaire.

  %2  ouvre la fenêtre en plein écran, son contenu agrandi (pour un projecteur)
  %3         affiche cette aide
  %4      affiche la version
</translation>
    </message>
</context>
<context>
    <name>Descriptions</name>
    <message>
        <source>ein Neuntel</source>
        <extracomment>The coefficient (1/3)² of the second term, in words.</extracomment>
        <translation>un neuvième</translation>
    </message>
    <message>
        <source>ein Fünfundzwanzigstel</source>
        <extracomment>The coefficient (1/5)² of the third term, in words.</extracomment>
        <translation>un vingt-cinquième</translation>
    </message>
    <message>
        <source>ein Neunundvierzigstel</source>
        <extracomment>The coefficient (1/7)² of the fourth term, in words.</extracomment>
        <translation>un quarante-neuvième</translation>
    </message>
    <message>
        <source>ein Einundachtzigstel</source>
        <extracomment>The coefficient (1/9)² of the fifth term, in words.</extracomment>
        <translation>un quatre-vingt-unième</translation>
    </message>
    <message>
        <source>ein Hunderteinundzwanzigstel</source>
        <extracomment>The coefficient (1/11)² of the sixth term, in words.</extracomment>
        <translation>un cent-vingt-et-unième</translation>
    </message>
    <message>
        <source>ein Hundertneunundsechzigstel</source>
        <extracomment>The coefficient (1/13)² of the seventh term, in words.</extracomment>
        <translation>un cent-soixante-neuvième</translation>
    </message>
    <message>
        <source>erster</source>
        <extracomment>As in &quot;%1 Term, %2&quot;: the first term.</extracomment>
        <translation>premier</translation>
    </message>
    <message>
        <source>zweiter</source>
        <extracomment>As in &quot;%1 Term, %2&quot;: the second term.</extracomment>
        <translation>deuxième</translation>
    </message>
    <message>
        <source>dritter</source>
        <extracomment>As in &quot;%1 Term, %2&quot;: the third term.</extracomment>
        <translation>troisième</translation>
    </message>
    <message>
        <source>vierter</source>
        <extracomment>As in &quot;%1 Term, %2&quot;: the fourth term.</extracomment>
        <translation>quatrième</translation>
    </message>
    <message>
        <source>fünfter</source>
        <extracomment>As in &quot;%1 Term, %2&quot;: the fifth term.</extracomment>
        <translation>cinquième</translation>
    </message>
    <message>
        <source>sechster</source>
        <extracomment>As in &quot;%1 Term, %2&quot;: the sixth term.</extracomment>
        <translation>sixième</translation>
    </message>
    <message>
        <source>siebter</source>
        <extracomment>As in &quot;%1 Term, %2&quot;: the seventh term.</extracomment>
        <translation>septième</translation>
    </message>
    <message>
        <source>ersten</source>
        <extracomment>As in &quot;mit dem %1 Term&quot;: the first term.</extracomment>
        <translation>premier</translation>
    </message>
    <message>
        <source>zweiten</source>
        <extracomment>As in &quot;mit dem %1 Term&quot;: the second term.</extracomment>
        <translation>deuxième</translation>
    </message>
    <message>
        <source>dritten</source>
        <extracomment>As in &quot;mit dem %1 Term&quot;: the third term.</extracomment>
        <translation>troisième</translation>
    </message>
    <message>
        <source>vierten</source>
        <extracomment>As in &quot;mit dem %1 Term&quot;: the fourth term.</extracomment>
        <translation>quatrième</translation>
    </message>
    <message>
        <source>fünften</source>
        <extracomment>As in &quot;mit dem %1 Term&quot;: the fifth term.</extracomment>
        <translation>cinquième</translation>
    </message>
    <message>
        <source>sechsten</source>
        <extracomment>As in &quot;mit dem %1 Term&quot;: the sixth term.</extracomment>
        <translation>sixième</translation>
    </message>
    <message>
        <source>siebten</source>
        <extracomment>As in &quot;mit dem %1 Term&quot;: the seventh term.</extracomment>
        <translation>septième</translation>
    </message>
    <message>
        <source>null</source>
        <extracomment>x = 0.</extracomment>
        <translation>zéro</translation>
    </message>
    <message>
        <source>ein halbes Pi</source>
        <extracomment>x = π/2.</extracomment>
        <translation>pi sur deux</translation>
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
        <translation>trois pi sur deux</translation>
    </message>
    <message>
        <source>zwei Pi</source>
        <extracomment>x = 2π.</extracomment>
        <translation>deux pi</translation>
    </message>
    <message>
        <source>minus %1</source>
        <extracomment>A negative coefficient or multiple of pi, said in words: &quot;minus one ninth&quot;, &quot;minus pi&quot;.</extracomment>
        <translation>moins %1</translation>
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
        <translation>sinus de x</translation>
    </message>
    <message>
        <source>%1 mal Sinus von %2 x</source>
        <extracomment>A term said aloud: %1 its coefficient in words, %2 the number before x.</extracomment>
        <translation>%1 fois sinus de %2 x</translation>
    </message>
    <message>
        <source>%1 und %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translatorcomment>same</translatorcomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>noch nicht dargestellt</source>
        <translation>pas encore tracé</translation>
    </message>
    <message>
        <source>nur der erste Term</source>
        <translation>seulement le premier terme</translation>
    </message>
    <message numerus="yes">
        <source>Summe der ersten %Ln Terme</source>
        <translation>
            <numerusform>somme du premier terme</numerusform>
            <numerusform>somme des %Ln premiers termes</numerusform>
        </translation>
    </message>
    <message>
        <source>nur die erste Teilschwingung</source>
        <translation>seulement la première harmonique</translation>
    </message>
    <message numerus="yes">
        <source>die ersten %Ln Teilschwingungen</source>
        <translation>
            <numerusform>la première harmonique</numerusform>
            <numerusform>les %Ln premières harmoniques</numerusform>
        </translation>
    </message>
    <message>
        <source>leer</source>
        <translation>vide</translation>
    </message>
    <message numerus="yes">
        <source>%Ln Teilschwingungen: %1</source>
        <extracomment>%1 lists the terms as written.</extracomment>
        <translation>
            <numerusform>une harmonique&#xa0;: %1</numerusform>
            <numerusform>%Ln harmoniques&#xa0;: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>nur die Achse</source>
        <translation>seulement l&apos;axe</translation>
    </message>
    <message>
        <source>nur der erste Term, eine reine Sinusschwingung; höchster Wert %1 bei x = %2, tiefster %3 bei x = %4</source>
        <translation>seulement le premier terme, une sinusoïde pure&#xa0;; valeur la plus haute %1 en x = %2, la plus basse %3 en x = %4</translation>
    </message>
    <message numerus="yes">
        <source>Summe der ersten %Ln Terme, nähert eine Dreieckschwingung an, deren Spitze bei Pi Quadrat Achtel liegt, etwa %1; höchster Wert %2 bei x = %3, tiefster %4 bei x = %5</source>
        <translation>
            <numerusform>somme du premier terme, s&apos;approche d&apos;une onde triangulaire dont le sommet est à pi carré sur huit, environ %1&#xa0;; valeur la plus haute %2 en x = %3, la plus basse %4 en x = %5</numerusform>
            <numerusform>somme des %Ln premiers termes, s&apos;approche d&apos;une onde triangulaire dont le sommet est à pi carré sur huit, environ %1&#xa0;; valeur la plus haute %2 en x = %3, la plus basse %4 en x = %5</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; Achse sichtbar</source>
        <translation>%1&#xa0;; axe visible</translation>
    </message>
    <message>
        <source>nur der erste Term, %1</source>
        <extracomment>The choice of the first term alone: %1 is the term said aloud.</extracomment>
        <translation>seulement le premier terme, %1</translation>
    </message>
    <message>
        <source>%1 Term, %2</source>
        <extracomment>The choice that adds a term: %1 its place (&quot;zweiter&quot;), %2 the term said aloud.</extracomment>
        <translation>%1 terme, %2</translation>
    </message>
    <message>
        <source>%1 Term, Formel nicht angegeben</source>
        <extracomment>%1 the term&apos;s place (&quot;fünfter&quot;).</extracomment>
        <translation>%1 terme, formule non donnée</translation>
    </message>
    <message>
        <source>mit dem %1 Term</source>
        <extracomment>The name of the option whose caption keeps its formula back: %1 the term&apos;s place (&quot;fünften&quot;).</extracomment>
        <translation>avec le %1 terme</translation>
    </message>
    <message>
        <source>Anzahl der Terme</source>
        <translation>Nombre de termes</translation>
    </message>
    <message>
        <source>Dargestellt: nur der erste Term, eine reine Sinusschwingung.</source>
        <translation>Tracé&#xa0;: seulement le premier terme, une sinusoïde pure.</translation>
    </message>
    <message numerus="yes">
        <source>Dargestellt: Summe der ersten %Ln Terme, nähert eine Dreieckschwingung an.</source>
        <translation>
            <numerusform>Tracé&#xa0;: le premier terme, s&apos;approche d&apos;une onde triangulaire.</numerusform>
            <numerusform>Tracé&#xa0;: somme des %Ln premiers termes, s&apos;approche d&apos;une onde triangulaire.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>fourier-%n-terme</source>
        <extracomment>A file name, ASCII only: the pictures of %n terms.</extracomment>
        <translatorcomment>same</translatorcomment>
        <translation>
            <numerusform>fourier-%n-terme</numerusform>
            <numerusform>fourier-%n-termes</numerusform>
        </translation>
    </message>
    <message>
        <source>fourier-leer</source>
        <extracomment>A file name, ASCII only: the pictures before anything is drawn.</extracomment>
        <translation>fourier-vide</translation>
    </message>
    <message>
        <source>%1-schwingungen</source>
        <extracomment>A file name, ASCII only: the upper picture alone.</extracomment>
        <translation>%1-harmoniques</translation>
    </message>
    <message>
        <source>%1-ueberlagerung</source>
        <extracomment>A file name, ASCII only: the lower picture, or the sum&apos;s sound, alone.</extracomment>
        <translatorcomment>same</translatorcomment>
        <translation>%1-superposition</translation>
    </message>
</context>
<context>
    <name>FileTypes</name>
    <message>
        <source>SVG-Vektorgrafik (*.svg)</source>
        <translation>Image vectorielle SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF-Dokument (*.pdf)</source>
        <translation>Document PDF (*.pdf)</translation>
    </message>
    <message>
        <source>PNG-Bild (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>WAV-Ton (*.wav)</source>
        <translation>Son WAV (*.wav)</translation>
    </message>
    <message>
        <source>JPEG-Bild (*.jpg *.jpeg)</source>
        <translation>Image JPEG (*.jpg *.jpeg)</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>nur  sin(x)</source>
        <translation>seulement  sin(x)</translation>
    </message>
    <message>
        <source>mit   - (1/3)² sin(3x)</source>
        <translation>avec  - (1/3)² sin(3x)</translation>
    </message>
    <message>
        <source>mit     (1/5)² sin(5x)</source>
        <translation>avec    (1/5)² sin(5x)</translation>
    </message>
    <message>
        <source>mit   - (1/7)² sin(7x)</source>
        <translation>avec  - (1/7)² sin(7x)</translation>
    </message>
    <message>
        <source>mit     ????</source>
        <translation>avec    ????</translation>
    </message>
    <message numerus="yes">
        <source>%Ln Terme</source>
        <translation>
            <numerusform>%Ln terme</numerusform>
            <numerusform>%Ln termes</numerusform>
        </translation>
    </message>
    <message>
        <source>Die Schwingungen</source>
        <translation>Les harmoniques</translation>
    </message>
    <message>
        <source>DIE ÜBERLAGERUNG:</source>
        <translation>LA SUPERPOSITION&#xa0;:</translation>
    </message>
    <message>
        <source>Darstellen</source>
        <translation>Tracer</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Sortir</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Geht zum nächsten oder vorigen Bedienelement: unteres Bild, „%1“, „%2“, oberes Bild, die gewählte Anzahl der Terme.</source>
        <translation>Passe à l&apos;élément suivant ou précédent&#xa0;: image du bas, «&#xa0;%1&#xa0;», «&#xa0;%2&#xa0;», image du haut, le nombre de termes choisi.</translation>
    </message>
    <message>
        <source>Pfeiltasten</source>
        <translation>Touches fléchées</translation>
    </message>
    <message>
        <source>Wählt in der Spalte rechts die nächste oder vorige Anzahl der Terme.</source>
        <translation>Choisit dans la colonne de droite le nombre de termes suivant ou précédent.</translation>
    </message>
    <message>
        <source>Drückt die Schaltfläche, die den Fokus hat, etwa „%1“.</source>
        <translation>Appuie sur le bouton qui a le focus, par exemple «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Beendet das Programm wie „%1“.</source>
        <translation>Termine le programme, comme «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Öffnet das Kontextmenü des Bildes, das den Fokus hat (wie ein Rechtsklick).</source>
        <translation>Ouvre le menu contextuel de l&apos;image qui a le focus (comme un clic droit).</translation>
    </message>
    <message>
        <source>%1 oder %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>Die beiden Bilder</source>
        <translation>Les deux images</translation>
    </message>
    <message numerus="yes">
        <source>Das obere Bild, „%1“, zeigt die einzelnen Sinus-Schwingungen der Reihe, höchstens die ersten %n. Das untere, „%2“, zeigt ihre Summe. Mit jedem weiteren Term kommt die Summe einer Dreieckschwingung näher. Beide Bilder zeigen zwei Perioden der Grundschwingung.</source>
        <translation>
            <numerusform>L&apos;image du haut, «&#xa0;%1&#xa0;», montre une à une les harmoniques sinusoïdales de la série, au plus la première. L&apos;image du bas, «&#xa0;%2&#xa0;», montre leur somme. À chaque terme ajouté, la somme se rapproche d&apos;une onde triangulaire. Les deux images montrent deux périodes de la fondamentale.</numerusform>
            <numerusform>L&apos;image du haut, «&#xa0;%1&#xa0;», montre une à une les harmoniques sinusoïdales de la série, au plus les %Ln premières. L&apos;image du bas, «&#xa0;%2&#xa0;», montre leur somme. À chaque terme ajouté, la somme se rapproche d&apos;une onde triangulaire. Les deux images montrent deux périodes de la fondamentale.</numerusform>
        </translation>
    </message>
    <message>
        <source>Tasten</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>Kontextmenüs</source>
        <translation>Menus contextuels</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message numerus="yes">
        <source>Wählen Sie rechts, wie viele Terme addiert werden, und drücken Sie „%1“. „%2“ stellt alle %n Anzahlen nacheinander dar, mit dem Ton dazu. Escape, jeder Klick ins Fenster, auch auf ein Bild, und ein Kontextmenü beenden es.</source>
        <translation>
            <numerusform>Choisissez à droite combien de termes additionner, puis appuyez sur «&#xa0;%1&#xa0;». «&#xa0;%2&#xa0;» trace le nombre de termes choisi, avec le son. Échap, tout clic dans la fenêtre, même sur une image, et un menu contextuel l&apos;arrêtent.</numerusform>
            <numerusform>Choisissez à droite combien de termes additionner, puis appuyez sur «&#xa0;%1&#xa0;». «&#xa0;%2&#xa0;» trace les %Ln nombres de termes l&apos;un après l&apos;autre, avec le son. Échap, tout clic dans la fenêtre, même sur une image, et un menu contextuel l&apos;arrêtent.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 nehmen das Bild, das den Fokus hat, wie die Einträge seines Kontextmenüs; hat keines den Fokus, nehmen sie beide Bilder.</source>
        <translation>%1 prennent l&apos;image qui a le focus, comme les entrées de son menu contextuel&#xa0;; si aucune n&apos;a le focus, ils prennent les deux images.</translation>
    </message>
    <message>
        <source>Oberes Bild: %1</source>
        <translation>Image du haut&#xa0;: %1</translation>
    </message>
    <message>
        <source>Unteres Bild: %1</source>
        <translation>Image du bas&#xa0;: %1</translation>
    </message>
    <message>
        <source>Bilder und Töne mitnehmen</source>
        <translation>Emporter images et sons</translation>
    </message>
    <message>
        <source>Kopieren legt das Bild als PNG und als SVG in die Zwischenablage, Speichern schreibt es als SVG, PDF, PNG oder JPEG (PNG und JPEG mit 300 dpi für Papier), Drucken gibt es auf einem Drucker oder als PDF aus; jedes Bild mit seiner Überschrift und einer Zeile, die sagt, was es zeigt. Ein Ton wird als WAV gespeichert.</source>
        <translation>Copier place l&apos;image dans le presse-papiers en PNG et en SVG, enregistrer l&apos;écrit en SVG, PDF, PNG ou JPEG (PNG et JPEG à 300&#xa0;dpi pour le papier), imprimer la sort sur une imprimante ou en PDF&#xa0;; chaque image avec son titre et une ligne qui dit ce qu&apos;elle montre. Un son est enregistré en WAV.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A line of the help&apos;s list of keys: the keys, then what they do, by the language&apos;s punctuation.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Bild nicht verfügbar</source>
        <translation>Image indisponible</translation>
    </message>
    <message>
        <source>Kopieren, Speichern und Drucken fehlen, denn die Installation des Programms ist unvollständig.</source>
        <translation>Copier, enregistrer et imprimer manquent, car l&apos;installation du programme est incomplète.</translation>
    </message>
    <message>
        <source>Bild speichern unter</source>
        <translation>Enregistrer l&apos;image sous</translation>
    </message>
    <message>
        <source>Drucken nicht möglich</source>
        <translation>Impossible d&apos;imprimer</translation>
    </message>
    <message>
        <source>Der Drucker hat das Bild nicht angenommen.</source>
        <translation>L&apos;imprimante n&apos;a pas accepté l&apos;image.</translation>
    </message>
</context>
<context>
    <name>PlotMenus</name>
    <message>
        <source>Aufbau zeigen</source>
        <translation>Montrer la construction</translation>
    </message>
    <message>
        <source>Bild kopieren</source>
        <translation>Copier l&apos;image</translation>
    </message>
    <message>
        <source>Bild speichern unter …</source>
        <translation>Enregistrer l&apos;image sous…</translation>
    </message>
    <message>
        <source>Drucken …</source>
        <translation>Imprimer…</translation>
    </message>
    <message>
        <source>Summe anhören</source>
        <translation>Écouter la somme</translation>
    </message>
    <message>
        <source>Aufbau anhören</source>
        <translation>Écouter la construction</translation>
    </message>
    <message>
        <source>Ton speichern unter …</source>
        <translation>Enregistrer le son sous…</translation>
    </message>
    <message>
        <source>Ton und Aufbau anhalten, sonst Vollbild verlassen</source>
        <translation>Arrêter le son et la construction, sinon quitter le plein écran</translation>
    </message>
    <message>
        <source>Hilfe …</source>
        <translation>Aide…</translation>
    </message>
    <message>
        <source>Vollbild ein oder aus</source>
        <translation>Plein écran ou non</translation>
    </message>
</context>
<context>
    <name>ProgramTexts</name>
    <message>
        <source>Satz von Fourier</source>
        <translation>Théorème de Fourier</translation>
    </message>
    <message>
        <source>Fourier-Synthese</source>
        <extracomment>What the program is, for the desktop&apos;s menu.</extracomment>
        <translation>Synthèse de Fourier</translation>
    </message>
    <message>
        <source>Zeigt, wie sich ungerade Sinus-Oberschwingungen zu einer Dreieckschwingung überlagern</source>
        <extracomment>The desktop&apos;s comment, the software centre&apos;s summary and the package&apos;s: one sentence, no full stop.</extracomment>
        <translation>Montre comment des harmoniques sinusoïdales impaires s&apos;additionnent en une onde triangulaire</translation>
    </message>
    <message>
        <source>Fourier;Synthese;Oberschwingung;Sinus;Dreieckschwingung;Schwingung;Physik;</source>
        <extracomment>Words the desktop&apos;s menu finds the program by, each followed by a semicolon.</extracomment>
        <translation>Fourier;synthèse;harmonique;sinus;onde triangulaire;oscillation;physique;</translation>
    </message>
    <message>
        <source>Großansicht (Beamer)</source>
        <extracomment>The desktop entry&apos;s action that opens the window full screen, for a projector.</extracomment>
        <translation>Grand affichage (projecteur)</translation>
    </message>
    <message>
        <source>Eine Demonstration der Fourier-Synthese für den Unterricht, für Lehrkräfte
und ihre Schülerinnen und Schüler. Wählen Sie, wie viele Terme der Reihe
addiert werden (1, 2, 3, 4, 5, 15 oder 30), und drücken Sie „Darstellen“:
Das obere Bild zeigt die ungeraden Sinus-Oberschwingungen einzeln, das
untere ihre Summe, die mit jedem weiteren Term einer Dreieckschwingung
näher kommt.</source>
        <extracomment>The software centre&apos;s and the package&apos;s description, in lines of at most 79 characters.</extracomment>
        <translation>Une démonstration de la synthèse de Fourier pour la classe, pour les
enseignants et leurs élèves. Choisissez combien de termes de la série
additionner (1, 2, 3, 4, 5, 15 ou 30) et appuyez sur «&#xa0;Tracer&#xa0;»&#xa0;: l&apos;image du
haut montre les harmoniques sinusoïdales impaires une à une, l&apos;image du bas
leur somme, qui se rapproche d&apos;une onde triangulaire à chaque terme ajouté.</translation>
    </message>
    <message>
        <source>Das Fenster nach „Darstellen“ mit „15 Terme“</source>
        <extracomment>The caption of the software centre&apos;s screenshot.</extracomment>
        <translation>La fenêtre après «&#xa0;Darstellen&#xa0;» avec «&#xa0;15 Terme&#xa0;»</translation>
    </message>
    <message>
        <source>Benutzerbefehle</source>
        <extracomment>The manual page&apos;s header: the section for the programs anyone may run.</extracomment>
        <translation>Commandes de l&apos;utilisateur</translation>
    </message>
    <message>
        <source>BEZEICHNUNG</source>
        <extracomment>The manual page&apos;s section headings, as the manual pages of the language have them: the name.</extracomment>
        <translation>NOM</translation>
    </message>
    <message>
        <source>ÜBERSICHT</source>
        <extracomment>The manual page&apos;s section heading: how to call it.</extracomment>
        <translatorcomment>same</translatorcomment>
        <translation>SYNOPSIS</translation>
    </message>
    <message>
        <source>BESCHREIBUNG</source>
        <extracomment>The manual page&apos;s section heading: what it does.</extracomment>
        <translatorcomment>same</translatorcomment>
        <translation>DESCRIPTION</translation>
    </message>
    <message>
        <source>OPTIONEN</source>
        <extracomment>The manual page&apos;s section heading: its options.</extracomment>
        <translatorcomment>same</translatorcomment>
        <translation>OPTIONS</translation>
    </message>
    <message>
        <source>UMGEBUNGSVARIABLEN</source>
        <extracomment>The manual page&apos;s section heading: the environment variables it reads.</extracomment>
        <translation>ENVIRONNEMENT</translation>
    </message>
    <message>
        <source>RÜCKGABEWERT</source>
        <extracomment>The manual page&apos;s section heading: its exit status.</extracomment>
        <translation>CODE DE RETOUR</translation>
    </message>
    <message>
        <source>SIEHE AUCH</source>
        <extracomment>The manual page&apos;s section heading: where to read more.</extracomment>
        <translation>VOIR AUSSI</translation>
    </message>
    <message>
        <source>Demonstration der Fourier-Synthese für den Unterricht</source>
        <extracomment>What the program is, after its name in the manual page&apos;s first line: no capital, no full stop.</extracomment>
        <translation>démonstration de la synthèse de Fourier pour la classe</translation>
    </message>
    <message>
        <source>Qt-Optionen</source>
        <extracomment>The manual page&apos;s synopsis: the place of Qt&apos;s own options.</extracomment>
        <translation>options de Qt</translation>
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
        <translation>ouvre la fenêtre «&#xa0;Théorème de Fourier&#xa0;».
Choisissez combien de termes de la série additionner (1, 2, 3, 4, 5, 15
ou 30) et appuyez sur «&#xa0;Tracer&#xa0;»&#xa0;: l&apos;image du haut montre les harmoniques
sinusoïdales impaires une à une, l&apos;image du bas leur somme, qui se
rapproche d&apos;une onde triangulaire à chaque terme ajouté.
«&#xa0;Sortir&#xa0;» ou Alt+S termine le programme.
La fenêtre parle la langue du bureau quand elle en a une traduction (voir
ENVIRONNEMENT), sinon l&apos;allemand.

Agrandie, maximisée ou en plein écran, la fenêtre agrandit tout son
contenu à sa taille. F11 active et désactive le plein écran&#xa0;; Échap arrête
un son ou la construction montrée et, quand rien ne tourne, quitte le plein
écran. F1 affiche une aide qui nomme chaque touche. F5 («&#xa0;Montrer la
construction&#xa0;») trace 1, 2, 3, 4, 5, 15 et 30 termes l&apos;un après l&apos;autre,
chaque nombre pendant qu&apos;on l&apos;entend.</translation>
    </message>
    <message>
        <source>Öffnet das Fenster bildschirmfüllend, den Inhalt auf den Bildschirm
vergrößert, wie für einen Beamer; die Aktion „Großansicht (Beamer)“ des
Starters startet das Programm so.</source>
        <extracomment>The manual page: what the option for a projector does.</extracomment>
        <translation>Ouvre la fenêtre en plein écran, son contenu agrandi à la taille de
l&apos;écran, comme pour un projecteur&#xa0;; l&apos;action «&#xa0;Grand affichage
(projecteur)&#xa0;» de l&apos;entrée du bureau lance le programme ainsi.</translation>
    </message>
    <message>
        <source>Gibt eine kurze Anleitung zum Aufruf aus, in der Sprache des Programms,
und endet.</source>
        <extracomment>The manual page: what the option --help does.</extracomment>
        <translation>Affiche un court mode d&apos;emploi, dans la langue du programme, et termine.</translation>
    </message>
    <message>
        <source>Gibt den Namen und die Version des Programms aus und endet.</source>
        <extracomment>The manual page: what the option --version does.</extracomment>
        <translation>Affiche le nom et la version du programme, et termine.</translation>
    </message>
    <message>
        <source>Die üblichen Optionen von Qt werden verstanden, etwa -display Anzeige und
-platform Name. Jedes andere Argument wird auf der Standardfehlerausgabe
genannt, mit dem Rückgabewert 2.</source>
        <extracomment>The manual page: Qt&apos;s options and any other argument.</extracomment>
        <translation>Les options habituelles de Qt sont comprises, par exemple -display écran
et -platform nom. Tout autre argument est nommé sur la sortie d&apos;erreur
standard, avec le code de retour 2.</translation>
    </message>
    <message>
        <source>Wählen die Sprache wie üblich: die erste, die das Programm spricht, unter
den Sprachen, die LANGUAGE nennt, dann die Sprache, die LC_ALL, LC_MESSAGES
oder LANG nennt; sonst Deutsch.</source>
        <extracomment>The manual page: how LANGUAGE, LC_ALL, LC_MESSAGES and LANG choose the language.</extracomment>
        <translation>Choisissent la langue comme d&apos;habitude&#xa0;: la première que le programme
parle parmi les langues que LANGUAGE énumère, puis la langue que nomme
LC_ALL, LC_MESSAGES ou LANG&#xa0;; sinon l&apos;allemand.</translation>
    </message>
    <message>
        <source>Vergrößert das Fenster und alles darin um den angegebenen Faktor.</source>
        <extracomment>The manual page: what QT_SCALE_FACTOR does.</extracomment>
        <translation>Agrandit la fenêtre et tout son contenu du facteur donné.</translation>
    </message>
    <message>
        <source>0, wenn das Programm beendet wird, und nach --help oder --version;
1, wenn sich kein Fenster zeigen lässt, etwa ohne Anzeige, mit einem Satz
auf der Standardfehlerausgabe, der sagt, warum;
2 für ein Argument, das das Programm nicht kennt.</source>
        <extracomment>The manual page: the exit status.</extracomment>
        <translation>0 quand le programme est terminé, et après --help ou --version&#xa0;;
1 quand aucune fenêtre ne peut s&apos;afficher, par exemple sans écran, avec une
phrase sur la sortie d&apos;erreur standard qui dit pourquoi&#xa0;;
2 pour un argument que le programme ne connaît pas.</translation>
    </message>
    <message>
        <source>Das Programm wird gebaut (nur beim ersten Start) …</source>
        <extracomment>The one line scripts/run.sh says when it builds the program before starting it.</extracomment>
        <translation>Construction du programme (au premier démarrage seulement)…</translation>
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
        <translation>Vous n&apos;avez pas le droit d&apos;enregistrer ici.</translation>
    </message>
    <message>
        <source>Den Ordner gibt es nicht.</source>
        <translation>Le dossier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Auf dem Datenträger ist kein Platz mehr frei.</source>
        <translation>Le disque est plein.</translation>
    </message>
    <message>
        <source>Ihr Speicherkontingent ist aufgebraucht.</source>
        <translation>Votre quota de disque est épuisé.</translation>
    </message>
    <message>
        <source>Der Datenträger ist schreibgeschützt.</source>
        <translation>Le support est protégé en écriture.</translation>
    </message>
    <message>
        <source>Unter diesem Namen gibt es schon einen Ordner.</source>
        <translation>Un dossier porte déjà ce nom.</translation>
    </message>
    <message>
        <source>Speichern nicht möglich</source>
        <translation>Impossible d&apos;enregistrer</translation>
    </message>
    <message>
        <source>„%1“ konnte nicht gespeichert werden:
%2</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;a pas pu être enregistré&#xa0;:
%2</translation>
    </message>
    <message>
        <source>Sie haben keine Berechtigung, diese Datei zu ändern.</source>
        <translation>Vous n&apos;avez pas l&apos;autorisation de modifier ce fichier.</translation>
    </message>
    <message>
        <source>Der Netzwerkordner ist gerade nicht erreichbar.</source>
        <translation>Le dossier réseau est injoignable pour le moment.</translation>
    </message>
    <message>
        <source>Der Pfad führt über zu viele Verknüpfungen, vielleicht im Kreis.</source>
        <translation>Le chemin passe par trop de liens, peut-être en boucle.</translation>
    </message>
    <message>
        <source>Der Name oder der Pfad ist zu lang.</source>
        <translation>Le nom ou le chemin est trop long.</translation>
    </message>
    <message>
        <source>Der Datenträger erlaubt diesen Namen nicht.</source>
        <translation>Le support n&apos;accepte pas ce nom.</translation>
    </message>
    <message>
        <source>Der Datenträger hat einen Schreibfehler gemeldet.</source>
        <translation>Le support a signalé une erreur d&apos;écriture.</translation>
    </message>
    <message>
        <source>„%1“ gibt es schon. Möchten Sie die Datei ersetzen?</source>
        <translation>«&#xa0;%1&#xa0;» existe déjà. Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>Das System meldet den Fehler %1.</source>
        <extracomment>The cause of a failed save that has no sentence of its own, named as the system names it (EXDEV).</extracomment>
        <translation>Le système signale l&apos;erreur %1.</translation>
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
        <translation>Impossible d&apos;écouter</translation>
    </message>
    <message>
        <source>Noch nicht dargestellt: Es gibt noch keine Summe zum Anhören.</source>
        <translation>Pas encore tracé&#xa0;: il n&apos;y a pas encore de somme à écouter.</translation>
    </message>
</context>
<context>
    <name>SoundActions</name>
    <message>
        <source>Ton speichern unter</source>
        <translation>Enregistrer le son sous</translation>
    </message>
    <message>
        <source>fourier-aufbau</source>
        <extracomment>A file name, ASCII only: the sound of the build-up from one term to thirty.</extracomment>
        <translation>fourier-construction</translation>
    </message>
    <message>
        <source>Anhören nicht möglich</source>
        <translation>Impossible d&apos;écouter</translation>
    </message>
    <message>
        <source>Keine Tonausgabe gefunden.</source>
        <translation>Aucune sortie son trouvée.</translation>
    </message>
</context>
<context>
    <name>StartupGuard</name>
    <message>
        <source>kann keinen Text zeigen: es sind keine Schriften installiert.</source>
        <translation>impossible d&apos;afficher du texte&#xa0;: aucune police n&apos;est installée.</translation>
    </message>
    <message>
        <source>kann keine Anzeige öffnen: DISPLAY ist nicht gesetzt</source>
        <translation>impossible d&apos;ouvrir un écran&#xa0;: DISPLAY n&apos;est pas défini</translation>
    </message>
    <message>
        <source>kann die Anzeige „%1“ nicht öffnen</source>
        <translation>impossible d&apos;ouvrir l&apos;écran «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>kann keine Wayland-Anzeige öffnen</source>
        <translation>impossible d&apos;ouvrir un écran Wayland</translation>
    </message>
    <message>
        <source>es gibt keine Qt-Plattform „%1“</source>
        <translation>il n&apos;y a pas de plateforme Qt «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>das Qt-Plattform-Plugin „%1“ lässt sich nicht laden, die Qt-Installation ist also unvollständig (QT_DEBUG_PLUGINS=1 zeigt, warum)</source>
        <translation>le greffon de plateforme Qt «&#xa0;%1&#xa0;» ne se charge pas, l&apos;installation de Qt est donc incomplète (QT_DEBUG_PLUGINS=1 montre pourquoi)</translation>
    </message>
    <message>
        <source>kann das Fenstersystem nicht starten. Qt meldet: %1</source>
        <translation>impossible de démarrer le système de fenêtres. Qt signale&#xa0;: %1</translation>
    </message>
    <message>
        <source>„%1“: %2</source>
        <translation>«&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>kein Fenstersystem lässt sich starten: %1</source>
        <translation>aucun système de fenêtres ne démarre&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1&#xa0;; %2</translation>
    </message>
    <message>
        <source>%1; vorhanden sind die Plattformen %2</source>
        <translation>%1&#xa0;; les plateformes disponibles sont %2</translation>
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
