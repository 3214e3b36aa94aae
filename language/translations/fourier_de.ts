<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de">
<context>
    <name>Descriptions</name>
    <message numerus="yes">
        <source>Summe der ersten %Ln Terme</source>
        <translation>
            <numerusform>Summe des ersten Terms</numerusform>
            <numerusform>Summe der ersten %Ln Terme</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>die ersten %Ln Teilschwingungen</source>
        <translation>
            <numerusform>die erste Teilschwingung</numerusform>
            <numerusform>die ersten %Ln Teilschwingungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln Teilschwingungen: %1</source>
        <extracomment>%1 lists the terms as written.</extracomment>
        <translation>
            <numerusform>eine Teilschwingung: %1</numerusform>
            <numerusform>%Ln Teilschwingungen: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Summe der ersten %Ln Terme, nähert eine Dreieckschwingung an, deren Spitze bei Pi Quadrat Achtel liegt, etwa %1; höchster Wert %2 bei x = %3, tiefster %4 bei x = %5</source>
        <translation>
            <numerusform>Summe des ersten Terms, nähert eine Dreieckschwingung an, deren Spitze bei Pi Quadrat Achtel liegt, etwa %1; höchster Wert %2 bei x = %3, tiefster %4 bei x = %5</numerusform>
            <numerusform>Summe der ersten %Ln Terme, nähert eine Dreieckschwingung an, deren Spitze bei Pi Quadrat Achtel liegt, etwa %1; höchster Wert %2 bei x = %3, tiefster %4 bei x = %5</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Dargestellt: Summe der ersten %Ln Terme, nähert eine Dreieckschwingung an.</source>
        <translation>
            <numerusform>Dargestellt: der erste Term, nähert eine Dreieckschwingung an.</numerusform>
            <numerusform>Dargestellt: Summe der ersten %Ln Terme, nähert eine Dreieckschwingung an.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>fourier-%n-terme</source>
        <extracomment>A file name, ASCII only: the pictures of %n terms.</extracomment>
        <translation>
            <numerusform>fourier-%n-term</numerusform>
            <numerusform>fourier-%n-terme</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message numerus="yes">
        <source>%Ln Terme</source>
        <translation>
            <numerusform>%Ln Term</numerusform>
            <numerusform>%Ln Terme</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message numerus="yes">
        <source>Das obere Bild, „%1“, zeigt die einzelnen Sinus-Schwingungen der Reihe, höchstens die ersten %n. Das untere, „%2“, zeigt ihre Summe. Mit jedem weiteren Term kommt die Summe einer Dreieckschwingung näher. Beide Bilder zeigen zwei Perioden der Grundschwingung.</source>
        <translation>
            <numerusform>Das obere Bild, „%1“, zeigt die einzelnen Sinus-Schwingungen der Reihe, höchstens die erste. Das untere, „%2“, zeigt ihre Summe. Mit jedem weiteren Term kommt die Summe einer Dreieckschwingung näher. Beide Bilder zeigen zwei Perioden der Grundschwingung.</numerusform>
            <numerusform>Das obere Bild, „%1“, zeigt die einzelnen Sinus-Schwingungen der Reihe, höchstens die ersten %n. Das untere, „%2“, zeigt ihre Summe. Mit jedem weiteren Term kommt die Summe einer Dreieckschwingung näher. Beide Bilder zeigen zwei Perioden der Grundschwingung.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Wählen Sie rechts, wie viele Terme addiert werden, und drücken Sie „%1“. „%2“ stellt alle %n Anzahlen nacheinander dar, mit dem Ton dazu. Escape, jeder Klick ins Fenster, auch auf ein Bild, und ein Kontextmenü beenden es.</source>
        <translation>
            <numerusform>Wählen Sie rechts, wie viele Terme addiert werden, und drücken Sie „%1“. „%2“ stellt die eine Anzahl dar, mit dem Ton dazu. Escape, jeder Klick ins Fenster, auch auf ein Bild, und ein Kontextmenü beenden es.</numerusform>
            <numerusform>Wählen Sie rechts, wie viele Terme addiert werden, und drücken Sie „%1“. „%2“ stellt alle %n Anzahlen nacheinander dar, mit dem Ton dazu. Escape, jeder Klick ins Fenster, auch auf ein Bild, und ein Kontextmenü beenden es.</numerusform>
        </translation>
    </message>
</context>
</TS>
