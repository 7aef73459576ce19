/*
 * Carries requests to the appliance and brings its answers into the local state. get(), post(),
 * upload() and sendTyped() wrap a request as a JSON message for the controller, and onMqttRecv()
 * sorts the incoming ones by type into the parse methods, which update members and emit change
 * signals. Pictures take a separate path: fetchPicture() loads them over HTTP and onPictureReply()
 * stores them. Both ends share m_generation and m_pictureReplies, which decide whether a late
 * picture still counts and which transfers can be aborted.
 */
#include "core/KyCoreHttp.h"
#include "core/KyCoreIPC.h"
#include "core/KyCoreNames.h"
#include "core/KyPictureBytes.h"
#include "link/KyController.h"

#include "KyLogMask.h"

#include <QCoreApplication>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

using namespace KyCoreIPCDef;

namespace {

QJsonObject request(const char *cmd, const QJsonObject &data)
{
    return {{QStringLiteral("type"), QStringLiteral("http")}, {QStringLiteral("cmd"), QLatin1String(cmd)},
        {QStringLiteral("data"), data}};
}

// The full-state request: path and query (%1 filled with the word), with the panel's id
// unless `noAppId`.
struct FullStateRequest
{
    const char *api;
    const char *mode;
    bool noAppId;
};

// State that must be read in full on getAll() gets a row here. Paths listed twice differ only in
// their mode word, so each mode needs its own row.
constexpr FullStateRequest fullState[] = {
    {"/action/getrecordsourcelistallinfo", nullptr, false},
    {"/action/getrecordviewmainlayoutallinfo", nullptr, false},
    {"/action/getcrossviewmainlayoutallinfo", nullptr, false},
    {"/action/getlogoallinfo", nullptr, false},
    {"/action/getfontsallinfo", nullptr, false},
    {"/action/getmattingallinfo", "matting", false},
    {"/action/getmattingallinfo", "crossmatting", false},
    {"/action/getmattinglogoallinfo", nullptr, false},
    {"/action/getcrossmattinglogoallinfo", nullptr, false},
    {"/action/getOPEDallinfo", nullptr, false},
    {"/action/geteffect", nullptr, false},
    {"/action/getviewstat", nullptr, false},
    {"/action/getcrossglobal", nullptr, false},
    {"/action/getaianc", nullptr, false},
    {"/action/getaudioinputlist", nullptr, false},
    {"/action/getaudiooutputlist", nullptr, false},
    {"/action/getaudiooutputvolume", nullptr, false},
    {"/action/getaudioinputvolume", nullptr, false},
    {"/action/getautosw", nullptr, false},
    {"/action/gettraceenable", nullptr, false},
    {"/action/getmdsensitivity", nullptr, false},
    {"/action/getaiallinfo_new", nullptr, false},
    {"/action/getloopsw", nullptr, false},
    {"/action/getlayoutbackgroundshow", "record", false},
    {"/action/getlayoutbackgroundshow", "cross", false},
    {"/action/getvoicesw", nullptr, true},
    {"/action/getmattingbackgroundalpha", nullptr, true},
};

} // namespace

// The query is sent exactly as given, so the caller must have encoded it already; post() does the
// encoding itself.
void KyCoreHttp::get(const QString &api, const QString &appid, const QString &query)
{
    const QJsonObject req = request(
        "get", {{QStringLiteral("api"), api}, {QStringLiteral("query"), query}, {QStringLiteral("appid"), appid}});
    qDebug() << "KyCoreHttp::get" << KyLogMask::safe(req);
    KyController::instance()->sendMqtt(KyController::T_ZUDudo, req);
}

