#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <memory>

class QCoreApplication;

// The language the program speaks, one at a time: German, its own, or a
// language it has a translation for, whichever the desktop wants first. A
// language goes by the code of its translation's file, fourier_<code>.ts:
// the language ("fr"), or the language and the region whose usage the
// translation follows ("pt_BR"), as the desktop's settings and Qt's own
// translations name it.
class ProgramLanguage {
public:
    // The code of German, the language of the sources.
    static QString source();
    // The languages the program speaks: German first, then those it has a translation for.
    static QStringList spoken();
    // The languages the desktop asks for, the most wanted first: those
    // LANGUAGE lists, then the locale for messages (LC_ALL, else
    // LC_MESSAGES, else LANG).
    static QStringList desktopLanguages();
    // The first language wanted that one offered speaks: of the same region
    // where one is, else of the same language; German where none is.
    static QString choose(const QStringList& wanted, const QStringList& offered);

    // Loads the program's and Qt's translations for the language.
    explicit ProgramLanguage(const QString& code);
    // The language the desktop asks for.
    static ProgramLanguage fromDesktop();

    const QString& code() const { return m_code; }
    // How numbers are written: as the desktop's country writes them where
    // the desktop speaks this language, else as the language's main country
    // does (Arabic with the digits that country uses).
    QLocale locale() const;
    // A text of the program's in this language, also before the application
    // exists (for start-up messages).
    QString translate(const char* context, const char* source) const;
    // Makes the language the application's: translations, number format, and
    // with them the direction the window is laid out in.
    void install(QCoreApplication& app) const;

    // The program's own translation into the language, none where it has
    // none. German's holds the forms its counted texts take ("1 Term",
    // "2 Terme"), which one text in the sources cannot give.
    static std::unique_ptr<QTranslator> catalog(const QString& code);

private:
    QString m_code;
    std::unique_ptr<QTranslator> m_program;
    std::unique_ptr<QTranslator> m_qt;
    // The keys' names as the language's keyboards label them, where Qt's
    // translation names them otherwise (keys_<code>.ts); none elsewhere.
    std::unique_ptr<QTranslator> m_keyNames;
};
