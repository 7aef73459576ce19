/*
 * Sends the course service's requests and turns the raw answers into typed signals. Each request
 * method builds its address and passes it with an extend code to sendHttpData of the base class.
 * Answers come back through sigReciveHttpData to onReciveHttpData, which picks a handler by that
 * code and, for course requests, also by address. Most handlers go through emitResult, which
 * judges the answer and emits the signal it is given. There is one shared instance, so a receiver
 * sees the answers to other callers' requests as well.
 */
#include "HttpSession/KyClassRecordHttpSession.h"

#include "KyBuildSettings.h"
#include "KyLogMask.h"

#include <QDebug>
#include <QJsonDocument>
#include <QUrl>
#include <QUrlQuery>

KyClassRecordHttpSession *KyClassRecordHttpSession::getInstance()
{
    // The initialiser runs once, on the first call, so the session is connected to its own
    // dispatcher exactly once; a second connection would emit each result twice.
    static KyClassRecordHttpSession *const instance = [] {
        auto *session = new KyClassRecordHttpSession;
        connect(session, &KyHttpSessionBase::sigReciveHttpData, session, &KyClassRecordHttpSession::onReciveHttpData);
        return session;
    }();
    return instance;
}

KyClassRecordHttpSession::KyClassRecordHttpSession() : KyHttpSessionBase(nullptr) { }

QString KyClassRecordHttpSession::courseUrl(const char *path) const
{
    return getAPPBaseURL() + QString::fromLatin1(path);
}

// Both placeholders are filled by one arg() call, which does not look for placeholders in the
// inserted text. With chained calls the escapes of the id could be taken for some: the id "a&b"
// becomes "a%26b", and "%26" has the form of a placeholder.
QString KyClassRecordHttpSession::qrCodeUrl(const QByteArray &courseSectionId) const
{
    // The id comes from the bridge: escaped, so it cannot add or change query items. The
    // host goes as it is, as the service expects it.
    return courseUrl(QrCodePath)
        + QStringLiteral("?baseApi=%1&courseSectionId=%2")
              .arg(host(), QString::fromLatin1(QUrl::toPercentEncoding(QString::fromUtf8(courseSectionId))));
}

// Keys and values are both escaped, so {"b": 2, "a": "x y"} gives "?a=x%20y&b=2". An empty map
// leaves the address ending in "?", and a value without a string form leaves "key=".
QString KyClassRecordHttpSession::crossLayoutUrl(const QVariantMap &params)
{
    QStringList items;
    // A QVariantMap iterates in ascending key order.
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        items << QString::fromLatin1(QUrl::toPercentEncoding(it.key())) + QLatin1Char('=')
                + QString::fromLatin1(QUrl::toPercentEncoding(it.value().toString()));
    return QString::fromUtf8(KyBuild::localLayoutUrl) + QString::fromLatin1(CrossLayoutPath) + QLatin1Char('?')
        + items.join(QLatin1Char('&'));
}

// Shares CourseExtend with setExtendCourse, so the two answers differ only by address. A new
// course request needs its path in the routes of onReciveHttpData as well, or its answer ends
// there without a signal.
void KyClassRecordHttpSession::setFlushCourse(const QByteArray &body, const QMap<QString, QString> &header)
{
    sendHttpData(courseUrl(FlushCoursePath), body, header, CourseExtend, Json, Post, true);
}

void KyClassRecordHttpSession::setExtendCourse(const QByteArray &body, const QMap<QString, QString> &header)
{
    sendHttpData(courseUrl(ExtendCoursePath), body, header, CourseExtend, Json, Post, true);
}

void KyClassRecordHttpSession::getLivingQrCodeId(
    const QByteArray &courseSectionId, const QMap<QString, QString> &header)
{
    const QString url = qrCodeUrl(courseSectionId);
    qInfo() << "slotLivingQrCodeId" << KyLogMask::safe(QUrl(url));
    sendHttpData(url, courseSectionId, header, QrCodeExtend, Json, Get, true);
}

// Goes to the layout address from the build settings, not to the platform's base address that
// courseUrl uses.
void KyClassRecordHttpSession::setCrossLayout(const QVariantMap &params)
{
    const QString url = crossLayoutUrl(params);
    qInfo() << "slotUiCrossLayout" << url;
    sendHttpData(url, {}, {}, CrossLayoutExtend, Form, Get, true);
}

// The answer is announced together with its address, which is how a receiver finds its own picture
// among several downloads.
void KyClassRecordHttpSession::downloadPic(const QString &url)
{
    qInfo() << "slotDownloadPic" << KyLogMask::safe(QUrl(url));
    sendHttpData(url, {}, {}, DownloadExtend, Json, Get, true, Credentials::PlatformHostOnly);
}

