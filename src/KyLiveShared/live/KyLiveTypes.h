#pragma once

#include <QDateTime>
#include <QMetaType>
#include <QString>

// States of the live button; Live_Start and Live_Stop are only applied, never held.
enum LiveStatus {
    Live_Idle = 0,
    Live_Waiting = 1,
    Live_Created = 2,
    Live_Start = 3,
    Live_Living = 4,
    Live_Stop = 5,
};

// States of the record button; Record_Start, Record_Resume and Record_Stop are applied or
// clicked, never held.
enum RecordStatus {
    Record_Idle = 0,
    Record_Start = 1,
    Record_Countdown = 2,
    Record_Recording = 3,
    Record_Paused = 4,
    Record_Resume = 5,
    Record_Stop = 6,
    Record_Saving = 7,
};

// A live to be created on the cloud platform, as the create-live dialog collects it.
struct KyLiveInfo
{
    QString liveName;
    QDateTime startTime;
    QDateTime endTime;
    int livePublicFlag = 0;
    QString password;
    int visibility = 0;
    QString gradeId;
    QString gradeName;
    QString subjectId;
    QString subjectName;
    QString location;
    QString intro;
    int liveType = 0;
};

Q_DECLARE_METATYPE(LiveStatus)
Q_DECLARE_METATYPE(RecordStatus)
Q_DECLARE_METATYPE(KyLiveInfo)

namespace KyLive {
// Registers the three types under their names, for queued signals; safe to call repeatedly.
void registerTypes();
// Seconds as hh:mm:ss, the hours taking more digits when needed.
QString elapsedText(qint64 seconds);
} // namespace KyLive

class QJsonObject;
namespace KyLive {
// The data of the cloud request that creates the live; times as "yyyy-MM-dd hh:mm".
QJsonObject liveAddData(const KyLiveInfo &info);
} // namespace KyLive
