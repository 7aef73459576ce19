/*
 * Turns JSON messages from the appliance into calls on the installed overlays, stored values and
 * signals. The parsers that take commands branch on "cmd" and read their arguments mostly from
 * "data"; an unknown command passes through without effect. Since a command can come back to its
 * own sender, several parsers compare the sender's id with appId() and drop what this program
 * sent. A missing or mistyped JSON field doesn't fail but reads as empty, false or 0, so a field
 * is tested first where that would mislead.
 */
#include "KyLogMask.h"
#include "KySafePath.h"
#include "link/KyControllerCore.h"
#include "link/KyControllerPrivate.h"
#include "link/KyControllerUi.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

namespace {

// "alt" travels as a JSON bool from our own command and as a number from older surfaces.
bool flagOf(const QJsonValue &value)
{
    if (value.isBool())
        return value.toBool();
    return value.toDouble() != 0;
}

} // namespace

void KyController::parseWifi(const QJsonObject &json)
{
    // Until a toolkit is installed and its Wi-Fi widget created, the whole message is dropped,
    // including the signals sent further down.
    KyControllerUi *ui = d->overlay.ui;
    if (!ui || !ui->hasWifiWidget())
        return;
    const QString cmd = json.value("cmd").toString();
    const QJsonObject data = json.value("data").toObject();
    const QString ssid = data.value("ssid").toString();

    if (cmd == QLatin1String("list")) {
        QList<WifiData> list;
        QSet<QString> seen;
        for (const QJsonValue &value : data.value("list").toArray()) {
            const QJsonObject entry = value.toObject();
            WifiData wifi;
            wifi.ssid = entry.value("ssid").toString();
            const QString flags = entry.value("flags").toString();
            // A network without a name can't be offered for joining, and the appliance may list
            // one name several times. The first usable entry of a name decides: "Office" at "-50"
            // followed by "Office" at "-70" gives one row with -50. The match on "MESH" is
            // case-sensitive, unlike the one on "WPA" below.
            if (wifi.ssid.isEmpty() || flags.contains(QLatin1String("MESH")) || seen.contains(wifi.ssid))
                continue;
            seen.insert(wifi.ssid);
            // The level is expected as text, so "-48" becomes -48; text that is no integer, or a
            // JSON number, becomes 0.
            wifi.signal = entry.value("signal").toString().toInt();
            wifi.saved = entry.value("saved").toBool();
            wifi.encrypted = flags.contains(QLatin1String("WPA"), Qt::CaseInsensitive);
            list.append(wifi);
        }
        // A scan that leaves no usable network keeps the list already shown instead of blanking
        // it.
        if (!list.isEmpty())
            ui->setWifiList(list);
    } else if (cmd == QLatin1String("status")) {
        const QString type = data.value("type").toString();
        if (type == QLatin1String("cancelConnecting")) {
            ui->setWifiConnectingSsid(QString());
        } else if (type == QLatin1String("connected")) {
            // The joined network is set before the connecting mark is cleared, and the password
            // dialog has then done its work.
            ui->setWifiConnectedSsid(ssid);
            ui->setWifiConnectingSsid(QString());
            ui->closeWifiConnectDialog();
        } else if (type == QLatin1String("disconnect")) {
            // Only the connected name is cleared; a connecting mark for another network stays as
            // it is.
            ui->setWifiConnectedSsid(QString());
            ui->closeWifiConnectDialog();
        } else if (type == QLatin1String("signalLevel")) {
            // A missing level counts as -90, a weak signal, because the usual fallback of 0 would
            // read as the strongest.
            const int level = data.value("level").toInt(-90);
            ui->setWifiSignalLevel(ssid, level);
            emit sgnlWlanSignalLevel(level);
        }
    } else if (cmd == QLatin1String("onoff")) {
        // Here the switch is the text "true"; anything else, a JSON bool included, means off. The
        // "open" field of currentStateResponse below is a real bool instead.
        ui->setWifiEnabled(data.value("enable").toString() == QLatin1String("true"));
        ui->closeWifiConnectDialog();
    } else if (cmd == QLatin1String("requirePassword")) {
        emit sgnlWlanStateChanged(2);
        showWifiConnectDialog(ssid, false);
    } else if (cmd == QLatin1String("error")) {
        const QString type = data.value("type").toString();
        if (type == QLatin1String("passwd")) {
            // Asks again for the same network, with the dialog told that the last password was
            // wrong; the connecting mark is not touched here.
            showWifiConnectDialog(ssid, true);
        } else if (type == QLatin1String("notFound")) {
            showToast(QObject::tr("network not found:") + ssid, true);
            ui->setWifiConnectingSsid(QString());
        } else {
            // Any other error type, or none at all, ends here, so a failed attempt always clears
            // its connecting mark.
            showToast(QObject::tr("connect") + QLatin1Char('"') + ssid + QObject::tr("\"wifi failed"), true);
            ui->setWifiConnectingSsid(QString());
        }
    } else if (cmd == QLatin1String("currentStateResponse")) {
        const bool open = data.value("open").toBool();
        ui->setWifiEnabled(open);
        // With Wi-Fi off, a name still present in the reply is ignored, so no network is shown as
        // connected.
        ui->setWifiConnectedSsid(open ? data.value("currentSsid").toString() : QString());
        ui->setWifiConnectingSsid(QString());
    }
}

