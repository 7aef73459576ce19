#include "core/KyCoreHttp.h"
#include "core/KyCoreNames.h"
#include "core/KyCoreQuery.h"

using namespace KyCoreIPCDef;

namespace {
QString clipName(bool head)
{
    return head ? QStringLiteral("op") : QStringLiteral("ed");
}
} // namespace

HeadTail KyCoreHttp::getAutoHeadTail(bool head) const
{
    return head ? m_headTail.opening : m_headTail.ending;
}

void KyCoreHttp::setAutoHeadTail(const HeadTail &headTail)
{
    post(QStringLiteral("/action/setOPEDdata"),
        KyCoreQuery::make({{"auto", KyCoreQuery::flag(headTail.autoPlay)},
            {"secs", QString::number(qint64(headTail.duration))}, {"name", clipName(headTail.head)}}),
        QString());
}

int KyCoreHttp::getCurHTIndex(bool head) const
{
    return head ? m_headTail.openingIndex : m_headTail.endingIndex;
}

void KyCoreHttp::setCurrentHT(bool head, int index)
{
    post(QStringLiteral("/action/setOPEDindex"),
        KyCoreQuery::make({{"index", QString::number(index)}, {"name", clipName(head)}}), QString());
}

int KyCoreHttp::currentMateriaIndex() const
{
    return m_headTail.materiaIndex;
}

void KyCoreHttp::setCurrentMateria(int index)
{
    post(QStringLiteral("/action/setOPEDindex"),
        KyCoreQuery::make({{"index", QString::number(index)}, {"name", QStringLiteral("materia")}}), QString());
}

void KyCoreHttp::insertMateria(bool insert)
{
    post(QStringLiteral("/action/actOPED"),
        KyCoreQuery::make({{"act", insert ? QStringLiteral("insert") : QStringLiteral("deinsert")},
            {"name", QStringLiteral("materia")}}),
        QString());
}

void KyCoreHttp::setHTFile(bool head, const QString &path)
{
    upload(QStringLiteral("/action/uploadOPED"), path, KyCoreQuery::make({{"name", clipName(head)}}));
}

void KyCoreHttp::setHTMateriaFile(const QString &path)
{
    upload(QStringLiteral("/action/uploadOPED"), path, KyCoreQuery::make({{"name", QStringLiteral("materia")}}));
}

QPixmap KyCoreHttp::getHTPixmap(bool head, int index) const
{
    return (head ? m_headTail.openingPixmaps : m_headTail.endingPixmaps).value(index);
}

QPixmap KyCoreHttp::htMateriaPixmap(int index) const
{
    return m_headTail.materiaPixmaps.value(index);
}

void KyCoreHttp::getHTImage(const QString &kind, int index)
{
    fetchPicture(Picture::HeadTail, QStringLiteral("pic") + kind + QString::number(index) + QStringLiteral(".jpg"),
        QStringList{kind, QString::number(index)});
}

void KyCoreHttp::parseHTInfo(const QJsonObject &obj)
{
    for (const QJsonValue &v : obj.value(QStringLiteral("data")).toArray()) {
        const QJsonObject e = v.toObject();
        const QString name = e.value(QStringLiteral("name")).toString();
        const int index = e.value(QStringLiteral("index")).toInt();
        const int secs = e.value(QStringLiteral("secs")).toInt();
        const bool autoPlay = e.value(QStringLiteral("auto")).toBool();
        if (name == QLatin1String("op")) {
            m_headTail.opening.autoPlay = autoPlay;
            m_headTail.opening.duration = secs;
            m_headTail.openingIndex = index;
        } else if (name == QLatin1String("ed")) {
            m_headTail.ending.autoPlay = autoPlay;
            m_headTail.ending.duration = secs;
            m_headTail.endingIndex = index;
        } else if (name == QLatin1String("materia")) {
            m_headTail.materiaIndex = index;
        }
    }
}

EffectData KyCoreHttp::getEffectData() const
{
    qDebug().noquote() << QStringLiteral("{%1,%2}").arg(m_headTail.effect.type).arg(m_headTail.effect.speed);
    return m_headTail.effect;
}

void KyCoreHttp::setEffect(const EffectData &effect)
{
    post(QStringLiteral("/action/seteffect"),
        KyCoreQuery::make(
            {{"type", KyCoreNames::word(KyCoreNames::Effects, effect.type)}, {"speed", QString::number(effect.speed)}}),
        QString());
}
