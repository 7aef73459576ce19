#include "core/KyCoreCanvas.h"
#include "core/KyCoreHttp.h"
#include "core/KyCoreIPC.h"
#include "core/KyCoreQuery.h"

#include "KyLogMask.h"

#include <algorithm>
#include <cmath>

using namespace KyCoreIPCDef;
using KyCoreCanvas::usableClip;

namespace {

using Block = KyCoreHttp::VKMattingBlock;

// The core's parameter names, in the order it takes them.
struct Field
{
    const char *name;
    float Block::*real;
    int Block::*whole;
};

const Field fields[] = {
    {"fHMatteMinLim", &Block::fHMatteMinLim, nullptr},
    {"fHMatteMaxLim", &Block::fHMatteMaxLim, nullptr},
    {"fHSpillMin", &Block::fHSpillMin, nullptr},
    {"fHSpillMax", &Block::fHSpillMax, nullptr},
    {"fHMax", &Block::fHMax, nullptr},
    {"fHMin", &Block::fHMin, nullptr},
    {"fSMax", &Block::fSMax, nullptr},
    {"fSMin", &Block::fSMin, nullptr},
    {"fVMax", &Block::fVMax, nullptr},
    {"fVMin", &Block::fVMin, nullptr},
    {"fSpillHRange", &Block::fSpillHRange, nullptr},
    {"fSpillHDegree", &Block::fSpillHDegree, nullptr},
    {"fSpillSRange", &Block::fSpillSRange, nullptr},
    {"fSpillSDegree", &Block::fSpillSDegree, nullptr},
    {"fCleanRange", &Block::fCleanRange, nullptr},
    {"fCleanDegree", &Block::fCleanDegree, nullptr},
    {"fEnhanceRange", &Block::fEnhanceRange, nullptr},
    {"fEnhanceDegree", &Block::fEnhanceDegree, nullptr},
    {"nSharpenRange", nullptr, &Block::nSharpenRange},
    {"fSharpenDegree", &Block::fSharpenDegree, nullptr},
    {"nMorph", nullptr, &Block::nMorph},
    {"nBlur", nullptr, &Block::nBlur},
};

QJsonObject blockToJson(const Block &b)
{
    QJsonObject json;
    for (const Field &f : fields) {
        if (f.real)
            json.insert(QLatin1String(f.name), double(b.*f.real));
        else
            json.insert(QLatin1String(f.name), b.*f.whole);
    }
    return json;
}

Block blockFromJson(const QJsonObject &json)
{
    Block b;
    for (const Field &f : fields) {
        const double v = json.value(QLatin1String(f.name)).toDouble();
        if (f.real)
            b.*f.real = std::isfinite(v) ? float(qBound(-1.0e30, v, 1.0e30)) : 0.0f;
        else
            b.*f.whole = std::isfinite(v) ? int(qBound(-1.0e9, v, 1.0e9)) : 0;
    }
    return b;
}

void addEdges(QJsonObject &json, const QRectF &r)
{
    json.insert(QStringLiteral("left"), r.left());
    json.insert(QStringLiteral("top"), r.top());
    json.insert(QStringLiteral("right"), r.right());
    json.insert(QStringLiteral("bottom"), r.bottom());
}

QRectF edgesOf(const QJsonObject &json)
{
    return QRectF(QPointF(json.value(QStringLiteral("left")).toDouble(), json.value(QStringLiteral("top")).toDouble()),
        QPointF(json.value(QStringLiteral("right")).toDouble(), json.value(QStringLiteral("bottom")).toDouble()));
}

// A slider value stored as a fraction in a float: 0.53f * 100 is 52.99999, which must read 53.
int percentOf(float v)
{
    const float scaled = std::isfinite(v) ? qBound(-1.0e6f, v * 100.0f, 1.0e6f) : 0.0f;
    return int(scaled + (scaled >= 0 ? 1e-3f : -1e-3f));
}

void hsv(int r, int g, int b, float &h, float &s, float &v)
{
    const int mx = std::max({r, g, b});
    const int mn = std::min({r, g, b});
    v = mx / 255.0f;
    if (mx == mn) {
        h = 0;
        s = 0;
        return;
    }
    const float d = float(mx - mn);
    if (mx == r)
        h = 60.0f * float(g - b) / d + (g < b ? 360.0f : 0.0f);
    else if (mx == g)
        h = 60.0f * (float(b - r) / d + 2.0f);
    else
        h = 60.0f * (float(r - g) / d + 4.0f);
    s = d / float(mx);
}

} // namespace

