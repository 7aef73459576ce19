/*
 * Manages the logos and the text captions laid over the picture. Parsed reports fill the m_logo
 * tables, which the getters read; the setters post to the core, choosing the keying or the normal
 * logo action by the current page. Caption sizes are cached in the core's units: getSubtitles
 * converts them for display and setSubtitle converts them back, both through m_canvasTransform, so
 * a caption should be taken from the one and handed to the other without scaling it in between.
 */
#include "core/KyCoreHttp.h"
#include "core/KyCoreJson.h"
#include "core/KyCoreNames.h"
#include "core/KyCoreQuery.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <cmath>

using namespace KyCoreIPCDef;

namespace {

// Slots 1 to 8 fall back to these when the core sends no text.
const char *const defaultTexts[] = {
    QT_TRANSLATE_NOOP("KyCoreHttp", "custom content 1"),
    QT_TRANSLATE_NOOP("KyCoreHttp", "custom content 2"),
    QT_TRANSLATE_NOOP("KyCoreHttp", "custom content 3"),
    QT_TRANSLATE_NOOP("KyCoreHttp", "custom content 4"),
    QT_TRANSLATE_NOOP("KyCoreHttp", "custom content 5"),
    QT_TRANSLATE_NOOP("KyCoreHttp", "custom content 6"),
    QT_TRANSLATE_NOOP("KyCoreHttp", "custom content 7"),
    QT_TRANSLATE_NOOP("KyCoreHttp", "custom content 8"),
};

// Indexed directly by LogoIndex in getLogoImage, so the order here must follow the enum. The empty
// first entry fills index 0, and Logo_CrossMatting must stay within the table.
const char *const logoFiles[]
    = {"", "logo0.png", "logo1.png", "logo2.png", "logo3.png", "logomatting.png", "logocrossmatting.png"};

// A positive height from the caller wins, then the primary screen's height, then 1080. The result
// is therefore above zero, which mapFontFromCore needs because it divides by it.
int screenHeight(int given)
{
    if (given > 0)
        return given;
    const QScreen *screen = QGuiApplication::primaryScreen();
    const int height = screen ? screen->geometry().height() : 0;
    return height > 0 ? height : 1080;
}

// Keeps the alpha, in front of the colour: half-transparent red goes out as "0x80ff0000". colorOf
// turns that form back into the same colour.
QString coreColor(const QColor &color)
{
    return color.name(QColor::HexArgb).replace(QLatin1Char('#'), QLatin1String("0x"));
}

QColor colorOf(const QString &text)
{
    return QColor(QString(text).replace(QLatin1String("0x"), QLatin1String("#")));
}

} // namespace

Logo KyCoreHttp::getLogoInfo(const LogoIndex &index) const
{
    return m_logo.info.value(index);
}

bool KyCoreHttp::getLogoVisible(const LogoIndex &index) const
{
    return m_logo.visible.value(index, false);
}

QPixmap KyCoreHttp::getLogoPixmap(const LogoIndex &index) const
{
    return m_logo.pixmaps.value(index);
}

void KyCoreHttp::setLogoVisible(const LogoIndex &index, bool show)
{
    post(isKeyingPage() ? QStringLiteral("/action/setmattinglogo") : QStringLiteral("/action/setlogo"),
        KyCoreQuery::make({{"name", KyCoreNames::word(KyCoreNames::Logos, index)}, {"show", KyCoreQuery::flag(show)}}),
        QString());
}

// Moves a logo to another corner. The request repeats the cached visibility, so the move itself
// doesn't show or hide the logo; an index with no report yet counts as hidden.
void KyCoreHttp::setLogoInfo(const LogoIndex &index, const Logo &logo)
{
    post(isKeyingPage() ? QStringLiteral("/action/setmattinglogo") : QStringLiteral("/action/setlogo"),
        KyCoreQuery::make(
            {{"name", KyCoreNames::word(KyCoreNames::Logos, index)}, {"show", KyCoreQuery::flag(getLogoVisible(index))},
                {"position", KyCoreNames::word(KyCoreNames::Corners, logo.position)}}),
        QString());
    // Stored at once, so getLogoInfo gives the new corner without waiting for a report. The same
    // position then goes out through setCoreParam, as a number here and as a word in the request
    // above.
    Logo &stored = m_logo.info[index];
    stored.index = index;
    stored.position = logo.position;
    QJsonObject param{{QStringLiteral("param"), QStringLiteral("logo_pos")},
        {QStringLiteral("data"),
            QJsonObject{{QStringLiteral("index"), int(index)}, {QStringLiteral("pos"), logo.position}}}};
    setCoreParam(param);
}

void KyCoreHttp::setLogoFile(const LogoIndex &index, const QString &path)
{
    upload(isKeyingPage() ? QStringLiteral("/action/uploadmattinglogo") : QStringLiteral("/action/uploadlogo"), path,
        KyCoreQuery::make({{"name", KyCoreNames::word(KyCoreNames::Logos, index)}}));
}

void KyCoreHttp::getLogoImage(const LogoIndex &index)
{
    // Guards the array access below; an index outside the range leaves without fetching.
    if (index < Logo_0 || index > Logo_CrossMatting)
        return;
    fetchPicture(Picture::Logo, QLatin1String(logoFiles[index]), int(index));
}

