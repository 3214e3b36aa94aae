#pragma once

#include <QCoreApplication>
#include <QString>

#include <span>

// What the program is called and what the desktop, the software centre and
// the package say of it: German here, each other language as its
// translation has it. The window's title is the name; tools/fill_texts puts
// them all into data/'s templates, in every language the program speaks.
class ProgramTexts {
    Q_DECLARE_TR_FUNCTIONS(ProgramTexts)

public:
    struct Text {
        const char* key; // as the templates name it: %key%
        const char* source;
    };
    static std::span<const Text> all();

    // The program's name in the language installed.
    static QString title();
};
