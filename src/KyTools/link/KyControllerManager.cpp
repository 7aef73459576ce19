/*
 * Turns the messages of the manager target into cached state, signals and toasts. onMqttDataRecv()
 * hands each of them to parseManager(), which takes one branch by type and, for some types, by
 * cmd; a message that fits none has no effect. Many branches store values in d->manager, from
 * where the getters serve them. Toast codes are looked up in a table of translatable texts. The
 * "log" and "config" branch passes on export and import progress and starts the download of a
 * finished HTTP export.
 */
#include "KyLogMask.h"
#include "link/KyControllerCore.h"
#include "link/KyControllerPrivate.h"

#include <QCoreApplication>
#include <QDebug>
#include <QHash>
#include <QTimer>

namespace {

// Holds the untranslated source text. QT_TRANSLATE_NOOP marks it for the translation tools but
// leaves a plain literal, which is what allows the table to be constexpr; the translation happens
// at lookup, in the language then installed.
struct CodeText
{
    int code;
    const char *text;
};

// The manager's toast codes; 17 and 18 show nothing.
constexpr CodeText managerCodes[] = {
    {1, QT_TRANSLATE_NOOP("KyController", "The internal connection is broken")},
    {2, QT_TRANSLATE_NOOP("KyController", "Network not connected")},
    {3, QT_TRANSLATE_NOOP("KyController", "Failed to obtain device information")},
    {4, QT_TRANSLATE_NOOP("KyController", "Main service error")},
    {5, QT_TRANSLATE_NOOP("KyController", "Sub service error")},
    {6, QT_TRANSLATE_NOOP("KyController", "Message service error")},
    {7, QT_TRANSLATE_NOOP("KyController", "get dev token failed")},
    {8, QT_TRANSLATE_NOOP("KyController", "invalid live info")},
    {9, QT_TRANSLATE_NOOP("KyController", "start live stream automatically")},
    {10, QT_TRANSLATE_NOOP("KyController", "start recording automatically")},
    {11, QT_TRANSLATE_NOOP("KyController", "start uploading automatically")},
    {12, QT_TRANSLATE_NOOP("KyController", "live state changed. disconnect")},
    {13, QT_TRANSLATE_NOOP("KyController", "Connect to FTP succeed")},
    {14, QT_TRANSLATE_NOOP("KyController", "Failed to obtain live streaming information")},
    {15, QT_TRANSLATE_NOOP("KyController", "The live delay failed")},
    {16, QT_TRANSLATE_NOOP("KyController", "Failed to initialize the live streaming status of the device")},
    {17, ""},
    {18, ""},
    {19, QT_TRANSLATE_NOOP("KyController", "The multipart upload failed")},
    {20, QT_TRANSLATE_NOOP("KyController", "The multipart auto upload failed")},
    {21, QT_TRANSLATE_NOOP("KyController", "Merge upload file failed")},
    {22, QT_TRANSLATE_NOOP("KyController", "Report upload file failed")},
    {23, QT_TRANSLATE_NOOP("KyController", "Check if the file has failed")},
    {24, QT_TRANSLATE_NOOP("KyController", "Failed to Can Upload the file")},
    {25, QT_TRANSLATE_NOOP("KyController", "Check if the file has failed for auto")},
    {26, QT_TRANSLATE_NOOP("KyController", "Failed to Can Upload the file for auto")},
    {27, QT_TRANSLATE_NOOP("KyController", "Failed to release resources")},
    {28, QT_TRANSLATE_NOOP("KyController", "Check the release of resources")},
    {29, QT_TRANSLATE_NOOP("KyController", "Auto-uploading please do not turn it off")},
    {30, QT_TRANSLATE_NOOP("KyController", "currently in third-party push mode, lists are not available")},
    {31, QT_TRANSLATE_NOOP("KyController", "live state changed. connect")},
    {32, QT_TRANSLATE_NOOP("KyController", "Failed, The current equipment is bound to the classroom")},
    {33, QT_TRANSLATE_NOOP("KyController", "Failed, The server has reached its maximum capacity")},
    {34, QT_TRANSLATE_NOOP("KyController", "U disk was not found, unable to record to U disk")},
    {35, QT_TRANSLATE_NOOP("KyController", "password error")},
    {36, QT_TRANSLATE_NOOP("KyController", "Account does not exist")},
    {37, QT_TRANSLATE_NOOP("KyController", "recording is busy")},
    {38, QT_TRANSLATE_NOOP("KyController", "Harddisk space is severely insufficient")},
    {39, QT_TRANSLATE_NOOP("KyController", "No Harddisk found")},
    {40, QT_TRANSLATE_NOOP("KyController", "USB disk space is severely insufficient")},
    {41, QT_TRANSLATE_NOOP("KyController", "No USB disk found")},
    {42, QT_TRANSLATE_NOOP("KyController", "USB disk is lost")},
    {43, QT_TRANSLATE_NOOP("KyController", "Harddisk is busy.May be formatting")},
    {44, QT_TRANSLATE_NOOP("KyController", "Harddisk is not ready")},
    {45, QT_TRANSLATE_NOOP("KyController", "Invalid video source")},
    {46, QT_TRANSLATE_NOOP("KyController", "Create file or dir failed")},
    {47, QT_TRANSLATE_NOOP("KyController", "channel error")},
    {48, QT_TRANSLATE_NOOP("KyController", "invalid URL")},
    {49, QT_TRANSLATE_NOOP("KyController", "Codec error")},
    {50, QT_TRANSLATE_NOOP("KyController", "create stream failed")},
    {55,
        QT_TRANSLATE_NOOP(
            "KyController", "Live broadcast failed, third party push stream address is invalid, please check")},
    {56, QT_TRANSLATE_NOOP("KyController", "Wechat function is not enabled")},
    {57, QT_TRANSLATE_NOOP("KyController", "Live state synchronization failed")},
    {58, QT_TRANSLATE_NOOP("KyController", "Cannot start live stream without finding live information")},
    {59, QT_TRANSLATE_NOOP("KyController", "It's on the air now")},
    {60, QT_TRANSLATE_NOOP("KyController", "Recording")},
    {61, QT_TRANSLATE_NOOP("KyController", "invalid url")},
    {62, QT_TRANSLATE_NOOP("KyController", "Invalid streaming address")},
    {65, QT_TRANSLATE_NOOP("KyController", "Live streaming connection failed, retrying")},
    {66, QT_TRANSLATE_NOOP("KyController", "Server interface exception")},
    {68, QT_TRANSLATE_NOOP("KyController", "Automatically end the live stream")},
    {69, QT_TRANSLATE_NOOP("KyController", "Automatically end the recording")},
    {70, QT_TRANSLATE_NOOP("KyController", "No available streaming address for third-party streaming")},
    {71, QT_TRANSLATE_NOOP("KyController", "Live streaming research ignores third-party streaming")},
    {72, QT_TRANSLATE_NOOP("KyController", "No available live streaming information")},
    {73, QT_TRANSLATE_NOOP("KyController", "The device is unbound, please bind")},
    {74, QT_TRANSLATE_NOOP("KyController", "The user already exists, but the school is not bound")},
    {83, QT_TRANSLATE_NOOP("KyController", "NTP synchronization is busy")},
    {84, QT_TRANSLATE_NOOP("KyController", "NTP server is not responding")},
    {85, QT_TRANSLATE_NOOP("KyController", "NTP synchronization response error")},
    {86, QT_TRANSLATE_NOOP("KyController", "RTC setup failed")},
    {87, QT_TRANSLATE_NOOP("KyController", "System clock setup failed")},
    {88, QT_TRANSLATE_NOOP("KyController", "Parameter error")},
    {89, QT_TRANSLATE_NOOP("KyController", "Time setting error")},
    {90, QT_TRANSLATE_NOOP("KyController", "Unknown error")},
    {91, QT_TRANSLATE_NOOP("KyController", "network exception")},
    {92, QT_TRANSLATE_NOOP("KyController", "service exception")},
    {94, QT_TRANSLATE_NOOP("KyController", "No CD/DVD was not found")},
    {200, QT_TRANSLATE_NOOP("KyController", "Created successfully, please check the live broadcast list")},
};

} // namespace