QColor KyCoreHttp::calcMattingColor(const QList<QColor> &samples)
{
    const int n = samples.size();
    qDebug() << "KyCoreHttp::calcMattingColor"
             << "color size:" << n;
    VKMatting &m = m_keying[flavour()].matting;
    m.chromaUser = Block();
    m.chromaDefault = Block();
    if (n == 0) {
        m.color = QColor();
        emitParam(Param_Matting);
        return QColor();
    }
    Block &b = m.chromaUser;
    float sumH = 0, sumS = 0, sumV = 0;
    qint64 sumR = 0, sumG = 0, sumB = 0;
    for (int i = 0; i < n; ++i) {
        const QColor c = samples[i].toRgb();
        float h, s, v;
        hsv(c.red(), c.green(), c.blue(), h, s, v);
        if (i == 0) {
            b.fHMax = b.fHMin = h;
            b.fSMax = b.fSMin = s;
            b.fVMax = b.fVMin = v;
        } else {
            b.fHMax = std::max(b.fHMax, h);
            b.fHMin = std::min(b.fHMin, h);
            b.fSMax = std::max(b.fSMax, s);
            b.fSMin = std::min(b.fSMin, s);
            b.fVMax = std::max(b.fVMax, v);
            b.fVMin = std::min(b.fVMin, v);
        }
        sumH += h;
        sumS += s;
        sumV += v;
        sumR += c.red();
        sumG += c.green();
        sumB += c.blue();
    }
    const float meanH = sumH / n, meanS = sumS / n, meanV = sumV / n;
    b.fVMin = 0;
    b.fSMin = 0;
    const float bucket = (meanH < 40 || meanH >= 320) ? 0
        : meanH < 80                                  ? 60
        : meanH < 160                                 ? 120
        : meanH < 200                                 ? 180
        : meanH < 280                                 ? 240
                                                      : 300;
    const float lo = std::max(0.0f, bucket - 60), hi = bucket + 60;
    b.fHMatteMinLim = lo;
    b.fHMatteMaxLim = hi;
    b.fHMin = std::max(std::min(b.fHMin, bucket), lo + 1);
    b.fHMax = std::min(std::max(b.fHMax, bucket), hi - 1);
    b.fHSpillMin = std::max(0.0f, bucket - 120);
    b.fHSpillMax = bucket + 120;
    const float e = 1e-6f;
    const float hR = std::abs(b.fHMax - b.fHMin) + e;
    const float mR = std::abs(hi - lo) + e;
    const float sD = std::abs(b.fSMax) + e, sA = std::abs(meanS) / sD, sB = std::abs(b.fSMax - meanS) / sD;
    const float vD = std::abs(b.fVMax) + e, vA = std::abs(meanV) / vD, vB = std::abs(b.fVMax - meanV) / vD;
    const float clean
        = std::max(std::abs(b.fHMin - meanH), std::abs(b.fHMax - meanH)) / hR * std::min(sA, sB) * std::min(vA, vB);
    b.fCleanRange = float(std::pow(double(clean), double(2.0f / 3.0f)));
    // A mean hue far from its bucket (320 and above) makes the base negative: no enhancement.
    const float enhance
        = 1 - std::max(std::abs(lo - meanH), std::abs(hi - meanH)) / mR * std::max(sA, sB) * std::max(vA, vB);
    b.fEnhanceRange = float(std::pow(double(std::max(0.0f, enhance)), 0.5));
    b.nMorph = -2;
    m.chromaDefault = b;
    m.color = QColor(int(sumR / n), int(sumG / n), int(sumB / n), 255);
    emitParam(Param_Matting);
    return m.color;
}

void KyCoreHttp::applyMattingColor()
{
    VKMatting &m = m_keying[flavour()].matting;
    m.chroma = true;
    m.keyingActive = 1;
    updateMatting();
}

void KyCoreHttp::setColorMatting(bool on)
{
    if (!isKeyingPage())
        return;
    VKMatting &m = m_keying[flavour()].matting;
    m.chroma = on;
    if (on) {
        m.keyingActive = 1;
        updateMatting();
        post(QStringLiteral("/action/actmattingparam"),
            KyCoreQuery::make(
                {{"mode", m_curPageType == Page_VK ? QStringLiteral("matting") : QStringLiteral("crossmatting")}}),
            appId());
        return;
    }
    m.chromaClip = false;
    m.chromaClipRect = QRectF(0, 0, 1, 1);
    m.chromaUser = Block();
    m.chromaDefault = Block();
    updateMatting();
    emit KyCoreIPC::instance()->sgnlMattingUpdate();
}

