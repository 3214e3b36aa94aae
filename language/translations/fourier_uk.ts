<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA" sourcelanguage="de">
<context>
    <name>CommandLine</name>
    <message>
        <source>unbekanntes Argument „%1“; %2 zeigt, welche es gibt.</source>
        <translation>невідомий аргумент «%1»; %2 показує, які аргументи є.</translation>
    </message>
    <message>
        <source>das Argument „%1“ braucht einen Wert.</source>
        <translation>аргумент «%1» потребує значення.</translation>
    </message>
    <message>
        <source>Aufruf: %1 [%2] [Qt-Optionen]
Zeigt, wie sich ungerade Sinus-Oberschwingungen zu einer Dreieckschwingung überlagern.

  %2  öffnet das Fenster bildschirmfüllend, den Inhalt vergrößert (für den Beamer)
  %3         zeigt diese Hilfe
  %4      zeigt die Version
</source>
        <translation>Використання: %1 [%2] [параметри Qt]
Показує, як непарні синусоїдальні гармоніки в сумі дають коливання трикутної форми.

  %2  відкриває вікно на весь екран, зі збільшеним вмістом (для проєктора)
  %3         показує цю довідку
  %4      показує версію
</translation>
    </message>
</context>
<context>
    <name>Descriptions</name>
    <message>
        <source>ein Neuntel</source>
        <extracomment>The coefficient (1/3)² of the second term, in words.</extracomment>
        <translation>одна дев’ята</translation>
    </message>
    <message>
        <source>ein Fünfundzwanzigstel</source>
        <extracomment>The coefficient (1/5)² of the third term, in words.</extracomment>
        <translation>одна двадцять п’ята</translation>
    </message>
    <message>
        <source>ein Neunundvierzigstel</source>
        <extracomment>The coefficient (1/7)² of the fourth term, in words.</extracomment>
        <translation>одна сорок дев’ята</translation>
    </message>
    <message>
        <source>ein Einundachtzigstel</source>
        <extracomment>The coefficient (1/9)² of the fifth term, in words.</extracomment>
        <translation>одна вісімдесят перша</translation>
    </message>
    <message>
        <source>ein Hunderteinundzwanzigstel</source>
        <extracomment>The coefficient (1/11)² of the sixth term, in words.</extracomment>
        <translation>одна сто двадцять перша</translation>
    </message>
    <message>
        <source>ein Hundertneunundsechzigstel</source>
        <extracomment>The coefficient (1/13)² of the seventh term, in words.</extracomment>
        <translation>одна сто шістдесят дев’ята</translation>
    </message>
    <message>
        <source>erster</source>
        <extracomment>As in &quot;%1 Term, %2&quot;: the first term.</extracomment>
        <translation>перший</translation>
    </message>
    <message>
        <source>zweiter</source>
        <extracomment>As in &quot;%1 Term, %2&quot;: the second term.</extracomment>
        <translation>другий</translation>
    </message>
    <message>
        <source>dritter</source>
        <extracomment>As in &quot;%1 Term, %2&quot;: the third term.</extracomment>
        <translation>третій</translation>
    </message>
    <message>
        <source>vierter</source>
        <extracomment>As in &quot;%1 Term, %2&quot;: the fourth term.</extracomment>
        <translation>четвертий</translation>
    </message>
    <message>
        <source>fünfter</source>
        <extracomment>As in &quot;%1 Term, %2&quot;: the fifth term.</extracomment>
        <translation>п’ятий</translation>
    </message>
    <message>
        <source>sechster</source>
        <extracomment>As in &quot;%1 Term, %2&quot;: the sixth term.</extracomment>
        <translation>шостий</translation>
    </message>
    <message>
        <source>siebter</source>
        <extracomment>As in &quot;%1 Term, %2&quot;: the seventh term.</extracomment>
        <translation>сьомий</translation>
    </message>
    <message>
        <source>ersten</source>
        <extracomment>As in &quot;mit dem %1 Term&quot;: the first term.</extracomment>
        <translation>першим</translation>
    </message>
    <message>
        <source>zweiten</source>
        <extracomment>As in &quot;mit dem %1 Term&quot;: the second term.</extracomment>
        <translation>другим</translation>
    </message>
    <message>
        <source>dritten</source>
        <extracomment>As in &quot;mit dem %1 Term&quot;: the third term.</extracomment>
        <translation>третім</translation>
    </message>
    <message>
        <source>vierten</source>
        <extracomment>As in &quot;mit dem %1 Term&quot;: the fourth term.</extracomment>
        <translation>четвертим</translation>
    </message>
    <message>
        <source>fünften</source>
        <extracomment>As in &quot;mit dem %1 Term&quot;: the fifth term.</extracomment>
        <translation>п’ятим</translation>
    </message>
    <message>
        <source>sechsten</source>
        <extracomment>As in &quot;mit dem %1 Term&quot;: the sixth term.</extracomment>
        <translation>шостим</translation>
    </message>
    <message>
        <source>siebten</source>
        <extracomment>As in &quot;mit dem %1 Term&quot;: the seventh term.</extracomment>
        <translation>сьомим</translation>
    </message>
    <message>
        <source>null</source>
        <extracomment>x = 0.</extracomment>
        <translation>нуль</translation>
    </message>
    <message>
        <source>ein halbes Pi</source>
        <extracomment>x = π/2.</extracomment>
        <translation>пі на два</translation>
    </message>
    <message>
        <source>Pi</source>
        <extracomment>x = π.</extracomment>
        <translation>пі</translation>
    </message>
    <message>
        <source>drei halbe Pi</source>
        <extracomment>x = 3π/2.</extracomment>
        <translation>три пі на два</translation>
    </message>
    <message>
        <source>zwei Pi</source>
        <extracomment>x = 2π.</extracomment>
        <translation>два пі</translation>
    </message>
    <message>
        <source>minus %1</source>
        <extracomment>A negative coefficient or multiple of pi, said in words: &quot;minus one ninth&quot;, &quot;minus pi&quot;.</extracomment>
        <translation>мінус %1</translation>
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
        <translation>синус x</translation>
    </message>
    <message>
        <source>%1 mal Sinus von %2 x</source>
        <extracomment>A term said aloud: %1 its coefficient in words, %2 the number before x.</extracomment>
        <translation>%1 помножити на синус %2 x</translation>
    </message>
    <message>
        <source>%1 und %2</source>
        <translation>%1 і %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translatorcomment>same</translatorcomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>noch nicht dargestellt</source>
        <translation>ще не побудовано</translation>
    </message>
    <message>
        <source>nur der erste Term</source>
        <translation>лише перший член</translation>
    </message>
    <message numerus="yes">
        <source>Summe der ersten %Ln Terme</source>
        <translation>
            <numerusform>сума перших %Ln члена</numerusform>
            <numerusform>сума перших %Ln членів</numerusform>
            <numerusform>сума перших %Ln членів</numerusform>
        </translation>
    </message>
    <message>
        <source>nur die erste Teilschwingung</source>
        <translation>лише перша гармоніка</translation>
    </message>
    <message numerus="yes">
        <source>die ersten %Ln Teilschwingungen</source>
        <translation>
            <numerusform>перші %Ln гармоніка</numerusform>
            <numerusform>перші %Ln гармоніки</numerusform>
            <numerusform>перші %Ln гармонік</numerusform>
        </translation>
    </message>
    <message>
        <source>leer</source>
        <translation>порожньо</translation>
    </message>
    <message numerus="yes">
        <source>%Ln Teilschwingungen: %1</source>
        <extracomment>%1 lists the terms as written.</extracomment>
        <translation>
            <numerusform>одна гармоніка: %1</numerusform>
            <numerusform>%Ln гармоніки: %1</numerusform>
            <numerusform>%Ln гармонік: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>nur die Achse</source>
        <translation>лише вісь</translation>
    </message>
    <message>
        <source>nur der erste Term, eine reine Sinusschwingung; höchster Wert %1 bei x = %2, tiefster %3 bei x = %4</source>
        <translation>лише перший член, чиста синусоїда; найбільше значення %1 при x = %2, найменше %3 при x = %4</translation>
    </message>
    <message numerus="yes">
        <source>Summe der ersten %Ln Terme, nähert eine Dreieckschwingung an, deren Spitze bei Pi Quadrat Achtel liegt, etwa %1; höchster Wert %2 bei x = %3, tiefster %4 bei x = %5</source>
        <translation>
            <numerusform>сума перших %Ln члена, що наближається до коливання трикутної форми з вершиною на висоті пі квадрат на вісім, тобто приблизно %1; найбільше значення %2 при x = %3, найменше %4 при x = %5</numerusform>
            <numerusform>сума перших %Ln членів, що наближається до коливання трикутної форми з вершиною на висоті пі квадрат на вісім, тобто приблизно %1; найбільше значення %2 при x = %3, найменше %4 при x = %5</numerusform>
            <numerusform>сума перших %Ln членів, що наближається до коливання трикутної форми з вершиною на висоті пі квадрат на вісім, тобто приблизно %1; найбільше значення %2 при x = %3, найменше %4 при x = %5</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; Achse sichtbar</source>
        <translation>%1; вісь видно</translation>
    </message>
    <message>
        <source>nur der erste Term, %1</source>
        <extracomment>The choice of the first term alone: %1 is the term said aloud.</extracomment>
        <translation>лише перший член, %1</translation>
    </message>
    <message>
        <source>%1 Term, %2</source>
        <extracomment>The choice that adds a term: %1 its place (&quot;zweiter&quot;), %2 the term said aloud.</extracomment>
        <translation>%1 член, %2</translation>
    </message>
    <message>
        <source>%1 Term, Formel nicht angegeben</source>
        <extracomment>%1 the term&apos;s place (&quot;fünfter&quot;).</extracomment>
        <translation>%1 член, формулу не вказано</translation>
    </message>
    <message>
        <source>mit dem %1 Term</source>
        <extracomment>The name of the option whose caption keeps its formula back: %1 the term&apos;s place (&quot;fünften&quot;).</extracomment>
        <translation>з %1 членом</translation>
    </message>
    <message>
        <source>Anzahl der Terme</source>
        <translation>Кількість членів</translation>
    </message>
    <message>
        <source>Dargestellt: nur der erste Term, eine reine Sinusschwingung.</source>
        <translation>Побудовано: лише перший член, чиста синусоїда.</translation>
    </message>
    <message numerus="yes">
        <source>Dargestellt: Summe der ersten %Ln Terme, nähert eine Dreieckschwingung an.</source>
        <translation>
            <numerusform>Побудовано: сума перших %Ln члена, що наближається до коливання трикутної форми.</numerusform>
            <numerusform>Побудовано: сума перших %Ln членів, що наближається до коливання трикутної форми.</numerusform>
            <numerusform>Побудовано: сума перших %Ln членів, що наближається до коливання трикутної форми.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>fourier-%n-terme</source>
        <extracomment>A file name, ASCII only: the pictures of %n terms.</extracomment>
        <translation>
            <numerusform>fourier-%n-chlen</numerusform>
            <numerusform>fourier-%n-chleny</numerusform>
            <numerusform>fourier-%n-chleniv</numerusform>
        </translation>
    </message>
    <message>
        <source>fourier-leer</source>
        <extracomment>A file name, ASCII only: the pictures before anything is drawn.</extracomment>
        <translation>fourier-porozhno</translation>
    </message>
    <message>
        <source>%1-schwingungen</source>
        <extracomment>A file name, ASCII only: the upper picture alone.</extracomment>
        <translation>%1-harmoniky</translation>
    </message>
    <message>
        <source>%1-ueberlagerung</source>
        <extracomment>A file name, ASCII only: the lower picture, or the sum&apos;s sound, alone.</extracomment>
        <translation>%1-nakladannia</translation>
    </message>
