#include "frame/ClassroomOptions.h"

#include "KyBuildSettings.h"

#include <QCommandLineParser>
#include <QHostAddress>
#include <QNetworkInterface>

namespace {

QString firstLanAddress()
{
    for (const QHostAddress &a : QNetworkInterface::allAddresses()) {
        if (a.protocol() == QAbstractSocket::IPv4Protocol && !a.isLoopback())
            return a.toString();
    }
    return QStringLiteral("127.0.0.1");
}

} // namespace

bool ClassroomOptions::parse(const QStringList &arguments, QString *error)
{
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral("A simulated classroom appliance on the private LAN."));
    p.addHelpOption();
    const QCommandLineOption nameOpt(
        QStringLiteral("name"), QStringLiteral("Appliance name."), QStringLiteral("name"), name);
    const QCommandLineOption addressOpt(QStringLiteral("address"),
        QStringLiteral("Address to serve on (default: the host's LAN address)."), QStringLiteral("ipv4"));
    const QCommandLineOption controlOpt(QStringLiteral("control-port"), QStringLiteral("Control channel port."),
        QStringLiteral("port"), QString::number(controlPort));
    const QCommandLineOption brokerOpt(QStringLiteral("broker-port"), QStringLiteral("Broker port."),
        QStringLiteral("port"), QString::number(brokerPort));
    const QCommandLineOption userOpt(QStringLiteral("mqtt-user"),
        QStringLiteral("Broker user handed out by /deviceinfo (empty: none)."), QStringLiteral("user"),
        QString::fromUtf8(KyBuild::classroomMqttUser));
    const QCommandLineOption passOpt(QStringLiteral("mqtt-password"),
        QStringLiteral("Broker password handed out by /deviceinfo."), QStringLiteral("password"),
        QString::fromUtf8(KyBuild::classroomMqttPassword));
    const QCommandLineOption versionOpt(QStringLiteral("offer-version"),
        QStringLiteral("Central-control version offered (default: the program's own)."), QStringLiteral("version"),
        QString::fromUtf8(KyBuild::version));
    const QCommandLineOption mosquittoOpt(
        QStringLiteral("mosquitto"), QStringLiteral("Broker program."), QStringLiteral("path"), mosquitto);
    p.addOptions({nameOpt, addressOpt, controlOpt, brokerOpt, userOpt, passOpt, versionOpt, mosquittoOpt});
    if (!p.parse(arguments)) {
        *error = p.errorText();
        return false;
    }
    if (p.isSet(QStringLiteral("help"))) {
        *error = p.helpText();
        return false;
    }
    name = p.value(nameOpt);
    address = p.isSet(addressOpt) ? p.value(addressOpt) : firstLanAddress();
    if (QHostAddress(address).protocol() != QAbstractSocket::IPv4Protocol) {
        *error = QStringLiteral("not an IPv4 address: %1").arg(address);
        return false;
    }
    bool okControl = false, okBroker = false;
    controlPort = p.value(controlOpt).toUShort(&okControl);
    brokerPort = p.value(brokerOpt).toUShort(&okBroker);
    if (!okControl || !okBroker) {
        *error = QStringLiteral("bad port");
        return false;
    }
    mqttUser = p.value(userOpt);
    mqttPassword = p.value(passOpt);
    version = p.value(versionOpt);
    mosquitto = p.value(mosquittoOpt);
    return true;
}
