<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG" sourcelanguage="de">
<context>
    <name>CommandLine</name>
    <message>
        <source>unbekanntes Argument „%1“; %2 zeigt, welche es gibt.</source>
        <translation>وسيط غير معروف «%1»؛ يعرض %2 الوسائط الصالحة.</translation>
    </message>
    <message>
        <source>das Argument „%1“ braucht einen Wert.</source>
        <translation>الوسيط «%1» يحتاج إلى قيمة.</translation>
    </message>
    <message>
        <source>Aufruf: %1 [%2] [Qt-Optionen]
Zeigt, wie sich ungerade Sinus-Oberschwingungen zu einer Dreieckschwingung überlagern.

  %2  öffnet das Fenster bildschirmfüllend, den Inhalt vergrößert (für den Beamer)
  %3         zeigt diese Hilfe
  %4      zeigt die Version
</source>
        <translation>الاستخدام: %1 [%2] [خيارات Qt]
يبيّن كيف تتراكب التوافقيات الجيبية الفردية لتكوّن موجة مثلثية.

  %2  يفتح النافذة بملء الشاشة، ومحتواها مكبَّر (لجهاز العرض)
  %3         يعرض هذه المساعدة
  %4      يعرض الإصدار
</translation>
    </message>
</context>
<context>
    <name>Descriptions</name>
    <message>
        <source>ein Neuntel</source>
        <extracomment>The coefficient (1/3)² of the second term, in words.</extracomment>
        <translation>واحد على تسعة</translation>
    </message>
    <message>
        <source>ein Fünfundzwanzigstel</source>
        <extracomment>The coefficient (1/5)² of the third term, in words.</extracomment>
        <translation>واحد على خمسة وعشرين</translation>
    </message>
    <message>
        <source>ein Neunundvierzigstel</source>
        <extracomment>The coefficient (1/7)² of the fourth term, in words.</extracomment>
        <translation>واحد على تسعة وأربعين</translation>
    </message>
    <message>
        <source>ein Einundachtzigstel</source>
        <extracomment>The coefficient (1/9)² of the fifth term, in words.</extracomment>
        <translation>واحد على واحد وثمانين</translation>
    </message>
    <message>
        <source>ein Hunderteinundzwanzigstel</source>
        <extracomment>The coefficient (1/11)² of the sixth term, in words.</extracomment>
        <translation>واحد على مئة وواحد وعشرين</translation>
    </message>
    <message>
        <source>ein Hundertneunundsechzigstel</source>
        <extracomment>The coefficient (1/13)² of the seventh term, in words.</extracomment>
        <translation>واحد على مئة وتسعة وستين</translation>
    </message>
    <message>
        <source>erster</source>
        <extracomment>As in &quot;%1 Term, %2&quot;: the first term.</extracomment>
        <translation>الأول</translation>
    </message>
    <message>
        <source>zweiter</source>
        <extracomment>As in &quot;%1 Term, %2&quot;: the second term.</extracomment>
        <translation>الثاني</translation>
    </message>
    <message>
        <source>dritter</source>
        <extracomment>As in &quot;%1 Term, %2&quot;: the third term.</extracomment>
        <translation>الثالث</translation>
    </message>
    <message>
        <source>vierter</source>
        <extracomment>As in &quot;%1 Term, %2&quot;: the fourth term.</extracomment>
        <translation>الرابع</translation>
    </message>
    <message>
        <source>fünfter</source>
        <extracomment>As in &quot;%1 Term, %2&quot;: the fifth term.</extracomment>
        <translation>الخامس</translation>
    </message>
    <message>
        <source>sechster</source>
        <extracomment>As in &quot;%1 Term, %2&quot;: the sixth term.</extracomment>
        <translation>السادس</translation>
    </message>
    <message>
        <source>siebter</source>
        <extracomment>As in &quot;%1 Term, %2&quot;: the seventh term.</extracomment>
        <translation>السابع</translation>
    </message>
    <message>
        <source>ersten</source>
        <extracomment>As in &quot;mit dem %1 Term&quot;: the first term.</extracomment>
        <translation>الأول</translation>
    </message>
    <message>
        <source>zweiten</source>
        <extracomment>As in &quot;mit dem %1 Term&quot;: the second term.</extracomment>
        <translation>الثاني</translation>
    </message>
    <message>
        <source>dritten</source>
        <extracomment>As in &quot;mit dem %1 Term&quot;: the third term.</extracomment>
        <translation>الثالث</translation>
    </message>
    <message>
        <source>vierten</source>
        <extracomment>As in &quot;mit dem %1 Term&quot;: the fourth term.</extracomment>
        <translation>الرابع</translation>
    </message>
    <message>
        <source>fünften</source>
        <extracomment>As in &quot;mit dem %1 Term&quot;: the fifth term.</extracomment>
        <translation>الخامس</translation>
    </message>
    <message>
        <source>sechsten</source>
        <extracomment>As in &quot;mit dem %1 Term&quot;: the sixth term.</extracomment>
        <translation>السادس</translation>
    </message>
    <message>
        <source>siebten</source>
        <extracomment>As in &quot;mit dem %1 Term&quot;: the seventh term.</extracomment>
        <translation>السابع</translation>
    </message>
    <message>
        <source>null</source>
        <extracomment>x = 0.</extracomment>
        <translation>صفر</translation>
    </message>
    <message>
        <source>ein halbes Pi</source>
        <extracomment>x = π/2.</extracomment>
        <translation>نصف باي</translation>
    </message>
    <message>
        <source>Pi</source>
        <extracomment>x = π.</extracomment>
        <translation>باي</translation>
    </message>
    <message>
        <source>drei halbe Pi</source>
        <extracomment>x = 3π/2.</extracomment>
        <translation>ثلاثة أنصاف باي</translation>
    </message>
    <message>
        <source>zwei Pi</source>
        <extracomment>x = 2π.</extracomment>
        <translation>اثنان باي</translation>
    </message>
    <message>
        <source>minus %1</source>
        <extracomment>A negative coefficient or multiple of pi, said in words: &quot;minus one ninth&quot;, &quot;minus pi&quot;.</extracomment>
        <translation>سالب %1</translation>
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
        <translation>جيب x</translation>
    </message>
    <message>
        <source>%1 mal Sinus von %2 x</source>
        <extracomment>A term said aloud: %1 its coefficient in words, %2 the number before x.</extracomment>
        <translation>%1 ضرب جيب %2 x</translation>
    </message>
    <message>
        <source>%1 und %2</source>
        <translation>%1 و%2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1، %2</translation>
    </message>
    <message>
        <source>noch nicht dargestellt</source>
        <translation>لم يُرسم بعد</translation>
    </message>
    <message>
        <source>nur der erste Term</source>
        <translation>الحد الأول فقط</translation>
    </message>
    <message numerus="yes">
        <source>Summe der ersten %Ln Terme</source>
        <translation>
            <numerusform>مجموع أول %Ln حد</numerusform>
            <numerusform>مجموع الحد الأول</numerusform>
            <numerusform>مجموع الحدين الأولين</numerusform>
            <numerusform>مجموع أول %Ln حدود</numerusform>
            <numerusform>مجموع أول %Ln حدًا</numerusform>
            <numerusform>مجموع أول %Ln حد</numerusform>
        </translation>
    </message>
    <message>
        <source>nur die erste Teilschwingung</source>
        <translation>التوافقية الأولى فقط</translation>
    </message>
    <message numerus="yes">
        <source>die ersten %Ln Teilschwingungen</source>
        <translation>
            <numerusform>أول %Ln توافقية</numerusform>
            <numerusform>التوافقية الأولى</numerusform>
            <numerusform>التوافقيتان الأوليان</numerusform>
            <numerusform>أول %Ln توافقيات</numerusform>
            <numerusform>أول %Ln توافقية</numerusform>
            <numerusform>أول %Ln توافقية</numerusform>
        </translation>
    </message>
    <message>
        <source>leer</source>
        <translation>فارغ</translation>
    </message>
    <message numerus="yes">
        <source>%Ln Teilschwingungen: %1</source>
        <extracomment>%1 lists the terms as written.</extracomment>
        <translation>
            <numerusform>%Ln توافقية: %1</numerusform>
            <numerusform>توافقية واحدة: %1</numerusform>
            <numerusform>توافقيتان: %1</numerusform>
            <numerusform>%Ln توافقيات: %1</numerusform>
            <numerusform>%Ln توافقية: %1</numerusform>
            <numerusform>%Ln توافقية: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>nur die Achse</source>
        <translation>المحور فقط</translation>
    </message>
    <message>
        <source>nur der erste Term, eine reine Sinusschwingung; höchster Wert %1 bei x = %2, tiefster %3 bei x = %4</source>
        <translation>الحد الأول فقط، موجة جيبية خالصة؛ أعلى قيمة %1 عند x = %2، وأدنى قيمة %3 عند x = %4</translation>
    </message>
    <message numerus="yes">
        <source>Summe der ersten %Ln Terme, nähert eine Dreieckschwingung an, deren Spitze bei Pi Quadrat Achtel liegt, etwa %1; höchster Wert %2 bei x = %3, tiefster %4 bei x = %5</source>
        <translation>
            <numerusform>مجموع أول %Ln حد، يقترب من موجة مثلثية قمّتها عند باي تربيع على ثمانية، أي نحو %1؛ أعلى قيمة %2 عند x = %3، وأدنى قيمة %4 عند x = %5</numerusform>
            <numerusform>مجموع الحد الأول، يقترب من موجة مثلثية قمّتها عند باي تربيع على ثمانية، أي نحو %1؛ أعلى قيمة %2 عند x = %3، وأدنى قيمة %4 عند x = %5</numerusform>
            <numerusform>مجموع الحدين الأولين، يقترب من موجة مثلثية قمّتها عند باي تربيع على ثمانية، أي نحو %1؛ أعلى قيمة %2 عند x = %3، وأدنى قيمة %4 عند x = %5</numerusform>
            <numerusform>مجموع أول %Ln حدود، يقترب من موجة مثلثية قمّتها عند باي تربيع على ثمانية، أي نحو %1؛ أعلى قيمة %2 عند x = %3، وأدنى قيمة %4 عند x = %5</numerusform>
            <numerusform>مجموع أول %Ln حدًا، يقترب من موجة مثلثية قمّتها عند باي تربيع على ثمانية، أي نحو %1؛ أعلى قيمة %2 عند x = %3، وأدنى قيمة %4 عند x = %5</numerusform>
            <numerusform>مجموع أول %Ln حد، يقترب من موجة مثلثية قمّتها عند باي تربيع على ثمانية، أي نحو %1؛ أعلى قيمة %2 عند x = %3، وأدنى قيمة %4 عند x = %5</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; Achse sichtbar</source>
        <translation>%1؛ المحور ظاهر</translation>
    </message>
    <message>
        <source>nur der erste Term, %1</source>
        <extracomment>The choice of the first term alone: %1 is the term said aloud.</extracomment>
        <translation>الحد الأول فقط، %1</translation>
    </message>
    <message>
        <source>%1 Term, %2</source>
        <extracomment>The choice that adds a term: %1 its place (&quot;zweiter&quot;), %2 the term said aloud.</extracomment>
        <translation>الحد %1، %2</translation>
    </message>
    <message>
        <source>%1 Term, Formel nicht angegeben</source>
        <extracomment>%1 the term&apos;s place (&quot;fünfter&quot;).</extracomment>
        <translation>الحد %1، الصيغة غير معطاة</translation>
    </message>
    <message>
        <source>mit dem %1 Term</source>
        <extracomment>The name of the option whose caption keeps its formula back: %1 the term&apos;s place (&quot;fünften&quot;).</extracomment>
        <translation>مع الحد %1</translation>
    </message>
    <message>
        <source>Anzahl der Terme</source>
        <translation>عدد الحدود</translation>
    </message>
    <message>
        <source>Dargestellt: nur der erste Term, eine reine Sinusschwingung.</source>
        <translation>رُسم: الحد الأول فقط، موجة جيبية خالصة.</translation>
    </message>
    <message numerus="yes">
        <source>Dargestellt: Summe der ersten %Ln Terme, nähert eine Dreieckschwingung an.</source>
        <translation>
            <numerusform>رُسم: مجموع أول %Ln حد، يقترب من موجة مثلثية.</numerusform>
            <numerusform>رُسم: مجموع الحد الأول، يقترب من موجة مثلثية.</numerusform>
            <numerusform>رُسم: مجموع الحدين الأولين، يقترب من موجة مثلثية.</numerusform>
            <numerusform>رُسم: مجموع أول %Ln حدود، يقترب من موجة مثلثية.</numerusform>
            <numerusform>رُسم: مجموع أول %Ln حدًا، يقترب من موجة مثلثية.</numerusform>
            <numerusform>رُسم: مجموع أول %Ln حد، يقترب من موجة مثلثية.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>fourier-%n-terme</source>
        <extracomment>A file name, ASCII only: the pictures of %n terms.</extracomment>
        <translation>
            <numerusform>fourier-%n-hadd</numerusform>
            <numerusform>fourier-%n-hadd</numerusform>
            <numerusform>fourier-%n-haddan</numerusform>
            <numerusform>fourier-%n-hudud</numerusform>
            <numerusform>fourier-%n-haddan</numerusform>
            <numerusform>fourier-%n-hadd</numerusform>
        </translation>
    </message>
    <message>
        <source>fourier-leer</source>
        <extracomment>A file name, ASCII only: the pictures before anything is drawn.</extracomment>
        <translation>fourier-farigh</translation>
    </message>
    <message>
        <source>%1-schwingungen</source>
        <extracomment>A file name, ASCII only: the upper picture alone.</extracomment>
        <translation>%1-tawafuqiyyat</translation>
    </message>
    <message>
        <source>%1-ueberlagerung</source>
        <extracomment>A file name, ASCII only: the lower picture, or the sum&apos;s sound, alone.</extracomment>
        <translation>%1-tarakub</translation>
    </message>