void KyCoreHttp::post(const QString &api, const QUrlQuery &query, const QString &appid)
{
    // FullyEncoded turns a space into %20 and non-ASCII letters into percent-encoded UTF-8. The
    // default form of toString() would leave them readable and unfit for a request line.
    const QJsonObject req = request("post",
        {{QStringLiteral("api"), api}, {QStringLiteral("query"), query.toString(QUrl::FullyEncoded)},
            {QStringLiteral("appid"), appid}});
    qDebug() << "KyCoreHttp::post" << KyLogMask::safe(req);
    KyController::instance()->sendMqtt(KyController::T_ZUDudo, req);
}

// The message names the file by its path; the file's contents are not part of it.
void KyCoreHttp::upload(const QString &api, const QString &path, const QUrlQuery &query)
{
    const QJsonObject req = request("upload",
        {{QStringLiteral("api"), api}, {QStringLiteral("path"), path},
            {QStringLiteral("query"), query.toString(QUrl::FullyEncoded)}});
    KyController::instance()->sendMqtt(KyController::T_ZUDudo, req);
}

void KyCoreHttp::sendTyped(const QString &type, const QString &cmd, const QJsonValue &data)
{
    QJsonObject command{{QStringLiteral("type"), type}, {QStringLiteral("cmd"), cmd}};
    // An undefined value leaves "data" out altogether, whereas a JSON null is still sent as null.
    if (!data.isUndefined())
        command.insert(QStringLiteral("data"), data);
    KyController::instance()->sendMqtt(KyController::T_ZUDudo, command);
}

// Only sends the requests and returns; "done" in the log means sent, not answered. The state
// arrives later, reply by reply, through onMqttRecv(), so the members may be a mix of old and new
// for a while.
void KyCoreHttp::getAll()
{
    qDebug() << "KyCoreHttp::getAll";
    const QString id = appId();
    for (const FullStateRequest &r : fullState) {
        const QString query = r.mode ? QStringLiteral("mode=%1").arg(QLatin1String(r.mode)) : QString();
        get(QLatin1String(r.api), r.noAppId ? QString() : id, query);
    }
    getAllImage();
    getCoreParam();
    // Cleared before the request goes out, so readers find empty objects rather than the former
    // audio state while the answer is pending.
    m_audio.in = QJsonObject();
    m_audio.out = QJsonObject();
    KyController::instance()->sendMqtt(KyController::T_Tools,
        {{QStringLiteral("type"), QStringLiteral("ym_audio")}, {QStringLiteral("cmd"), QStringLiteral("get")}});
    qDebug() << "KyCoreHttp::getAll"
             << "done.";
}

void KyCoreHttp::getAllImage()
{
    qDebug() << "KyCoreHttp::getAllImage";
    // Walks the enumeration by number, so the values from Logo_0 to Logo_CrossMatting must stay
    // without gaps.
    for (int index = Logo_0; index <= Logo_CrossMatting; ++index)
        getLogoImage(LogoIndex(index));
    for (int index = 0; index < 4; ++index) {
        getHTImage(QStringLiteral("OP"), index);
        getHTImage(QStringLiteral("ED"), index);
        getHTImage(QStringLiteral("Materia"), index);
    }
    // Four combinations for the four places where onPictureReply() can put a keying picture: two
    // flavours, each with a background and a foreground.
    getVKImage(true, true);
    getVKImage(false, true);
    getVKImage(true, false);
    getVKImage(false, false);
    getCustomLayoutImage(QStringLiteral("record"));
    getCustomLayoutImage(QStringLiteral("cross"));
}

void KyCoreHttp::exitUIToEmpty()
{
    get(QStringLiteral("/action/setuiexit2empty"), QString(), QString());
}

// Only the type number is sent. The receiving panel builds a fresh MixItem from it in
// parseParamSet(), so no other field of the item gets across.
void KyCoreHttp::notifyMixItem(const MixItem &item)
{
    KyController::instance()->sendMqtt(KyController::T_ZUDudo,
        {{QStringLiteral("type"), QStringLiteral("param")}, {QStringLiteral("cmd"), QStringLiteral("set")},
            {QStringLiteral("data"),
                QJsonObject{{QStringLiteral("app"), appId()}, {QStringLiteral("param"), QStringLiteral("mixitem")},
                    {QStringLiteral("data"), item.type}}}});
}