QColor KyCoreHttp::mattingColor() const
{
    return m_keying[flavour()].matting.color;
}

VKMattingParam KyCoreHttp::blockToParam(const Block &b, bool keyShow)
{
    VKMattingParam p;
    p.keyShow = keyShow;
    p.noise = percentOf(b.fCleanRange);
    p.blackBorder = -b.nMorph;
    p.colorOverflowp = percentOf(b.fSpillHRange);
    p.blackEnhance = b.fVMax == 0 ? 0 : percentOf(b.fVMin / b.fVMax);
    p.foregroundEnhance = percentOf(b.fEnhanceRange);
    p.edgeSmoothing = b.nBlur;
    p.saturationCompression = percentOf(b.fSpillSRange);
    return p;
}

void KyCoreHttp::paramToBlock(const VKMattingParam &p, Block &b)
{
    b.fCleanRange = float(p.noise / 100.0);
    b.nMorph = -p.blackBorder;
    b.fSpillHRange = float(p.colorOverflowp / 100.0);
    b.fSpillHDegree = float(std::pow(p.colorOverflowp / 100.0, double(0.3f)));
    b.fVMin = float(b.fVMax * (p.blackEnhance / 100.0));
    b.fSMin = float(b.fSMax * (p.blackEnhance / 100.0));
    b.fEnhanceRange = float(p.foregroundEnhance / 100.0);
    b.nBlur = p.edgeSmoothing;
    b.fSpillSRange = float(p.saturationCompression / 100.0);
    b.fSpillSDegree = b.fSpillSRange * 0.5f;
}

VKMattingParam KyCoreHttp::mattingParam(bool useDefault) const
{
    const VKMatting &m = m_keying[flavour()].matting;
    return blockToParam(useDefault ? m.chromaDefault : m.chromaUser, m.keyShow);
}

void KyCoreHttp::setMattingParam(const VKMattingParam &p, bool restoreDefault)
{
    qDebug().nospace() << "KyCoreHttp::setMattingParam VKMattingParam {keyShow:" << p.keyShow << ",noise:" << p.noise
                       << ",blackBorder:" << p.blackBorder << ",colorOverflowp:" << p.colorOverflowp
                       << ",blackEnhance:" << p.blackEnhance << ",foregroundEnhance:" << p.foregroundEnhance
                       << ",edgeSmoothing:" << p.edgeSmoothing << ",saturationCompression:" << p.saturationCompression
                       << "} defaule:" << restoreDefault;
    VKMatting &m = m_keying[flavour()].matting;
    if (restoreDefault) {
        m.chromaUser = m.chromaDefault;
    } else {
        paramToBlock(p, m.chromaUser);
        m.keyShow = p.keyShow;
    }
    updateMatting();
}

void KyCoreHttp::updateMattingType()
{
    updateMatting();
}

void KyCoreHttp::updateMatting()
{
    const bool nature = (m_curPageType == Page_VK && m_keying[Matting].matting.type == 1)
        || (m_curPageType == Page_VKActivityConf && m_keying[CrossMatting].matting.type == 1);
    qDebug() << "KyCoreHttp::updateMatting"
             << "is updated:" << m_keyingThrottle.updated << ",sending:" << m_keyingThrottle.sending;
    m_keyingThrottle.updated = true;
    // One request at a time; the answer sends what piled up meanwhile, newest state only.
    if (m_keyingThrottle.sending)
        return;
    if (nature)
        updateMattingNature();
    else
        updateMattingColor();
    saveMatting();
    m_keyingThrottle.updated = false;
    m_keyingThrottle.sending = true;
}

void KyCoreHttp::updateMattingColor()
{
    const VKMatting &m = m_keying[flavour()].matting;
    const bool neutral = m.keyingActive == 0;
    const Block b = neutral ? Block() : m.chromaUser;
    const QRectF r = neutral ? QRectF(0, 0, 1, 1) : usableClip(m.chromaClipRect);
    qDebug() << "KyCoreHttp::updateMattingColor" << r;
    QUrlQuery query;
    for (const Field &f : fields) {
        KyCoreQuery::add(query, QLatin1String(f.name),
            f.real ? KyCoreQuery::number(double(b.*f.real)) : QString::number(b.*f.whole));
    }
    KyCoreQuery::add(query, QStringLiteral("left"), KyCoreQuery::number(r.left()));
    KyCoreQuery::add(query, QStringLiteral("right"), KyCoreQuery::number(r.right()));
    KyCoreQuery::add(query, QStringLiteral("top"), KyCoreQuery::number(r.top()));
    KyCoreQuery::add(query, QStringLiteral("bottom"), KyCoreQuery::number(r.bottom()));
    KyCoreQuery::add(query, QStringLiteral("keyshow"), KyCoreQuery::flag(m.keyShow));
    KyCoreQuery::add(query, QStringLiteral("enable"), KyCoreQuery::flag(m.chroma || m.chromaClip));
    post(QStringLiteral("/action/setmattingparam"), query, QString());
}

