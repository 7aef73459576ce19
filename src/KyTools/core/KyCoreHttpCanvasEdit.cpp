/*
 * Converts edits made on a page view into positions on the core's canvas and posts them, and
 * steers cameras by angle and zoom. An edit first goes through alignmentRect or alignmentRect2,
 * which snap a rectangle and hand back its view and canvas forms; setMixItemRect then posts a
 * rectangle for a window, a caption or a logo. The current page decides which layout or keying
 * state is read and which path is used. Camera starts are throttled through time stamps in
 * m_directing, and their stops are delayed to match.
 */
#include "core/KyCoreCanvas.h"
#include "core/KyCoreHttp.h"
#include "core/KyCoreNames.h"
#include "core/KyCoreQuery.h"

#include <QTimer>
#include <cmath>

using namespace KyCoreIPCDef;
using namespace KyCoreCanvas;

namespace {

// Both sizes are read once at static initialisation and stay fixed for the run. Caption moves and
// source drops map through them, while the alignment methods ask pageCanvas() each time.
const QSize liveCanvas = KyCoreCanvas::live();
const QSize keyCanvas = KyCoreCanvas::keying();

// Whole steps of 16 on the canvas; an exact multiple stays.
int up16(int v)
{
    // For 40 the remainder is 8, so 8 is added and the result is 48. For 32 the rest comes out as
    // 16, which marks an exact multiple.
    const int rest = 16 - v % 16;
    return rest == 16 ? v : v + rest;
}

// The suffix lets one query address a numbered window: "3" yields x3, y3, w3 and h3, and the
// default yields the plain keys.
QUrlQuery rectQuery(const QRect &r, const QString &suffix = QString())
{
    return KyCoreQuery::make(
        {{QStringLiteral("x") + suffix, QString::number(r.x())}, {QStringLiteral("y") + suffix, QString::number(r.y())},
            {QStringLiteral("w") + suffix, QString::number(r.width())},
            {QStringLiteral("h") + suffix, QString::number(r.height())}});
}

} // namespace

namespace {

// Steps shared by both alignments: the canvas rectangle r grows to whole steps of 16 in
// width and x, an even height at `ratio` and an even y.
QRect snapped(QRect r, double ratio)
{
    // The height follows from the width already snapped, so the order matters. At ratio 0.5625 a
    // width of 650 becomes 656, which gives 369 and then the even 370.
    const int w = up16(r.width());
    int h = int(w * ratio);
    h += h % 2;
    r.setSize(QSize(w, h));
    r.moveTo(up16(r.x()), r.y() + r.y() % 2);
    return r;
}

// setLeft and setTop move one edge and keep the opposite one, so a part beyond the origin is cut
// off, not shifted: x -32 with width 320 becomes x 0 with width 288. setWidth and setHeight keep
// the top left corner.
QRect clampedTo(QRect r, const QSize &canvas)
{
    r.setLeft(qMax(r.left(), 0));
    r.setTop(qMax(r.top(), 0));
    r.setWidth(qMin(r.width(), canvas.width()));
    r.setHeight(qMin(r.height(), canvas.height()));
    return r;
}

} // namespace

// Maps the view rectangle to the canvas, snaps it there and maps the result back. The page then
// shows the rectangle the core will get, not the one the user dragged.
void KyCoreHttp::alignmentRect(
    const QSize &view, const QRect &rect, QRect &viewRect, QRect &mixRect, const MixItem &item) const
{
    // A view without area gives no scale to map with, so both results are cleared.
    if (view.isEmpty()) {
        viewRect = mixRect = QRect();
        return;
    }
    const QSize canvas = pageCanvas();
    // Height over width, that is 9/16, used unless a logo brings its own proportions. A logo whose
    // pixmap is not loaded has width 0 and keeps this value, which also avoids a division by zero.
    double ratio = 0.5625;
    if (item.type == 3) {
        const QPixmap logo = m_logo.pixmaps.value(LogoIndex(itemIndex(item, KyCoreNames::Logos)));
        if (logo.width() != 0)
            ratio = double(logo.height()) / logo.width();
    }
    QRect r = snapped(mapToMix(rect, view, canvas), ratio);
    // A window of a user layout on the live pages may reach beyond the canvas; everything else is
    // clamped.
    bool freeWindow = false;
    if (item.type == 1 && (m_curPageType == Page_Live || m_curPageType == Page_ActivityConf)) {
        const LayoutState &state = m_layout[liveProduction()];
        freeWindow = state.userLayoutItems.contains(state.mixLayout);
    }
    if (!freeWindow)
        r = clampedTo(r, canvas);
    mixRect = r;
    viewRect = mapFromMix(r, view, canvas);
}

