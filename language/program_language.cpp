#include "program_language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

namespace {

// Where the build puts the program's compiled translations, one
// fourier_<code>.qm for each language.
const QString kCatalogFolder = QStringLiteral(":/i18n");
const QString kCatalogPrefix = QStringLiteral("fourier_");
const QString kCatalogSuffix = QStringLiteral(".qm");

// Qt lays an application out right to left where a translation installed
// says so here; every translation of the program says which way its
// language is written, whether Qt's own translations are installed or not.
//: "LTR" for a language written left to right, "RTL" for one written right to left.
[[maybe_unused]] const char* const kLayoutDirection = QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

std::unique_ptr<QTranslator> loaded(const QString& name, const QString& folder)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(name, folder))
        return nullptr;
    return translator;
}

} // namespace

QString ProgramLanguage::source()
{
    return QStringLiteral("de");
}

QStringList ProgramLanguage::spoken()
{
    QStringList languages{source()};
    const QStringList catalogs
        = QDir(kCatalogFolder).entryList({kCatalogPrefix + u'*' + kCatalogSuffix}, QDir::Files, QDir::Name);
    for (const QString& catalog : catalogs) {
        const QString code = catalog.mid(kCatalogPrefix.size()).chopped(kCatalogSuffix.size());
        if (!languages.contains(code))
            languages.append(code);
    }
    return languages;
}

QStringList ProgramLanguage::desktopLanguages()
{
    QStringList languages = qEnvironmentVariable("LANGUAGE").split(u':', Qt::SkipEmptyParts);
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const QString locale = qEnvironmentVariable(variable); !locale.isEmpty()) {
            languages.append(locale);
            break;
        }
    }
    return languages;
}

QString ProgramLanguage::choose(const QStringList& wanted, const QStringList& offered)
{
    for (const QString& name : wanted) {
        // "C", "POSIX" and names Qt does not know name no language.
        const QLocale asked(name);
        if (asked.language() == QLocale::C)
            continue;
        QString sameLanguage;
        for (const QString& code : offered) {
            const QLocale offer(code);
            if (offer.language() != asked.language())
                continue;
            if (offer.territory() == asked.territory())
                return code;
            if (sameLanguage.isEmpty())
                sameLanguage = code;
        }
        if (!sameLanguage.isEmpty())
            return sameLanguage;
    }
    return source();
}

std::unique_ptr<QTranslator> ProgramLanguage::catalog(const QString& code)
{
    return loaded(kCatalogPrefix + code, kCatalogFolder);
}

ProgramLanguage::ProgramLanguage(const QString& code)
    : m_code(code)
    , m_program(catalog(code))
{
    // Qt's own texts (file and print dialogs, message box buttons, key
    // names) come in English unless Qt's translation is loaded.
    if (QLocale(code).language() != QLocale::English)
        m_qt = loaded(QStringLiteral("qt_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    m_keyNames = loaded(QStringLiteral("keys_") + code, kCatalogFolder);
}

ProgramLanguage ProgramLanguage::fromDesktop()
{
    return ProgramLanguage(choose(desktopLanguages(), spoken()));
}

// The desktop's country where it speaks this language (de_AT, en_GB), but its
// conventions for that country, not the desktop's own number settings: the
// numbers stand in sentences of this language, which a screen reader reads
// by the language's rules.
QLocale ProgramLanguage::locale() const
{
    const QLocale desktop(QLocale::system().name());
    const QLocale own(m_code);
    return desktop.language() == own.language() ? desktop : own;
}

QString ProgramLanguage::translate(const char* context, const char* source) const
{
    if (m_program) {
        QString translated = m_program->translate(context, source);
        if (!translated.isEmpty())
            return translated;
    }
    return QString::fromUtf8(source);
}

void ProgramLanguage::install(QCoreApplication& app) const
{
    // The last installed is asked first: the keys' names before Qt's.
    for (QTranslator* translator : {m_program.get(), m_qt.get(), m_keyNames.get()}) {
        if (translator != nullptr)
            app.installTranslator(translator);
    }
    QLocale::setDefault(locale());
}