void KyClassRecordHttpSession::onReciveHttpData(const QString &url, const QByteArray &data, int extend)
{
    switch (extend) {
    case CourseExtend: {
        using Slot = void (KyClassRecordHttpSession::*)(const QByteArray &);
        // Pairs each course path with its handler; the paths are compared as full addresses, so
        // one being the tail of another does no harm.
        const struct
        {
            const char *path;
            Slot slot;
        } routes[] = {
            {JoinCoursePath, &KyClassRecordHttpSession::slotJoinCourseHttpFinished},
            {FlushCoursePath, &KyClassRecordHttpSession::slotFlushCourseHttpFinished},
            {RemoveCoursePath, &KyClassRecordHttpSession::slotRemoveCourseHttpFinished},
            {ExitCoursePath, &KyClassRecordHttpSession::slotExitCourseHttpFinished},
            {ExtendCoursePath, &KyClassRecordHttpSession::slotExtendCourseHttpFinished},
        };
        for (const auto &route : routes) {
            // The address is built again here from the current base address and has to match
            // exactly; an answer that matches no route is dropped silently.
            if (url == courseUrl(route.path)) {
                (this->*route.slot)(data);
                return;
            }
        }
        return;
    }
    case QrCodeExtend:
        slotLivingQrCodeIdFinished(data);
        return;
    case DownloadExtend:
        slotDownloadPicFinished(url, data);
        return;
    case CrossLayoutExtend:
        slotUiCrossLayoutFinished(data);
        return;
    default:
        return;
    }
}

// The caller names the signal by member pointer, so the handlers differ only in log label, logging
// and signal. If "data" is missing or is not an object, receivers get an empty object, so they
// have to go by the status.
void KyClassRecordHttpSession::emitResult(const char *name, const QByteArray &data, bool logData,
    void (KyClassRecordHttpSession::*signal)(bool, QString, QJsonObject))
{
    if (logData)
        qInfo() << name << KyLogMask::safe(data);
    OUTPUT_PARAM param;
    const bool status = isSuccess(data, param);
    Q_EMIT(this->*signal)(status, QString(), param.json.value(QStringLiteral("data")).toObject());
}

void KyClassRecordHttpSession::slotJoinCourseHttpFinished(const QByteArray &data)
{
    emitResult("setJoinCourse", data, true, &KyClassRecordHttpSession::signalSetJoinCourse);
}

void KyClassRecordHttpSession::slotFlushCourseHttpFinished(const QByteArray &data)
{
    emitResult("slotFlushCourseHttpFinished", data, false, &KyClassRecordHttpSession::signalSetFlushCourse);
}

void KyClassRecordHttpSession::slotRemoveCourseHttpFinished(const QByteArray &data)
{
    emitResult("slotRemoveCourseHttpFinished", data, false, &KyClassRecordHttpSession::signalSetRemoveCourse);
}

void KyClassRecordHttpSession::slotExitCourseHttpFinished(const QByteArray &data)
{
    emitResult("slotExitCourseHttpFinished", data, true, &KyClassRecordHttpSession::signalSetExitCourse);
}

void KyClassRecordHttpSession::slotExtendCourseHttpFinished(const QByteArray &data)
{
    emitResult("slotExtendCourseHttpFinished", data, true, &KyClassRecordHttpSession::signalSetExtendCourse);
}

void KyClassRecordHttpSession::slotUiCrossLayoutFinished(const QByteArray &data)
{
    emitResult("slotUiCrossLayoutFinished", data, true, &KyClassRecordHttpSession::signalUiCrossLayout);
}

// Here "data" is a plain string, the picture's address, which emitResult would turn into an empty
// object. It is therefore read as a string and wrapped under "qrCode" to fit the common signal
// shape; anything but a string gives an empty address.
void KyClassRecordHttpSession::slotLivingQrCodeIdFinished(const QByteArray &data)
{
    qInfo() << "slotLivingQrCodeIdFinished" << KyLogMask::safe(data);
    OUTPUT_PARAM param;
    const bool status = isSuccess(data, param);
    const QString qrCode = param.json.value(QStringLiteral("data")).toString();
    Q_EMIT signalLivingQrCodeId(status, QString(), QJsonObject{{QStringLiteral("qrCode"), qrCode}});
}

// The bytes are passed on unjudged, and there is no status: a receiver learns from decoding them
// whether they are a picture.
void KyClassRecordHttpSession::slotDownloadPicFinished(const QString &url, const QByteArray &data)
{
    Q_EMIT signalDownloadPic(url, data);
}