// The form of slot depends on the kind: a number for Logo, "record" or "cross" for
// LayoutBackground, and a two-part string list for HeadTail (such as "OP" and 2) and Keying (such
// as "background" and "matting"). Without a device address or a file name nothing is requested,
// the stored picture stays and no signal is sent.
void KyCoreHttp::fetchPicture(Picture kind, const QString &fileName, const QVariant &slot)
{
    const QString host = qApp->property("device_ip").toString();
    if (host.isEmpty() || fileName.isEmpty())
        return;
    // The two-argument arg() fills both places in one pass, so a "%1" inside a name is not
    // replaced again.
    QNetworkRequest request(QUrl(QStringLiteral("http://%1:20250/res/%2").arg(host, fileName)));
    // A stalled transfer is aborted after this time and reaches onPictureReply() as an error.
    request.setTransferTimeout(pictureTimeoutMs);
    QNetworkReply *reply = KyController::httpGet(request);
    if (!reply)
        return;
    if (kind == Picture::LayoutBackground)
        reply->setProperty("mode", slot);
    else if (kind == Picture::Logo)
        reply->setProperty("index", slot);
    else if (kind == Picture::HeadTail)
        reply->setProperty("index", slot.toStringList().value(1).toInt());
    // Copied now so the lambda holds the number valid at request time. Reading m_generation when
    // the reply finishes would compare it with itself and let outdated pictures through.
    const quint64 generation = m_generation;
    m_pictureReplies.append(reply);
    connect(reply, &QNetworkReply::finished, this,
        [this, reply, kind, slot, generation] { onPictureReply(reply, kind, slot, generation); });
}

void KyCoreHttp::abortPictures()
{
    // The list is taken out first because abort() can run onPictureReply(), which removes entries
    // from m_pictureReplies; looping over the member would change it underneath the loop.
    const QList<QPointer<QNetworkReply>> replies = std::exchange(m_pictureReplies, {});
    for (const QPointer<QNetworkReply> &reply : replies) {
        // The pointer is null when the reply has been deleted in the meantime.
        if (reply)
            reply->abort();
    }
}

// Runs for finished, failed and aborted transfers alike. Only a current and successful one gets as
// far as storing a pixmap; the rest leave the former picture in place.
void KyCoreHttp::onPictureReply(QNetworkReply *reply, Picture kind, QVariant slot, quint64 generation)
{
    // The reply is still emitting its signal, so it cannot be deleted here directly. Deletion
    // waits for the event loop, and the reply stays usable to the end of this method.
    reply->deleteLater();
    m_pictureReplies.removeOne(reply);
    qDebug() << "KyCoreHttp picture" << KyLogMask::safe(reply->url()) << reply->error() << reply->errorString();
    // A picture of the appliance we left must not show on the next one.
    if (generation != m_generation || reply->error() != QNetworkReply::NoError)
        return;
    // Checked before readAll(), while nothing has been consumed, so the count covers the whole
    // body. A picture of exactly maxBytes is still accepted.
    if (reply->bytesAvailable() > KyPictureBytes::maxBytes) {
        qWarning() << "KyCoreHttp picture too large, ignored:" << reply->bytesAvailable();
        return;
    }
    // A null image becomes a null pixmap, which is stored and announced below like any other and
    // so replaces the former picture.
    const QPixmap pixmap = QPixmap::fromImage(KyPictureBytes::decode(reply->readAll()));
    // The signals carry the page open now, which may differ from the one open when the picture was
    // requested.
    switch (kind) {
    case Picture::Logo:
        m_logo.pixmaps.insert(LogoIndex(slot.toInt()), pixmap);
        qDebug() << "download logo file:" << KyLogMask::safe(reply->url()) << pixmap.size();
        emitParam(Param_Logo);
        break;
    // Any word other than "OP" and "ED" ends up with the materia pictures.
    case Picture::HeadTail: {
        const QStringList parts = slot.toStringList();
        const QString which = parts.value(0);
        const int index = parts.value(1).toInt();
        if (which == QLatin1String("OP"))
            m_headTail.openingPixmaps.insert(index, pixmap);
        else if (which == QLatin1String("ED"))
            m_headTail.endingPixmaps.insert(index, pixmap);
        else
            m_headTail.materiaPixmaps.insert(index, pixmap);
        emitParam(Param_HeadTail);
        break;
    }
    // Both words fall back: anything but "background" is the foreground, and anything but
    // "matting" is CrossMatting.
    case Picture::Keying: {
        const QStringList parts = slot.toStringList();
        const bool background = parts.value(0) == QLatin1String("background");
        const Flavour f = parts.value(1) == QLatin1String("matting") ? Matting : CrossMatting;
        m_keying[f].sources[background ? VK_Background : VK_Foreground].pixmap = pixmap;
        emitParam(Param_VKLayer);
        break;
    }
    case Picture::LayoutBackground:
        m_layout[slot.toString() == QLatin1String("cross") ? Cross : Record].background = pixmap;
        emitParam(Param_CustomLayoutImage);
        break;
    }
}

