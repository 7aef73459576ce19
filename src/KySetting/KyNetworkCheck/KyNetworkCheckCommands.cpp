/*
 * Turns the page's actions into commands for the tools service. The functions build a JSON object
 * with the NetCheck helpers, add the id from appId() where the command carries one, and hand it to
 * send(), which publishes it. Nothing here waits for an answer. Two flags matter:
 * m_isConnectMirrored mutes the server ping, and m_awaitingFileAnswer records that a download was
 * asked for.
 */
#include "KyNetworkCheck.h"
#include "KyNetworkCheckCard.h"
#include "NetworkCheckProtocol.h"

#include <QCoreApplication>
#include <QtDebug>

using namespace NetCheck;

// Local listeners get the command first, whether or not it reaches the broker. AtMostOnce means no
// acknowledgement and no resend, so a lost command is not repeated here.
void KyNetworkCheck::send(const QJsonObject &command)
{
    qDebug() << "KyNetworkCheck::send" << command.value(QStringLiteral("cmd")).toString()
             << command.value(QStringLiteral("data")).toObject();
    Q_EMIT commandSent(command);
    KyController::instance()->sendMqtt(KyController::T_Tools, command, KyController::AtMostOnce);
}

// Empty when the application has not set the property.
QString KyNetworkCheck::appId() const
{
    return qApp->property("appgui_id").toString();
}

void KyNetworkCheck::getAllNetworkCheckInfo()
{
    send(command(QStringLiteral("get_all_networkInfo"), {{"appid", appId()}}));
}
void KyNetworkCheck::startAllCheck()
{
    send(topLevel(QStringLiteral("networkCheck_start_all"), appId()));
}
void KyNetworkCheck::closeAllCheck()
{
    send(topLevel(QStringLiteral("networkCheck_close_all"), appId()));
}
void KyNetworkCheck::quitNetworkCheck()
{
    // Two messages go out, the quit first and then the general close.
    send(quit());
    closeAllCheck();
}
// While m_isConnectMirrored is set neither the start nor the stop goes out, so the flag must have
// its right value before either call.
void KyNetworkCheck::startPingServer(int type)
{
    if (!m_isConnectMirrored)
        send(startPing(QStringLiteral("ping_connect_server"), type, appId()));
}
void KyNetworkCheck::stopPingServer()
{
    if (!m_isConnectMirrored)
        send(stop(QStringLiteral("ping_connect_server")));
}
void KyNetworkCheck::startPingPrivateServer(int type)
{
    send(startPing(QStringLiteral("ping_network_stabilize_private"), type, appId()));
}
void KyNetworkCheck::startPingPublicServer(int type)
{
    send(startPing(QStringLiteral("ping_network_stabilize_public"), type, appId()));
}
void KyNetworkCheck::startPingCoreServer(int type)
{
    send(startPing(QStringLiteral("ping_network_stabilize_core"), type, appId()));
}
void KyNetworkCheck::stopPingPrivateServer()
{
    send(stop(QStringLiteral("ping_network_stabilize_private")));
}
void KyNetworkCheck::stopPingPublicServer()
{
    send(stop(QStringLiteral("ping_network_stabilize_public")));
}
void KyNetworkCheck::stopPingCoreServer()
{
    send(stop(QStringLiteral("ping_network_stabilize_core")));
}
void KyNetworkCheck::startCheckUploadSpeed()
{
    send(start(QStringLiteral("network_upload"), appId()));
}
void KyNetworkCheck::stopCheckUploadSpeed()
{
    send(stop(QStringLiteral("network_upload")));
}
void KyNetworkCheck::startCheckDownloadSpeed()
{
    // Set before send(): commandSent is emitted inside it, and a directly connected listener could
    // bring the answer before send() returns.
    m_awaitingFileAnswer = true;
    send(start(QStringLiteral("network_download"), appId()));
}
void KyNetworkCheck::stopCheckDownloadSpeed()
{
    m_awaitingFileAnswer = false;
    send(stop(QStringLiteral("network_download")));
}
void KyNetworkCheck::startCheckTraceRoute()
{
    send(start(QStringLiteral("check_trace_route"), appId()));
}
void KyNetworkCheck::stopCheckTraceRoute()
{
    send(stop(QStringLiteral("check_trace_route")));
}
void KyNetworkCheck::startCheckCard()
{
    send(start(QStringLiteral("check_card"), appId()));
}
void KyNetworkCheck::stopCheckCard()
{
    send(stop(QStringLiteral("check_card")));
}
void KyNetworkCheck::startCheckChannel()
{
    send(start(QStringLiteral("check_Channel"), appId()));
}
void KyNetworkCheck::setChannel(int rate)
{
    send(switchChannel(rate));
}
void KyNetworkCheck::startGetNetFlow()
{
    send(start(QStringLiteral("get_network_flow"), appId()));
}
// Also empties the network-card panel, so its text and status are gone after this call.
void KyNetworkCheck::stopGetNetFlow()
{
    ui.networkCardWidget->resetState();
    send(stop(QStringLiteral("get_network_flow")));
}
