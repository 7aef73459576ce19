/*
 * Keeps the participant state given at construction and writes it out as one JSON object; only the
 * head image can be changed later.
 */
#include "KyCourseUser.h"

#include <QJsonDocument>
#include <QJsonObject>

KyCourseUser::KyCourseUser(const QString &userId, int role, const QString &name, bool video, bool audio, bool muteVideo,
    bool muteAudio, bool privilege, bool hand, bool stage)
    : m_userId(userId),
      m_role(role),
      m_name(name),
      m_video(video),
      m_audio(audio),
      m_muteVideo(muteVideo),
      m_muteAudio(muteAudio),
      m_privilege(privilege),
      m_hand(hand),
      m_stage(stage)
{ }

QString KyCourseUser::toJson() const
{
    // QJsonObject sorts its keys, so the text does not follow this order. A role of 1 is written
    // as "1", while the flags stay JSON booleans.
    const QJsonObject object{{"userId", m_userId}, {"role", QString::number(m_role)}, {"name", m_name},
        {"video", m_video}, {"audio", m_audio}, {"muteVideo", m_muteVideo}, {"muteAudio", m_muteAudio},
        {"privilege", m_privilege}, {"hand", m_hand}, {"stage", m_stage}, {"headImg", headImg}};
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}