// Messages for other targets and of unknown types are ignored. For example, type "http" with api
// "/action/geteffect" in its data calls parse() with that path and the "reply" object.
void KyCoreHttp::onMqttRecv(int target, const QJsonObject &json)
{
    if (target != KyController::T_ZUDudo)
        return;
    const QString type = json.value(QStringLiteral("type")).toString();
    const QJsonObject data = json.value(QStringLiteral("data")).toObject();
    if (type == QLatin1String("http")) {
        parse(data.value(QStringLiteral("api")).toString(), data.value(QStringLiteral("reply")).toObject());
    } else if (type == QLatin1String("param")) {
        // "cmd" sits beside "data", not inside it. For "get" the values are one level deeper, in
        // the inner "data"; "set" passes the outer object on, because "app" and "param" stand next
        // to the value there.
        const QString cmd = json.value(QStringLiteral("cmd")).toString();
        if (cmd == QLatin1String("get"))
            parseParamGet(data.value(QStringLiteral("data")).toObject());
        else if (cmd == QLatin1String("set"))
            parseParamSet(data);
    } else if (type == QLatin1String("contacts")) {
        parseContacts(json.value(QStringLiteral("cmd")).toString(), data);
    }
}

// Expects the complete set of parameters. An absent "poe" is taken as 0, an absent "ai_number" as
// false and an absent "ftp" as empty, and these overwrite what was stored.
void KyCoreHttp::parseParamGet(const QJsonObject &values)
{
    updateAIFlags(values.value(QStringLiteral("ai")).toObject());
    parseMattingParam(values.value(QStringLiteral("matting")).toObject());
    updateLogoPosition(values.value(QStringLiteral("logo")).toObject());
    storeFtp(values.value(QStringLiteral("ftp")).toObject());
    m_directing.poe = values.value(QStringLiteral("poe")).toInt();
    emitParam(Page_Setting, Param_POE);
    m_directing.aiNumber = values.value(QStringLiteral("ai_number")).toBool();
    emitParam(Page_Setting, Param_AINumber);
}