void KyController::parseSim(const QJsonObject &json)
{
    KyControllerUi *ui = d->overlay.ui;
    if (!ui || !ui->hasSimPopup())
        return;
    const QString cmd = json.value("cmd").toString();
    const QJsonObject data = json.value("data").toObject();
    if (cmd == QLatin1String("state")) {
        const int value = data.value("value").toInt();
        emit sgnlSimStateChanged(value);
        // State 0 means no usable card: the popup is hidden and readiness withdrawn. Every other
        // value reports ready, but only 2 and 4 move the mobile data switch; a 3, for example,
        // leaves it where it was.
        if (value == 0) {
            emit sigSimCardReady(false);
            ui->showSimPopup(false);
        } else {
            emit sigSimCardReady(true);
            if (value == 2)
                ui->setSimMobileDataEnabled(false);
            else if (value == 4)
                ui->setSimMobileDataEnabled(true);
        }
    } else if (cmd == QLatin1String("level")) {
        emit sgnlSimSignalLevel(data.value("value").toInt());
    } else if (cmd == QLatin1String("stateResponse")) {
        // The reply to a query sends the same state, level and readiness signals, but touches
        // neither the popup nor its data switch.
        const int state = data.value("state").toInt();
        emit sgnlSimStateChanged(state);
        emit sgnlSimSignalLevel(data.value("signal").toInt());
        emit sigSimCardReady(state != 0);
    }
}

void KyController::parseYMAudio(const QJsonObject &json)
{
    const QString cmd = json.value("cmd").toString();
    const QJsonObject data = json.value("data").toObject();
    if (cmd == QLatin1String("get")) {
        // The parameters are parsed before the change is announced, so this order must stay. A
        // reply without "config" passes an empty object.
        KyControllerCore::parseSoundParam(data.value("config").toObject());
        KyControllerCore::paramChanged(Page_Setting, KyCoreIPCDef::Param_YMAudio);
    } else if (cmd == QLatin1String("pair")) {
        KyControllerCore::soundPairStateChanged(data.value("state").toString());
    }
}

void KyController::parseMCU(const QJsonObject &json)
{
    const QString cmd = json.value("cmd").toString();
    const QJsonObject data = json.value("data").toObject();
    // The conditional picks which of the two fields is assigned: get_wol writes mcuWol,
    // get_on_power writes mcuStartOnPower. This stands before the sender check because answers to
    // this program's own queries must be stored too.
    if (cmd == QLatin1String("get_on_power") || cmd == QLatin1String("get_wol")) {
        (cmd == QLatin1String("get_wol") ? d->device.mcuWol : d->device.mcuStartOnPower) = data.value("on").toBool();
        KyControllerCore::paramChanged(Page_Setting, KyCoreIPCDef::Param_MCU);
    }
    // From here on, messages carrying this program's own id are dropped, so it doesn't react to a
    // reboot or shutdown it asked for itself.
    if (data.value("app").toString() == appId())
        return;
    if (cmd == QLatin1String("reboot")) {
        // The device is marked offline before the signal goes out, here and for shutdown.
        deviceOnline(false);
        emit sgnlAboutToReboot();
    } else if (cmd == QLatin1String("shutdown")) {
        deviceOnline(false);
        emit sgnlAboutToShudown();
    } else if (cmd == QLatin1String("key")) {
        // Only "short" gives true; any other text, or none, gives false.
        emit sgnlPowerKeyPressed(data.value("msg").toString() == QLatin1String("short"));
    }
}

void KyController::parseScreen(const QJsonObject &json)
{
    // Unlike in the other parsers, the sender's id lies beside "cmd" and not inside "data".
    if (json.value("appid").toString() == appId())
        return;
    const QString cmd = json.value("cmd").toString();
    if (cmd == QLatin1String("lock"))
        emit sgnlScreenLockChanged(true);
    else if (cmd == QLatin1String("unlock"))
        emit sgnlScreenLockChanged(false);
}

