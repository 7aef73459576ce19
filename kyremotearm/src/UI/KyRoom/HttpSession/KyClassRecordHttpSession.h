#pragma once

#include "KyHttpSessionBase.h"

#include <QVariantMap>

// The room's client of the course service while a lesson runs: keeping the course alive,
// extending it, the live room's QR code, the appliance's crossed layout and picture
// downloads. Requests are relayed over the bridge; answers are told apart by their extend
// code and, for the course requests, by their URL. The result signals are broadcast to
// whoever is connected when the answer arrives.
class KyClassRecordHttpSession : public KyHttpSessionBase
{
    Q_OBJECT
public:
    // Extend codes of this session's requests.
    enum Extend {
        CourseExtend = 0,
        QrCodeExtend = 5,
        DownloadExtend = PictureExtend,
        CrossLayoutExtend = 7,
    };

    static KyClassRecordHttpSession *getInstance();

    void setFlushCourse(const QByteArray &body, const QMap<QString, QString> &header);
    void setExtendCourse(const QByteArray &body, const QMap<QString, QString> &header);
    void getLivingQrCodeId(const QByteArray &courseSectionId, const QMap<QString, QString> &header);
    void setCrossLayout(const QVariantMap &params);
    // The platform's credentials go along only when the picture lies on the platform's host.
    void downloadPic(const QString &url);

    // Addresses as built at this moment (the bound host may change).
    QString courseUrl(const char *path) const;
    QString qrCodeUrl(const QByteArray &courseSectionId) const;
    static QString crossLayoutUrl(const QVariantMap &params);

    static constexpr const char *JoinCoursePath = "/app/sgkt/deliver/class/join/course";
    static constexpr const char *FlushCoursePath = "/app/sgkt/deliver/class/flush/course";
    static constexpr const char *RemoveCoursePath = "/basic/deliverClass/remove/course";
    static constexpr const char *ExitCoursePath = "/app/sgkt/deliver/class/exit/course";
    static constexpr const char *ExtendCoursePath = "/app/sgkt/deliver/class/client/extend/course";
    static constexpr const char *QrCodePath = "/app/api/new/record/v1/get/remote/qrCode";
    static constexpr const char *CrossLayoutPath = "/action/setcrosslayout";

Q_SIGNALS:
    void signalSetJoinCourse(bool status, QString msg, QJsonObject data);
    void signalSetFlushCourse(bool status, QString msg, QJsonObject data);
    void signalSetRemoveCourse(bool status, QString msg, QJsonObject data);
    void signalSetExitCourse(bool status, QString msg, QJsonObject data);
    void signalSetExtendCourse(bool status, QString msg, QJsonObject data);
    void signalLivingQrCodeId(bool status, QString msg, QJsonObject data);
    void signalUiCrossLayout(bool status, QString msg, QJsonObject data);
    void signalDownloadPic(QString url, QByteArray data);

private Q_SLOTS:
    void onReciveHttpData(const QString &url, const QByteArray &data, int extend);
    void slotJoinCourseHttpFinished(const QByteArray &data);
    void slotLivingQrCodeIdFinished(const QByteArray &data);
    void slotDownloadPicFinished(const QString &url, const QByteArray &data);
    void slotUiCrossLayoutFinished(const QByteArray &data);
    void slotFlushCourseHttpFinished(const QByteArray &data);
    void slotRemoveCourseHttpFinished(const QByteArray &data);
    void slotExitCourseHttpFinished(const QByteArray &data);
    void slotExtendCourseHttpFinished(const QByteArray &data);

private:
    KyClassRecordHttpSession();
    // Judges a course or layout answer and emits its signal; the message is always empty.
    void emitResult(const char *name, const QByteArray &data, bool logData,
        void (KyClassRecordHttpSession::*signal)(bool, QString, QJsonObject));
};
