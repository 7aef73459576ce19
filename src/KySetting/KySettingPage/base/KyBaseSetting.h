#pragma once

#include <QJsonObject>
#include <QWidget>

// The basic settings form: language, font scrolling, recycle-bin age, time zone, date and
// time, and the appliance's load, disk, identity, versions and temperatures.
class KyBaseSetting : public QWidget
{
    Q_OBJECT
public:
    explicit KyBaseSetting(QWidget *parent = nullptr);

    void updateAutoTrash();
    void parseDatetime(const QJsonObject &message);
    void parseZoneInfo(const QJsonObject &message);
};
