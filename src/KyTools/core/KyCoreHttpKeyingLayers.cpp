/*
 * Sends the keying layer settings to the core as HTTP actions and keeps what the core reports
 * about them. The layer and layout setters post a query and leave the cached state alone; the
 * getters read m_keying[flavour()], which parseVKLayerInfo fills from the core's JSON. setVKMode
 * is the exception: it changes the cached mode itself, then calls the visibility and rectangle
 * setters. On leaving the normal mode it saves both movable layers, so that returning to it can
 * put them back. Logo reports for the keying pages go into the shared m_logo tables.
 */
#include "core/KyCoreHttp.h"
#include "core/KyCoreJson.h"
#include "core/KyCoreNames.h"
#include "core/KyCoreQuery.h"

#include "KyLogMask.h"

using namespace KyCoreIPCDef;

namespace {

// Gives the word the core uses for a layer. parseVKLayerInfo reads the same Layers table in the
// other direction, so a layer added there works for sending and for parsing.
QString layerName(VKLayerType layer)
{
    return KyCoreNames::word(KyCoreNames::Layers, layer);
}

} // namespace

void KyCoreHttp::setVKLayerRect(const VKLayerType &layer, const QRect &rect)
{
    post(QStringLiteral("/action/setmattingrect"),
        KyCoreQuery::make({{"x", QString::number(rect.x())}, {"y", QString::number(rect.y())},
            {"w", QString::number(rect.width())}, {"h", QString::number(rect.height())}, {"name", layerName(layer)}}),
        QString());
}

// Sends the source twice over: as a kind, picture or video, and as its numeric SourceType.
// parseVKLayerInfo reverses this: "picture" gives Src_Picture whatever the index is, and for
// another kind the index is cast back to SourceType. The enum's numbers are therefore part of the
// exchange with the core and can't be renumbered freely.
void KyCoreHttp::setVKMixSource(const VKLayerType &layer, const SourceType &source)
{
    post(QStringLiteral("/action/setmattingsource"),
        KyCoreQuery::make({{"source", source == Src_Picture ? QStringLiteral("picture") : QStringLiteral("video")},
            {"index", QString::number(int(source))}, {"name", layerName(layer)}}),
        QString());
}

void KyCoreHttp::setVKMixSourceOnTop(const VKLayerType &layer)
{
    post(QStringLiteral("/action/setmattingtoppers"), KyCoreQuery::make({{"toppers", layerName(layer)}}), QString());
}

void KyCoreHttp::setVKMixSourceVisible(const VKLayerType &layer, bool show)
{
    post(QStringLiteral("/action/setmattingshow"),
        KyCoreQuery::make({{"name", layerName(layer)}, {"show", KyCoreQuery::flag(show)}}), QString());
}

// A layout without a word in the VKLayouts table is dropped without a request, so the core isn't
// sent an empty name. The cached layout stays as it is until parseVKLayerInfo reads a new
// "current" value.
void KyCoreHttp::setVKMixLayout(const VKMixLayout &layout)
{
    const QString name = KyCoreNames::word(KyCoreNames::VKLayouts, layout);
    if (!name.isEmpty())
        post(QStringLiteral("/action/setmattinglayout"), KyCoreQuery::make({{"name", name}}), QString());
}

KyCoreHttp::VKMixLayout KyCoreHttp::getVKMixLayout() const
{
    return m_keying[flavour()].layout;
}

void KyCoreHttp::setVKLayoutDefault()
{
    get(QStringLiteral("/action/setmattingfixconfdefault"), QString(), QString());
}

VKMode KyCoreHttp::vkMode() const
{
    return m_keying[flavour()].mode;
}