void KyCoreHttp::updateMattingNature()
{
    const VKMatting &m = m_keying[flavour()].matting;
    const QRectF r = m.keyingActive == 0 ? QRectF(0, 0, 1, 1) : usableClip(m.natureClipRect);
    qDebug() << "KyCoreHttp::updateMattingNature" << r;
    post(QStringLiteral("/action/setmattingparam"),
        KyCoreQuery::make({{"nBlur", QString::number(m.natureUser.nBlur)}, {"left", KyCoreQuery::number(r.left())},
            {"right", KyCoreQuery::number(r.right())}, {"top", KyCoreQuery::number(r.top())},
            {"bottom", KyCoreQuery::number(r.bottom())}, {"enable", QStringLiteral("true")}}),
        QString());
}

bool KyCoreHttp::natureMatting() const
{
    return m_keying[m_curPageType == Page_VK ? Matting : CrossMatting].matting.type == 1;
}

void KyCoreHttp::setNatureMatting(bool on)
{
    VKMatting &m = m_keying[flavour()].matting;
    QString name;
    if (on && m.type != 1) {
        m.type = 1;
        m.natureClipRect = QRectF(0, 0, 1, 1);
        name = QStringLiteral("nature");
    } else if (!on && m.type != 0) {
        m.type = 0;
        m.chromaClipRect = QRectF(0, 0, 1, 1);
        name = QStringLiteral("color");
    } else {
        return;
    }
    post(QStringLiteral("/action/setmattingtype"), KyCoreQuery::make({{"mattingtype", name}}), QString());
    updateMatting();
}

void KyCoreHttp::setMattingClipRect(const QRect &area, const QRect &clip)
{
    // An empty area has no fractions: nothing to send.
    if (area.right() <= 0 || area.bottom() <= 0)
        return;
    const double ar = area.right(), ab = area.bottom();
    const QRectF fraction(QPointF(clip.left() / ar, clip.top() / ab), QPointF(clip.right() / ar, clip.bottom() / ab));
    VKMatting &m = m_keying[flavour()].matting;
    if (m.type == 1) {
        m.natureClipRect = fraction;
        m.natureClip = true;
    } else {
        m.chromaClipRect = fraction;
        m.chromaClip = true;
    }
    qDebug() << "KyCoreHttp::setMattingClipRect" << area << clip << m.chromaClipRect << m.natureClipRect;
    m.keyingActive = 1;
    updateMatting();
}

QRect KyCoreHttp::mattingClipRect(const QRect &area) const
{
    const VKMatting &m = m_keying[flavour()].matting;
    const bool on = m.type == 1 ? m.natureClip : m.chromaClip;
    const QRectF r = on ? usableClip(m.type == 1 ? m.natureClipRect : m.chromaClipRect) : QRectF(0, 0, 1, 1);
    const QRect result(QPoint(int(r.left() * area.right()), int(r.top() * area.bottom())),
        QPoint(int(r.right() * area.right()), int(r.bottom() * area.bottom())));
    qDebug() << "KyCoreHttp::mattingClipRect" << area << result;
    return result;
}

void KyCoreHttp::setMattingBackgroundAlpha(bool enable, double alpha)
{
    post(QStringLiteral("/action/setmattingbackgroundalpha"),
        KyCoreQuery::make({{"enable", KyCoreQuery::flag(enable)}, {"alpha", KyCoreQuery::number(alpha)}}), QString());
}

double KyCoreHttp::mattingBackgroundAlpha() const
{
    return m_keying[m_curPageType == Page_VKActivityConf ? CrossMatting : Matting].alpha;
}

bool KyCoreHttp::mattingBackgroundEnable() const
{
    return m_keying[m_curPageType == Page_VKActivityConf ? CrossMatting : Matting].alphaEnable;
}

bool KyCoreHttp::mattingSending() const
{
    return m_keyingThrottle.sending;
}

bool KyCoreHttp::mattingUpdated() const
{
    return m_keyingThrottle.updated;
}

const KyCoreHttp::VKMatting &KyCoreHttp::matting(Flavour f) const
{
    return m_keying[f].matting;
}

