// Build helper: fills one of data/'s templates with the program's texts
// (language/program_texts), where the template names them as %key%. Each
// format gives the languages their places: a desktop entry a key per
// language and an AppStream file an element per language, for every
// language the program speaks (English without a language, as both formats
// want their default); the package's substitution variables English, the
// package's language; a manual page the one language it is made for.
#include "program_language.h"
#include "program_texts.h"

#include <QFile>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <iterator>
#include <map>
#include <optional>

namespace {

// The language of a key or an element without one.
const QString kDefaultLanguage = QStringLiteral("en");

struct Language {
    QString language;
    QString code; // as a key or an element names it: empty for the default
    std::map<QString, QString> texts;
};

Language inLanguage(const QString& language)
{
    const ProgramLanguage speaking(language);
    Language result{language, language == kDefaultLanguage ? QString() : language, {}};
    for (const ProgramTexts::Text& text : ProgramTexts::all())
        result.texts[QString::fromUtf8(text.key)] = speaking.translate("ProgramTexts", text.source);
    return result;
}

// The default language first, then the others as the program lists them.
QList<Language> allLanguages()
{
    QList<Language> languages{inLanguage(kDefaultLanguage)};
    for (const QString& language : ProgramLanguage::spoken()) {
        if (language != kDefaultLanguage)
            languages.append(inLanguage(language));
    }
    return languages;
}

QString desktopValue(QString text)
{
    return text.replace(u'\\', QStringLiteral("\\\\")).replace(u'\n', QStringLiteral("\\n"));
}

// A line whose whole value is a text: one line per language.
struct PerLanguage {
    QRegularExpression line;
    std::function<QString(const QRegularExpressionMatch&, const Language&)> write;
};

const PerLanguage kDesktop{QRegularExpression(QStringLiteral("^([A-Za-z0-9-]+)=%([a-z-]+)%$")),
    [](const QRegularExpressionMatch& m, const Language& language) {
        const QString key = language.code.isEmpty() ? m.captured(1) : m.captured(1) + u'[' + language.code + u']';
        return key + u'=' + desktopValue(language.texts.at(m.captured(2)));
    }};

const PerLanguage kAppStream{QRegularExpression(QStringLiteral("^(\\s*)<([a-z_]+)([^>]*)>%([a-z-]+)%</\\2>$")),
    [](const QRegularExpressionMatch& m, const Language& language) {
        const QString lang
            = language.code.isEmpty() ? QString() : QStringLiteral(" xml:lang=\"%1\"").arg(language.code);
        return m.captured(1) + u'<' + m.captured(2) + m.captured(3) + lang + u'>'
            + language.texts.at(m.captured(4)).toHtmlEscaped() + QStringLiteral("</") + m.captured(2) + u'>';
    }};

const QRegularExpression kPlaceholder(QStringLiteral("%([a-z-]+)%"));

std::optional<QString> unknownKey(const QString& line, const Language& language)
{
    for (const QRegularExpressionMatch& m : kPlaceholder.globalMatch(line)) {
        if (!language.texts.contains(m.captured(1)))
            return m.captured(1);
    }
    return std::nullopt;
}

// Every text in one language, written as `written` has it.
QString inOne(const QString& line, const Language& language, QString (*written)(QString))
{
    QString out;
    qsizetype from = 0;
    for (const QRegularExpressionMatch& m : kPlaceholder.globalMatch(line)) {
        out += line.mid(from, m.capturedStart() - from) + written(language.texts.at(m.captured(1)));
        from = m.capturedEnd();
    }
    return out + line.mid(from);
}

// Plain text as roff reads it: a backslash printed, a dash that starts a
// word (an option's: --help) a minus, which can be copied and typed, a line
// that would start with a request or a quote taken as text, a blank line a
// new paragraph.
QString roffText(QString text)
{
    static const QRegularExpression optionDash(QStringLiteral("(?<!\\w)-"));
    text.replace(u'\\', QStringLiteral("\\e"))
        .replace(u'"', QStringLiteral("\\(dq"))
        .replace(optionDash, QStringLiteral("\\-"));
    QStringList lines;
    for (QString line : text.split(u'\n')) {
        if (line.isEmpty())
            line = QStringLiteral(".PP");
        else if (line.startsWith(u'.') || line.startsWith(u'\''))
            line.prepend(QStringLiteral("\\&"));
        lines << line;
    }
    return lines.join(u'\n');
}

struct Format {
    const char* name;
    // A line per language, or else every text in one language: the one
    // below, or where there is none, the one the command line names.
    const PerLanguage* perLanguage;
    const char* language;
    QString (*written)(QString);
};

const Format kFormats[] = {
    {"desktop", &kDesktop, nullptr, nullptr},
    {"appstream", &kAppStream, nullptr, nullptr},
    // The package's description is English; dpkg's substitution variables are one line each.
    {"substvars", nullptr, "en", [](QString text) { return text.replace(u'\n', QStringLiteral("${Newline}")); }},
    {"manual", nullptr, nullptr, roffText},
};

int fail(const QString& message)
{
    std::fprintf(stderr, "fill_texts: %s\n", qPrintable(message));
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4 && argc != 5) {
        std::fprintf(stderr, "usage: fill_texts desktop|appstream|substvars|manual TEMPLATE OUTPUT [LANGUAGE]\n");
        return 2;
    }
    const auto format = std::find_if(std::begin(kFormats), std::end(kFormats),
        [name = QString::fromLocal8Bit(argv[1])](const Format& f) { return name == QLatin1String(f.name); });
    if (format == std::end(kFormats))
        return fail(QStringLiteral("no format %1").arg(QString::fromLocal8Bit(argv[1])));
    const bool oneLanguage = format->perLanguage == nullptr;
    if ((argc == 5) != (oneLanguage && format->language == nullptr))
        return fail(QStringLiteral("the format %1 takes no language, or needs one").arg(QLatin1String(format->name)));
    const QString wanted = argc == 5 ? QString::fromLocal8Bit(argv[4]) : QString::fromLatin1(format->language);
    QFile input(QString::fromLocal8Bit(argv[2]));
    if (!input.open(QIODevice::ReadOnly | QIODevice::Text))
        return fail(input.fileName() + QStringLiteral(": ") + input.errorString());
    const QStringList lines = QString::fromUtf8(input.readAll()).split(u'\n');

