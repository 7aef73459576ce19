#pragma once

#include <QMetaType>
#include <QString>

// One class of the day, as the home page's list shows it.
struct YYInfo
{
    enum InfoType { InfoLive = 1, InfoVK = 2, InfoInteract = 3, InfoOther = 4 };
    QString id;
    InfoType type = InfoLive;
    QString startTime;
    QString name;
    QString teacher;
    QString duration;
    QString subjectName;
    QString courseNumber;
    int state = 0; // 1 not yet ended, 2 ended
};

// One permanent class between this classroom and others.
struct YJInfo
{
    enum InfoType { Speaker = 0, Listener = 1 };
    QString id;
    InfoType type = Listener;
    QString courseName;
    QString schoolName;
    QString courseNumber;
};

Q_DECLARE_METATYPE(YYInfo)
Q_DECLARE_METATYPE(YJInfo)