// For the figure layer viewRect is an input as well: the caller must fill it with the clipped
// figure before the call, and rect is then ignored.
void KyCoreHttp::alignmentRect2(
    const QSize &view, const QRect &rect, QRect &viewRect, QRect &mixRect, const MixItem &item) const
{
    if (view.isEmpty()) {
        viewRect = mixRect = QRect();
        return;
    }
    const QSize canvas = pageCanvas();
    const bool figure = item.type == 1 && item.data.toInt() == VK_Figure;
    const VKMatting &matting = m_keying[flavour()].matting;
    const QRectF clip = usableClip(matting.type == 1 ? matting.natureClipRect : matting.chromaClipRect);
    double ratio = 0.5625;
    QRect r = rect;
    if (figure) {
        // The page edits the clipped figure; the core wants the whole layer.
        const QRect v = viewRect;
        // The clip is measured in fractions of the layer. A figure 400 wide at x 100 with a clip
        // width of 0.5 and a clip left of 0.25 belongs to a layer 800 wide, starting at 100 - 0.25
        // * 800 = -100.
        const double fw = v.width() / clip.width();
        const double fh = v.height() / clip.height();
        r = QRect(int(v.left() - clip.left() * fw), int(v.top() - clip.top() * fh), int(fw), int(fh));
        if (fw > 0)
            ratio = fh / fw;
    } else if (item.type == 3) {
        const QPixmap logo = m_logo.pixmaps.value(LogoIndex(itemIndex(item, KyCoreNames::Logos)));
        if (logo.width() != 0)
            ratio = double(logo.height()) / logo.width();
    }
    r = snapped(mapToMix(r, view, canvas), ratio);
    // Clamping stops at logos, because a figure layer can rightly start off the canvas when its
    // visible part lies inside.
    if (item.type == 3)
        r = clampedTo(r, canvas);
    mixRect = r;
    viewRect = mapFromMix(r, view, canvas);
    // Cuts the layer back to the visible figure, so the caller gets the same kind of rectangle it
    // passed in.
    if (figure)
        viewRect = clipped(viewRect, clip);
}