// Switches the cached mode and brings the core's layers in line with it. Asking for the current
// mode does nothing, which also keeps the saved layer state from being touched. The order matters:
// the old state is saved before any layer command goes out.
void KyCoreHttp::setVKMode(const VKMode &mode)
{
    qDebug() << "KyCoreHttp::setVKMode" << mode;
    KeyingState &k = m_keying[flavour()];
    const VKMode old = k.mode;
    if (old == mode)
        return;
    k.mode = mode;
    // Saving happens just on the way out of the normal mode. Going Normal, PPT, Senior, Normal
    // saves once at the first step, and the last step restores that; saving at each change would
    // store the hidden or full-canvas layers instead.
    if (old == VKMode_Normal) {
        VKLayerRects &saved = m_keyingThrottle.saved;
        // The positions stored for the current composition come first, as parsed from the "users"
        // list. The live values are the fallback.
        const auto it = k.positions.constFind(k.layout);
        if (it != k.positions.cend()) {
            saved = *it;
        } else {
            // No stored positions for this composition: keep what is on screen, or the way
            // back would hide both layers at 0x0.
            saved.figureVisible = k.sources.value(VK_Figure).visible;
            saved.figureRect = k.editableRects.value(VK_Figure);
            saved.foregroundVisible = k.sources.value(VK_Foreground).visible;
            saved.foregroundRect = k.editableRects.value(VK_Foreground);
        }
        qDebug() << "save visible:" << saved.figureVisible << saved.foregroundVisible
                 << "save rect:" << saved.figureRect << saved.foregroundRect;
    }
    switch (mode) {
    case VKMode_Senior:
    case VKMode_KeyRect:
        // Senior and KeyRect share one layer setup: figure shown over the whole canvas, foreground
        // hidden. Moving between these two skips it, so that the layers aren't sent again, and
        // just the keyingActive change below takes effect.
        if (old != VKMode_Senior && old != VKMode_KeyRect) {
            setVKMixSourceVisible(VK_Figure, true);
            setVKMixSourceVisible(VK_Foreground, false);
            setVKLayerRect(VK_Figure, QRect(0, 0, keyingCanvasWidth, keyingCanvasHeight));
        }
        // Runs on a switch between Senior and KeyRect too, since this flag is what tells them
        // apart: 1 for Senior, 0 for KeyRect.
        k.matting.keyingActive = mode == VKMode_Senior ? 1 : 0;
        updateMatting();
        break;
    // Hides both layers but sends no rectangles. The saved state is what brings them back later.
    case VKMode_PPT:
        setVKMixSourceVisible(VK_Figure, false);
        setVKMixSourceVisible(VK_Foreground, false);
        break;
    case VKMode_Normal: {
        const VKLayerRects &saved = m_keyingThrottle.saved;
        qDebug() << "restore visible:" << saved.figureVisible << saved.foregroundVisible
                 << "restore rect:" << saved.figureRect << saved.foregroundRect;
        setVKMixSourceVisible(VK_Figure, saved.figureVisible);
        setVKMixSourceVisible(VK_Foreground, saved.foregroundVisible);
        setVKLayerRect(VK_Figure, saved.figureRect);
        setVKLayerRect(VK_Foreground, saved.foregroundRect);
        break;
    }
    }
}

void KyCoreHttp::setVKPicture(const VKLayerType &layer, const QString &path)
{
    upload(QStringLiteral("/action/uploadmattingpicture"), path, KyCoreQuery::make({{"name", layerName(layer)}}));
}

// Both flags go into the file name and, as the same two words, into the tag passed along with the
// fetch. For example, background true and keyingPage false give "picbackgroundcrossmatting.jpg"
// with the tag "background", "crossmatting".
void KyCoreHttp::getVKImage(bool background, bool keyingPage)
{
    const QString file = QStringLiteral("pic")
        + (background ? QStringLiteral("background") : QStringLiteral("foreground"))
        + (keyingPage ? QStringLiteral("matting") : QStringLiteral("crossmatting")) + QStringLiteral(".jpg");
    fetchPicture(Picture::Keying, file,
        QStringList{background ? QStringLiteral("background") : QStringLiteral("foreground"),
            keyingPage ? QStringLiteral("matting") : QStringLiteral("crossmatting")});
}

VKMixSource KyCoreHttp::getVKSourceInfo(const VKLayerType &layer) const
{
    return m_keying[flavour()].sources.value(layer);
}

// Returns a reference into m_keying, not a copy, so a later parseVKLayerInfo for the same flavour
// changes the table the caller is looking at.
const KyCoreHttp::VKLayerRectTable &KyCoreHttp::vkLayerHash() const
{
    return m_keying[flavour()].positions;
}

