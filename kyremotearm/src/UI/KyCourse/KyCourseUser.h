#pragma once

#include <QObject>
#include <QString>

// The classroom as a participant of a course room, as the join request's "user" describes it.
class KyCourseUser : public QObject
{
    Q_OBJECT
public:
    KyCourseUser(const QString &userId, int role, const QString &name, bool video, bool audio, bool muteVideo,
        bool muteAudio, bool privilege, bool hand, bool stage);

    // Compact JSON; "role" travels as decimal text, as the room service expects.
    QString toJson() const;

    QString headImg;

private:
    QString m_userId;
    int m_role;
    QString m_name;
    bool m_video;
    bool m_audio;
    bool m_muteVideo;
    bool m_muteAudio;
    bool m_privilege;
    bool m_hand;
    bool m_stage;
};
