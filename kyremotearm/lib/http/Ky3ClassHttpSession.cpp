/*
 * Turns each course operation into a relayed HTTP request and its answer into a Qt signal, both
 * driven by one table. A public method calls send(), which checks the token and tenant, builds the
 * address from the operation's row and passes the request to the base class. Answers come back
 * through onReciveHttpData, which finds the row by the extend number or by the URL and calls
 * answer() to judge the result and emit. The table is indexed by the Operation value, so its rows
 * have to stay in the order of that enum.
 */
#include "Ky3ClassHttpSession.h"

#include "CTokenManager.h"
#include "KyLogMask.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QUrl>
#include <iterator>

namespace {
using Op = Ky3ClassHttpSession::Operation;
using Signal = void (Ky3ClassHttpSession::*)(bool, QString, QJsonObject);

// Which text a failure carries.
enum class FailText {
    // The row's failFixed, translated.
    Fixed,
    // The errorMsg member of the answer.
    ErrorMsg,
    // The msg member of the answer.
    Msg,
    // No text at all.
    Empty,
};

// One operation's request and the way its answer is reported. Adding an operation means adding an
// enum value and a row at the same position.
struct Row
{
    Op op;
    const char *path;
    KyHttpSessionBase::HttpMethod method;
    // Values 1 to 4 each mark one row whose URL could not identify it: CourseAdd and CourseEdit
    // share a path, while CourseDelete and CourseHistory get a query appended and would fail the
    // exact comparison.
    int extend; // 0: the answer is routed by its URL
    // Null for ValidCourse, whose signal takes an int instead of a QJsonObject; answer() emits
    // that one by name.
    Signal signal;
    const char *successText; // translated; empty for none
    FailText failText;
    // Read only with FailText::Fixed, so it is null in the other rows.
    const char *failFixed;
};

// clang-format off
const Row Rows[] = {
    {Op::CourseAdd, "/app/sgkt/deliver/class/client/operate", KyHttpSessionBase::Post, 1,
        &Ky3ClassHttpSession::signalCourseAdd, QT_TRANSLATE_NOOP("Ky3ClassHttpSession", "create room success"),
        FailText::Fixed, QT_TRANSLATE_NOOP("Ky3ClassHttpSession", "create room failed")},
    {Op::CourseEdit, "/app/sgkt/deliver/class/client/operate", KyHttpSessionBase::Post, 2,
        &Ky3ClassHttpSession::signalCourseEdit, QT_TRANSLATE_NOOP("Ky3ClassHttpSession", "Edit room success"),
        FailText::Fixed, QT_TRANSLATE_NOOP("Ky3ClassHttpSession", "Edit room failed")},
    {Op::CourseDelete, "/app/sgkt/deliver/class/v1/deleteById", KyHttpSessionBase::Post, 3,
        &Ky3ClassHttpSession::signalCourseDelete, "", FailText::ErrorMsg, nullptr},
    {Op::CourseHistory, "/app/api/new/record/v1/get/course/history", KyHttpSessionBase::Get, 4,
        &Ky3ClassHttpSession::signalCourseHistory, "", FailText::ErrorMsg, nullptr},
    {Op::DeleteForeverCourse, "/app/sgkt/deliver/class/exit/forever/course", KyHttpSessionBase::Post, 0,
        &Ky3ClassHttpSession::signalDeleteForeverCourse, "", FailText::ErrorMsg, nullptr},
    {Op::CourseApply, "/app/sgkt/deliver/class/client/apply", KyHttpSessionBase::Post, 0,
        &Ky3ClassHttpSession::signalCourseApply, "", FailText::Msg, nullptr},
    {Op::CourseApplyCancel, "/app/sgkt/deliver/class/client/apply/cancel", KyHttpSessionBase::Post, 0,
        &Ky3ClassHttpSession::signalCourseApplyCancel,
        QT_TRANSLATE_NOOP("Ky3ClassHttpSession", "Cancel registration successfully"), FailText::Fixed,
        QT_TRANSLATE_NOOP("Ky3ClassHttpSession", "Sorry! Failed to cancel registration")},
    {Op::CourseDetailCourseInfo, "/app/sgkt/deliver/class/get/courseInfo", KyHttpSessionBase::Post, 0,
        &Ky3ClassHttpSession::signalCourseDetailCourseInfo, "", FailText::ErrorMsg, nullptr},
    {Op::CourseDetailSectionInfo, "/app/sgkt/deliver/class/get/course/sectionInfo", KyHttpSessionBase::Post, 0,
        &Ky3ClassHttpSession::signalCourseDetailSectionInfo, "", FailText::ErrorMsg, nullptr},
    {Op::JoinSearch, "/app/sgkt/deliver/class/get/simple/courseInfo", KyHttpSessionBase::Post, 0,
        &Ky3ClassHttpSession::signalJoinSearch, "", FailText::Msg, nullptr},
    {Op::RemoteCourseList, "/app/api/new/record/v1/get/remote/courseList", KyHttpSessionBase::Post, 0,
        &Ky3ClassHttpSession::signalRemoteCourseList, "", FailText::ErrorMsg, nullptr},
    {Op::SetCourseMute, "/app/sgkt/deliver/class/client/room/modify", KyHttpSessionBase::Post, 0,
        &Ky3ClassHttpSession::signalSetCourseMute, "", FailText::ErrorMsg, nullptr},
    {Op::ValidCourse, "/app/api/new/record/v1/valid/remote/course", KyHttpSessionBase::Post, 0,
        nullptr, "", FailText::ErrorMsg, nullptr},
    {Op::ValidCoursePasswrod, "/app/sgkt/deliver/class/client/password/valid", KyHttpSessionBase::Post, 0,
        &Ky3ClassHttpSession::signalValidCoursePasswrod, "", FailText::Empty, nullptr},
};
// clang-format on

const Row &row(Op op)
{
    // No search: the enum value is the index, so a row out of place would send and report the
    // wrong operation.
    return Rows[static_cast<int>(op)];
}

QString translated(const char *text)
{
    // Null and empty texts both mean none and skip the translator.
    return text && *text ? QCoreApplication::translate("Ky3ClassHttpSession", text) : QString();
}
} // namespace