</context>
<context>
    <name>FileTypes</name>
    <message>
        <source>SVG-Vektorgrafik (*.svg)</source>
        <translation>صورة متجهة SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF-Dokument (*.pdf)</source>
        <translation>مستند PDF (*.pdf)</translation>
    </message>
    <message>
        <source>PNG-Bild (*.png)</source>
        <translation>صورة PNG (*.png)</translation>
    </message>
    <message>
        <source>WAV-Ton (*.wav)</source>
        <translation>صوت WAV (*.wav)</translation>
    </message>
    <message>
        <source>JPEG-Bild (*.jpg *.jpeg)</source>
        <translation>صورة JPEG (*.jpg *.jpeg)</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>nur  sin(x)</source>
        <translation>فقط  ⁦sin(x)⁩</translation>
    </message>
    <message>
        <source>mit   - (1/3)² sin(3x)</source>
        <translation>مع  ⁦- (1/3)² sin(3x)⁩</translation>
    </message>
    <message>
        <source>mit     (1/5)² sin(5x)</source>
        <translation>مع  ⁦(1/5)² sin(5x)⁩</translation>
    </message>
    <message>
        <source>mit   - (1/7)² sin(7x)</source>
        <translation>مع  ⁦- (1/7)² sin(7x)⁩</translation>
    </message>
    <message>
        <source>mit     ????</source>
        <translation>مع  ؟؟؟؟</translation>
    </message>
    <message numerus="yes">
        <source>%Ln Terme</source>
        <translation>
            <numerusform>%Ln حد</numerusform>
            <numerusform>حد واحد</numerusform>
            <numerusform>حدان</numerusform>
            <numerusform>%Ln حدود</numerusform>
            <numerusform>%Ln حدًا</numerusform>
            <numerusform>%Ln حد</numerusform>
        </translation>
    </message>
    <message>
        <source>Die Schwingungen</source>
        <translation>التوافقيات</translation>
    </message>
    <message>
        <source>DIE ÜBERLAGERUNG:</source>
        <translation>التراكب:</translation>
    </message>
    <message>
        <source>Darstellen</source>
        <translation>ارسم</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;خروج</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Geht zum nächsten oder vorigen Bedienelement: unteres Bild, „%1“, „%2“, oberes Bild, die gewählte Anzahl der Terme.</source>
        <translation>ينتقل إلى عنصر التحكم التالي أو السابق: الصورة السفلى، «%1»، «%2»، الصورة العليا، عدد الحدود المختار.</translation>
    </message>
    <message>
        <source>Pfeiltasten</source>
        <translation>مفاتيح الأسهم</translation>
    </message>
    <message>
        <source>Wählt in der Spalte rechts die nächste oder vorige Anzahl der Terme.</source>
        <translation>يختار في العمود على اليسار عدد الحدود التالي أو السابق.</translation>
    </message>
    <message>
        <source>Drückt die Schaltfläche, die den Fokus hat, etwa „%1“.</source>
        <translation>يضغط الزر الذي عليه التركيز، مثل «%1».</translation>
    </message>
    <message>
        <source>Beendet das Programm wie „%1“.</source>
        <translation>ينهي البرنامج كما يفعل «%1».</translation>
    </message>
    <message>
        <source>Öffnet das Kontextmenü des Bildes, das den Fokus hat (wie ein Rechtsklick).</source>
        <translation>يفتح قائمة السياق للصورة التي عليها التركيز (كما تفعل نقرة بالزر الأيمن).</translation>
    </message>
    <message>
        <source>%1 oder %2</source>
        <translation>%1 أو %2</translation>
    </message>
    <message>
        <source>Die beiden Bilder</source>
        <translation>الصورتان</translation>
    </message>
    <message numerus="yes">
        <source>Das obere Bild, „%1“, zeigt die einzelnen Sinus-Schwingungen der Reihe, höchstens die ersten %n. Das untere, „%2“, zeigt ihre Summe. Mit jedem weiteren Term kommt die Summe einer Dreieckschwingung näher. Beide Bilder zeigen zwei Perioden der Grundschwingung.</source>
        <translation>
            <numerusform>تعرض الصورة العليا، «%1»، التوافقيات الجيبية للمتسلسلة واحدة واحدة، على الأكثر أول %Ln توافقية. وتعرض الصورة السفلى، «%2»، مجموعها. ومع كل حد إضافي يقترب المجموع أكثر من موجة مثلثية. وتعرض الصورتان دورتين من الموجة الأساسية.</numerusform>
            <numerusform>تعرض الصورة العليا، «%1»، التوافقيات الجيبية للمتسلسلة واحدة واحدة، على الأكثر التوافقية الأولى. وتعرض الصورة السفلى، «%2»، مجموعها. ومع كل حد إضافي يقترب المجموع أكثر من موجة مثلثية. وتعرض الصورتان دورتين من الموجة الأساسية.</numerusform>
            <numerusform>تعرض الصورة العليا، «%1»، التوافقيات الجيبية للمتسلسلة واحدة واحدة، على الأكثر التوافقيتين الأوليين. وتعرض الصورة السفلى، «%2»، مجموعها. ومع كل حد إضافي يقترب المجموع أكثر من موجة مثلثية. وتعرض الصورتان دورتين من الموجة الأساسية.</numerusform>
            <numerusform>تعرض الصورة العليا، «%1»، التوافقيات الجيبية للمتسلسلة واحدة واحدة، على الأكثر أول %Ln توافقيات. وتعرض الصورة السفلى، «%2»، مجموعها. ومع كل حد إضافي يقترب المجموع أكثر من موجة مثلثية. وتعرض الصورتان دورتين من الموجة الأساسية.</numerusform>
            <numerusform>تعرض الصورة العليا، «%1»، التوافقيات الجيبية للمتسلسلة واحدة واحدة، على الأكثر أول %Ln توافقية. وتعرض الصورة السفلى، «%2»، مجموعها. ومع كل حد إضافي يقترب المجموع أكثر من موجة مثلثية. وتعرض الصورتان دورتين من الموجة الأساسية.</numerusform>
            <numerusform>تعرض الصورة العليا، «%1»، التوافقيات الجيبية للمتسلسلة واحدة واحدة، على الأكثر أول %Ln توافقية. وتعرض الصورة السفلى، «%2»، مجموعها. ومع كل حد إضافي يقترب المجموع أكثر من موجة مثلثية. وتعرض الصورتان دورتين من الموجة الأساسية.</numerusform>
        </translation>
    </message>
    <message>
        <source>Tasten</source>
        <translation>المفاتيح</translation>
    </message>
    <message>
        <source>Kontextmenüs</source>
        <translation>قوائم السياق</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>مساعدة</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>إغلاق</translation>
    </message>
    <message numerus="yes">
        <source>Wählen Sie rechts, wie viele Terme addiert werden, und drücken Sie „%1“. „%2“ stellt alle %n Anzahlen nacheinander dar, mit dem Ton dazu. Escape, jeder Klick ins Fenster, auch auf ein Bild, und ein Kontextmenü beenden es.</source>
        <translation>
            <numerusform>اختر على اليسار عدد الحدود التي تُجمع، ثم اضغط «%1». يرسم «%2» الأعداد الـ%Ln واحدًا تلو الآخر، مع الصوت. ويوقفه Escape وأي نقرة في النافذة، حتى على صورة، وفتح قائمة السياق.</numerusform>
            <numerusform>اختر على اليسار عدد الحدود التي تُجمع، ثم اضغط «%1». يرسم «%2» العدد الوحيد، مع الصوت. ويوقفه Escape وأي نقرة في النافذة، حتى على صورة، وفتح قائمة السياق.</numerusform>
            <numerusform>اختر على اليسار عدد الحدود التي تُجمع، ثم اضغط «%1». يرسم «%2» العددين واحدًا تلو الآخر، مع الصوت. ويوقفه Escape وأي نقرة في النافذة، حتى على صورة، وفتح قائمة السياق.</numerusform>
            <numerusform>اختر على اليسار عدد الحدود التي تُجمع، ثم اضغط «%1». يرسم «%2» الأعداد الـ%Ln واحدًا تلو الآخر، مع الصوت. ويوقفه Escape وأي نقرة في النافذة، حتى على صورة، وفتح قائمة السياق.</numerusform>
            <numerusform>اختر على اليسار عدد الحدود التي تُجمع، ثم اضغط «%1». يرسم «%2» الأعداد الـ%Ln واحدًا تلو الآخر، مع الصوت. ويوقفه Escape وأي نقرة في النافذة، حتى على صورة، وفتح قائمة السياق.</numerusform>
            <numerusform>اختر على اليسار عدد الحدود التي تُجمع، ثم اضغط «%1». يرسم «%2» الأعداد الـ%Ln واحدًا تلو الآخر، مع الصوت. ويوقفه Escape وأي نقرة في النافذة، حتى على صورة، وفتح قائمة السياق.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 nehmen das Bild, das den Fokus hat, wie die Einträge seines Kontextmenüs; hat keines den Fokus, nehmen sie beide Bilder.</source>
        <translation>%1 تعمل على الصورة التي عليها التركيز، كما تعمل عناصر قائمة سياقها؛ وإن لم يكن التركيز على أيٍّ منهما، فعلى الصورتين كلتيهما.</translation>
    </message>
    <message>
        <source>Oberes Bild: %1</source>
        <translation>الصورة العليا: %1</translation>
    </message>
    <message>
        <source>Unteres Bild: %1</source>
        <translation>الصورة السفلى: %1</translation>
    </message>
    <message>
        <source>Bilder und Töne mitnehmen</source>
        <translation>أخذ الصور والأصوات</translation>
    </message>
    <message>
        <source>Kopieren legt das Bild als PNG und als SVG in die Zwischenablage, Speichern schreibt es als SVG, PDF, PNG oder JPEG (PNG und JPEG mit 300 dpi für Papier), Drucken gibt es auf einem Drucker oder als PDF aus; jedes Bild mit seiner Überschrift und einer Zeile, die sagt, was es zeigt. Ein Ton wird als WAV gespeichert.</source>
        <translation>النسخ يضع الصورة في الحافظة بصيغتي PNG وSVG، والحفظ يكتبها بصيغة SVG أو PDF أو PNG أو JPEG (PNG وJPEG بدقة ٣٠٠ نقطة في البوصة للورق)، والطباعة تخرجها على طابعة أو في ملف PDF؛ كل صورة مع عنوانها وسطر يقول ما تُظهره. ويُحفظ الصوت بصيغة WAV.</translation>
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
        <translation>الصورة غير متاحة</translation>
    </message>
    <message>
        <source>Kopieren, Speichern und Drucken fehlen, denn die Installation des Programms ist unvollständig.</source>
        <translation>النسخ والحفظ والطباعة غير متاحة، لأن تثبيت البرنامج غير مكتمل.</translation>
    </message>
    <message>
        <source>Bild speichern unter</source>
        <translation>حفظ الصورة باسم</translation>
    </message>
    <message>
        <source>Drucken nicht möglich</source>
        <translation>تتعذر الطباعة</translation>
    </message>
    <message>
        <source>Der Drucker hat das Bild nicht angenommen.</source>
        <translation>لم تقبل الطابعة الصورة.</translation>
    </message>
