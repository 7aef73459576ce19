#pragma once

#include <QString>
#include <QVariantMap>

// What the system knows about the adapter that holds one local IPv4 address: gateway,
// mask, DNS, description and system name. Used by LAN discovery and the network forms.
namespace KyNetAdapters {

// Keys "ip", "gateway", "mask", "dns", "des" and "name" (all strings). Empty when the
// address belongs to no Ethernet or Wi-Fi adapter. "gateway" is empty for an adapter
// without a default route (an isolated classroom LAN), "dns" when none is configured.
QVariantMap adapterInfo(const QString &localIp);

// The default gateway of an interface, read from the text of /proc/net/route; empty when
// the interface has no default route.
QString gatewayFromRouteTable(const QByteArray &routeTable, const QString &interfaceName);

// The first IPv4 "nameserver" of a resolv.conf text; empty when there is none.
QString dnsFromResolvConf(const QByteArray &resolvConf);

} // namespace KyNetAdapters
