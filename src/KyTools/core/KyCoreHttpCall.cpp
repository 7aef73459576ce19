/*
 * Turns call control into posts to the core's action paths, choosing the H.323 or the SIP path
 * from m_call.protocol when the call is made. The h323 in the method names is therefore no
 * restriction: any protocol other than Ac_H323, Ac_None included, takes the SIP side. Contacts and
 * parameters go through sendTyped instead, and m_call holds one contact book for each side.
 */
#include "core/KyCoreHttp.h"
#include "core/KyCoreNames.h"
#include "core/KyCoreQuery.h"

#include "KyLogMask.h"

using namespace KyCoreIPCDef;

void KyCoreHttp::postCall(const QString &act, const QString &url)
{
    QUrlQuery query = KyCoreQuery::make({{"act", act}});
    // For any other act a url passed in is dropped, so callers can leave it out.
    if (act == QLatin1String("sendcall"))
        KyCoreQuery::add(query, QStringLiteral("url"), url);
    post(m_call.protocol == Ac_H323 ? QStringLiteral("/action/acth323") : QStringLiteral("/action/actsip"), query,
        QString());
}

void KyCoreHttp::h323SendCall(const QString &url)
{
    postCall(QStringLiteral("sendcall"), url);
}

void KyCoreHttp::h323CancelCall()
{
    postCall(QStringLiteral("cancelcall"));
}

void KyCoreHttp::h323AcceptCall()
{
    postCall(QStringLiteral("acceptcall"));
}

void KyCoreHttp::h323RejectCall()
{
    postCall(QStringLiteral("rejectcall"));
}

void KyCoreHttp::h323StopCall()
{
    postCall(QStringLiteral("stopcall"));
}

void KyCoreHttp::h323StartBfcp()
{
    postCall(QStringLiteral("startbfcp"));
}

void KyCoreHttp::h323StopBfcp()
{
    postCall(QStringLiteral("stopbfcp"));
}

void KyCoreHttp::h323SetLayout(int view)
{
    post(m_call.protocol == Ac_H323 ? QStringLiteral("/action/h323layout") : QStringLiteral("/action/siplayout"),
        KyCoreQuery::make({{"view", QString::number(view)}}), QString());
}

void KyCoreHttp::setH323Layout(const QList<H323Layout> &windows)
{
    qDebug() << "KyCoreHttp::setH323Layout";
    // The windows are numbered from 0 and max carries their count: two windows give max=2 with
    // name0 to h0 and name1 to h1. An empty list posts max=0 alone.
    QUrlQuery query = KyCoreQuery::make({{"max", QString::number(windows.size())}});
    for (int i = 0; i < windows.size(); ++i) {
        // The rectangles arrive in the caller's canvas coordinates and must be mapped before their
        // numbers are written.
        const QRect r = m_canvasTransform.mapRect(windows[i].rect);
        const QString n = QString::number(i);
        KyCoreQuery::add(
            query, QStringLiteral("name") + n, KyCoreNames::word(KyCoreNames::CallWindows, windows[i].type));
        KyCoreQuery::add(query, QStringLiteral("x") + n, QString::number(r.x()));
        KyCoreQuery::add(query, QStringLiteral("y") + n, QString::number(r.y()));
        KyCoreQuery::add(query, QStringLiteral("w") + n, QString::number(r.width()));
        KyCoreQuery::add(query, QStringLiteral("h") + n, QString::number(r.height()));
    }
    post(QStringLiteral("/action/setuih323layout"), query, QString());
}

// The reference points into m_call, so its content changes with the next save; copy it to keep a
// snapshot.
const QJsonObject &KyCoreHttp::h323Contacts() const
{
    qDebug() << "KyCoreHttp::h323Contacts" << KyLogMask::safe(m_call.h323Contacts)
             << KyLogMask::safe(m_call.sipContacts);
    return m_call.protocol == Ac_H323 ? m_call.h323Contacts : m_call.sipContacts;
}

void KyCoreHttp::h323SaveContacts(const QJsonObject &book)
{
    qDebug() << "KyCoreHttp::h323SaveContacts" << KyLogMask::safe(book);
    if (m_call.protocol == Ac_H323) {
        // The local book is replaced right after sending, without waiting for a reply, so
        // h323Contacts returns the new one at once.
        setContacts(QStringLiteral("h323"), book);
        m_call.h323Contacts = book;
    } else {
        setContacts(QStringLiteral("sip"), book);
        m_call.sipContacts = book;
    }
}

void KyCoreHttp::setContacts(const QString &protocol, const QJsonObject &book)
{
    sendTyped(QStringLiteral("contacts"), QStringLiteral("set"),
        QJsonObject{{QStringLiteral("appid"), appId()}, {QStringLiteral("protocol"), protocol},
            {QStringLiteral("data"), book}});
}

AcProtocol KyCoreHttp::currentAcProtocol() const
{
    qDebug() << "KyCoreHttp::currentAcProtocol" << m_call.protocol;
    return m_call.protocol;
}

// Both requests share the same data, and the contacts request names no protocol.
void KyCoreHttp::getCoreParam()
{
    const QJsonObject data{{QStringLiteral("appid"), appId()}};
    sendTyped(QStringLiteral("param"), QStringLiteral("get"), data);
    sendTyped(QStringLiteral("contacts"), QStringLiteral("get"), data);
}

bool KyCoreHttp::h323AutoAnswer() const
{
    return m_call.autoAnswer;
}

// Changes the local flag alone; nothing is sent from here.
void KyCoreHttp::setH323AutoAnswer(bool on)
{
    m_call.autoAnswer = on;
}