// The rectangle of a window or logo is posted as given, so it must already be in core coordinates,
// such as the mixRect of an alignment. For a caption the move is scaled from the view here.
void KyCoreHttp::setMixItemRect(const MixItem &item, const QSize &view, const QRect &rect)
{
    // An unchanged rectangle ends the call before notifyMixItem, too.
    if (rect == item.rect || view.isEmpty())
        return;
    const bool livePage = m_curPageType == Page_Live || m_curPageType == Page_ActivityConf;
    switch (item.type) {
    case 1:
        if (livePage) {
            const LayoutState &state = m_layout[liveProduction()];
            // This layout names its window by an index key, whereas a user layout puts the window
            // number behind each coordinate key and adds layout and mode. Other layouts post
            // nothing.
            if (state.mixLayout == Mix_10) {
                QUrlQuery query = rectQuery(rect);
                KyCoreQuery::add(query, QStringLiteral("index"), QString::number(item.data.toInt()));
                post(QStringLiteral("/action/setlayoutchanrect"), query, QString());
            } else if (state.userLayoutItems.contains(state.mixLayout)) {
                QUrlQuery query = rectQuery(rect, QString::number(item.data.toInt()));
                KyCoreQuery::add(
                    query, QStringLiteral("layout"), KyCoreNames::word(KyCoreNames::Layouts, state.mixLayout));
                KyCoreQuery::add(query, QStringLiteral("mode"),
                    liveProduction() == Cross ? QStringLiteral("cross") : QStringLiteral("record"));
                post(QStringLiteral("/action/setlayoutchanattrs"), query, QString());
            }
        } else if (isKeyingPage()) {
            setVKLayerRect(VKLayerType(item.data.toInt()), rect);
        }
        break;
    case 2: {
        const int slot = itemIndex(item, KyCoreNames::Subtitles);
        // The core is sent a displacement, not a position, hence the difference of the two
        // corners.
        QPoint d = mapPointToMix(rect.topLeft() - item.rect.topLeft(), view, liveCanvas);
        // With the caption at x 40, a shift of -100 would end at -60 and is cut to -40.
        const QPoint p = m_logo.subtitleRects.value(slot).topLeft();
        // A caption never moves above or left of the canvas origin.
        if (p.x() + d.x() < 0)
            d.setX(-p.x());
        if (p.y() + d.y() < 0)
            d.setY(-p.y());
        post(QStringLiteral("/action/movefonts"),
            KyCoreQuery::make({{"name", KyCoreNames::word(KyCoreNames::Subtitles, slot)}, {"x", QString::number(d.x())},
                {"y", QString::number(d.y())}}),
            QString());
        break;
    }
    case 3: {
        QUrlQuery query
            = KyCoreQuery::make({{"name", KyCoreNames::word(KyCoreNames::Logos, itemIndex(item, KyCoreNames::Logos))}});
        const QUrlQuery r = rectQuery(rect);
        for (const auto &pair : r.queryItems(QUrl::FullyDecoded))
            KyCoreQuery::add(query, pair.first, pair.second);
        post(isKeyingPage() ? QStringLiteral("/action/setmattinglogo") : QStringLiteral("/action/setlogo"), query,
            QString());
        break;
    }
    default:
        break;
    }
    // Also reached when no branch posted anything, so the page is told about the item either way.
    notifyMixItem(item);
}

void KyCoreHttp::setMixSource(const SourceType &source, const QSize &view, const QPoint &point)
{
    if (view.isEmpty())
        return;
    QString api;
    QPoint q;
    // The hit test runs in canvas coordinates against the stored rectangles. A drop outside them,
    // or on a page that is neither live nor keying, leaves this false and sends nothing.
    bool inside = false;
    if (m_curPageType == Page_Live || m_curPageType == Page_ActivityConf) {
        q = mapPointToMix(point, view, liveCanvas);
        for (const SourceRect &r : m_layout[liveProduction()].layoutRects)
            inside = inside || r.rect.contains(q);
        api = QStringLiteral("/action/setlayoutchanobj");
    } else if (isKeyingPage()) {
        q = mapPointToMix(point, view, keyCanvas);
        for (const QRect &r : m_keying[flavour()].layerRects)
            inside = inside || r.contains(q);
        api = QStringLiteral("/action/setmattingchanobj");
    }
    if (!inside)
        return;
    post(api,
        KyCoreQuery::make(
            {{"x", QString::number(q.x())}, {"y", QString::number(q.y())}, {"index", QString::number(int(source))}}),
        QString());
}

void KyCoreHttp::sendCamera(
    const SourceType &index, const QString &cmd, const QList<QPair<QString, QString>> &paras, const QString &appid)
{
    QUrlQuery query = KyCoreQuery::make({{"index", QString::number(int(index))}, {"cmd", cmd}});
    for (const auto &para : paras)
        KyCoreQuery::add(query, para.first, para.second);
    post(QStringLiteral("/action/actcamera"), query, appid);
}

