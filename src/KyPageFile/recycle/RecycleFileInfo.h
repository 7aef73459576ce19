#pragma once

#include <QMetaType>
#include <QString>

// One entry of the appliance's recycle bin.
struct RecycleFileInfo
{
    QString icon;
    QString id;
    QString name;
    QString suffix = QStringLiteral("file");
    QString sizeText;
    QString dirName;
    qint64 size = 0;
    qint64 delTime = 0;
    qint64 createTime = 0;
};
Q_DECLARE_METATYPE(RecycleFileInfo)
