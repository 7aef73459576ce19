/*
 * Turns each reply of the device's settings API into its effect on KySettingHTTP and holds the
 * wrappers that send the requests. A reply enters parse, which drops refused ones, looks up the
 * path in a static table and hands the matching row to apply. The row then fills a cached member,
 * runs a special handler, emits a signal or asks for a fresh read. Most set paths change nothing
 * locally: their row names the matching get, and the caches or listeners are updated when that
 * second answer comes through parse.
 */
#include "data/KySettingHTTP.h"

#include "KyLogMask.h"

#include <QtDebug>

// What an accepted reply (code 0) does, one row a path.
struct KySettingRoutes
{
    using Cache = QJsonObject KySettingHTTP::*;
    using Signal = void (KySettingHTTP::*)(QJsonObject);
    using Special = void (*)(KySettingHTTP &, const QJsonObject &);

    // Null fields are skipped by apply, so a row names just the effects it needs. The path and
    // readBack are bare pointers that are never copied, so they have to be string literals or
    // other storage that lasts as long as the table.
    struct Route
    {
        const char *api;
        Cache cache = nullptr;          // replaced by the answer
        Signal signal = nullptr;        // emitted with the answer
        // The path named here needs a row without a readBack of its own; two rows naming each
        // other would keep requesting without end.
        const char *readBack = nullptr; // the get that follows an accepted set
        Special special = nullptr;
    };

    // Built on the first call and shared from then on. The lookup takes the first row that
    // matches, so a second row for the same path would never be reached.
    static const QVector<Route> &table()
    {
        using H = KySettingHTTP;
        static const QVector<Route> routes{
            {"/action/getaiallinfo_new", nullptr, &H::sigGetAI},
            {"/action/getcrossglobal", &H::m_crossGlobal},
            {"/action/setcrossglobal", nullptr, nullptr, "/action/getcrossglobal"},
            {"/action/getcrossvenc", &H::m_crossVenc},
            {"/action/setcrossvenc", nullptr, nullptr, "/action/getcrossvenc"},
            {"/action/geth323", &H::m_h323},
            {"/action/seth323", nullptr, nullptr, "/action/geth323"},
            {"/action/geth323enc", &H::m_h323Enc},
            {"/action/seth323enc", nullptr, nullptr, "/action/geth323enc"},
            {"/action/geth323reg", &H::m_h323Reg},
            {"/action/seth323reg", nullptr, nullptr, "/action/geth323reg"},
            {"/action/getsip", &H::m_sip},
            {"/action/setsip", nullptr, nullptr, "/action/getsip"},
            {"/action/getsipenc", &H::m_sipEnc},
            {"/action/setsipenc", nullptr, nullptr, "/action/getsipenc"},
            {"/action/getsipreg", &H::m_sipReg},
            {"/action/setsipreg", nullptr, nullptr, "/action/getsipreg"},
            {"/action/gethdmiglobal", nullptr, nullptr, nullptr,
                [](H &h, const QJsonObject &a) {
                    // This answer is split into two strings instead of being cached whole; a
                    // missing key gives an empty string.
                    h.m_hdmiSize = a.value("hdmisize").toString();
                    h.m_hdmiSrc = a.value("hdmisrc").toString();
                }},
            {"/action/sethdmiglobal", nullptr, nullptr, "/action/gethdmiglobal"},
            {"/action/gettracerurl", nullptr, nullptr, nullptr,
                [](H &h, const QJsonObject &a) {
                    qDebug() << "ggggssss" << KyLogMask::safe(a);
                    h.m_tracerUrl = a.value("url").toString();
                }},
            {"/action/settracerurl", nullptr, nullptr, "/action/gettracerurl"},
            {"/action/getliveallinfo", nullptr, &H::sigGetLive},
            {"/action/setlive", nullptr, nullptr, "/action/getliveallinfo"},
            {"/action/getrecorddata", nullptr, &H::sigRecordData},
            {"/action/setrecorddata", nullptr, nullptr, "/action/getrecorddata"},
            {"/action/getrecordglobal", nullptr, &H::sigGetRecordGlobal},
            {"/action/setrecordglobal", nullptr, nullptr, "/action/getrecordglobal"},
            {"/action/getvideodevicelist", &H::m_videoDeviceList},
            {"/action/addvideodevice", nullptr, &H::sigAddVideoDevice, "/action/getvideodevicelist"},
            {"/action/deletevideodevice", nullptr, nullptr, "/action/getvideodevicelist"},
            {"/action/selectvideodevice", nullptr, nullptr, nullptr,
                [](H &h, const QJsonObject &a) {
                    qDebug() << "/action/selectvideodevice" << KyLogMask::safe(a);
                    // The selection goes on to a method of the class, because it needs more than
                    // storing or forwarding the answer.
                    h.onSelectVideoDevice(a);
                }},
            {"/action/getvideochanpara", nullptr, nullptr, nullptr,
                [](H &h, const QJsonObject &a) { h.onChannelParams(a); }},
            {"/action/clearvideodevice", nullptr, nullptr, nullptr,
                [](H &, const QJsonObject &a) { qDebug() << "gggggggggggggggrrr" << KyLogMask::safe(a); }},
        };
        return routes;
    }