void KyCoreHttp::parseParamSet(const QJsonObject &data)
{
    // Our own change, echoed back: already applied here.
    if (data.value(QStringLiteral("app")).toString() == appId())
        return;
    // One parameter per message, and unknown names are skipped. The logo position is called
    // "logo_pos" here but "logo" in the full set.
    const QString name = data.value(QStringLiteral("param")).toString();
    const QJsonValue value = data.value(QStringLiteral("data"));
    if (name == QLatin1String("ai")) {
        updateAIFlags(value.toObject());
    } else if (name == QLatin1String("matting")) {
        parseMattingParam(value.toObject());
    } else if (name == QLatin1String("logo_pos")) {
        updateLogoPosition(value.toObject());
    } else if (name == QLatin1String("mixitem")) {
        MixItem item;
        item.type = value.toInt();
        // Passed on to listeners only; no member keeps the item.
        emit KyCoreIPC::instance()->sgnlMixItemRectChanged(m_curPageType, item);
    } else if (name == QLatin1String("ftp")) {
        storeFtp(value.toObject());
    } else if (name == QLatin1String("poe")) {
        m_directing.poe = value.toInt();
        emitParam(Page_Setting, Param_POE);
    } else if (name == QLatin1String("ai_number")) {
        m_directing.aiNumber = value.toBool();
        emitParam(Page_Setting, Param_AINumber);
    }
}

// "get" brings both books at once, "set" a single one chosen by "protocol", where anything but
// "h323" means SIP. The sender's id is under "appid" here, not "app" as in parseParamSet().
void KyCoreHttp::parseContacts(const QString &cmd, const QJsonObject &data)
{
    if (cmd == QLatin1String("get")) {
        m_call.h323Contacts = data.value(QStringLiteral("h323")).toObject();
        emitParam(Page_Call, Param_Call);
        m_call.sipContacts = data.value(QStringLiteral("sip")).toObject();
        emitParam(Page_Call, Param_Call);
    } else if (cmd == QLatin1String("set")) {
        if (data.value(QStringLiteral("appid")).toString() == appId())
            return;
        const QJsonObject book = data.value(QStringLiteral("data")).toObject();
        if (data.value(QStringLiteral("protocol")).toString() == QLatin1String("h323"))
            m_call.h323Contacts = book;
        else
            m_call.sipContacts = book;
        emitParam(Page_Call, Param_Call);
    }
}

void KyCoreHttp::updateAIFlags(const QJsonObject &flags)
{
    const std::pair<AIType, const char *> keys[] = {{AI_Behavior, "behavior"}, {AI_Text, "text"}};
    for (const auto &[type, key] : keys) {
        // Going through QVariant accepts numbers and strings as well: 1 and "true" are on; 0, "0",
        // "false" and an absent key are off. QJsonValue::toBool() would read 1 as off.
        const bool on = flags.value(QLatin1String(key)).toVariant().toBool();
        // An unseen flag counts as off, so a first "off" raises no signal while a first "on" does.
        if (m_directing.ai.value(type, false) != on) {
            m_directing.ai.insert(type, on);
            emit KyCoreIPC::instance()->sgnlAIEnableChanged(type, on);
        }
    }
    emitParam(Page_Live, Param_AILogo);
}

void KyCoreHttp::updateLogoPosition(const QJsonObject &pos)
{
    const int raw = pos.value(QStringLiteral("index")).toInt();
    // A number that names no logo slot is no logo of ours (and no value of the enumeration).
    if (raw < Logo_None || raw > Logo_CrossMatting) {
        qWarning() << "KyCoreHttp logo position for an unknown slot ignored:" << raw;
        return;
    }
    const LogoIndex index = LogoIndex(raw);
    KyCoreIPCDef::Logo &logo = m_logo.info[index];
    logo.index = index;
    logo.position = pos.value(QStringLiteral("pos")).toInt();
    // On other pages the new position is stored without a signal.
    if (m_curPageType == Page_Live || m_curPageType == Page_VK || m_curPageType == Page_VKActivityConf)
        emitParam(Param_AILogo);
}

// For settings that came from the appliance: it stores and announces them but sends nothing, so an
// incoming change is not sent back out.
void KyCoreHttp::storeFtp(const QJsonObject &ftp)
{
    m_ftp = ftp;
    emitParam(Page_Setting, Param_FTP);
}