void KyCoreHttp::mattingToJson(const VKMatting &m, QJsonObject &json)
{
    QJsonObject chroma{{QStringLiteral("user"), blockToJson(m.chromaUser)},
        {QStringLiteral("default"), blockToJson(m.chromaDefault)}, {QStringLiteral("keyshow"), m.keyShow},
        {QStringLiteral("chroma"), m.chroma}, {QStringLiteral("clip"), m.chromaClip},
        {QStringLiteral("color"), m.color.isValid() ? m.color.name() : QStringLiteral("invalid")}};
    addEdges(chroma, m.chromaClipRect);
    QJsonObject nature{{QStringLiteral("user"), blockToJson(m.natureUser)}, {QStringLiteral("clip"), m.natureClip}};
    addEdges(nature, m.natureClipRect);
    json.insert(QStringLiteral("chroma"), chroma);
    json.insert(QStringLiteral("nature"), nature);
    json.insert(QStringLiteral("type"), m.type == 1 ? QStringLiteral("nature") : QStringLiteral("chroma"));
    qDebug() << "KyCoreHttp::mattingToJson" << KyLogMask::safe(json);
}

void KyCoreHttp::mattingFromJson(const QJsonObject &json, VKMatting &m)
{
    qDebug() << "KyCoreHttp::mattingFromJson" << KyLogMask::safe(json);
    if (json.contains(QStringLiteral("chroma"))) {
        const QJsonObject chroma = json.value(QStringLiteral("chroma")).toObject();
        m.chromaUser = blockFromJson(chroma.value(QStringLiteral("user")).toObject());
        m.chromaDefault = blockFromJson(chroma.value(QStringLiteral("default")).toObject());
        m.chromaClipRect = edgesOf(chroma);
        m.keyShow = chroma.value(QStringLiteral("keyshow")).toBool();
        m.chroma = chroma.value(QStringLiteral("chroma")).toBool();
        m.chromaClip = chroma.value(QStringLiteral("clip")).toBool();
        const QString color = chroma.value(QStringLiteral("color")).toString();
        m.color = color == QLatin1String("invalid") ? QColor() : QColor(color);
    }
    if (json.contains(QStringLiteral("nature"))) {
        const QJsonObject nature = json.value(QStringLiteral("nature")).toObject();
        m.natureUser = blockFromJson(nature.value(QStringLiteral("user")).toObject());
        m.natureClipRect = edgesOf(nature);
        m.natureClip = nature.value(QStringLiteral("clip")).toBool();
    }
    m.type = json.value(QStringLiteral("type")).toString() == QLatin1String("chroma") ? 0 : 1;
}

void KyCoreHttp::saveMatting()
{
    QJsonObject vk{{QStringLiteral("version"), 2}};
    QJsonObject vvk{{QStringLiteral("version"), 2}};
    mattingToJson(m_keying[Matting].matting, vk);
    mattingToJson(m_keying[CrossMatting].matting, vvk);
    QJsonObject param{{QStringLiteral("param"), QStringLiteral("matting")},
        {QStringLiteral("data"), QJsonObject{{QStringLiteral("vk"), vk}, {QStringLiteral("vvk"), vvk}}}};
    setCoreParam(param);
}

void KyCoreHttp::parseMattingParam(const QJsonObject &obj)
{
    qDebug() << "KyCoreHttp::parseMattingParam" << KyLogMask::safe(obj);
    const std::pair<const char *, Flavour> stores[] = {{"vk", Matting}, {"vvk", CrossMatting}};
    for (const auto &[key, f] : stores) {
        if (!obj.contains(QLatin1String(key)))
            continue;
        const QJsonObject stored = obj.value(QLatin1String(key)).toObject();
        if (stored.value(QStringLiteral("version")).toInt() != 2)
            return;
        mattingFromJson(stored, m_keying[f].matting);
    }
    if (isKeyingPage())
        emitParam(Param_Matting);
}

void KyCoreHttp::parseAutoMattingParam(const QJsonObject &block)
{
    if (!isKeyingPage())
        return;
    VKMatting &m = m_keying[flavour()].matting;
    QJsonObject json;
    mattingToJson(m, json);
    QJsonObject chroma = json.value(QStringLiteral("chroma")).toObject();
    chroma.insert(QStringLiteral("user"), block);
    chroma.insert(QStringLiteral("default"), block);
    json.insert(QStringLiteral("chroma"), chroma);
    mattingFromJson(json, m);
    saveMatting();
    emit KyCoreIPC::instance()->sgnlMattingUpdate();
}