    // The order matters: the cache is replaced and the special handler run before the signal, so a
    // directly connected slot already sees the new state. The read-back goes last. For an accepted
    // setsip just readBack is set, so the one effect is a get of /action/getsip, whose own row
    // then replaces m_sip.
    static void apply(KySettingHTTP &http, const Route &route, const QJsonObject &answer)
    {
        if (route.cache)
            http.*route.cache = answer;
        if (route.special)
            route.special(http, answer);
        if (route.signal)
            Q_EMIT(http.*route.signal)(answer);
        if (route.readBack)
            http.get(QLatin1String(route.readBack));
    }
};

// A refused reply returns before the table, so caches keep their old values, no signal goes out
// and no read-back is sent. A path without a row is logged and otherwise ignored.
void KySettingHTTP::parse(const QString &api, const QJsonObject &answer)
{
    qDebug() << "KySettingHTTP::parse" << api << KyLogMask::safe(answer);
    // toInt gives 0 when code is missing or is not a number, so such an answer counts as accepted.
    if (answer.value("code").toInt() != 0) {
        if (api == QLatin1String("/action/addvideodevice"))
            KyController::instance()->showToast(tr("Invalid URL"), true);
        return;
    }
    for (const KySettingRoutes::Route &route : KySettingRoutes::table()) {
        if (api == QLatin1String(route.api)) {
            KySettingRoutes::apply(*this, route, answer);
            return;
        }
    }
}