</context>
<context>
    <name>PlotMenus</name>
    <message>
        <source>Aufbau zeigen</source>
        <translation>عرض البناء</translation>
    </message>
    <message>
        <source>Bild kopieren</source>
        <translation>نسخ الصورة</translation>
    </message>
    <message>
        <source>Bild speichern unter …</source>
        <translation>حفظ الصورة باسم…</translation>
    </message>
    <message>
        <source>Drucken …</source>
        <translation>طباعة…</translation>
    </message>
    <message>
        <source>Summe anhören</source>
        <translation>الاستماع إلى المجموع</translation>
    </message>
    <message>
        <source>Aufbau anhören</source>
        <translation>الاستماع إلى البناء</translation>
    </message>
    <message>
        <source>Ton speichern unter …</source>
        <translation>حفظ الصوت باسم…</translation>
    </message>
    <message>
        <source>Ton und Aufbau anhalten, sonst Vollbild verlassen</source>
        <translation>إيقاف الصوت والبناء، وإلا فالخروج من ملء الشاشة</translation>
    </message>
    <message>
        <source>Hilfe …</source>
        <translation>مساعدة…</translation>
    </message>
    <message>
        <source>Vollbild ein oder aus</source>
        <translation>تشغيل ملء الشاشة أو إيقافه</translation>
    </message>
