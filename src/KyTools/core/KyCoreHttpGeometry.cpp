#include "core/KyCoreCanvas.h"
#include "core/KyCoreHttp.h"
#include "core/KyCoreNames.h"
#include "core/KyCoreQuery.h"

#include <algorithm>

using namespace KyCoreIPCDef;
using namespace KyCoreCanvas;

namespace {

const QSize liveCanvas = KyCoreCanvas::live();
const QSize keyCanvas = KyCoreCanvas::keying();

template<typename Key, typename Value> QList<Key> sortedKeys(const QHash<Key, Value> &hash)
{
    QList<Key> keys = hash.keys();
    std::sort(keys.begin(), keys.end());
    return keys;
}

} // namespace

QRect KyCoreHttp::mapToMix(const QRect &rect, const QSize &view, const QSize &canvas)
{
    if (view.isEmpty())
        return QRect();
    return QTransform::fromScale(double(canvas.width()) / view.width(), double(canvas.height()) / view.height())
        .mapRect(rect);
}

QRect KyCoreHttp::mapFromMix(const QRect &rect, const QSize &view, const QSize &canvas)
{
    if (canvas.isEmpty())
        return QRect();
    return QTransform::fromScale(double(view.width()) / canvas.width(), double(view.height()) / canvas.height())
        .mapRect(rect);
}

QPoint KyCoreHttp::mapPointToMix(const QPoint &point, const QSize &view, const QSize &canvas)
{
    if (view.isEmpty())
        return QPoint();
    return QTransform::fromScale(double(canvas.width()) / view.width(), double(canvas.height()) / view.height())
        .map(point);
}

QList<SourceRect> KyCoreHttp::getMixSourceRectList(const QSize &view) const
{
    QList<SourceRect> list;
    if (view.isEmpty())
        return list;
    if (m_curPageType == Page_Live || m_curPageType == Page_ActivityConf) {
        const LayoutState &state = m_layout[liveProduction()];
        const auto user = state.userLayoutItems.constFind(state.mixLayout);
        if (user != state.userLayoutItems.cend()) {
            for (const UserLayoutItem &item : user->items) {
                if (item.visible)
                    list.append({item.type, mapFromMix(item.rect, view, liveCanvas)});
            }
        } else {
            for (const SourceRect &r : state.layoutRects)
                list.append({r.type, mapFromMix(r.rect, view, liveCanvas)});
        }
    } else if (isKeyingPage()) {
        const KeyingState &k = m_keying[flavour()];
        for (auto it = k.layerRects.cbegin(); it != k.layerRects.cend(); ++it) {
            if (k.sources.value(it.key()).visible)
                list.append({SourceType(it.key()), mapFromMix(*it, view, keyCanvas)});
        }
    }
    return list;
}

MixItem KyCoreHttp::getMixItem(const QSize &view, const QPoint &point) const
{
    if (view.isEmpty())
        return MixItem();
    const QPoint m = mapPointToMix(point, view, liveCanvas);
    const QPoint k = mapPointToMix(point, view, keyCanvas);
    if (isKeyingPage()) {
        const LogoIndex logo = m_curPageType == Page_VK ? Logo_Matting : Logo_CrossMatting;
        const QRect rect = m_logo.rects.value(logo);
        if (rect.contains(k) && getLogoVisible(logo))
            return {3, mapFromMix(rect, view, keyCanvas), int(logo)};
    } else {
        for (const LogoIndex logo : sortedKeys(m_logo.rects)) {
            if (logo == Logo_Matting || logo == Logo_CrossMatting)
                continue;
            const QRect rect = m_logo.rects.value(logo);
            if (rect.contains(m) && getLogoVisible(logo))
                return {3, mapFromMix(rect, view, liveCanvas), int(logo)};
        }
    }
    for (const int slot : sortedKeys(m_logo.subtitleRects)) {
        const QRect rect = m_logo.subtitleRects.value(slot);
        if (rect.contains(m) && m_logo.subtitles.value(slot).visible)
            return {2, mapFromMix(rect, view, liveCanvas), slot};
    }
    if (m_curPageType == Page_Live || m_curPageType == Page_ActivityConf) {
        const LayoutState &state = m_layout[liveProduction()];
        if (state.mixLayout == Mix_10) {
            for (const QRect &rect : state.pipRects) {
                if (rect.contains(m))
                    return {1, mapFromMix(rect, view, liveCanvas), 1};
            }
            return MixItem();
        }
        const auto user = state.userLayoutItems.constFind(state.mixLayout);
        if (user != state.userLayoutItems.cend()) {
            for (const UserLayoutItem &item : user->items) {
                if (item.visible && item.rect.contains(m))
                    return {1, mapFromMix(item.rect, view, liveCanvas), int(item.type)};
            }
        }
    } else if (isKeyingPage()) {
        const KeyingState &ks = m_keying[flavour()];
        const QRect f = ks.editableRects.value(VK_Foreground);
        QRect g = ks.editableRects.value(VK_Figure);
        const bool nature = ks.matting.type == 1;
        if (nature ? ks.matting.natureClip : ks.matting.chromaClip)
            g = clipped(g, usableClip(nature ? ks.matting.natureClipRect : ks.matting.chromaClipRect));
        const VKMixSource fore = ks.sources.value(VK_Foreground);
        const bool figureVisible = ks.sources.value(VK_Figure).visible;
        const MixItem foreItem{1, mapFromMix(f, view, keyCanvas), int(VK_Foreground)};
        const MixItem figureItem{1, mapFromMix(g, view, keyCanvas), int(VK_Figure)};
        if (f.intersected(g).contains(k)) {
            if (fore.visible && fore.top)
                return foreItem;
            if (figureVisible)
                return figureItem;
        } else {
            if (f.contains(k) && fore.visible)
                return foreItem;
            if (g.contains(k) && figureVisible)
                return figureItem;
        }
    }
    return MixItem();
}