    if (!ProgramLanguage::spoken().contains(kDefaultLanguage))
        return fail(QStringLiteral("the program has no English translation for the texts without a language"));
    const QList<Language> languages = allLanguages();
    const auto one
        = std::find_if(languages.begin(), languages.end(), [&](const Language& l) { return l.language == wanted; });
    if (oneLanguage && one == languages.end())
        return fail(QStringLiteral("the program does not speak %1").arg(wanted));

    QStringList out;
    for (const QString& line : lines) {
        if (const auto key = unknownKey(line, languages.front()))
            return fail(QStringLiteral("%1: no text %2").arg(input.fileName(), *key));
        if (!kPlaceholder.match(line).hasMatch()) {
            out.append(line);
        } else if (oneLanguage) {
            out.append(inOne(line, *one, format->written));
        } else {
            const QRegularExpressionMatch m = format->perLanguage->line.match(line);
            if (!m.hasMatch())
                return fail(
                    QStringLiteral("%1: a text stands where no language can be given: %2").arg(input.fileName(), line));
            for (const Language& language : languages)
                out.append(format->perLanguage->write(m, language));
        }
    }

    QFile output(QString::fromLocal8Bit(argv[3]));
    if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate) || output.write(out.join(u'\n').toUtf8()) < 0
        || !output.flush())
        return fail(output.fileName() + QStringLiteral(": ") + output.errorString());
    return 0;
}