</context>
<context>
    <name>ProgramTexts</name>
    <message>
        <source>Satz von Fourier</source>
        <translation>مبرهنة فورييه</translation>
    </message>
    <message>
        <source>Fourier-Synthese</source>
        <extracomment>What the program is, for the desktop&apos;s menu.</extracomment>
        <translation>تركيب فورييه</translation>
    </message>
    <message>
        <source>Zeigt, wie sich ungerade Sinus-Oberschwingungen zu einer Dreieckschwingung überlagern</source>
        <extracomment>The desktop&apos;s comment, the software centre&apos;s summary and the package&apos;s: one sentence, no full stop.</extracomment>
        <translation>يبيّن كيف تتراكب التوافقيات الجيبية الفردية لتكوّن موجة مثلثية</translation>
    </message>
    <message>
        <source>Fourier;Synthese;Oberschwingung;Sinus;Dreieckschwingung;Schwingung;Physik;</source>
        <extracomment>Words the desktop&apos;s menu finds the program by, each followed by a semicolon.</extracomment>
        <translation>فورييه;تركيب;توافقية;جيب;موجة مثلثية;اهتزاز;فيزياء;Fourier;</translation>
    </message>
    <message>
        <source>Großansicht (Beamer)</source>
        <extracomment>The desktop entry&apos;s action that opens the window full screen, for a projector.</extracomment>
        <translation>عرض كبير (جهاز عرض)</translation>
    </message>
    <message>
        <source>Eine Demonstration der Fourier-Synthese für den Unterricht, für Lehrkräfte
