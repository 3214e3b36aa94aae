<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="de">
<context>
    <name>CommandLine</name>
    <message>
        <source>unbekanntes Argument „%1“; %2 zeigt, welche es gibt.</source>
        <translation>bilinmeyen argüman “%1”; geçerli argümanları %2 gösterir.</translation>
    </message>
    <message>
        <source>das Argument „%1“ braucht einen Wert.</source>
        <translation>“%1” argümanı bir değer gerektirir.</translation>
    </message>
    <message>
        <source>Aufruf: %1 [%2] [Qt-Optionen]
Zeigt, wie sich ungerade Sinus-Oberschwingungen zu einer Dreieckschwingung überlagern.

  %2  öffnet das Fenster bildschirmfüllend, den Inhalt vergrößert (für den Beamer)
  %3         zeigt diese Hilfe
  %4      zeigt die Version
</source>
        <translation>Kullanım: %1 [%2] [Qt seçenekleri]
Tek sinüs harmoniklerinin üst üste binerek nasıl bir üçgen dalga oluşturduğunu gösterir.

  %2  pencereyi tam ekran, içeriği büyütülmüş olarak açar (projeksiyon için)
  %3         bu yardımı gösterir
  %4      sürümü gösterir
</translation>
    </message>
</context>
<context>
    <name>Descriptions</name>
    <message>
        <source>ein Neuntel</source>
        <extracomment>The coefficient (1/3)² of the second term, in words.</extracomment>
        <translation>dokuzda bir</translation>
    </message>
    <message>
        <source>ein Fünfundzwanzigstel</source>
        <extracomment>The coefficient (1/5)² of the third term, in words.</extracomment>
        <translation>yirmi beşte bir</translation>
    </message>
    <message>
        <source>ein Neunundvierzigstel</source>
        <extracomment>The coefficient (1/7)² of the fourth term, in words.</extracomment>
        <translation>kırk dokuzda bir</translation>
    </message>
    <message>
        <source>ein Einundachtzigstel</source>
        <extracomment>The coefficient (1/9)² of the fifth term, in words.</extracomment>
        <translation>seksen birde bir</translation>
    </message>
    <message>
        <source>ein Hunderteinundzwanzigstel</source>
        <extracomment>The coefficient (1/11)² of the sixth term, in words.</extracomment>
        <translation>yüz yirmi birde bir</translation>
    </message>
    <message>
        <source>ein Hundertneunundsechzigstel</source>
        <extracomment>The coefficient (1/13)² of the seventh term, in words.</extracomment>
        <translation>yüz altmış dokuzda bir</translation>
    </message>
    <message>
        <source>erster</source>
        <extracomment>As in &quot;%1 Term, %2&quot;: the first term.</extracomment>
        <translation>birinci</translation>
    </message>
    <message>
        <source>zweiter</source>
        <extracomment>As in &quot;%1 Term, %2&quot;: the second term.</extracomment>
        <translation>ikinci</translation>
    </message>
    <message>
        <source>dritter</source>
        <extracomment>As in &quot;%1 Term, %2&quot;: the third term.</extracomment>
        <translation>üçüncü</translation>
    </message>
    <message>
        <source>vierter</source>
        <extracomment>As in &quot;%1 Term, %2&quot;: the fourth term.</extracomment>
        <translation>dördüncü</translation>
    </message>
    <message>
        <source>fünfter</source>
        <extracomment>As in &quot;%1 Term, %2&quot;: the fifth term.</extracomment>
        <translation>beşinci</translation>
    </message>
    <message>
        <source>sechster</source>
        <extracomment>As in &quot;%1 Term, %2&quot;: the sixth term.</extracomment>
        <translation>altıncı</translation>
    </message>
    <message>
        <source>siebter</source>
        <extracomment>As in &quot;%1 Term, %2&quot;: the seventh term.</extracomment>
        <translation>yedinci</translation>
    </message>
    <message>
        <source>ersten</source>
        <extracomment>As in &quot;mit dem %1 Term&quot;: the first term.</extracomment>
        <translation>birinci</translation>
    </message>
    <message>
        <source>zweiten</source>
        <extracomment>As in &quot;mit dem %1 Term&quot;: the second term.</extracomment>
        <translation>ikinci</translation>
    </message>
    <message>
        <source>dritten</source>
        <extracomment>As in &quot;mit dem %1 Term&quot;: the third term.</extracomment>
        <translation>üçüncü</translation>
    </message>
    <message>
        <source>vierten</source>
        <extracomment>As in &quot;mit dem %1 Term&quot;: the fourth term.</extracomment>
        <translation>dördüncü</translation>
    </message>
    <message>
        <source>fünften</source>
        <extracomment>As in &quot;mit dem %1 Term&quot;: the fifth term.</extracomment>
        <translation>beşinci</translation>
    </message>
    <message>
        <source>sechsten</source>
        <extracomment>As in &quot;mit dem %1 Term&quot;: the sixth term.</extracomment>
        <translation>altıncı</translation>
    </message>
    <message>
        <source>siebten</source>
        <extracomment>As in &quot;mit dem %1 Term&quot;: the seventh term.</extracomment>
        <translation>yedinci</translation>
    </message>
    <message>
        <source>null</source>
        <extracomment>x = 0.</extracomment>
        <translation>sıfır</translation>
    </message>
    <message>
        <source>ein halbes Pi</source>
        <extracomment>x = π/2.</extracomment>
        <translation>pi bölü iki</translation>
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
        <translation>üç pi bölü iki</translation>
    </message>
    <message>
        <source>zwei Pi</source>
        <extracomment>x = 2π.</extracomment>
        <translation>iki pi</translation>
    </message>
    <message>
        <source>minus %1</source>
        <extracomment>A negative coefficient or multiple of pi, said in words: &quot;minus one ninth&quot;, &quot;minus pi&quot;.</extracomment>
        <translation>eksi %1</translation>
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
        <translation>sinüs x</translation>
    </message>
    <message>
        <source>%1 mal Sinus von %2 x</source>
        <extracomment>A term said aloud: %1 its coefficient in words, %2 the number before x.</extracomment>
        <translation>%1 çarpı sinüs %2 x</translation>
    </message>
    <message>
        <source>%1 und %2</source>
        <translation>%1 ve %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translatorcomment>same</translatorcomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>noch nicht dargestellt</source>
        <translation>henüz çizilmedi</translation>
    </message>
    <message>
        <source>nur der erste Term</source>
        <translation>yalnızca ilk terim</translation>
    </message>
    <message numerus="yes">
        <source>Summe der ersten %Ln Terme</source>
        <translation>
            <numerusform>ilk %Ln terimin toplamı</numerusform>
        </translation>
    </message>
    <message>
        <source>nur die erste Teilschwingung</source>
        <translation>yalnızca ilk harmonik</translation>
    </message>
    <message numerus="yes">
        <source>die ersten %Ln Teilschwingungen</source>
        <translation>
            <numerusform>ilk %Ln harmonik</numerusform>
        </translation>
    </message>
    <message>
        <source>leer</source>
        <translation>boş</translation>
    </message>
    <message numerus="yes">
        <source>%Ln Teilschwingungen: %1</source>
        <extracomment>%1 lists the terms as written.</extracomment>
        <translation>
            <numerusform>%Ln harmonik: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>nur die Achse</source>
        <translation>yalnızca eksen</translation>
    </message>
    <message>
        <source>nur der erste Term, eine reine Sinusschwingung; höchster Wert %1 bei x = %2, tiefster %3 bei x = %4</source>
        <translation>yalnızca ilk terim, saf bir sinüs dalgası; x = %2 için en büyük değer %1; x = %4 için en küçük değer %3</translation>
    </message>
    <message numerus="yes">
        <source>Summe der ersten %Ln Terme, nähert eine Dreieckschwingung an, deren Spitze bei Pi Quadrat Achtel liegt, etwa %1; höchster Wert %2 bei x = %3, tiefster %4 bei x = %5</source>
        <translation>
            <numerusform>ilk %Ln terimin toplamı, tepe değeri pi kare bölü sekiz, yani yaklaşık %1 olan bir üçgen dalgaya yaklaşır; x = %3 için en büyük değer %2; x = %5 için en küçük değer %4</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; Achse sichtbar</source>
        <translation>%1; eksen görünür</translation>
    </message>
    <message>
        <source>nur der erste Term, %1</source>
        <extracomment>The choice of the first term alone: %1 is the term said aloud.</extracomment>
        <translation>yalnızca ilk terim, %1</translation>
    </message>
    <message>
        <source>%1 Term, %2</source>
        <extracomment>The choice that adds a term: %1 its place (&quot;zweiter&quot;), %2 the term said aloud.</extracomment>
        <translation>%1 terim, %2</translation>
    </message>
    <message>
        <source>%1 Term, Formel nicht angegeben</source>
        <extracomment>%1 the term&apos;s place (&quot;fünfter&quot;).</extracomment>
        <translation>%1 terim, formül verilmemiş</translation>
    </message>
    <message>
        <source>mit dem %1 Term</source>
        <extracomment>The name of the option whose caption keeps its formula back: %1 the term&apos;s place (&quot;fünften&quot;).</extracomment>
        <translation>%1 terimle</translation>
    </message>
    <message>
        <source>Anzahl der Terme</source>
        <translation>Terim sayısı</translation>
    </message>
    <message>
        <source>Dargestellt: nur der erste Term, eine reine Sinusschwingung.</source>
        <translation>Çizildi: yalnızca ilk terim, saf bir sinüs dalgası.</translation>
    </message>
    <message numerus="yes">
        <source>Dargestellt: Summe der ersten %Ln Terme, nähert eine Dreieckschwingung an.</source>
        <translation>
            <numerusform>Çizildi: ilk %Ln terimin toplamı, bir üçgen dalgaya yaklaşır.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>fourier-%n-terme</source>
        <extracomment>A file name, ASCII only: the pictures of %n terms.</extracomment>
        <translation>
            <numerusform>fourier-%n-terim</numerusform>
        </translation>
    </message>
    <message>
        <source>fourier-leer</source>
        <extracomment>A file name, ASCII only: the pictures before anything is drawn.</extracomment>
        <translation>fourier-bos</translation>
    </message>
    <message>
        <source>%1-schwingungen</source>
        <extracomment>A file name, ASCII only: the upper picture alone.</extracomment>
        <translation>%1-harmonikler</translation>
    </message>
    <message>
        <source>%1-ueberlagerung</source>
        <extracomment>A file name, ASCII only: the lower picture, or the sum&apos;s sound, alone.</extracomment>
        <translation>%1-superpozisyon</translation>
    </message>
