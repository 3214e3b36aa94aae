#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <memory>

class QCoreApplication;

// The language the program speaks, one at a time: German, its own, or a
// language it has a translation for, whichever the desktop wants first.
class ProgramLanguage {
public:
    // From the desktop's UI languages, the most wanted first
    // (QLocale::system().uiLanguages()); German where none is spoken.
    static QLocale::Language choose(const QStringList& uiLanguages);
    // The languages the program speaks: German and those it has a translation for.
    static QList<QLocale::Language> spoken();

    // Loads the program's and Qt's translations for the language.
    explicit ProgramLanguage(QLocale::Language language);
    // The language the desktop asks for.
    static ProgramLanguage fromDesktop();

    QLocale::Language language() const { return m_language; }
    // How numbers are written: as the desktop's country writes them where
    // the desktop speaks this language, else as the language's main country does.
    QLocale locale() const;
    // A text of the program's in this language, also before the application
    // exists (for start-up messages).
    QString translate(const char* context, const char* source) const;
    // Makes the language the application's: translations and number format.
    void install(QCoreApplication& app) const;

private:
    QLocale::Language m_language;
    std::unique_ptr<QTranslator> m_program;
    std::unique_ptr<QTranslator> m_qt;
};
