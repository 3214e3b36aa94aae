#pragma once

#include "shown.h"
#include "term_count.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace fourier {

// The texts for what the window shows, built from the series and its
// figures, for screen readers and for the pictures taken away. German is
// the source language; each text goes through Qt's translation system.

// What a picture taken away shows: both plot areas, or one of them.
enum class PictureContent { Both, Components, Sum };

// The items as a list in running text, "a, b und c"; without the "und"
// where that would read as a plus, as in a list of formulas.
QString listed(const QStringList& items, bool andBeforeLast);

// The line under the lower picture, naming the sum of the run shown:
// "Summe der ersten 15 Terme".
QString sumLine(const std::optional<OptionStates>& run);

// The line under the upper picture, naming the harmonics drawn:
// "die ersten 7 Teilschwingungen".
QString componentsLine(const std::optional<OptionStates>& run);

// What the upper area shows: its components, or "leer".
QString componentsDescription(const std::optional<OptionStates>& run);

// What the lower area shows: the sum with its highest and lowest values and
// where it reaches them, in the formula's units, and the axis line.
QString sumDescription(const Shown& shown);

// What option button `option` (0 ... 6) stands for, the formula said in
// words; where its caption keeps the formula to itself, so does this.
QString optionDescription(int option, bool captionNamesFormula);

// The name a screen reader gives option button `option` (0 ... 6) where its
// caption keeps the formula to itself: "mit dem fünften Term".
QString optionNameWithoutFormula(int option);

// The name a screen reader gives the column of option buttons.
QString optionGroupName();

// What a screen reader announces once a drawing run of `terms` terms is
// shown: the count and the sum's gist in one short sentence.
QString drawnAnnouncement(int terms);

// A file name without suffix for a picture of the run shown, or its sound:
// "fourier-15-terme", "fourier-15-terme-schwingungen".
QString pictureFileStem(const std::optional<OptionStates>& run, PictureContent content);

// A value as a listener hears it: to hundredths, no trailing zeros, a real
// minus sign ("1,15", "−1,23", "1"), in the program's locale.
QString spokenValue(double v);

// x, a multiple of pi/2 between -2 pi and 2 pi, in words: "minus drei halbe Pi".
QString spokenMultipleOfPi(double xInPi);

} // namespace fourier
