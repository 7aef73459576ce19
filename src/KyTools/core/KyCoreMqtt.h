#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>

// The media core's own event messages ({"type":"mqtt","data":{"topic","recv"}}), turned into
// facade signals and mirror updates.
class KyCoreMqtt : public QObject
{
    Q_OBJECT
public:
    static KyCoreMqtt *instance();

    // Where "gui_grab" screenshots go.
    static QString screenshotFolder();

public Q_SLOTS:
    void onMqttRecv(int target, const QJsonObject &json);
    void parseMessage(const QJsonObject &json, const QString &topic);

private:
    KyCoreMqtt();
    void grabScreen();
    static void callEvent(KyCoreMqtt &self, const QJsonObject &json);
};