// The endpoint wrappers: a get sends its path, a post its object as the query.
void KySettingHTTP::getAiAllInfoNew()
{
    get(QStringLiteral("/action/getaiallinfo_new"));
}
// The table has no row for this path, so an accepted reply triggers no read-back; call
// getAiAllInfoNew when the new state is needed.
void KySettingHTTP::setAiNew(const QJsonObject &o)
{
    postObject("/action/setai_new", o);
}
void KySettingHTTP::getCrossGlobal()
{
    get(QStringLiteral("/action/getcrossglobal"));
}
// Does not touch m_crossGlobal itself; the cache changes once the read-back started by the
// accepted reply is answered.
void KySettingHTTP::setCrossGlobal(const QJsonObject &o)
{
    postObject("/action/setcrossglobal", o);
}
void KySettingHTTP::getCrossVenc()
{
    get(QStringLiteral("/action/getcrossvenc"));
}
void KySettingHTTP::setCrossVenc(const QJsonObject &o)
{
    postObject("/action/setcrossvenc", o);
}
void KySettingHTTP::getH323()
{
    get(QStringLiteral("/action/geth323"));
}
void KySettingHTTP::setH323(const QJsonObject &o)
{
    postObject("/action/seth323", o);
}
void KySettingHTTP::getH323Enc()
{
    get(QStringLiteral("/action/geth323enc"));
}
void KySettingHTTP::setH323Enc(const QJsonObject &o)
{
    postObject("/action/seth323enc", o);
}
void KySettingHTTP::getH323Reg()
{
    get(QStringLiteral("/action/geth323reg"));
}
void KySettingHTTP::setH323Reg(const QJsonObject &o)
{
    postObject("/action/seth323reg", o);
}
void KySettingHTTP::getSip()
{
    get(QStringLiteral("/action/getsip"));
}
void KySettingHTTP::setSip(const QJsonObject &o)
{
    postObject("/action/setsip", o);
}
void KySettingHTTP::getSipEnc()
{
    get(QStringLiteral("/action/getsipenc"));
}
void KySettingHTTP::setSipEnc(const QJsonObject &o)
{
    postObject("/action/setsipenc", o);
}
void KySettingHTTP::getSipReg()
{
    get(QStringLiteral("/action/getsipreg"));
}
void KySettingHTTP::setSipReg(const QJsonObject &o)
{
    postObject("/action/setsipreg", o);
}
void KySettingHTTP::getHdmiGlobal()
{
    get(QStringLiteral("/action/gethdmiglobal"));
}
// The two HDMI strings stay as they were until the gethdmiglobal read-back is parsed.
void KySettingHTTP::setHdmiGlobal(const QJsonObject &o)
{
    postObject("/action/sethdmiglobal", o);
}
void KySettingHTTP::getTracerUrl()
{
    get(QStringLiteral("/action/gettracerurl"));
}
void KySettingHTTP::setTracerUrl(const QJsonObject &o)
{
    postObject("/action/settracerurl", o);
}
void KySettingHTTP::getLiveAllInfo()
{
    get(QStringLiteral("/action/getliveallinfo"));
}
// The read-back uses a differently named path, getliveallinfo, so listeners get the new state
// through sigGetLive.
void KySettingHTTP::setLive(const QJsonObject &o)
{
    postObject("/action/setlive", o);
}
void KySettingHTTP::getRecordData()
{
    get(QStringLiteral("/action/getrecorddata"));
}
void KySettingHTTP::setRecordData(const QJsonObject &o)
{
    postObject("/action/setrecorddata", o);
}
void KySettingHTTP::getRecordGlobal()
{
    get(QStringLiteral("/action/getrecordglobal"));
}
void KySettingHTTP::setRecordGlobal(const QJsonObject &o)
{
    postObject("/action/setrecordglobal", o);
}
void KySettingHTTP::getVideoDeviceList()
{
    get(QStringLiteral("/action/getvideodevicelist"));
}
// An accepted reply has two effects: sigAddVideoDevice is emitted with it, then the device list is
// read again. A refused one shows the "Invalid URL" toast.
void KySettingHTTP::addVideoDevice(const QJsonObject &o)
{
    postObject("/action/addvideodevice", o);
}
// The list is read again after acceptance, so m_videoDeviceList still holds the deleted device
// until that answer arrives.
void KySettingHTTP::deleteVideoDevice(const QJsonObject &o)
{
    postObject("/action/deletevideodevice", o);
}
void KySettingHTTP::selectVideoDevice(const QJsonObject &o)
{
    postObject("/action/selectvideodevice", o);
}
// A read that needs arguments, so it is posted with an object instead of using get; the answer
// ends in onChannelParams.
void KySettingHTTP::getVideoChanPara(const QJsonObject &o)
{
    postObject("/action/getvideochanpara", o);
}
// No row follows this path up, so a caller that wants the stored values has to ask with
// getVideoChanPara.
void KySettingHTTP::setVideoChanPara(const QJsonObject &o)
{
    postObject("/action/setvideochanpara", o);
}