// Maps the size as a vertical distance through the transform, then scales it from the design
// preview's height to the screen's. With an identity transform and a 1080 high screen, a size
// equal to designPreviewHeight becomes 1080. The product is formed in 64 bits, and the fraction is
// cut off.
int KyCoreHttp::mapFontToCore(int size, const QTransform &transform, int screen)
{
    const int y = transform.map(QPoint(0, size)).y();
    return int(qint64(screenHeight(screen)) * y / designPreviewHeight);
}

// Reverses mapFontToCore with the inverted transform and the inverse ratio. The double keeps the
// fraction for lround, which rounds to the nearest size instead of cutting. QTransform::inverted()
// gives the identity for a matrix that can't be inverted.
int KyCoreHttp::mapFontFromCore(int size, const QTransform &transform, int screen)
{
    const int y = transform.inverted().map(QPoint(0, size)).y();
    return int(std::lround(double(designPreviewHeight) * y / screenHeight(screen)));
}

// Lists the stored captions in slot order from 0 to 8 and skips the empty slots, so a position in
// the list isn't a slot number; use each caption's index for that.
QList<Subtitle> KyCoreHttp::getSubtitles() const
{
    QList<Subtitle> list;
    for (int slot = 0; slot <= 8; ++slot) {
        const auto it = m_logo.subtitles.constFind(slot);
        if (it == m_logo.subtitles.cend())
            continue;
        // The size is converted on a copy. Converting the stored caption would shrink or grow it
        // again with each call.
        Subtitle s = *it;
        s.size = mapFontFromCore(s.size, m_canvasTransform);
        list.append(s);
    }
    return list;
}

void KyCoreHttp::setSubtitle(const Subtitle &subtitle)
{
    // The position comes from the last report for this slot, not from the caller. A slot without a
    // report gives a default rectangle and so 0, 0.
    const QPoint p = m_logo.subtitleRects.value(subtitle.index).topLeft();
    const int size = mapFontToCore(subtitle.size, m_canvasTransform);
    qDebug() << "mapFontToCore" << subtitle.size << size << screenHeight(0) << QRect(23, 92, 1113, designPreviewHeight);
    // The margins are fixed and don't come from the caption: 20 scaled by 1920/1113 is about 34.5,
    // and 10 scaled by 1080/627 is about 17.2. The decimal literals keep the fraction, which
    // whole-number arithmetic would drop.
    post(QStringLiteral("/action/setfonts"),
        KyCoreQuery::make({{"size", QString::number(size)}, {"color", coreColor(subtitle.color)},
            {"x", QString::number(p.x())}, {"y", QString::number(p.y())}, {"show", KyCoreQuery::flag(subtitle.visible)},
            {"text", subtitle.text}, {"name", KyCoreNames::word(KyCoreNames::Subtitles, subtitle.index)},
            {"backgroundshow", KyCoreQuery::flag(subtitle.backgroundshow)},
            {"backgroundalpha", QString::number(subtitle.backgroundalpha)},
            {"backgroundcolor", coreColor(subtitle.backgroundcolor)},
            {"horimargin", KyCoreQuery::number(20.0 * 1920 / 1113)},
            {"vertimargin", KyCoreQuery::number(10.0 * 1080 / 627)}}),
        QString());
}

void KyCoreHttp::parseLogoInfo(const QJsonObject &obj)
{
    const LogoIndex index
        = LogoIndex(KyCoreNames::value(KyCoreNames::Logos, obj.value(QStringLiteral("name")).toString()));
    const int corner = KyCoreNames::value(KyCoreNames::Corners, obj.value(QStringLiteral("position")).toString());
    m_logo.visible.insert(index, obj.value(QStringLiteral("show")).toBool());
    m_logo.info.insert(index, Logo{index, corner});
    m_logo.rects.insert(index, KyCoreJson::rectOf(obj));
}

// Replaces the slot's caption and rectangle together. setSubtitle later takes the position from
// that rectangle.
void KyCoreHttp::parseSubtitleInfo(const QJsonObject &obj)
{
    const int slot = KyCoreNames::value(KyCoreNames::Subtitles, obj.value(QStringLiteral("name")).toString());
    Subtitle s;
    s.index = slot;
    s.color = colorOf(obj.value(QStringLiteral("color")).toString());
    s.text = obj.value(QStringLiteral("text")).toString();
    // Slot 1 uses the first default text and slot 8 the last; slot 0 has none and stays empty. The
    // text is translated here, at parse time, so the stored caption keeps that language until the
    // next report.
    if (s.text.isEmpty() && slot >= 1 && slot <= 8)
        s.text = QCoreApplication::translate("KyCoreHttp", defaultTexts[slot - 1]);
    s.size = obj.value(QStringLiteral("size")).toInt();
    s.visible = obj.value(QStringLiteral("show")).toBool();
    s.backgroundshow = obj.value(QStringLiteral("backgroundshow")).toBool();
    s.backgroundalpha = obj.value(QStringLiteral("backgroundalpha")).toInt();
    s.backgroundcolor = colorOf(obj.value(QStringLiteral("backgroundcolor")).toString());
    m_logo.subtitles.insert(slot, s);
    m_logo.subtitleRects.insert(slot, KyCoreJson::rectOf(obj));
}
