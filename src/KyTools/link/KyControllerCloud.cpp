#include "KyLogMask.h"
#include "link/KyControllerCore.h"
#include "link/KyControllerPrivate.h"

#include <QCoreApplication>
#include <QDebug>

void KyController::parseCloud(const QJsonObject &json)
{
    const QString type = json.value("type").toString();
    const QString cmd = json.value("cmd").toString();
    const QJsonObject data = json.value("data").toObject();

    if (type == QLatin1String("http")) {
        if (cmd != QLatin1String("reply"))
            return;
        const QString id = json.value("id").toString();
        const QJsonObject reply = data.value("reply").toObject();
        const bool passEmpty = id == QLatin1String("delete_record") || id == QLatin1String("update_record")
            || id == QLatin1String("check_host");
        if (reply.isEmpty() && !passEmpty)
            return;
        if (id == QLatin1String("grade_list") || id == QLatin1String("subject_list")) {
            if (reply.value("code").toInt() == 1)
                (id == QLatin1String("grade_list") ? d->cloud.gradeList : d->cloud.subjectList)
                    = reply.value("data").toArray();
            return;
        }
        emit sgnlCloudHttpReply(id, reply);
    } else if (type == QLatin1String("bind_info")) {
        parseBindInfo(data);
    } else if (type == QLatin1String("user")) {
        parseUser(json);
    } else if (type == QLatin1String("token")) {
        qApp->setProperty("api_token_device", data.value("device").toString());
        qApp->setProperty("api_token_user", data.value("user").toString());
    } else if (type == QLatin1String("tenant_id")) {
        qApp->setProperty("api_tenantid", json.value("data").toString());
    } else if (type == QLatin1String("update")) {
        emit sgnlCheckUpdateResult(json);
    } else if (type == QLatin1String("public_live_args")) {
        d->cloud.publicLiveArgs = json.value("data").toArray();
        emit sgnlPublicLiveArgsChanged();
    } else if (type == QLatin1String("device_remote_ctrl")) {
        emit sgnlDeviceRemoteCtrl(json);
    } else if (type == QLatin1String("third_service_data")) {
        QJsonObject &stored = d->cloud.thirdServiceData[data.value("service").toInt()];
        for (auto it = data.constBegin(); it != data.constEnd(); ++it) {
            if (it.key() != QLatin1String("service"))
                stored.insert(it.key(), it.value());
        }
    }
}

void KyController::parseBindInfo(const QJsonObject &data)
{
    d->cloud.bindInfo = data;
    emit sgnlBindInfoChanged(data);
}

// Receivers read "cmd" and "data" themselves.
void KyController::parseUser(const QJsonObject &json)
{
    emit sgnlLoginInfo(json);
}

void KyController::parseLivePushToast(const QJsonObject &json)
{
    const QJsonArray list = json.value("data").toArray();
    const QString cmd = json.value("cmd").toString();
    QString names;
    for (const QJsonValue &value : list) {
        const QString view = value.toString();
        if (view == QLatin1String("cloud")) {
            if (cmd == QLatin1String("connect_error"))
                showToast(QObject::tr("Platform live streaming failed. Please check your network. Retrying"), true);
            else if (cmd == QLatin1String("connect"))
                showToast(QObject::tr("Platform live streaming connected"), false);
            else if (cmd == QLatin1String("disconnect"))
                showToast(QObject::tr("Platform live streaming disconnected"), true);
            break;
        }
        KyCoreIPCDef::SourceType type;
        QString name;
        if (KyControllerCore::sourceOfViewName(view, type))
            name = d->device.channelNames.value(type);
        names += name + QLatin1Char(' ');
    }
    if (names.isEmpty())
        return;
    names.chop(1);
    QString text;
    bool error = true;
    if (cmd == QLatin1String("connect_error")) {
        text = QObject::tr("$ Third-party streaming failed. Check address or network. Retrying");
    } else if (cmd == QLatin1String("connect")) {
        text = QObject::tr("$ Third-party live streaming connected");
        error = false;
    } else if (cmd == QLatin1String("disconnect")) {
        text = QObject::tr("$ Third-party live streaming disconnected");
    }
    showToast(text.replace(QLatin1Char('$'), names), error);
}
