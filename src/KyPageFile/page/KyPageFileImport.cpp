// Picture import of the file page: the source chooser and the two import dialogs.
#include "KyPageFile.h"

#include <QtDebug>

void KyPageFile::slotShowUDiskList()
{
    qDebug() << "KyPageFile::slotShowUDiskList";
    importPic();
}

void KyPageFile::importPic() { }

void KyPageFile::importPicture(const QJsonObject &) { }

void KyPageFile::closeImportFor(const QString &) { }
