#include "KyGuiLib.h"

#include "kybridgesocket.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcGuiLib, "ky.remote.guilib")

KyGuiLib::KyGuiLib(QObject *parent) : QObject(parent)
{
    KyBridgeSocket::getInstance()->startClient(QLatin1String(ClientName));
}

void KyGuiLib::changeMqtt()
{
    qCInfo(lcGuiLib) << "KyGuiLib::changeMqtt";
    KyBridgeSocket::getInstance()->startClient(QLatin1String(ClientName));
}