Ky3ClassHttpSession *Ky3ClassHttpSession::getInstance()
{
    static Ky3ClassHttpSession *instance = new Ky3ClassHttpSession;
    return instance;
}

Ky3ClassHttpSession::Ky3ClassHttpSession() : KyHttpSessionBase(nullptr)
{
    // The last enum value is 13, so 14 rows are required. This checks the count, not the order.
    static_assert(std::size(Rows) == static_cast<int>(Op::ValidCoursePasswrod) + 1);
    // The base class forwards what the shared bridge receives, so the slot also sees answers to
    // other sessions' requests and has to filter them.
    connect(this, &KyHttpSessionBase::sigReciveHttpData, this, &Ky3ClassHttpSession::onReciveHttpData);
}

QString Ky3ClassHttpSession::url(Operation operation, const QByteArray &body) const
{
    QString address = getAPPBaseURL() + QLatin1String(row(operation).path);
    if (operation == Op::CourseDelete) {
        // The id comes from the course list; encoded so that it cannot change the request.
        const QJsonValue id = QJsonDocument::fromJson(body).object().value(QStringLiteral("deliverId"));
        // An id of "a&b=1" becomes "a%26b%3D1" and stays one query value.
        address += QStringLiteral("?deliverId=")
            + QString::fromLatin1(QUrl::toPercentEncoding(id.isString() ? id.toString() : QString()));
    } else if (operation == Op::CourseHistory) {
        // The query repeats the token type; with only the device's token the address ends in
        // "?tokenType=2".
        address += QStringLiteral("?tokenType=%1").arg(CTokenManager::getInstance()->tokenType());
    }
    return address;
}

void Ky3ClassHttpSession::send(Operation operation, const QByteArray &body, const QMap<QString, QString> &header)
{
    // Without a token or tenant nothing is sent: the caller gets errorOccured during the call and
    // no result signal follows.
    if (CTokenManager::getInstance()->token().isEmpty()) {
        Q_EMIT errorOccured(tr("3class basic error,token is empty."));
        return;
    }
    if (QCoreApplication::instance()->property("api_tenantid").toString().isEmpty()) {
        Q_EMIT errorOccured(tr("3class basic error,tenantid is empty."));
        return;
    }
    const Row &r = row(operation);
    const QString address = url(operation, body);
    // Logs the header names only, not their values.
    if (operation == Op::ValidCourse)
        qInfo().noquote() << "Ky3ClassHttpSession::validCourse" << KyLogMask::url(address)
                          << KyLogMask::text(QJsonDocument::fromJson(body).object()) << header.keys();
    sendHttpData(address, body, header, r.extend, Json, r.method, true);
}

void Ky3ClassHttpSession::onReciveHttpData(const QString &url, const QByteArray &data, int extend)
{
    // A transport failure arrives with this word in place of the URL and the error number as its
    // data: "3\n" is trimmed to 3, HostNotFoundError. It names no operation, so it is tested
    // before the routing and no result signal is emitted.
    if (url == QLatin1String("http-error")) {
        Q_EMIT signalNetworkError(static_cast<QNetworkReply::NetworkError>(data.trimmed().toInt()));
        return;
    }
    // The number alone decides here; the URL is not looked at.
    if (extend >= 1 && extend <= 4) {
        for (const Row &r : Rows)
            if (r.extend == extend)
                return answer(r.op, data);
        return;
    }
    // Other numbers belong to no row and are dropped.
    if (extend != 0)
        return;
    // Rows numbered above 0 are skipped, so the path shared by CourseAdd and CourseEdit cannot
    // match here. The URL has to equal base plus path exactly.
    for (const Row &r : Rows)
        if (r.extend == 0 && url == getAPPBaseURL() + QLatin1String(r.path))
            return answer(r.op, data);
}

