#pragma once

#include "KyHttpSessionBase.h"

// The course service of the cloud platform: scheduling, editing and deleting interactive
// courses, applying to them, looking them up, and the checks before entering one. Each
// request is relayed over the bridge; each answer becomes one result signal. The signals are
// broadcast: every receiver connected when an answer arrives gets it.
class Ky3ClassHttpSession : public KyHttpSessionBase
{
    Q_OBJECT
public:
    static Ky3ClassHttpSession *getInstance();

    // Each takes a compact JSON body and extra headers; the answer arrives as a signal.
    void courseAdd(const QByteArray &body, const QMap<QString, QString> &header);
    void courseEdit(const QByteArray &body, const QMap<QString, QString> &header);
    void getCourseDelete(const QByteArray &body, const QMap<QString, QString> &header);
    void getCourseHistory(const QByteArray &body, const QMap<QString, QString> &header);
    void deleteForeverCourse(const QByteArray &body, const QMap<QString, QString> &header);
    void getCourseApply(const QByteArray &body, const QMap<QString, QString> &header);
    void getCourseApplyCancel(const QByteArray &body, const QMap<QString, QString> &header);
    void getCourseDetailCourseInfo(const QByteArray &body, const QMap<QString, QString> &header);
    void getCourseDetailSectionInfo(const QByteArray &body, const QMap<QString, QString> &header);
    void getJoinSearch(const QByteArray &body, const QMap<QString, QString> &header);
    void getRemoteCourseList(const QByteArray &body, const QMap<QString, QString> &header);
    void setCourseMute(const QByteArray &body, const QMap<QString, QString> &header);
    void validCourse(const QByteArray &body, const QMap<QString, QString> &header);
    void validCoursePasswrod(const QByteArray &body, const QMap<QString, QString> &header);

    // The operations, in the order of the request table.
    enum class Operation {
        CourseAdd,
        CourseEdit,
        CourseDelete,
        CourseHistory,
        DeleteForeverCourse,
        CourseApply,
        CourseApplyCancel,
        CourseDetailCourseInfo,
        CourseDetailSectionInfo,
        JoinSearch,
        RemoteCourseList,
        SetCourseMute,
        ValidCourse,
        ValidCoursePasswrod,
    };
    // The address of an operation, as built at this moment (the bound host may change).
    QString url(Operation operation, const QByteArray &body = {}) const;

Q_SIGNALS:
    void signalCourseAdd(bool status, QString msg, QJsonObject data);
    void signalCourseAddNeedConfirm(bool status, QString msg, QJsonObject data);
    void signalCourseEdit(bool status, QString msg, QJsonObject data);
    void signalCourseDelete(bool status, QString msg, QJsonObject data);
    void signalCourseHistory(bool status, QString msg, QJsonObject data);
    void signalDeleteForeverCourse(bool status, QString msg, QJsonObject data);
    void signalCourseApply(bool status, QString msg, QJsonObject data);
    void signalCourseApplyCancel(bool status, QString msg, QJsonObject data);
    void signalCourseDetailCourseInfo(bool status, QString msg, QJsonObject data);
    void signalCourseDetailSectionInfo(bool status, QString msg, QJsonObject data);
    void signalJoinSearch(bool status, QString msg, QJsonObject data);
    void signalRemoteCourseList(bool status, QString msg, QJsonObject data);
    void signalSetCourseMute(bool status, QString msg, QJsonObject data);
    void signalValidCourse(bool status, QString msg, int code);
    void signalValidCoursePasswrod(bool status, QString msg, QJsonObject data);
    void signalDeviceLogout();
    void signalNetworkError(QNetworkReply::NetworkError err);
    void errorOccured(QString err);

private Q_SLOTS:
    void onReciveHttpData(const QString &url, const QByteArray &data, int extend);

private:
    Ky3ClassHttpSession();
    void send(Operation operation, const QByteArray &body, const QMap<QString, QString> &header);
    void answer(Operation operation, const QByteArray &data);
};