und ihre Schülerinnen und Schüler. Wählen Sie, wie viele Terme der Reihe
addiert werden (1, 2, 3, 4, 5, 15 oder 30), und drücken Sie „Darstellen“:
Das obere Bild zeigt die ungeraden Sinus-Oberschwingungen einzeln, das
untere ihre Summe, die mit jedem weiteren Term einer Dreieckschwingung
näher kommt.</source>
        <extracomment>The software centre&apos;s and the package&apos;s description, in lines of at most 79 characters.</extracomment>
        <translation>عرض لتركيب فورييه في الصف، للمعلمين وتلاميذهم. اختر عدد حدود المتسلسلة
التي تُجمع (١ أو ٢ أو ٣ أو ٤ أو ٥ أو ١٥ أو ٣٠) ثم اضغط «ارسم»: تعرض
الصورة العليا التوافقيات الجيبية الفردية واحدة واحدة، والصورة السفلى
مجموعها الذي يقترب من موجة مثلثية مع كل حد يضاف.</translation>
    </message>
    <message>
        <source>Das Fenster nach „Darstellen“ mit „15 Terme“</source>
        <extracomment>The caption of the software centre&apos;s screenshot.</extracomment>
        <translation>النافذة بعد «Darstellen» مع «15 Terme»</translation>
    </message>
    <message>
        <source>Benutzerbefehle</source>
        <extracomment>The manual page&apos;s header: the section for the programs anyone may run.</extracomment>
        <translation>أوامر المستخدم</translation>
    </message>
    <message>
        <source>BEZEICHNUNG</source>
        <extracomment>The manual page&apos;s section headings, as the manual pages of the language have them: the name.</extracomment>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>ÜBERSICHT</source>
        <extracomment>The manual page&apos;s section heading: how to call it.</extracomment>
        <translation>الخلاصة</translation>
    </message>
    <message>
        <source>BESCHREIBUNG</source>
        <extracomment>The manual page&apos;s section heading: what it does.</extracomment>
        <translation>الوصف</translation>
    </message>
    <message>
        <source>OPTIONEN</source>
        <extracomment>The manual page&apos;s section heading: its options.</extracomment>
        <translation>الخيارات</translation>
    </message>
    <message>
        <source>UMGEBUNGSVARIABLEN</source>
        <extracomment>The manual page&apos;s section heading: the environment variables it reads.</extracomment>
        <translation>متغيرات البيئة</translation>
    </message>
    <message>
        <source>RÜCKGABEWERT</source>
        <extracomment>The manual page&apos;s section heading: its exit status.</extracomment>
        <translation>حالة الخروج</translation>
    </message>
    <message>
        <source>SIEHE AUCH</source>
        <extracomment>The manual page&apos;s section heading: where to read more.</extracomment>
        <translation>انظر أيضًا</translation>
    </message>
    <message>
        <source>Demonstration der Fourier-Synthese für den Unterricht</source>
        <extracomment>What the program is, after its name in the manual page&apos;s first line: no capital, no full stop.</extracomment>
        <translation>عرض لتركيب فورييه في الصف</translation>
    </message>
    <message>
        <source>Qt-Optionen</source>
        <extracomment>The manual page&apos;s synopsis: the place of Qt&apos;s own options.</extracomment>
        <translation>خيارات Qt</translation>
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
        <translation>يفتح النافذة «مبرهنة فورييه».
