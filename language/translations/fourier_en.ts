<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>Form1</name>
    <message>
        <source>Satz von Fourier</source>
        <translation>Fourier&apos;s Theorem</translation>
    </message>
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
        <source>15 Terme</source>
        <translation>15 terms</translation>
    </message>
    <message>
        <source>30 Terme</source>
        <translation>30 terms</translation>
    </message>
    <message>
        <source>Darstellen</source>
        <translation>Plot</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Exit</translation>
    </message>
</context>
<context>
    <name>StartupGuard</name>
    <message>
        <source>kann keinen Text zeigen: es sind keine Schriften installiert</source>
        <translation>cannot show any text: no fonts are installed</translation>
    </message>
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
</context>
</TS>