</context>
<context>
    <name>FileTypes</name>
    <message>
        <source>SVG-Vektorgrafik (*.svg)</source>
        <translation>SVG vektör grafiği (*.svg)</translation>
    </message>
    <message>
        <source>PDF-Dokument (*.pdf)</source>
        <translation>PDF belgesi (*.pdf)</translation>
    </message>
    <message>
        <source>PNG-Bild (*.png)</source>
        <translation>PNG resmi (*.png)</translation>
    </message>
    <message>
        <source>JPEG-Bild (*.jpg *.jpeg)</source>
        <translation>JPEG resmi (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>WAV-Ton (*.wav)</source>
        <translation>WAV sesi (*.wav)</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>nur  sin(x)</source>
        <translation>yalnızca  sin(x)</translation>
    </message>
    <message>
        <source>mit   - (1/3)² sin(3x)</source>
        <translation>ve  - (1/3)² sin(3x)</translation>
    </message>
    <message>
        <source>mit     (1/5)² sin(5x)</source>
        <translation>ve    (1/5)² sin(5x)</translation>
    </message>
    <message>
        <source>mit   - (1/7)² sin(7x)</source>
        <translation>ve  - (1/7)² sin(7x)</translation>
    </message>
    <message>
        <source>mit     ????</source>
        <translation>ve    ????</translation>
    </message>
    <message numerus="yes">
        <source>%Ln Terme</source>
        <translation>
            <numerusform>%Ln terim</numerusform>
        </translation>
    </message>
    <message>
        <source>Die Schwingungen</source>
        <translation>Harmonikler</translation>
    </message>
    <message>
        <source>DIE ÜBERLAGERUNG:</source>
        <translation>SÜPERPOZİSYON:</translation>
    </message>
    <message>
        <source>Darstellen</source>
        <translation>Çiz</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Kapat</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Geht zum nächsten oder vorigen Bedienelement: unteres Bild, „%1“, „%2“, oberes Bild, die gewählte Anzahl der Terme.</source>
        <translation>Sonraki ya da önceki denetim öğesine geçer: alttaki grafik, “%1”, “%2”, üstteki grafik, seçili terim sayısı.</translation>
    </message>
    <message>
        <source>Pfeiltasten</source>
        <translation>Ok tuşları</translation>
    </message>
    <message>
        <source>Wählt in der Spalte rechts die nächste oder vorige Anzahl der Terme.</source>
        <translation>Sağdaki sütunda sonraki ya da önceki terim sayısını seçer.</translation>
    </message>
    <message>
        <source>Drückt die Schaltfläche, die den Fokus hat, etwa „%1“.</source>
        <translation>Odaktaki düğmeye basar, örneğin “%1” düğmesine.</translation>
    </message>
    <message>
        <source>Beendet das Programm wie „%1“.</source>
        <translation>Programı “%1” düğmesi gibi kapatır.</translation>
    </message>
    <message>
        <source>Öffnet das Kontextmenü des Bildes, das den Fokus hat (wie ein Rechtsklick).</source>
        <translation>Odaktaki grafiğin bağlam menüsünü açar (sağ tıklama gibi).</translation>
    </message>
    <message>
        <source>%1 oder %2</source>
        <translation>%1 ya da %2</translation>
    </message>
    <message>
        <source>Die beiden Bilder</source>
        <translation>İki grafik</translation>
    </message>
    <message numerus="yes">
        <source>Das obere Bild, „%1“, zeigt die einzelnen Sinus-Schwingungen der Reihe, höchstens die ersten %n. Das untere, „%2“, zeigt ihre Summe. Mit jedem weiteren Term kommt die Summe einer Dreieckschwingung näher. Beide Bilder zeigen zwei Perioden der Grundschwingung.</source>
        <translation>
            <numerusform>“%1” başlıklı üstteki grafik, serinin sinüs harmoniklerini tek tek gösterir, en fazla ilk %n tanesini. “%2” başlıklı alttaki grafik bunların toplamını gösterir. Eklenen her terimle toplam bir üçgen dalgaya biraz daha yaklaşır. İki grafik de temel harmoniğin iki periyodunu gösterir.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Wählen Sie rechts, wie viele Terme addiert werden, und drücken Sie „%1“. „%2“ stellt alle %n Anzahlen nacheinander dar, mit dem Ton dazu. Escape, jeder Klick ins Fenster, auch auf ein Bild, und ein Kontextmenü beenden es.</source>
        <translation>
            <numerusform>Sağda kaç terimin toplanacağını seçin ve “%1” düğmesine basın. “%2”, %n terim sayısının hepsini sırayla, sesiyle birlikte çizer. Esc tuşu, pencerede herhangi bir yere (bir grafiğe de) tıklamak ya da bir bağlam menüsü açmak bunu durdurur.</numerusform>
        </translation>
    </message>
    <message>
        <source>Tasten</source>
        <translation>Tuşlar</translation>
    </message>
    <message>
        <source>%1 nehmen das Bild, das den Fokus hat, wie die Einträge seines Kontextmenüs; hat keines den Fokus, nehmen sie beide Bilder.</source>
        <translation>%1 tuşları, bağlam menüsündeki girişler gibi odaktaki grafiğe uygulanır; hiçbir grafik odakta değilse iki grafiğe birden uygulanır.</translation>
    </message>
    <message>
        <source>Kontextmenüs</source>
        <translation>Bağlam menüleri</translation>
    </message>
    <message>
        <source>Oberes Bild: %1</source>
        <translation>Üstteki grafik: %1</translation>
    </message>
    <message>
        <source>Unteres Bild: %1</source>
        <translation>Alttaki grafik: %1</translation>
    </message>
    <message>
        <source>Bilder und Töne mitnehmen</source>
        <translation>Grafikleri ve sesleri dışa aktarma</translation>
    </message>
    <message>
        <source>Kopieren legt das Bild als PNG und als SVG in die Zwischenablage, Speichern schreibt es als SVG, PDF, PNG oder JPEG (PNG und JPEG mit 300 dpi für Papier), Drucken gibt es auf einem Drucker oder als PDF aus; jedes Bild mit seiner Überschrift und einer Zeile, die sagt, was es zeigt. Ein Ton wird als WAV gespeichert.</source>
        <translation>Kopyalama, grafiği panoya PNG ve SVG olarak koyar; kaydetme, SVG, PDF, PNG ya da JPEG olarak yazar (PNG ve JPEG, kâğıt için 300 dpi); yazdırma, bir yazıcıya ya da PDF olarak çıkarır. Her grafik, başlığıyla ve ne gösterdiğini söyleyen bir satırla birlikte alınır. Ses WAV olarak kaydedilir.</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Kapat</translation>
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
        <translation>Grafik kullanılamıyor</translation>
    </message>
    <message>
        <source>Kopieren, Speichern und Drucken fehlen, denn die Installation des Programms ist unvollständig.</source>
        <translation>Kopyalama, kaydetme ve yazdırma kullanılamıyor, çünkü programın kurulumu eksik.</translation>
    </message>
    <message>
        <source>Bild speichern unter</source>
        <translation>Grafiği Farklı Kaydet</translation>
    </message>
    <message>
        <source>Drucken nicht möglich</source>
        <translation>Yazdırılamıyor</translation>
    </message>
    <message>
        <source>Der Drucker hat das Bild nicht angenommen.</source>
        <translation>Yazıcı grafiği kabul etmedi.</translation>
    </message>
</context>
<context>
    <name>PlotMenus</name>
    <message>
        <source>Aufbau zeigen</source>
        <translation>Oluşumu Göster</translation>
    </message>
    <message>
        <source>Bild kopieren</source>
        <translation>Grafiği Kopyala</translation>
    </message>
    <message>
        <source>Bild speichern unter …</source>
        <translation>Grafiği Farklı Kaydet…</translation>
    </message>
    <message>
        <source>Drucken …</source>
        <translation>Yazdır…</translation>
    </message>
    <message>
        <source>Summe anhören</source>
        <translation>Toplamı Dinle</translation>
    </message>
    <message>
        <source>Aufbau anhören</source>
        <translation>Oluşumu Dinle</translation>
    </message>
    <message>
        <source>Ton speichern unter …</source>
        <translation>Sesi Farklı Kaydet…</translation>
    </message>
    <message>
        <source>Ton und Aufbau anhalten, sonst Vollbild verlassen</source>
        <translation>Sesi ve oluşumu durdur, hiçbiri sürmüyorsa tam ekrandan çık</translation>
    </message>
    <message>
        <source>Hilfe …</source>
        <translation>Yardım…</translation>
    </message>
    <message>
        <source>Vollbild ein oder aus</source>
        <translation>Tam ekranı aç ya da kapat</translation>
    </message>
</context>
<context>
    <name>ProgramTexts</name>
    <message>
        <source>Satz von Fourier</source>
        <translation>Fourier Teoremi</translation>
    </message>
    <message>
        <source>Fourier-Synthese</source>
        <extracomment>What the program is, for the desktop&apos;s menu.</extracomment>
        <translation>Fourier sentezi</translation>
    </message>
    <message>
        <source>Zeigt, wie sich ungerade Sinus-Oberschwingungen zu einer Dreieckschwingung überlagern</source>
        <extracomment>The desktop&apos;s comment, the software centre&apos;s summary and the package&apos;s: one sentence, no full stop.</extracomment>
        <translation>Tek sinüs harmoniklerinin üst üste binerek nasıl bir üçgen dalga oluşturduğunu gösterir</translation>
    </message>
    <message>
        <source>Fourier;Synthese;Oberschwingung;Sinus;Dreieckschwingung;Schwingung;Physik;</source>
        <extracomment>Words the desktop&apos;s menu finds the program by, each followed by a semicolon.</extracomment>
        <translation>Fourier;sentez;harmonik;sinüs;üçgen dalga;titreşim;salınım;fizik;</translation>
    </message>
    <message>
        <source>Großansicht (Beamer)</source>
        <extracomment>The desktop entry&apos;s action that opens the window full screen, for a projector.</extracomment>
        <translation>Büyük görünüm (projeksiyon)</translation>
    </message>
    <message>
        <source>Eine Demonstration der Fourier-Synthese für den Unterricht, für Lehrkräfte
und ihre Schülerinnen und Schüler. Wählen Sie, wie viele Terme der Reihe
addiert werden (1, 2, 3, 4, 5, 15 oder 30), und drücken Sie „Darstellen“:
Das obere Bild zeigt die ungeraden Sinus-Oberschwingungen einzeln, das
untere ihre Summe, die mit jedem weiteren Term einer Dreieckschwingung
näher kommt.</source>
        <extracomment>The software centre&apos;s and the package&apos;s description, in lines of at most 79 characters.</extracomment>
        <translation>Öğretmenler ve öğrencileri için, derste kullanılacak bir Fourier sentezi
gösterimi. Serinin kaç teriminin toplanacağını seçin (1, 2, 3, 4, 5, 15 ya da
30) ve “Çiz” düğmesine basın: Üstteki grafik tek sinüs harmoniklerini ayrı
ayrı, alttaki grafik ise her yeni terimle bir üçgen dalgaya biraz daha
yaklaşan toplamlarını gösterir.</translation>
    </message>
    <message>
        <source>Das Fenster nach „Darstellen“ mit „15 Terme“</source>
        <extracomment>The caption of the software centre&apos;s screenshot.</extracomment>
        <translation>“15 Terme” seçiliyken “Darstellen” düğmesine basıldıktan sonra pencere</translation>
    </message>
    <message>
        <source>Benutzerbefehle</source>
        <extracomment>The manual page&apos;s header: the section for the programs anyone may run.</extracomment>
        <translation>Kullanıcı Komutları</translation>
    </message>
    <message>
        <source>BEZEICHNUNG</source>
        <extracomment>The manual page&apos;s section headings, as the manual pages of the language have them: the name.</extracomment>
        <translation>AD</translation>
    </message>
    <message>
        <source>ÜBERSICHT</source>
        <extracomment>The manual page&apos;s section heading: how to call it.</extracomment>
        <translation>ÖZET</translation>
    </message>
    <message>
        <source>BESCHREIBUNG</source>
        <extracomment>The manual page&apos;s section heading: what it does.</extracomment>
        <translation>AÇIKLAMA</translation>
    </message>
    <message>
        <source>OPTIONEN</source>
        <extracomment>The manual page&apos;s section heading: its options.</extracomment>
        <translation>SEÇENEKLER</translation>
    </message>
    <message>
        <source>UMGEBUNGSVARIABLEN</source>
        <extracomment>The manual page&apos;s section heading: the environment variables it reads.</extracomment>
        <translation>ORTAM DEĞİŞKENLERİ</translation>
    </message>
    <message>
        <source>RÜCKGABEWERT</source>
        <extracomment>The manual page&apos;s section heading: its exit status.</extracomment>
        <translation>ÇIKIŞ DURUMU</translation>
    </message>
    <message>
        <source>SIEHE AUCH</source>
        <extracomment>The manual page&apos;s section heading: where to read more.</extracomment>
        <translation>AYRICA BAKINIZ</translation>
    </message>
    <message>
        <source>Demonstration der Fourier-Synthese für den Unterricht</source>
        <extracomment>What the program is, after its name in the manual page&apos;s first line: no capital, no full stop.</extracomment>
        <translation>derste kullanılacak Fourier sentezi gösterimi</translation>
    </message>
    <message>
        <source>Qt-Optionen</source>
        <extracomment>The manual page&apos;s synopsis: the place of Qt&apos;s own options.</extracomment>
        <translation>Qt seçenekleri</translation>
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
        <translation>“Fourier Teoremi” penceresini açar.
Serinin kaç teriminin toplanacağını seçin (1, 2, 3, 4, 5, 15 ya da 30) ve
“Çiz” düğmesine basın: Üstteki grafik tek sinüs harmoniklerini ayrı ayrı,
alttaki grafik ise her yeni terimle bir üçgen dalgaya biraz daha yaklaşan
toplamlarını gösterir.
“Kapat” düğmesi ya da Alt+K programı kapatır.
Pencere, masaüstünün dilinde bir çevirisi varsa o dili konuşur (bkz. ORTAM
DEĞİŞKENLERİ), yoksa Almanca konuşur.

Büyütülen, ekranı kaplayan ya da tam ekran yapılan pencere tüm içeriğini de
büyütür. F11 tam ekranı açar ve kapatır; Esc bir sesi ya da gösterilen
oluşumu durdurur, hiçbiri sürmüyorsa tam ekrandan çıkar. F1 her tuşu anlatan
bir yardım gösterir. F5 (“Oluşumu Göster”) 1, 2, 3, 4, 5, 15 ve 30 terimi
sırayla çizer; her biri, sesi duyulduğu sırada ekrana gelir.</translation>
    </message>
    <message>
        <source>Öffnet das Fenster bildschirmfüllend, den Inhalt auf den Bildschirm
vergrößert, wie für einen Beamer; die Aktion „Großansicht (Beamer)“ des
Starters startet das Programm so.</source>
        <extracomment>The manual page: what the option for a projector does.</extracomment>
        <translation>Pencereyi, bir projeksiyon cihazı için olduğu gibi, içeriği ekrana göre
büyütülmüş olarak tam ekran açar; başlatıcının “Büyük görünüm (projeksiyon)”
eylemi programı bu şekilde başlatır.</translation>
    </message>
    <message>
        <source>Gibt eine kurze Anleitung zum Aufruf aus, in der Sprache des Programms,
und endet.</source>
        <extracomment>The manual page: what the option --help does.</extracomment>
        <translation>Programın dilinde kısa bir kullanım bilgisi yazar ve çıkar.</translation>
    </message>
    <message>
        <source>Gibt den Namen und die Version des Programms aus und endet.</source>
        <extracomment>The manual page: what the option --version does.</extracomment>
        <translation>Programın adını ve sürümünü yazar ve çıkar.</translation>
    </message>
    <message>
        <source>Die üblichen Optionen von Qt werden verstanden, etwa -display Anzeige und
-platform Name. Jedes andere Argument wird auf der Standardfehlerausgabe
genannt, mit dem Rückgabewert 2.</source>
        <extracomment>The manual page: Qt&apos;s options and any other argument.</extracomment>
        <translation>Qt&apos;nin olağan seçenekleri, örneğin -display ekran ve -platform ad, anlaşılır.
Başka her argüman standart hata çıktısında bildirilir, çıkış durumu 2 olur.</translation>
    </message>
    <message>
        <source>Wählen die Sprache wie üblich: die erste, die das Programm spricht, unter
den Sprachen, die LANGUAGE nennt, dann die Sprache, die LC_ALL, LC_MESSAGES
oder LANG nennt; sonst Deutsch.</source>
        <extracomment>The manual page: how LANGUAGE, LC_ALL, LC_MESSAGES and LANG choose the language.</extracomment>
        <translation>Dili olağan biçimde seçer: LANGUAGE değişkeninin saydığı diller arasından
programın konuştuğu ilk dil, sonra LC_ALL, LC_MESSAGES ya da LANG
değişkeninin belirttiği dil; bunlar yoksa Almanca.</translation>
    </message>
    <message>
        <source>Vergrößert das Fenster und alles darin um den angegebenen Faktor.</source>
        <extracomment>The manual page: what QT_SCALE_FACTOR does.</extracomment>
        <translation>Pencereyi ve içindeki her şeyi verilen çarpan kadar büyütür.</translation>
    </message>
    <message>
        <source>0, wenn das Programm beendet wird, und nach --help oder --version;
1, wenn sich kein Fenster zeigen lässt, etwa ohne Anzeige, mit einem Satz
auf der Standardfehlerausgabe, der sagt, warum;
2 für ein Argument, das das Programm nicht kennt.</source>
        <extracomment>The manual page: the exit status.</extracomment>
        <translation>0: program kapatıldığında ve --help ya da --version sonrasında;
1: hiçbir pencere gösterilemediğinde, örneğin ekran yokken; standart hata
çıktısına nedenini söyleyen bir cümle yazılır;
2: programın tanımadığı bir argüman verildiğinde.</translation>
    </message>
    <message>
        <source>Das Programm wird gebaut (nur beim ersten Start) …</source>
        <extracomment>The one line scripts/run.sh says when it builds the program before starting it.</extracomment>
        <translation>Program derleniyor (yalnızca ilk başlatmada)…</translation>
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
        <translation>Buraya kaydetme izniniz yok.</translation>
    </message>
    <message>
        <source>Sie haben keine Berechtigung, diese Datei zu ändern.</source>
        <translation>Bu dosyayı değiştirme izniniz yok.</translation>
    </message>
    <message>
        <source>Den Ordner gibt es nicht.</source>
        <translation>Böyle bir klasör yok.</translation>
    </message>
    <message>
        <source>Der Netzwerkordner ist gerade nicht erreichbar.</source>
        <translation>Ağ klasörüne şu anda ulaşılamıyor.</translation>
    </message>
    <message>
        <source>Auf dem Datenträger ist kein Platz mehr frei.</source>
        <translation>Diskte boş yer kalmadı.</translation>
    </message>
    <message>
        <source>Ihr Speicherkontingent ist aufgebraucht.</source>
        <translation>Disk kotanız doldu.</translation>
    </message>
    <message>
        <source>Der Datenträger ist schreibgeschützt.</source>
        <translation>Disk yazmaya karşı korumalı.</translation>
    </message>
    <message>
        <source>Unter diesem Namen gibt es schon einen Ordner.</source>
        <translation>Bu adda bir klasör zaten var.</translation>
    </message>
    <message>
        <source>Der Pfad führt über zu viele Verknüpfungen, vielleicht im Kreis.</source>
        <translation>Yol çok fazla bağlantıdan geçiyor, belki de bir döngü var.</translation>
    </message>
    <message>
        <source>Der Name oder der Pfad ist zu lang.</source>
        <translation>Ad ya da yol çok uzun.</translation>
    </message>
    <message>
        <source>Der Datenträger erlaubt diesen Namen nicht.</source>
        <translation>Disk bu ada izin vermiyor.</translation>
    </message>
    <message>
        <source>Der Datenträger hat einen Schreibfehler gemeldet.</source>
        <translation>Disk bir yazma hatası bildirdi.</translation>
    </message>
    <message>
        <source>„%1“ gibt es schon. Möchten Sie die Datei ersetzen?</source>
        <translation>“%1” zaten var. Dosyanın üzerine yazmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>Speichern nicht möglich</source>
        <translation>Kaydedilemiyor</translation>
    </message>
    <message>
        <source>Das System meldet den Fehler %1.</source>
        <extracomment>The cause of a failed save that has no sentence of its own, named as the system names it (EXDEV).</extracomment>
        <translation>Sistem %1 hatası bildiriyor.</translation>
    </message>
    <message>
        <source>„%1“ konnte nicht gespeichert werden:
%2</source>
        <translation>“%1” kaydedilemedi:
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
        <translation>Ses çalınamıyor</translation>
    </message>
    <message>
        <source>Noch nicht dargestellt: Es gibt noch keine Summe zum Anhören.</source>
        <translation>Henüz bir şey çizilmedi: Dinlenecek bir toplam yok.</translation>
    </message>
</context>
<context>
    <name>SoundActions</name>
    <message>
        <source>Ton speichern unter</source>
        <translation>Sesi Farklı Kaydet</translation>
    </message>
    <message>
        <source>fourier-aufbau</source>
        <extracomment>A file name, ASCII only: the sound of the build-up from one term to thirty.</extracomment>
        <translation>fourier-olusum</translation>
    </message>
    <message>
        <source>Anhören nicht möglich</source>
        <translation>Ses çalınamıyor</translation>
    </message>
    <message>
        <source>Keine Tonausgabe gefunden.</source>
        <translation>Ses çıkışı bulunamadı.</translation>
    </message>
</context>
<context>
    <name>StartupGuard</name>
    <message>
        <source>kann keinen Text zeigen: es sind keine Schriften installiert.</source>
        <translation>metin gösterilemiyor: hiçbir yazı tipi kurulu değil.</translation>
    </message>
    <message>
        <source>kann keine Anzeige öffnen: DISPLAY ist nicht gesetzt</source>
        <translation>ekran açılamıyor: DISPLAY ayarlanmamış</translation>
    </message>
    <message>
        <source>kann die Anzeige „%1“ nicht öffnen</source>
        <translation>“%1” ekranı açılamıyor</translation>
    </message>
    <message>
        <source>kann keine Wayland-Anzeige öffnen</source>
        <translation>Wayland ekranı açılamıyor</translation>
    </message>
    <message>
        <source>es gibt keine Qt-Plattform „%1“</source>
        <translation>“%1” adlı bir Qt platformu yok</translation>
    </message>
    <message>
        <source>das Qt-Plattform-Plugin „%1“ lässt sich nicht laden, die Qt-Installation ist also unvollständig (QT_DEBUG_PLUGINS=1 zeigt, warum)</source>
        <translation>“%1” Qt platform eklentisi yüklenemiyor, yani Qt kurulumu eksik (nedenini QT_DEBUG_PLUGINS=1 gösterir)</translation>
    </message>
    <message>
        <source>kann das Fenstersystem nicht starten. Qt meldet: %1</source>
        <translation>pencere sistemi başlatılamıyor. Qt şunu bildiriyor: %1</translation>
    </message>
    <message>
        <source>„%1“: %2</source>
        <translation>“%1”: %2</translation>
    </message>
    <message>
        <source>kein Fenstersystem lässt sich starten: %1</source>
        <translation>hiçbir pencere sistemi başlatılamıyor: %1</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translatorcomment>same</translatorcomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>%1; vorhanden sind die Plattformen %2</source>
        <translation>%1; mevcut platformlar: %2</translation>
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