اختر عدد حدود المتسلسلة التي تُجمع (١ أو ٢ أو ٣ أو ٤ أو ٥ أو ١٥ أو ٣٠)
ثم اضغط «ارسم»: تعرض الصورة العليا التوافقيات الجيبية الفردية واحدة
واحدة، والصورة السفلى مجموعها الذي يقترب من موجة مثلثية مع كل حد يضاف.
«خروج» أو Alt+خ ينهي البرنامج.
تتكلم النافذة لغة سطح المكتب حيث لها ترجمة إليها (انظر متغيرات البيئة)،
وإلا فالألمانية.

عند تكبير النافذة أو تعظيمها أو عرضها بملء الشاشة يكبر محتواها كله معها.
يشغّل F11 ملء الشاشة ويوقفه؛ ويوقف Escape الصوت أو البناء المعروض، وإن لم
يكن أي منهما جاريًا خرج من ملء الشاشة. ويعرض F1 مساعدة تسمّي كل مفتاح.
ويرسم F5 («عرض البناء») ١ و٢ و٣ و٤ و٥ و١٥ و٣٠ حدًا واحدًا تلو الآخر، كل
عدد منها وهو يُسمع.</translation>
    </message>
    <message>
        <source>Öffnet das Fenster bildschirmfüllend, den Inhalt auf den Bildschirm