void KyController::parseCameraControl(const QJsonObject &json)
{
    const QString cmd = json.value("cmd").toString();
    const QJsonObject data = json.value("data").toObject();
    // An empty object would otherwise go out as settings that are all 0.
    if (data.isEmpty())
        return;
    // A "set" counts only when another program sent it, while a "response" is taken whoever asked,
    // since it carries the current values.
    const bool accept
        = (cmd == QLatin1String("set") && data.value("id").toString() != appId()) || cmd == QLatin1String("response");
    if (!accept)
        return;
    emit sigCameraControlChanged(data.value("sensitive").toInt(), data.value("setIndex").toInt(),
        data.value("callIndex").toInt(), flagOf(data.value("alt")));
}

void KyController::parseSelectSourceType(const QJsonObject &json)
{
    const QString cmd = json.value("cmd").toString();
    const QJsonObject data = json.value("data").toObject();
    if (data.isEmpty())
        return;
    const bool accept
        = (cmd == QLatin1String("set") && data.value("id").toString() != appId()) || cmd == QLatin1String("response");
    // Both numbers are cast as they arrive, and a missing one becomes 0; for the source type that
    // is Src_View0, not Src_None.
    if (accept)
        emit sigSelectSourceTypeChanged(
            PageType(data.value("pageType").toInt()), KyCoreIPCDef::SourceType(data.value("sourceType").toInt()));
}

QString KyController::logoPath()
{
    // Among the pictures the appliance sent, in the program's own folder: a fixed name in the
    // shared temporary folder could be overwritten or planted by another user or instance.
    const QString name = QStringLiteral("kynvr_logo.png");
    // mkpath() also succeeds when the folder already exists, so the private folder is used only
    // when the property is unset or the folder can't be created.
    const QString resources = qApp->property("p_path_resource").toString();
    if (!resources.isEmpty() && QDir().mkpath(resources))
        return QDir(resources).filePath(name);
    // Without that folder, one of this process alone (mode 0700).
    static const QTemporaryDir own(QDir::tempPath() + QStringLiteral("/kynvr-XXXXXX"));
    // The static object keeps its folder until the program ends, so a path handed out earlier
    // stays usable. The result is empty when neither folder is available.
    return own.isValid() ? own.filePath(name) : QString();
}

void KyController::parseLogo(const QJsonObject &json)
{
    if (json.value("cmd").toString() != QLatin1String("get"))
        return;
    const QString path = logoPath();
    // An earlier appliance's logo must not stand in for one that did not decode.
    if (!path.isEmpty())
        QFile::remove(path);
    // The picture format is recognised from the decoded bytes, while the file is written as PNG
    // because of its suffix. For a null image the save isn't attempted.
    const QImage image = QImage::fromData(QByteArray::fromBase64(json.value("data").toString().toLatin1()));
    if (image.isNull() || !image.save(path))
        qWarning() << "KyController::parseLogo: logo not decoded or not saved";
    // Sent after a failure as well, so that the old logo is given up. The path may then be empty
    // or name no file, and receivers must allow for both.
    emit sgnlLogoChanged(path);
}

void KyController::parseResource(const QJsonObject &json)
{
    // The whole reply is kept even when there is no folder to download into.
    d->tools.resourceInfo = json;
    const QString folder = qApp->property("p_path_resource").toString();
    if (folder.isEmpty()) {
        qWarning() << "KyController::parseResource: no resource folder";
        return;
    }
    // User entries are queued before the default ones, and they are added behind whatever the
    // queue still holds.
    for (const char *list : {"user", "default"}) {
        for (const QJsonValue &value : json.value(QLatin1String(list)).toArray()) {
            const QString name = value.toObject().value("path").toString();
            if (name.isEmpty())
                continue;
            // The names come from outside and later serve as paths below the folder; one such as
            // "../x" must not lead out of it.
            if (!KySafePath::inside(folder, name)) {
                qWarning() << "KyController::parseResource: name outside the resource folder skipped:" << name;
                continue;
            }
            d->transfer.resourceQueue.append(name);
        }
    }
    // Both subfolders are emptied and recreated even when their lists are empty, so files the
    // appliance no longer lists disappear. This has to happen before the download starts, or it
    // would delete files just fetched.
    for (const char *sub : {"/user", "/default"}) {
        QDir(folder + QLatin1String(sub)).removeRecursively();
        QDir().mkpath(folder + QLatin1String(sub));
    }
    downloadResource();
}