// Takes one report for one flavour: "curdata" describes the layers now on screen, "users" the
// stored positions for each layout. A mode other than "matting" counts as CrossMatting.
void KyCoreHttp::parseVKLayerInfo(const QJsonObject &obj)
{
    qDebug() << "KyCoreHttp::parseVKLayerInfo" << KyLogMask::safe(obj);
    KeyingState &k
        = m_keying[obj.value(QStringLiteral("mode")).toString() == QLatin1String("matting") ? Matting : CrossMatting];
    // The rectangle tables are rebuilt from scratch, so a layer absent from "curdata" has no
    // rectangle afterwards. sources and positions are not cleared: entries the report doesn't
    // mention keep their earlier values.
    k.layerRects.clear();
    k.editableRects.clear();
    k.layout = VKMixLayout(KyCoreNames::value(KyCoreNames::VKLayouts, obj.value(QStringLiteral("current")).toString()));
    for (const QJsonValue &v : obj.value(QStringLiteral("curdata")).toArray()) {
        const QJsonObject e = v.toObject();
        const QString name = e.value(QStringLiteral("name")).toString();
        // Unknown names are skipped before the lookup, so they can't end up stored under some
        // layer's key.
        if (!KyCoreNames::hasWord(KyCoreNames::Layers, name))
            continue;
        const VKLayerType layer = VKLayerType(KyCoreNames::value(KyCoreNames::Layers, name));
        VKMixSource &source = k.sources[layer];
        source.source = e.value(QStringLiteral("source")).toString() == QLatin1String("picture")
            ? Src_Picture
            : SourceType(e.value(QStringLiteral("index")).toInt());
        source.visible = e.value(QStringLiteral("show")).toBool();
        source.top = e.value(QStringLiteral("topper")).toBool();
        const QRect rect = KyCoreJson::rectOf(e);
        k.layerRects.insert(layer, rect);
        // Figure and foreground are the two layers setVKMode saves and restores, and it takes
        // their fallback rectangles from this table.
        if (layer == VK_Figure || layer == VK_Foreground)
            k.editableRects.insert(layer, rect);
    }
    for (const QJsonValue &v : obj.value(QStringLiteral("users")).toArray()) {
        const QJsonObject user = v.toObject();
        const QString name = user.value(QStringLiteral("name")).toString();
        if (!KyCoreNames::hasWord(KyCoreNames::VKLayouts, name))
            continue;
        VKLayerRects rects;
        for (const QJsonValue &dv : user.value(QStringLiteral("data")).toArray()) {
            const QJsonObject d = dv.toObject();
            // Entries are split in two: "figure" fills the figure half and any other name fills
            // the foreground half, a later entry replacing an earlier one.
            if (d.value(QStringLiteral("name")).toString() == QLatin1String("figure")) {
                rects.figureRect = KyCoreJson::rectOf(d);
                rects.figureVisible = d.value(QStringLiteral("show")).toBool();
            } else {
                rects.foregroundRect = KyCoreJson::rectOf(d);
                rects.foregroundVisible = d.value(QStringLiteral("show")).toBool();
            }
        }
        k.positions.insert(VKMixLayout(KyCoreNames::value(KyCoreNames::VKLayouts, name)), rects);
    }
    qDebug() << "KyCoreHttp::parseVKLayerInfo" << m_keying[Matting].positions << m_keying[CrossMatting].positions;
}

// Writes to the same m_logo tables as parseLogoInfo, so getLogoInfo and getLogoVisible serve the
// keying logos as well. The three tables share one key and are updated together.
void KyCoreHttp::parseVKLogoInfo(const QJsonObject &obj)
{
    qDebug() << "KyCoreHttp::parseVKLogoInfo" << KyLogMask::safe(obj);
    const LogoIndex index
        = LogoIndex(KyCoreNames::value(KyCoreNames::Logos, obj.value(QStringLiteral("name")).toString()));
    m_logo.visible.insert(index, obj.value(QStringLiteral("show")).toBool());
    m_logo.info.insert(
        index, Logo{index, KyCoreNames::value(KyCoreNames::Corners, obj.value(QStringLiteral("position")).toString())});
    m_logo.rects.insert(index, KyCoreJson::rectOf(obj));
}