vergrößert, wie für einen Beamer; die Aktion „Großansicht (Beamer)“ des
Starters startet das Programm so.</source>
        <extracomment>The manual page: what the option for a projector does.</extracomment>
        <translation>يفتح النافذة بملء الشاشة، ومحتواها مكبَّر على قدر الشاشة، كما لجهاز
عرض؛ ويشغّل إجراء «عرض كبير (جهاز عرض)» في مدخل سطح المكتب البرنامجَ هكذا.</translation>
    </message>
    <message>
        <source>Gibt eine kurze Anleitung zum Aufruf aus, in der Sprache des Programms,
und endet.</source>
        <extracomment>The manual page: what the option --help does.</extracomment>
        <translation>يطبع طريقة استخدام موجزة، بلغة البرنامج، ثم ينتهي.</translation>
    </message>
    <message>
        <source>Gibt den Namen und die Version des Programms aus und endet.</source>
        <extracomment>The manual page: what the option --version does.</extracomment>
        <translation>يطبع اسم البرنامج وإصداره، ثم ينتهي.</translation>
    </message>
    <message>
        <source>Die üblichen Optionen von Qt werden verstanden, etwa -display Anzeige und
-platform Name. Jedes andere Argument wird auf der Standardfehlerausgabe
genannt, mit dem Rückgabewert 2.</source>
        <extracomment>The manual page: Qt&apos;s options and any other argument.</extracomment>
        <translation>يفهم البرنامج خيارات Qt المعتادة، مثل -display الشاشة و-platform الاسم.
وأي وسيط آخر يُذكر على مخرج الأخطاء القياسي، مع حالة الخروج ٢.</translation>
    </message>
    <message>
        <source>Wählen die Sprache wie üblich: die erste, die das Programm spricht, unter
den Sprachen, die LANGUAGE nennt, dann die Sprache, die LC_ALL, LC_MESSAGES
oder LANG nennt; sonst Deutsch.</source>
        <extracomment>The manual page: how LANGUAGE, LC_ALL, LC_MESSAGES and LANG choose the language.</extracomment>
        <translation>تختار اللغة كالمعتاد: أول لغة يتكلمها البرنامج من اللغات التي يذكرها
LANGUAGE، ثم اللغة التي يذكرها LC_ALL أو LC_MESSAGES أو LANG؛ وإلا
فالألمانية.</translation>
    </message>
    <message>
        <source>Vergrößert das Fenster und alles darin um den angegebenen Faktor.</source>
        <extracomment>The manual page: what QT_SCALE_FACTOR does.</extracomment>
        <translation>يكبّر النافذة وكل ما فيها بالمعامل المعطى.</translation>
    </message>
    <message>
        <source>0, wenn das Programm beendet wird, und nach --help oder --version;
1, wenn sich kein Fenster zeigen lässt, etwa ohne Anzeige, mit einem Satz
auf der Standardfehlerausgabe, der sagt, warum;
2 für ein Argument, das das Programm nicht kennt.</source>
        <extracomment>The manual page: the exit status.</extracomment>
        <translation>٠ عند إنهاء البرنامج، وبعد --help أو --version؛
١ عندما لا يمكن عرض أي نافذة، مثلًا بلا شاشة، مع جملة على مخرج الأخطاء
القياسي تقول السبب؛
٢ لوسيط لا يعرفه البرنامج.</translation>
    </message>
    <message>
        <source>Das Programm wird gebaut (nur beim ersten Start) …</source>
        <extracomment>The one line scripts/run.sh says when it builds the program before starting it.</extracomment>
        <translation>يُبنى البرنامج (عند التشغيل الأول فقط)…</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;LTR&quot; for a language written left to right, &quot;RTL&quot; for one written right to left.</extracomment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>Sie haben keine Berechtigung, hier zu speichern.</source>
        <translation>ليست لديك صلاحية الحفظ هنا.</translation>
    </message>
    <message>
        <source>Den Ordner gibt es nicht.</source>
        <translation>المجلد غير موجود.</translation>
    </message>
    <message>
        <source>Auf dem Datenträger ist kein Platz mehr frei.</source>
        <translation>لم تعد على القرص مساحة فارغة.</translation>
    </message>
    <message>
        <source>Ihr Speicherkontingent ist aufgebraucht.</source>
        <translation>استنفدت حصتك من التخزين.</translation>
    </message>
    <message>
        <source>Der Datenträger ist schreibgeschützt.</source>
        <translation>القرص محمي من الكتابة.</translation>
    </message>
    <message>
        <source>Unter diesem Namen gibt es schon einen Ordner.</source>
        <translation>يوجد مجلد بهذا الاسم.</translation>
    </message>
    <message>
        <source>Speichern nicht möglich</source>
        <translation>يتعذر الحفظ</translation>
    </message>
    <message>
        <source>„%1“ konnte nicht gespeichert werden:
