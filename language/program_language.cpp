#include "program_language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

namespace {

// Where the build puts the program's compiled translations, one
// fourier_<language>.qm for each.
const QString kCatalogFolder = QStringLiteral(":/i18n");
const QString kCatalogPrefix = QStringLiteral("fourier_");

// The program's texts are written in this language.
constexpr QLocale::Language kSourceLanguage = QLocale::German;

QString catalogName(QLocale::Language language)
{
    return kCatalogPrefix + QLocale(language).name().section(u'_', 0, 0);
}

std::unique_ptr<QTranslator> loaded(const QString& name, const QString& folder)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(name, folder))
        return nullptr;
    return translator;
}

} // namespace

QList<QLocale::Language> ProgramLanguage::spoken()
{
    QList<QLocale::Language> languages{kSourceLanguage};
    const QStringList catalogs = QDir(kCatalogFolder).entryList({kCatalogPrefix + QStringLiteral("*.qm")}, QDir::Files);
    for (const QString& catalog : catalogs) {
        const QLocale::Language language = QLocale(catalog.mid(kCatalogPrefix.size()).chopped(3)).language();
        if (language != QLocale::C && !languages.contains(language))
            languages.append(language);
    }
    return languages;
}

QLocale::Language ProgramLanguage::choose(const QStringList& uiLanguages)
{
    const QList<QLocale::Language> languages = spoken();
    for (const QString& tag : uiLanguages) {
        const QLocale::Language wanted = QLocale(tag).language();
        if (languages.contains(wanted))
            return wanted;
    }
    return kSourceLanguage;
}

ProgramLanguage::ProgramLanguage(QLocale::Language language)
    : m_language(language)
{
    if (language != kSourceLanguage)
        m_program = loaded(catalogName(language), kCatalogFolder);
    // Qt's own texts (file and print dialogs, message box buttons) come in
    // English unless Qt's translation is loaded.
    if (language != QLocale::English) {
        m_qt = loaded(QStringLiteral("qt_") + QLocale(language).name().section(u'_', 0, 0),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    }
}

ProgramLanguage ProgramLanguage::fromDesktop()
{
    return ProgramLanguage(choose(QLocale::system().uiLanguages()));
}

// The desktop's country where it speaks this language (de_AT, en_GB), but its
// conventions for that country, not the desktop's own number settings: the
// numbers stand in sentences of this language, which a screen reader reads
// by the language's rules.
QLocale ProgramLanguage::locale() const
{
    const QLocale desktop(QLocale::system().name());
    return desktop.language() == m_language ? desktop : QLocale(m_language);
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
    for (QTranslator* translator : {m_program.get(), m_qt.get()}) {
        if (translator != nullptr)
            app.installTranslator(translator);
    }
    QLocale::setDefault(locale());
}
