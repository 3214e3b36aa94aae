#pragma once

#include "choices.h"
#include "shown.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace fourier {

// The texts for what the window shows, built from the series and its
// figures, for screen readers and for the pictures taken away. German is
// the source language; each text goes through Qt's translation system, and
// each is made of translated phrases with placeholders (a term's
// coefficient in words, its place, a multiple of pi, the sentence around
// them), so that each language puts them together by its own grammar.

// What a picture taken away shows: both plot areas, or one of them.
enum class PictureContent { Both, Components, Sum };

// The items as a list in running text, "a, b und c"; without the "und"
// where that would read as a plus, as in a list of formulas.
QString listed(const QStringList& items, bool andBeforeLast);

// The texts below take the term count of the run shown: none before the
// first run.

// The line under the lower picture, naming the sum of the run shown:
// "Summe der ersten 15 Terme".
QString sumLine(std::optional<int> run);

// The line under the upper picture, naming the harmonics drawn:
// "die ersten 7 Teilschwingungen".
QString componentsLine(std::optional<int> run);

// What the upper area shows: its components, or "leer".
QString componentsDescription(std::optional<int> run);

// What the lower area shows: the sum with its highest and lowest values and
// where it reaches them, in the formula's units, and the axis line.
QString sumDescription(const Shown& shown);

// A choice's caption on its option button, translated, with its count
// where it shows one.
QString choiceCaption(const Choice& choice);

// What a choice stands for, in words: the term it adds, or the sum it draws.
QString choiceDescription(const Choice& choice);

// The name a screen reader gives a choice's option button where its caption
// is not to be read out as it shows ("mit dem fünften Term" for "mit
// ????"); empty where the caption is its name.
QString choiceName(const Choice& choice);

// The name a screen reader gives the column of option buttons.
QString optionGroupName();

// What a screen reader announces once a drawing run of `terms` terms is
// shown: the count and the sum's gist in one short sentence.
QString drawnAnnouncement(int terms);

// A file name without suffix for a picture of the run shown, or its sound:
// "fourier-15-terme", "fourier-15-terme-schwingungen".
QString pictureFileStem(std::optional<int> run, PictureContent content);

// A value as a listener hears it: to hundredths, no trailing zeros, a real
// minus sign ("1,15", "−1,23", "1"), in the program's locale.
QString spokenValue(double v);

// x, a multiple of pi/2 between -2 pi and 2 pi, in words: "minus drei halbe Pi".
QString spokenMultipleOfPi(double xInPi);

} // namespace fourier