QList<MixItem> KyCoreHttp::movableMixItems(const QSize &view) const
{
    QList<MixItem> list;
    if (view.isEmpty())
        return list;
    if (m_curPageType == Page_Live) {
        for (const LogoIndex logo : sortedKeys(m_logo.rects)) {
            if (logo != Logo_Matting && logo != Logo_CrossMatting && getLogoVisible(logo))
                list.append({3, mapFromMix(m_logo.rects.value(logo), view, liveCanvas),
                    KyCoreNames::word(KyCoreNames::Logos, logo)});
        }
        for (const int slot : sortedKeys(m_logo.subtitleRects)) {
            if (m_logo.subtitles.value(slot).visible)
                list.append({2, mapFromMix(m_logo.subtitleRects.value(slot), view, liveCanvas),
                    KyCoreNames::word(KyCoreNames::Subtitles, slot)});
        }
    }
    if (m_curPageType == Page_Live || m_curPageType == Page_ActivityConf) {
        const LayoutState &state = m_layout[liveProduction()];
        if (state.mixLayout == Mix_10) {
            for (const QRect &rect : state.pipRects)
                list.append({1, mapFromMix(rect, view, liveCanvas), 1});
        } else {
            const auto user = state.userLayoutItems.constFind(state.mixLayout);
            if (user != state.userLayoutItems.cend()) {
                for (const UserLayoutItem &item : user->items) {
                    if (item.visible)
                        list.append({1, mapFromMix(item.rect, view, liveCanvas), int(item.type)});
                }
            }
        }
    } else if (isKeyingPage()) {
        const KeyingState &ks = m_keying[flavour()];
        const LogoIndex logo = m_curPageType == Page_VK ? Logo_Matting : Logo_CrossMatting;
        if (getLogoVisible(logo))
            list.append({3, mapFromMix(m_logo.rects.value(logo), view, keyCanvas),
                KyCoreNames::word(KyCoreNames::Logos, logo)});
        const VKMixSource fore = ks.sources.value(VK_Foreground);
        const MixItem foreItem{
            1, mapFromMix(ks.editableRects.value(VK_Foreground), view, keyCanvas), int(VK_Foreground)};
        if (fore.visible && fore.top)
            list.append(foreItem);
        if (ks.sources.value(VK_Figure).visible) {
            QRect g = ks.editableRects.value(VK_Figure);
            const bool nature = ks.matting.type == 1;
            if (nature ? ks.matting.natureClip : ks.matting.chromaClip)
                g = clipped(g, usableClip(nature ? ks.matting.natureClipRect : ks.matting.chromaClipRect));
            list.append({1, mapFromMix(g, view, keyCanvas), int(VK_Figure)});
        }
        if (fore.visible && !fore.top)
            list.append(foreItem);
    }
    return list;
}