void Ky3ClassHttpSession::answer(Operation operation, const QByteArray &data)
{
    const Row &r = row(operation);
    qInfo().noquote() << "Ky3ClassHttpSession answer" << r.path << KyLogMask::freeText(QString::fromUtf8(data));
    OUTPUT_PARAM param;
    bool ok = isSuccess(data, param);
    // Code 403 replaces the result signal for every operation, so a caller waiting for its own
    // signal has to listen to signalDeviceLogout as well.
    if (param.code == 403) {
        if (operation == Op::CourseHistory)
            qInfo().noquote() << "Ky3ClassHttpSession history refused" << KyLogMask::freeText(QString::fromUtf8(data));
        Q_EMIT signalDeviceLogout();
        return;
    }
    // A data member that is missing or is not an object gives an empty payload.
    const QJsonObject payload = param.json.value(QStringLiteral("data")).toObject();
    // Has to return before the common emit below, because this row has no signal pointer.
    // Receivers get the numeric code instead of a payload.
    if (operation == Op::ValidCourse) {
        Q_EMIT signalValidCourse(ok, param.errorMsg, param.code);
        return;
    }
    // Passes on the whole answer, not just its data member, and no text.
    if (operation == Op::ValidCoursePasswrod) {
        Q_EMIT signalValidCoursePasswrod(ok, QString(), param.json);
        return;
    }
    // A conflict is neither success nor plain failure: signalCourseAdd stays silent and the
    // payload goes out with the request for confirmation.
    if (operation == Op::CourseAdd && param.code == 2005) {
        Q_EMIT signalCourseAddNeedConfirm(false, tr("time conflict"), payload);
        return;
    }
    // Code 2004 is reported as success although isSuccess accepts only 1; the text is then the
    // empty success text, not the server's msg.
    if (operation == Op::CourseApply && param.code == 2004)
        ok = true;
    QString text;
    if (ok) {
        text = translated(r.successText);
    } else {
        switch (r.failText) {
        case FailText::Fixed:
            text = translated(r.failFixed);
            break;
        case FailText::ErrorMsg:
            text = param.errorMsg;
            break;
        case FailText::Msg:
            text = param.msg;
            break;
        case FailText::Empty:
            break;
        }
    }
    // A failed delete is reported too, so that the course list can say so.
    Q_EMIT(this->*r.signal)(ok, text, payload);
}

// This and the following request methods differ only in the operation they name; checks, address
// and routing happen in send().
void Ky3ClassHttpSession::courseAdd(const QByteArray &body, const QMap<QString, QString> &header)
{
    send(Op::CourseAdd, body, header);
}

void Ky3ClassHttpSession::courseEdit(const QByteArray &body, const QMap<QString, QString> &header)
{
    send(Op::CourseEdit, body, header);
}

// The body is used twice: its deliverId goes into the address and the body itself is still sent.
void Ky3ClassHttpSession::getCourseDelete(const QByteArray &body, const QMap<QString, QString> &header)
{
    send(Op::CourseDelete, body, header);
}

void Ky3ClassHttpSession::getCourseHistory(const QByteArray &body, const QMap<QString, QString> &header)
{
    send(Op::CourseHistory, body, header);
}

void Ky3ClassHttpSession::deleteForeverCourse(const QByteArray &body, const QMap<QString, QString> &header)
{
    send(Op::DeleteForeverCourse, body, header);
}

void Ky3ClassHttpSession::getCourseApply(const QByteArray &body, const QMap<QString, QString> &header)
{
    send(Op::CourseApply, body, header);
}

void Ky3ClassHttpSession::getCourseApplyCancel(const QByteArray &body, const QMap<QString, QString> &header)
{
    send(Op::CourseApplyCancel, body, header);
}

void Ky3ClassHttpSession::getCourseDetailCourseInfo(const QByteArray &body, const QMap<QString, QString> &header)
{
    send(Op::CourseDetailCourseInfo, body, header);
}

void Ky3ClassHttpSession::getCourseDetailSectionInfo(const QByteArray &body, const QMap<QString, QString> &header)
{
    send(Op::CourseDetailSectionInfo, body, header);
}

void Ky3ClassHttpSession::getJoinSearch(const QByteArray &body, const QMap<QString, QString> &header)
{
    send(Op::JoinSearch, body, header);
}

void Ky3ClassHttpSession::getRemoteCourseList(const QByteArray &body, const QMap<QString, QString> &header)
{
    send(Op::RemoteCourseList, body, header);
}

void Ky3ClassHttpSession::setCourseMute(const QByteArray &body, const QMap<QString, QString> &header)
{
    send(Op::SetCourseMute, body, header);
}

// Answered by signalValidCourse, which carries the server's code so that receivers can tell
// refusals apart.
void Ky3ClassHttpSession::validCourse(const QByteArray &body, const QMap<QString, QString> &header)
{
    send(Op::ValidCourse, body, header);
}

void Ky3ClassHttpSession::validCoursePasswrod(const QByteArray &body, const QMap<QString, QString> &header)
{
    send(Op::ValidCoursePasswrod, body, header);
}