%2</source>
        <translation>تعذر حفظ «%1»:
%2</translation>
    </message>
    <message>
        <source>Sie haben keine Berechtigung, diese Datei zu ändern.</source>
        <translation>ليست لديك صلاحية لتغيير هذا الملف.</translation>
    </message>
    <message>
        <source>Der Netzwerkordner ist gerade nicht erreichbar.</source>
        <translation>لا يمكن الوصول إلى مجلد الشبكة حاليًا.</translation>
    </message>
    <message>
        <source>Der Pfad führt über zu viele Verknüpfungen, vielleicht im Kreis.</source>
        <translation>يمر المسار عبر روابط كثيرة جدًا، ربما في حلقة.</translation>
    </message>
    <message>
        <source>Der Name oder der Pfad ist zu lang.</source>
        <translation>الاسم أو المسار طويل جدًا.</translation>
    </message>
    <message>
        <source>Der Datenträger erlaubt diesen Namen nicht.</source>
        <translation>لا يسمح وسيط التخزين بهذا الاسم.</translation>
    </message>
    <message>
        <source>Der Datenträger hat einen Schreibfehler gemeldet.</source>
        <translation>أبلغ وسيط التخزين عن خطأ في الكتابة.</translation>
    </message>
    <message>
        <source>„%1“ gibt es schon. Möchten Sie die Datei ersetzen?</source>
        <translation>«%1» موجود بالفعل. هل تريد استبداله؟</translation>
    </message>
    <message>
        <source>Das System meldet den Fehler %1.</source>
        <extracomment>The cause of a failed save that has no sentence of its own, named as the system names it (EXDEV).</extracomment>
        <translation>يبلغ النظام عن الخطأ %1.</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>%1, %2</source>
        <translation>%1، %2</translation>
    </message>
</context>
<context>
    <name>ShownRun</name>
    <message>
        <source>Anhören nicht möglich</source>
        <translation>يتعذر الاستماع</translation>
    </message>
    <message>
        <source>Noch nicht dargestellt: Es gibt noch keine Summe zum Anhören.</source>
        <translation>لم يُرسم بعد: لا يوجد مجموع للاستماع إليه بعد.</translation>
    </message>
</context>
<context>
    <name>SoundActions</name>
    <message>
        <source>Ton speichern unter</source>
        <translation>حفظ الصوت باسم</translation>
    </message>
    <message>
        <source>fourier-aufbau</source>
        <extracomment>A file name, ASCII only: the sound of the build-up from one term to thirty.</extracomment>
        <translation>fourier-bina</translation>
    </message>
    <message>
        <source>Anhören nicht möglich</source>
        <translation>يتعذر الاستماع</translation>
    </message>
    <message>
        <source>Keine Tonausgabe gefunden.</source>
        <translation>لم يُعثر على مخرج للصوت.</translation>
    </message>
</context>
<context>
    <name>StartupGuard</name>
    <message>
        <source>kann keinen Text zeigen: es sind keine Schriften installiert.</source>
        <translation>لا يمكن عرض أي نص: لا توجد خطوط مثبتة.</translation>
    </message>
    <message>
        <source>kann keine Anzeige öffnen: DISPLAY ist nicht gesetzt</source>
        <translation>لا يمكن فتح شاشة: المتغير DISPLAY غير مضبوط</translation>
    </message>
    <message>
        <source>kann die Anzeige „%1“ nicht öffnen</source>
        <translation>لا يمكن فتح الشاشة «%1»</translation>
    </message>
    <message>
        <source>kann keine Wayland-Anzeige öffnen</source>
        <translation>لا يمكن فتح شاشة Wayland</translation>
    </message>
    <message>
        <source>es gibt keine Qt-Plattform „%1“</source>
        <translation>لا توجد منصة Qt باسم «%1»</translation>
    </message>
    <message>
        <source>das Qt-Plattform-Plugin „%1“ lässt sich nicht laden, die Qt-Installation ist also unvollständig (QT_DEBUG_PLUGINS=1 zeigt, warum)</source>
        <translation>لا يمكن تحميل ملحق منصة Qt «%1»، فتثبيت Qt إذن غير مكتمل (يبيّن QT_DEBUG_PLUGINS=1 السبب)</translation>
    </message>
    <message>
        <source>kann das Fenstersystem nicht starten. Qt meldet: %1</source>
        <translation>لا يمكن تشغيل نظام النوافذ. يقول Qt: %1</translation>
    </message>
    <message>
        <source>„%1“: %2</source>
        <translation>«%1»: %2</translation>
    </message>
    <message>
        <source>kein Fenstersystem lässt sich starten: %1</source>
        <translation>لا يمكن تشغيل أي نظام نوافذ: %1</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1؛ %2</translation>
    </message>
    <message>
        <source>%1; vorhanden sind die Plattformen %2</source>
        <translation>%1؛ المنصات المتاحة هي %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1، %2</translation>
    </message>
    <message>
        <source>%1.</source>
        <translatorcomment>same</translatorcomment>
        <translation>%1.</translation>
    </message>
</context>
</TS>
