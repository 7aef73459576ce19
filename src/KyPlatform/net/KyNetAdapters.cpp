/*
 * Looks up the gateway, mask, DNS server and names of the adapter that carries a given local IPv4
 * address. adapterInfo walks the Ethernet and Wi-Fi interfaces, and on a match feeds the text of
 * the kernel's route table and of resolv.conf to the two parsers. Those parsers work on plain
 * bytes and touch no file, so they can be run on any text.
 */
#include "net/KyNetAdapters.h"

#include <QFile>
#include <QHostAddress>
#include <QNetworkInterface>
#include <QtEndian>

namespace {

// A file that cannot be opened gives empty bytes, which both parsers turn into an empty string.
QByteArray readSmallFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.read(256 * 1024); // both files are a few lines; never read an endless one
}

} // namespace

namespace KyNetAdapters {

QString gatewayFromRouteTable(const QByteArray &routeTable, const QString &interfaceName)
{
    // Columns: Iface Destination Gateway Flags ...; addresses are host-order hex of the
    // kernel's little-endian u32. RTF_GATEWAY is 0x2.
    const QList<QByteArray> lines = routeTable.split('\n');
    // Starts at 1 to skip the heading line; the empty piece after the last newline has too few
    // columns and drops out below.
    for (int i = 1; i < lines.size(); ++i) {
        const QList<QByteArray> cols = lines.at(i).simplified().split(' ');
        if (cols.size() < 4 || QString::fromLatin1(cols.at(0)) != interfaceName)
            continue;
        bool okDest = false, okGw = false, okFlags = false;
        const quint32 dest = cols.at(1).toUInt(&okDest, 16);
        const quint32 gw = cols.at(2).toUInt(&okGw, 16);
        const uint flags = cols.at(3).toUInt(&okFlags, 16);
        // Only a default route through a gateway counts: destination 0, a non-zero gateway and the
        // flag bit. Flags 0003 pass, since 3 & 2 is 2; 0001 do not.
        if (!okDest || !okGw || !okFlags || dest != 0 || gw == 0 || !(flags & 0x2))
            continue;
        // On a little-endian machine the column 0101A8C0 is swapped to C0A80101, the host-order
        // value QHostAddress expects, with the bytes 192, 168, 1, 1.
        return QHostAddress(qFromBigEndian(gw)).toString(); // printed as the raw network-order word
    }
    return {};
}

QString dnsFromResolvConf(const QByteArray &resolvConf)
{
    for (const QByteArray &raw : resolvConf.split('\n')) {
        const QList<QByteArray> cols = raw.simplified().split(' ');
        // Comment lines and other keywords fail here, as their first word differs.
        if (cols.size() < 2 || cols.at(0) != "nameserver")
            continue;
        const QHostAddress address(QString::fromLatin1(cols.at(1)));
        if (address.protocol() == QAbstractSocket::IPv4Protocol)
            return address.toString();
    }
    return {};
}

QVariantMap adapterInfo(const QString &localIp)
{
    const QHostAddress wanted(localIp);
    // Text that is no address has an unknown protocol, so it ends here too.
    if (wanted.protocol() != QAbstractSocket::IPv4Protocol)
        return {};
    QVariantMap info;
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &iface : interfaces) {
        if (iface.type() != QNetworkInterface::Ethernet && iface.type() != QNetworkInterface::Wifi)
            continue;
        for (const QNetworkAddressEntry &entry : iface.addressEntries()) {
            if (entry.ip() != wanted)
                continue;
            // Later matches overwrite earlier ones, as the adapter list is walked in order.
            info = {
                {QStringLiteral("ip"), localIp},
                {QStringLiteral("gateway"),
                    gatewayFromRouteTable(readSmallFile(QStringLiteral("/proc/net/route")), iface.name())},
                {QStringLiteral("mask"), entry.netmask().toString()},
                {QStringLiteral("dns"), dnsFromResolvConf(readSmallFile(QStringLiteral("/etc/resolv.conf")))},
                {QStringLiteral("des"), iface.humanReadableName()},
                {QStringLiteral("name"), iface.name()},
            };
        }
    }
    return info;
}

} // namespace KyNetAdapters