</context>
<context>
    <name>FileTypes</name>
    <message>
        <source>SVG-Vektorgrafik (*.svg)</source>
        <translation>Векторне зображення SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF-Dokument (*.pdf)</source>
        <translation>Документ PDF (*.pdf)</translation>
    </message>
    <message>
        <source>PNG-Bild (*.png)</source>
        <translation>Зображення PNG (*.png)</translation>
    </message>
    <message>
        <source>JPEG-Bild (*.jpg *.jpeg)</source>
        <translation>Зображення JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>WAV-Ton (*.wav)</source>
        <translation>Звук WAV (*.wav)</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>nur  sin(x)</source>
        <translation>лише  sin(x)</translation>
    </message>
    <message>
        <source>mit   - (1/3)² sin(3x)</source>
        <translation>з  - (1/3)² sin(3x)</translation>
    </message>
    <message>
        <source>mit     (1/5)² sin(5x)</source>
        <translation>з    (1/5)² sin(5x)</translation>
    </message>
    <message>
        <source>mit   - (1/7)² sin(7x)</source>
        <translation>з  - (1/7)² sin(7x)</translation>
    </message>
    <message>
        <source>mit     ????</source>
        <translation>з    ????</translation>
    </message>
    <message numerus="yes">
        <source>%Ln Terme</source>
        <translation>
            <numerusform>%Ln член</numerusform>
            <numerusform>%Ln члени</numerusform>
            <numerusform>%Ln членів</numerusform>
        </translation>
    </message>
    <message>
        <source>Die Schwingungen</source>
        <translation>Гармоніки</translation>
    </message>
    <message>
        <source>DIE ÜBERLAGERUNG:</source>
        <translation>НАКЛАДАННЯ:</translation>
    </message>
    <message>
        <source>Darstellen</source>
        <translation>Побудувати</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Вихід</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Geht zum nächsten oder vorigen Bedienelement: unteres Bild, „%1“, „%2“, oberes Bild, die gewählte Anzahl der Terme.</source>
        <translation>Переходить до наступного або попереднього елемента керування: нижнє зображення, «%1», «%2», верхнє зображення, вибрана кількість членів.</translation>
    </message>
    <message>
        <source>Pfeiltasten</source>
        <translation>Клавіші зі стрілками</translation>
    </message>
    <message>
        <source>Wählt in der Spalte rechts die nächste oder vorige Anzahl der Terme.</source>
        <translation>Вибирає в стовпчику праворуч наступну або попередню кількість членів.</translation>
    </message>
    <message>
        <source>Drückt die Schaltfläche, die den Fokus hat, etwa „%1“.</source>
        <translation>Натискає кнопку, яка має фокус, наприклад «%1».</translation>
    </message>
    <message>
        <source>Beendet das Programm wie „%1“.</source>
        <translation>Завершує роботу програми, як і «%1».</translation>
    </message>
    <message>
        <source>Öffnet das Kontextmenü des Bildes, das den Fokus hat (wie ein Rechtsklick).</source>
        <translation>Відкриває контекстне меню зображення, яке має фокус (як клацання правою кнопкою миші).</translation>
    </message>
    <message>
        <source>%1 oder %2</source>
        <translation>%1 або %2</translation>
    </message>
    <message>
        <source>Die beiden Bilder</source>
        <translation>Обидва зображення</translation>
    </message>
    <message numerus="yes">
        <source>Das obere Bild, „%1“, zeigt die einzelnen Sinus-Schwingungen der Reihe, höchstens die ersten %n. Das untere, „%2“, zeigt ihre Summe. Mit jedem weiteren Term kommt die Summe einer Dreieckschwingung näher. Beide Bilder zeigen zwei Perioden der Grundschwingung.</source>
        <translation>
            <numerusform>Верхнє зображення, «%1», показує окремі синусоїдальні коливання ряду, щонайбільше перші %n. Нижнє, «%2», показує їхню суму. З кожним наступним членом сума дедалі ближче підходить до коливання трикутної форми. Обидва зображення охоплюють два періоди основного коливання.</numerusform>
            <numerusform>Верхнє зображення, «%1», показує окремі синусоїдальні коливання ряду, щонайбільше перші %n. Нижнє, «%2», показує їхню суму. З кожним наступним членом сума дедалі ближче підходить до коливання трикутної форми. Обидва зображення охоплюють два періоди основного коливання.</numerusform>
            <numerusform>Верхнє зображення, «%1», показує окремі синусоїдальні коливання ряду, щонайбільше перші %n. Нижнє, «%2», показує їхню суму. З кожним наступним членом сума дедалі ближче підходить до коливання трикутної форми. Обидва зображення охоплюють два періоди основного коливання.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Wählen Sie rechts, wie viele Terme addiert werden, und drücken Sie „%1“. „%2“ stellt alle %n Anzahlen nacheinander dar, mit dem Ton dazu. Escape, jeder Klick ins Fenster, auch auf ein Bild, und ein Kontextmenü beenden es.</source>
        <translation>
            <numerusform>Виберіть праворуч, скільки членів додати, і натисніть «%1». «%2» по черзі будує всі %n варіант, разом зі звуком. Esc, будь-яке клацання у вікні, зокрема на зображенні, і контекстне меню зупиняють показ.</numerusform>
            <numerusform>Виберіть праворуч, скільки членів додати, і натисніть «%1». «%2» по черзі будує всі %n варіанти, разом зі звуком. Esc, будь-яке клацання у вікні, зокрема на зображенні, і контекстне меню зупиняють показ.</numerusform>
            <numerusform>Виберіть праворуч, скільки членів додати, і натисніть «%1». «%2» по черзі будує всі %n варіантів, разом зі звуком. Esc, будь-яке клацання у вікні, зокрема на зображенні, і контекстне меню зупиняють показ.</numerusform>
        </translation>
    </message>
    <message>
        <source>Tasten</source>
        <translation>Клавіші</translation>
    </message>
    <message>
        <source>%1 nehmen das Bild, das den Fokus hat, wie die Einträge seines Kontextmenüs; hat keines den Fokus, nehmen sie beide Bilder.</source>
        <translation>%1 діють на зображення, яке має фокус, так само як пункти його контекстного меню; якщо фокусу не має жодне, вони діють на обидва зображення.</translation>
    </message>
    <message>
        <source>Kontextmenüs</source>
        <translation>Контекстні меню</translation>
    </message>
    <message>
        <source>Oberes Bild: %1</source>
        <translation>Верхнє зображення: %1</translation>
    </message>
    <message>
        <source>Unteres Bild: %1</source>
        <translation>Нижнє зображення: %1</translation>
    </message>
    <message>
        <source>Bilder und Töne mitnehmen</source>
        <translation>Копіювання, збереження і друк</translation>
    </message>
    <message>
        <source>Kopieren legt das Bild als PNG und als SVG in die Zwischenablage, Speichern schreibt es als SVG, PDF, PNG oder JPEG (PNG und JPEG mit 300 dpi für Papier), Drucken gibt es auf einem Drucker oder als PDF aus; jedes Bild mit seiner Überschrift und einer Zeile, die sagt, was es zeigt. Ein Ton wird als WAV gespeichert.</source>
        <translation>Копіювання поміщає зображення в буфер обміну у форматах PNG і SVG, збереження записує його у форматі SVG, PDF, PNG або JPEG (PNG і JPEG з роздільністю 300&#xa0;dpi для паперу), друк виводить його на принтер або у PDF; кожне зображення — із заголовком і рядком, що пояснює, що на ньому показано. Звук зберігається у форматі WAV.</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Закрити</translation>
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
        <translation>Зображення недоступне</translation>
    </message>
    <message>
        <source>Kopieren, Speichern und Drucken fehlen, denn die Installation des Programms ist unvollständig.</source>
        <translation>Копіювання, збереження і друк недоступні, бо програму встановлено не повністю.</translation>
    </message>
    <message>
        <source>Bild speichern unter</source>
        <translation>Зберегти зображення як</translation>
    </message>
    <message>
        <source>Drucken nicht möglich</source>
        <translation>Не вдалося надрукувати</translation>
    </message>
    <message>
        <source>Der Drucker hat das Bild nicht angenommen.</source>
        <translation>Принтер не прийняв зображення.</translation>
    </message>
</context>
<context>
    <name>PlotMenus</name>
    <message>
        <source>Aufbau zeigen</source>
        <translation>Показати крок за кроком</translation>
    </message>
    <message>
        <source>Bild kopieren</source>
        <translation>Копіювати зображення</translation>
    </message>
    <message>
        <source>Bild speichern unter …</source>
        <translation>Зберегти зображення як…</translation>
    </message>
    <message>
        <source>Drucken …</source>
        <translation>Друкувати…</translation>
    </message>
    <message>
        <source>Summe anhören</source>
        <translation>Прослухати суму</translation>
    </message>
    <message>
        <source>Aufbau anhören</source>
        <translation>Прослухати крок за кроком</translation>
    </message>
    <message>
        <source>Ton speichern unter …</source>
        <translation>Зберегти звук як…</translation>
    </message>
    <message>
        <source>Ton und Aufbau anhalten, sonst Vollbild verlassen</source>
        <translation>Зупинити звук і показ крок за кроком, інакше вийти з повноекранного режиму</translation>
    </message>
    <message>
        <source>Hilfe …</source>
        <translation>Довідка…</translation>
    </message>
    <message>
        <source>Vollbild ein oder aus</source>
        <translation>Увімкнути або вимкнути повноекранний режим</translation>
    </message>
</context>
<context>
    <name>ProgramTexts</name>
    <message>
        <source>Satz von Fourier</source>
        <translation>Теорема Фур’є</translation>
    </message>
    <message>
        <source>Fourier-Synthese</source>
        <extracomment>What the program is, for the desktop&apos;s menu.</extracomment>
        <translation>Синтез Фур’є</translation>
    </message>
    <message>
        <source>Zeigt, wie sich ungerade Sinus-Oberschwingungen zu einer Dreieckschwingung überlagern</source>
        <extracomment>The desktop&apos;s comment, the software centre&apos;s summary and the package&apos;s: one sentence, no full stop.</extracomment>
        <translation>Показує, як непарні синусоїдальні гармоніки в сумі дають коливання трикутної форми</translation>
    </message>
    <message>
        <source>Fourier;Synthese;Oberschwingung;Sinus;Dreieckschwingung;Schwingung;Physik;</source>
        <extracomment>Words the desktop&apos;s menu finds the program by, each followed by a semicolon.</extracomment>
        <translation>Fourier;Фур’є;Фур&apos;є;синтез;гармоніка;синус;трикутне коливання;коливання;фізика;</translation>
    </message>
    <message>
        <source>Großansicht (Beamer)</source>
        <extracomment>The desktop entry&apos;s action that opens the window full screen, for a projector.</extracomment>
        <translation>На весь екран (проєктор)</translation>
    </message>
    <message>
        <source>Eine Demonstration der Fourier-Synthese für den Unterricht, für Lehrkräfte
und ihre Schülerinnen und Schüler. Wählen Sie, wie viele Terme der Reihe
addiert werden (1, 2, 3, 4, 5, 15 oder 30), und drücken Sie „Darstellen“:
Das obere Bild zeigt die ungeraden Sinus-Oberschwingungen einzeln, das
untere ihre Summe, die mit jedem weiteren Term einer Dreieckschwingung
näher kommt.</source>
        <extracomment>The software centre&apos;s and the package&apos;s description, in lines of at most 79 characters.</extracomment>
        <translation>Демонстрація синтезу Фур’є для уроків, для вчителів та їхніх учнів.
Виберіть, скільки членів ряду додати (1, 2, 3, 4, 5, 15 або 30), і
натисніть «Побудувати»: верхнє зображення показує непарні синусоїдальні
гармоніки окремо, нижнє — їхню суму, яка з кожним наступним членом
дедалі ближче підходить до коливання трикутної форми.</translation>
    </message>
    <message>
        <source>Das Fenster nach „Darstellen“ mit „15 Terme“</source>
        <extracomment>The caption of the software centre&apos;s screenshot.</extracomment>
        <translation>Вікно після натискання «Darstellen» з вибраним «15 Terme»</translation>
    </message>
    <message>
        <source>Benutzerbefehle</source>
        <extracomment>The manual page&apos;s header: the section for the programs anyone may run.</extracomment>
        <translation>Команди користувача</translation>
    </message>
    <message>
        <source>BEZEICHNUNG</source>
        <extracomment>The manual page&apos;s section headings, as the manual pages of the language have them: the name.</extracomment>
        <translation>НАЗВА</translation>
    </message>
    <message>
        <source>ÜBERSICHT</source>
        <extracomment>The manual page&apos;s section heading: how to call it.</extracomment>
        <translation>КОРОТКИЙ ОПИС</translation>
    </message>
    <message>
        <source>BESCHREIBUNG</source>
        <extracomment>The manual page&apos;s section heading: what it does.</extracomment>
        <translation>ОПИС</translation>
    </message>
    <message>
        <source>OPTIONEN</source>
        <extracomment>The manual page&apos;s section heading: its options.</extracomment>
        <translation>ПАРАМЕТРИ</translation>
    </message>
    <message>
        <source>UMGEBUNGSVARIABLEN</source>
        <extracomment>The manual page&apos;s section heading: the environment variables it reads.</extracomment>
        <translation>СЕРЕДОВИЩЕ</translation>
    </message>
    <message>
        <source>RÜCKGABEWERT</source>
        <extracomment>The manual page&apos;s section heading: its exit status.</extracomment>
        <translation>СТАН ВИХОДУ</translation>
    </message>
    <message>
        <source>SIEHE AUCH</source>
        <extracomment>The manual page&apos;s section heading: where to read more.</extracomment>
        <translation>ДИВ. ТАКОЖ</translation>
    </message>
    <message>
        <source>Demonstration der Fourier-Synthese für den Unterricht</source>
        <extracomment>What the program is, after its name in the manual page&apos;s first line: no capital, no full stop.</extracomment>
        <translation>демонстрація синтезу Фур’є для уроків</translation>
    </message>
    <message>
        <source>Qt-Optionen</source>
        <extracomment>The manual page&apos;s synopsis: the place of Qt&apos;s own options.</extracomment>
        <translation>параметри Qt</translation>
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
        <translation>відкриває вікно «Теорема Фур’є».
Виберіть, скільки членів ряду додати (1, 2, 3, 4, 5, 15 або 30), і
натисніть «Побудувати»: верхнє зображення показує непарні синусоїдальні
гармоніки окремо, нижнє — їхню суму, яка з кожним наступним членом
дедалі ближче підходить до коливання трикутної форми.
«Вихід» або Alt+В завершує роботу програми.
Вікно показує тексти мовою робочого середовища, якщо має переклад цією
мовою (див. СЕРЕДОВИЩЕ), інакше — німецькою.

Коли вікно збільшують, розгортають або відкривають на весь екран, разом
із ним збільшується весь його вміст. F11 вмикає і вимикає повноекранний
режим; Esc зупиняє звук або показ крок за кроком, а коли нічого не
триває, виходить із повноекранного режиму. F1 показує довідку, де названо
кожну клавішу. F5 («Показати крок за кроком») будує по черзі 1, 2, 3, 4,
5, 15 і 30 членів, кожну кількість — поки її чути.</translation>
    </message>
    <message>
        <source>Öffnet das Fenster bildschirmfüllend, den Inhalt auf den Bildschirm
vergrößert, wie für einen Beamer; die Aktion „Großansicht (Beamer)“ des
Starters startet das Programm so.</source>
        <extracomment>The manual page: what the option for a projector does.</extracomment>
        <translation>Відкриває вікно на весь екран, зі вмістом, збільшеним до розміру екрана,
як для проєктора; саме так запускає програму дія «На весь екран
(проєктор)» її пункту в меню програм.</translation>
    </message>
    <message>
        <source>Gibt eine kurze Anleitung zum Aufruf aus, in der Sprache des Programms,
und endet.</source>
        <extracomment>The manual page: what the option --help does.</extracomment>
        <translation>Виводить коротку довідку щодо використання мовою програми і завершує
роботу.</translation>
    </message>
    <message>
        <source>Gibt den Namen und die Version des Programms aus und endet.</source>
        <extracomment>The manual page: what the option --version does.</extracomment>
        <translation>Виводить назву і версію програми і завершує роботу.</translation>
    </message>
    <message>
        <source>Die üblichen Optionen von Qt werden verstanden, etwa -display Anzeige und
-platform Name. Jedes andere Argument wird auf der Standardfehlerausgabe
genannt, mit dem Rückgabewert 2.</source>
        <extracomment>The manual page: Qt&apos;s options and any other argument.</extracomment>
        <translation>Програма розуміє звичайні параметри Qt, наприклад -display дисплей і
-platform назва. Будь-який інший аргумент вона називає у стандартному
виводі помилок і завершується з кодом 2.</translation>
    </message>
    <message>
        <source>Wählen die Sprache wie üblich: die erste, die das Programm spricht, unter
den Sprachen, die LANGUAGE nennt, dann die Sprache, die LC_ALL, LC_MESSAGES
oder LANG nennt; sonst Deutsch.</source>
        <extracomment>The manual page: how LANGUAGE, LC_ALL, LC_MESSAGES and LANG choose the language.</extracomment>
        <translation>Вибирають мову звичайним способом: першу з мов, перелічених у LANGUAGE,
яку знає програма, потім мову, названу в LC_ALL, LC_MESSAGES або LANG;
інакше — німецьку.</translation>
    </message>
    <message>
        <source>Vergrößert das Fenster und alles darin um den angegebenen Faktor.</source>
        <extracomment>The manual page: what QT_SCALE_FACTOR does.</extracomment>
        <translation>Збільшує вікно і все в ньому у вказану кількість разів.</translation>
    </message>
    <message>
        <source>0, wenn das Programm beendet wird, und nach --help oder --version;
1, wenn sich kein Fenster zeigen lässt, etwa ohne Anzeige, mit einem Satz
auf der Standardfehlerausgabe, der sagt, warum;
2 für ein Argument, das das Programm nicht kennt.</source>
        <extracomment>The manual page: the exit status.</extracomment>
        <translation>0 — коли роботу програми завершено, а також після --help або --version;
1 — коли не вдається показати вікно, наприклад без дисплея, з реченням
у стандартному виводі помилок, яке пояснює чому;
2 — для аргументу, якого програма не знає.</translation>
    </message>
    <message>
        <source>Das Programm wird gebaut (nur beim ersten Start) …</source>
        <extracomment>The one line scripts/run.sh says when it builds the program before starting it.</extracomment>
        <translation>Збирання програми (лише під час першого запуску)…</translation>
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
        <translation>У вас немає дозволу зберігати тут.</translation>
    </message>
    <message>
        <source>Sie haben keine Berechtigung, diese Datei zu ändern.</source>
        <translation>У вас немає дозволу змінювати цей файл.</translation>
    </message>
    <message>
        <source>Den Ordner gibt es nicht.</source>
        <translation>Такої теки немає.</translation>
    </message>
    <message>
        <source>Der Netzwerkordner ist gerade nicht erreichbar.</source>
        <translation>Мережева тека зараз недоступна.</translation>
    </message>
    <message>
        <source>Auf dem Datenträger ist kein Platz mehr frei.</source>
        <translation>На диску не залишилося вільного місця.</translation>
    </message>
    <message>
        <source>Ihr Speicherkontingent ist aufgebraucht.</source>
        <translation>Вашу дискову квоту вичерпано.</translation>
    </message>
    <message>
        <source>Der Datenträger ist schreibgeschützt.</source>
        <translation>Носій захищено від запису.</translation>
    </message>
    <message>
        <source>Unter diesem Namen gibt es schon einen Ordner.</source>
        <translation>Тека з такою назвою вже існує.</translation>
    </message>
    <message>
        <source>Der Pfad führt über zu viele Verknüpfungen, vielleicht im Kreis.</source>
        <translation>Шлях проходить через забагато посилань, можливо, по колу.</translation>
    </message>
    <message>
        <source>Der Name oder der Pfad ist zu lang.</source>
        <translation>Назва або шлях задовгі.</translation>
    </message>
    <message>
        <source>Der Datenträger erlaubt diesen Namen nicht.</source>
        <translation>Носій не допускає такої назви.</translation>
    </message>
    <message>
        <source>Der Datenträger hat einen Schreibfehler gemeldet.</source>
        <translation>Носій повідомив про помилку запису.</translation>
    </message>
    <message>
        <source>„%1“ gibt es schon. Möchten Sie die Datei ersetzen?</source>
        <translation>«%1» вже існує. Замінити цей файл?</translation>
    </message>
    <message>
        <source>Speichern nicht möglich</source>
        <translation>Не вдалося зберегти</translation>
    </message>
    <message>
        <source>Das System meldet den Fehler %1.</source>
        <extracomment>The cause of a failed save that has no sentence of its own, named as the system names it (EXDEV).</extracomment>
        <translation>Система повідомляє про помилку %1.</translation>
    </message>
    <message>
        <source>„%1“ konnte nicht gespeichert werden:
%2</source>
        <translation>Не вдалося зберегти «%1»:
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
        <translation>Неможливо прослухати</translation>
    </message>
    <message>
        <source>Noch nicht dargestellt: Es gibt noch keine Summe zum Anhören.</source>
        <translation>Ще не побудовано: поки що немає суми, яку можна прослухати.</translation>
    </message>
</context>
<context>
    <name>SoundActions</name>
    <message>
        <source>Ton speichern unter</source>
        <translation>Зберегти звук як</translation>
    </message>
    <message>
        <source>fourier-aufbau</source>
        <extracomment>A file name, ASCII only: the sound of the build-up from one term to thirty.</extracomment>
        <translation>fourier-krok-za-krokom</translation>
    </message>
    <message>
        <source>Anhören nicht möglich</source>
        <translation>Неможливо прослухати</translation>
    </message>
    <message>
        <source>Keine Tonausgabe gefunden.</source>
        <translation>Не знайдено пристрою для відтворення звуку.</translation>
    </message>
</context>
<context>
    <name>StartupGuard</name>
    <message>
        <source>kann keinen Text zeigen: es sind keine Schriften installiert.</source>
        <translation>неможливо показати текст: не встановлено жодного шрифту.</translation>
    </message>
    <message>
        <source>kann keine Anzeige öffnen: DISPLAY ist nicht gesetzt</source>
        <translation>неможливо відкрити дисплей: змінну DISPLAY не задано</translation>
    </message>
    <message>
        <source>kann die Anzeige „%1“ nicht öffnen</source>
        <translation>неможливо відкрити дисплей «%1»</translation>
    </message>
    <message>
        <source>kann keine Wayland-Anzeige öffnen</source>
        <translation>неможливо відкрити дисплей Wayland</translation>
    </message>
    <message>
        <source>es gibt keine Qt-Plattform „%1“</source>
        <translation>немає платформи Qt «%1»</translation>
    </message>
    <message>
        <source>das Qt-Plattform-Plugin „%1“ lässt sich nicht laden, die Qt-Installation ist also unvollständig (QT_DEBUG_PLUGINS=1 zeigt, warum)</source>
        <translation>не вдається завантажити модуль платформи Qt «%1», отже, Qt встановлено не повністю (QT_DEBUG_PLUGINS=1 покаже чому)</translation>
    </message>
    <message>
        <source>kann das Fenstersystem nicht starten. Qt meldet: %1</source>
        <translation>неможливо запустити віконну систему. Qt повідомляє: %1</translation>
    </message>
    <message>
        <source>„%1“: %2</source>
        <translation>«%1»: %2</translation>
    </message>
    <message>
        <source>kein Fenstersystem lässt sich starten: %1</source>
        <translation>не вдається запустити жодну віконну систему: %1</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translatorcomment>same</translatorcomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>%1; vorhanden sind die Plattformen %2</source>
        <translation>%1; доступні платформи: %2</translation>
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
