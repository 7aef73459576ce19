#pragma once

#include <QMetaType>
#include <QString>

// One entry of the call book or of the recent calls; the address is its key.
struct KyRecentCallInfo
{
    QString num;
    QString name;
    bool isChecked = false;
    bool isCalling = false;
    bool reserved = false;
};
Q_DECLARE_METATYPE(KyRecentCallInfo)
