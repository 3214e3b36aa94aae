#include "picture_actions.h"

#include "program_module.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QtDebug>

const PictureActions* pictureActions(QWidget* parent)
{
    static const PictureActions* loaded = nullptr;
    if (loaded != nullptr)
        return loaded;
    const QString path = programModulePath(QStringLiteral(FOURIER_PICTURE_MODULE));
    QString why;
    if (const auto actions
        = reinterpret_cast<decltype(&fourier_picture_actions_3)>(resolveInModule(path, kPictureActionsSymbol, why))) {
        loaded = actions();
        return loaded;
    }
    qWarning().noquote() << why;
    QMessageBox::warning(parent, QCoreApplication::translate("Pictures", "Bild nicht verfügbar"),
        QCoreApplication::translate("Pictures",
            "Kopieren, Speichern und Drucken fehlen, denn die Installation des Programms ist unvollständig."));
    return nullptr;
}