namespace {

struct Direction
{
    int upTo; // last angle of the sector
    const char *cmd;
    int kind;  // 0 horizontal, 1 vertical, 2 diagonal
    int shift; // angle reference for the diagonal: cos/sin of |angle - shift|
};

// The first row whose upTo is not below the angle wins, so the rows must stay in ascending order.
// 45 passes the 10 of "right" and stops at 79, "rightup"; the last row catches whatever is left.
constexpr Direction directions[] = {
    {10, "right", 0, 0},
    {79, "rightup", 2, 0},
    {100, "up", 1, 0},
    {169, "leftup", 2, 180},
    {190, "left", 0, 0},
    {259, "leftdown", 2, 180},
    {280, "down", 1, 0},
    {INT_MAX, "rightdown", 2, 360},
};

} // namespace

void KyCoreHttp::sourceMove(bool start, const SourceType &source, int angle, int speed)
{
    using namespace std::chrono;
    const auto now = steady_clock::now();
    if (start) {
        // A start inside the throttle window is dropped, not queued.
        if (now - m_directing.lastMoveStart < milliseconds(cameraThrottleMs))
            return;
        m_directing.lastMoveStart = now;
        // A sensitivity of 50 and a speed of 40 give 20.
        const float s = float(m_directing.sensitive * speed) / 100.0f;
        const int whole = int(s);
        for (const Direction &d : directions) {
            if (angle > d.upTo)
                continue;
            int para1 = 0;
            int para2 = 0;
            if (d.kind == 0) {
                para1 = whole;
            } else if (d.kind == 1) {
                para2 = whole;
            } else {
                // Taking the distance to the nearest horizontal axis keeps both parts positive;
                // the command word carries the direction. With a speed of 20, angle 135 is 45
                // degrees from 180, so each part is 14.
                const double rad = std::abs(angle - d.shift) * M_PI / 180.0;
                para1 = int(std::cos(rad) * s);
                para2 = int(std::sin(rad) * s);
            }
            sendCamera(source, QLatin1String(d.cmd),
                {{QStringLiteral("para1"), QString::number(para1)}, {QStringLiteral("para2"), QString::number(para2)}},
                appId());
            break;
        }
        return;
    }
    // The stop waits until the window opened by the last start has run out, or goes out with no
    // delay if that has passed. The core thus sees start and stop at least that far apart.
    const auto wait = duration_cast<milliseconds>(m_directing.lastMoveStart + milliseconds(cameraThrottleMs) - now);
    // The timer cannot be recalled, so it compares this copy and stays silent if m_generation has
    // changed meanwhile.
    const quint64 generation = m_generation;
    QTimer::singleShot(int(qMax<qint64>(0, wait.count())), this, [this, source, generation] {
        if (generation == m_generation)
            sendCamera(source, QStringLiteral("ptzstop"), {}, appId());
    });
}

// Works like sourceMove but with its own time stamp, so zooming and moving do not throttle each
// other. The sensitivity is sent unscaled.
void KyCoreHttp::sourceZoom(bool start, const SourceType &source, bool zoomIn)
{
    using namespace std::chrono;
    const auto now = steady_clock::now();
    if (start) {
        if (now - m_directing.lastZoomStart < milliseconds(cameraThrottleMs))
            return;
        m_directing.lastZoomStart = now;
        sendCamera(source, zoomIn ? QStringLiteral("zoomin") : QStringLiteral("zoomout"),
            {{QStringLiteral("para1"), QString::number(m_directing.sensitive)}}, appId());
        return;
    }
    const auto wait = duration_cast<milliseconds>(m_directing.lastZoomStart + milliseconds(cameraThrottleMs) - now);
    const quint64 generation = m_generation;
    QTimer::singleShot(int(qMax<qint64>(0, wait.count())), this, [this, source, generation] {
        if (generation == m_generation)
            sendCamera(source, QStringLiteral("zoomstop"), {}, appId());
    });
}

void KyCoreHttp::swapPip()
{
    get(QStringLiteral("/action/setpipobjswap"), QString(), QString());
}
