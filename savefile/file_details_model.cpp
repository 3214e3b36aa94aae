#include "file_details_model.h"

#include <QFileSystemModel>
#include <QLocale>

namespace {

// The columns of QFileSystemModel that hold a number or a date.
constexpr int kSizeColumn = 1;
constexpr int kDateColumn = 3;

} // namespace

QVariant FileDetailsModel::data(const QModelIndex& index, int role) const
{
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (role != Qt::DisplayRole || files == nullptr)
        return QIdentityProxyModel::data(index, role);
    const QModelIndex file = mapToSource(index);
    switch (index.column()) {
    case kSizeColumn:
        // A folder has no size to show, as in Qt's own model.
        return files->isDir(file) ? QString() : QLocale().formattedDataSize(files->size(file));
    case kDateColumn:
        return QLocale().toString(files->lastModified(file), QLocale::ShortFormat);
    default:
        return QIdentityProxyModel::data(index, role);
    }
}
