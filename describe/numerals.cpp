#include "numerals.h"

#include <array>
#include <cctype>
#include <string_view>

namespace fourier {
namespace {

constexpr std::array<std::string_view, 20> kUnits{"", "eins", "zwei", "drei", "vier", "fünf", "sechs", "sieben", "acht",
    "neun", "zehn", "elf", "zwölf", "dreizehn", "vierzehn", "fünfzehn", "sechzehn", "siebzehn", "achtzehn", "neunzehn"};
constexpr std::array<std::string_view, 10> kTens{
    "", "", "zwanzig", "dreißig", "vierzig", "fünfzig", "sechzig", "siebzig", "achtzig", "neunzig"};

// Ordinals and fractions below twenty are built on these stems, not on the
// number word: "erster", "dritter", "siebtel", "achtel".
std::string_view smallStem(int n)
{
    switch (n) {
    case 1:
        return "ers";
    case 3:
        return "drit";
    case 7:
        return "sieb";
    case 8:
        return "ach";
    default:
        return kUnits[std::size_t(n)];
    }
}

std::string belowHundred(int n)
{
    if (n < 20)
        return std::string(kUnits[std::size_t(n)]);
    const int unit = n % 10;
    std::string word;
    if (unit != 0)
        word = std::string(unit == 1 ? "ein" : kUnits[std::size_t(unit)]) + "und";
    return word + std::string(kTens[std::size_t(n / 10)]);
}

std::string hundreds(int n)
{
    const int h = n / 100;
    if (h == 0)
        return {};
    return (h == 1 ? std::string() : std::string(kUnits[std::size_t(h)])) + "hundert";
}

// "-ter" / "-tel" after a stem below twenty, "-ster" / "-stel" after a number word.
std::string withEnding(int n, std::string_view ending)
{
    const int rest = n % 100;
    if (rest > 0 && rest < 20)
        return hundreds(n) + std::string(smallStem(rest)) + "t" + std::string(ending);
    return cardinal(n) + "st" + std::string(ending);
}

} // namespace

std::string cardinal(int n)
{
    return hundreds(n) + belowHundred(n % 100);
}

std::string ordinal(int n)
{
    return withEnding(n, "er");
}

std::string fractionName(int n)
{
    std::string word = withEnding(n, "el");
    // Every German number word starts with a plain ASCII letter.
    word[0] = char(std::toupper(static_cast<unsigned char>(word[0])));
    return word;
}

} // namespace fourier
