#pragma once

#include <QIdentityProxyModel>

// Qt's own file dialog's list as its file model has it, but with each file's
// size and date written as the program writes numbers (QLocale()), in its
// language: the model itself reads the system's locale, which may be another.
class FileDetailsModel : public QIdentityProxyModel {
    Q_OBJECT

public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override;
};