// Searches the table from the top, so the first row with the code wins: 35 gives the translation
// of "password error". The result is empty both for a code without a row, such as 51, and for one
// whose text is empty; a caller that has to tell these apart must check the table itself.
QString KyController::managerErrorText(int code)
{
    for (const CodeText &row : managerCodes) {
        if (row.code == code)
            return *row.text ? tr(row.text) : QString();
    }
    return QString();
}

void KyController::parseManagerToast(const QJsonObject &json)
{
    const QJsonObject data = json.value("data").toObject();
    // A missing code reads as 0, which has no row, so the message's own "msg" is used.
    const int code = data.value("code").toInt();
    const bool error = data.value("error").toBool();
    bool known = false;
    // Asks whether a row exists, not whether it has a text. With "msg" set to "x", code 17 still
    // yields an empty text because its row is known, while code 51 has no row and yields "x".
    for (const CodeText &row : managerCodes)
        known = known || row.code == code;
    const QString text = known ? managerErrorText(code) : data.value("msg").toString();
    // Code 200 reports a successful creation, so the mask layer is closed before the toast is
    // shown.
    if (code == 200)
        closeMaskLayer(true);
    showToast(text, error);
}

// The branches form one chain, so at most one runs per message. Where a branch also tests cmd, the
// same type with another cmd falls through to the later tests and usually ends without effect.
void KyController::parseManager(const QJsonObject &json)
{
    const QString type = json.value("type").toString();
    const QString cmd = json.value("cmd").toString();
    // Kept beside the object form because data changes its shape with the type: an object for
    // "local_live", an array for the folder names, a plain string for "debug". toObject() gives an
    // empty object for the latter two.
    const QJsonValue dataValue = json.value("data");
    const QJsonObject data = dataValue.toObject();

    if (type == QLatin1String("status")) {
        parseManagerStatus(json);
    } else if (type == QLatin1String("local_live")) {
        const bool enable = data.value("enable").toBool();
        const bool cloud = data.value("enable_cloud").toBool();
        // With enable off the mode is 1, whatever enable_cloud says. With enable on it is 2
        // without the cloud and 3 with it.
        d->manager.liveMode = !enable ? 1 : (cloud ? 3 : 2);
        d->manager.localLiveInfo = data.value("info").toArray();
        d->manager.localLiveAutoStart = data.value("auto_start").toBool();
        // Announced after the mode, the list and the auto start flag are all stored, so a listener
        // that reads them back gets values of the same message.
        KyControllerCore::paramChanged(Page_Setting, KyCoreIPCDef::Param_LiveMode);
        KyControllerCore::liveModeChanged(d->manager.liveMode);
        // Bit 0 is set in modes 1 and 3, the ones that involve the cloud: 3 & 1 is 1 and asks for
        // today's list, 2 & 1 is 0 and does not.
        if (d->manager.liveMode & 1)
            cloudHttpRequest(QStringLiteral("today_list"), QJsonObject{}, true);
    } else if (type == QLatin1String("private_host")) {
        d->manager.privateHostEnable = data.value("enable").toBool();
        d->manager.privateHost = data.value("host").toString();
        KyControllerCore::paramChanged(Page_Setting, KyCoreIPCDef::Param_PrivateHost);
    } else if (type == QLatin1String("debug")) {
        showToast(QStringLiteral("error\n") + dataValue.toString(), true);
    } else if (type == QLatin1String("page_name") && cmd == QLatin1String("update")) {
        // Pages 0 to 12 arrive under their numbers as text keys, "0" to "12". All thirteen names
        // are overwritten, so a key missing from the message empties that name. The signal then
        // carries the name of the page now shown.
        for (int i = 0; i <= 12; ++i)
            d->room.pageNames[i] = data.value(QString::number(i)).toString();
        emit sgnlCurPageName(d->room.pageNames.value(int(KyControllerCore::curPageType())));
    } else if (type == QLatin1String("toast")) {
        parseManagerToast(json);
    } else if (type == QLatin1String("filesystem") && cmd == QLatin1String("all_dir_names")) {
        // The message brings the complete list, so the old names go first; without this, removed
        // folders would stay and the others would be doubled. Data that is not an array leaves the
        // list empty.
        d->manager.allDirNames.clear();
        for (const QJsonValue &name : dataValue.toArray())
            d->manager.allDirNames.append(name.toString());
    } else if (type == QLatin1String("recycle_bin") && cmd == QLatin1String("auto_trash_time")) {
        d->manager.autoTrashTime = dataValue.toInt();
    } else if (type == QLatin1String("ai_report") && cmd == QLatin1String("state")) {
        d->manager.aiReportEnable = data.value("enable").toBool();
        d->manager.aiReportLive = data.value("type").toString() != QLatin1String("record");
    } else if (type == QLatin1String("asr") && cmd == QLatin1String("type_offline")) {
        // The variant accepts true, 1 and "true" alike, whereas toBool() on the JSON value itself
        // would read the number 1 as false.
        d->manager.asrOffline = dataValue.toVariant().toBool();
    } else if (type == QLatin1String("asr") && cmd == QLatin1String("role_enable")) {
        d->manager.asrRoleEnable = dataValue.toVariant().toBool();
    } else if (type == QLatin1String("timezone") && cmd == QLatin1String("update")) {
        // Replaces the default zone set in init(). The name is in "current", beside "data" and not
        // inside it.
        qApp->setProperty("app_timezone", json.value("current").toString());
    } else if (type == QLatin1String("log") || type == QLatin1String("config")) {
        // For these two types state, filePath and fileName are also fields of the message itself,
        // not of "data".
        const QString state = json.value("state").toString();
        // Success here means that the appliance has the file ready, not that it has arrived. It is
        // therefore not signalled yet: startExportDownload() fetches the file and reports the
        // final result. This holds for logs and configurations alike.
        if (cmd == QLatin1String("export_http_progress") && state == QLatin1String("success")) {
            startExportDownload(json.value("filePath").toString(), json.value("fileName").toString());
        } else if (type == QLatin1String("log")) {
            // For logs any other state is passed on without a look at cmd. Type "config" covers
            // exports and imports, so the branches below need cmd to pick the right signal.
            emit sgnlExportProgress(state);
        } else if (cmd == QLatin1String("export_http_progress") || cmd == QLatin1String("export_usb_progress")) {
            emit sgnlExportProgress(state);
        } else if (cmd == QLatin1String("import_progress")) {
            emit sgnlImportProgress(state);
            // The reboot notice follows one second later from the event loop, so listeners get the
            // "success" progress first. With this as context the call is dropped if the controller
            // is gone by then.
            if (state == QLatin1String("success"))
                QTimer::singleShot(1000, this, &KyController::sgnlAboutToReboot);
        }
    }
}
