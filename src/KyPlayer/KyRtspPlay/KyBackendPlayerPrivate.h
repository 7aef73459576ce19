/*
 * Holds the values behind the base player's accessors, with the defaults that apply until set.
 */
#pragma once

#include <QObject>
#include <QWidget>

namespace KyRtspPlay {

class KyPlayerPrivate : public QObject
{
    Q_OBJECT
public:
    int videoWidth = 0;
    int videoHeight = 0;
    int displayType = 1;
    WId windowHandle = 0;
    bool muted = false;
    int instanceId = 0;
};

} // namespace KyRtspPlay
