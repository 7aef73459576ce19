/*
 * Handles the picture layouts of the two productions, record and cross: which layout is active,
 * which sources fill it, its border and its background. Setters turn enum values into the core's
 * words and post them without changing the cache. The parse methods take the core's JSON and fill
 * m_layout, one state for each production, and the getters read the state of liveProduction().
 * Changing a user layout's order or visibility needs earlier reports: parseLayoutInfo must have
 * set the active layout and parseUserLayoutInfo must have stored its items.
 */
#include "core/KyCoreHttp.h"
#include "core/KyCoreJson.h"
#include "core/KyCoreNames.h"
#include "core/KyCoreQuery.h"

using namespace KyCoreIPCDef;

namespace {

// Yields the same two words that the parsers compare "mode" with. Anything but Cross becomes
// "record".
QString modeName(KyCoreHttp::Production production)
{
    return production == KyCoreHttp::Cross ? QStringLiteral("cross") : QStringLiteral("record");
}

// Lower-cases the name first, so the spelling in a report may use capitals while the Views table
// stays in lower case.
SourceType sourceNamed(const QString &name)
{
    return SourceType(KyCoreNames::value(KyCoreNames::Views, name.toLower()));
}

// "0x00ff00" and "#00ff00" alike.
QColor colorOf(const QString &text)
{
    return QColor(QString(text).replace(QLatin1String("0x"), QLatin1String("#")));
}

} // namespace

MixLayout KyCoreHttp::getMixLayout() const
{
    return m_layout[liveProduction()].mixLayout;
}

// Only asks the core to switch. getMixLayout gives the old layout until parseLayoutInfo handles a
// report with the new one.
void KyCoreHttp::setMixLayout(const MixLayout &layout)
{
    post(QStringLiteral("/action/setlayout"),
        KyCoreQuery::make({{"layout", KyCoreNames::word(KyCoreNames::Layouts, layout)}}), QString());
}

void KyCoreHttp::setLayoutChannels(const MixLayout &layout, const QList<SourceType> &sources)
{
    QUrlQuery query = KyCoreQuery::make(
        {{"mode", modeName(liveProduction())}, {"layout", KyCoreNames::word(KyCoreNames::Layouts, layout)}});
    // The position in the list becomes the channel number, starting at 0: two sources are sent as
    // src0 and src1. parseLayoutChannelsInfo keeps the list order of a report in the same way.
    for (int i = 0; i < sources.size(); ++i)
        KyCoreQuery::add(query, QStringLiteral("src%1").arg(i), KyCoreNames::word(KyCoreNames::Views, sources[i]));
    post(QStringLiteral("/action/setlayoutchanattrs"), query, QString());
}

// QColor::name() without a format gives "#rrggbb", so the alpha is not sent; "#00ff00" goes out as
// "0x00ff00". The production is chosen by borderProduction(), as for the background setters below,
// whereas the getters use liveProduction().
void KyCoreHttp::setLayoutBorder(const LayoutBorder &border)
{
    post(QStringLiteral("/action/setlayoutborder"),
        KyCoreQuery::make({{"mode", modeName(borderProduction())}, {"show", KyCoreQuery::flag(border.visible)},
            {"width", QString::number(border.width)},
            {"color", border.color.name().replace(QLatin1Char('#'), QLatin1String("0x"))}}),
        appId());
}

const KyCoreHttp::UserLayoutTable &KyCoreHttp::userLayoutInfo() const
{
    return m_layout[liveProduction()].userLayoutItems;
}

// Returned by reference from the live production's state. Copy the pixmap if it has to outlive a
// change to that state.
const QPixmap &KyCoreHttp::userLBackground() const
{
    return m_layout[liveProduction()].background;
}

bool KyCoreHttp::userLBackgroundVisible() const
{
    return m_layout[liveProduction()].backgroundVisible;
}

void KyCoreHttp::userLSetBackgroundVisible(bool show)
{
    post(QStringLiteral("/action/setlayoutbackgroundshow"),
        KyCoreQuery::make({{"mode", modeName(borderProduction())}, {"show", KyCoreQuery::flag(show)}}), appId());
}

void KyCoreHttp::userLSetBackgroundFile(const QString &path)
{
    upload(QStringLiteral("/action/uploadlayoutbackground"), path,
        KyCoreQuery::make({{"mode", modeName(borderProduction())}}));
}

void KyCoreHttp::userLSetAllDefault()
{
    get(QStringLiteral("/action/setfixconfdefault"), QString(), QString());
}

// Sends the stacking order of the active user layout, one prio value for each source. Nothing is
// sent on pages other than the live and activity configuration pages.
void KyCoreHttp::userLSetSourceOrder(const QList<SourceType> &sources)
{
    if (m_curPageType != Page_Live && m_curPageType != Page_ActivityConf)
        return;
    const LayoutState &state = m_layout[liveProduction()];
    // Passes just for a layout that parseUserLayoutInfo has stored. That method takes names
    // starting with "user", so the fixed layouts stop here, as does a user layout not yet
    // reported.
    if (!state.userLayoutItems.contains(state.mixLayout))
        return;
    QUrlQuery query = KyCoreQuery::make(
        {{"mode", modeName(liveProduction())}, {"layout", KyCoreNames::word(KyCoreNames::Layouts, state.mixLayout)}});
    // The key carries the source's number and the value its rank, counting down from 6. Sources
    // numbered 3 and 1, in that order, give prio3=6 and prio1=5. Six sources use up the range 6 to
    // 1, which is the range parseUserLayoutInfo reads back.
    for (int i = 0; i < sources.size(); ++i)
        KyCoreQuery::add(query, QStringLiteral("prio%1").arg(int(sources[i])), QString::number(6 - i));
    post(QStringLiteral("/action/setlayoutchanattrs"), query, appId());
}

// Uses the same page and layout checks as userLSetSourceOrder, and the same action, but sends a
// single show value. The query carries no rank or rectangle for the source.
void KyCoreHttp::userLSetSourceVisible(const SourceType &source, bool show)
{
    if (m_curPageType != Page_Live && m_curPageType != Page_ActivityConf)
        return;
    const LayoutState &state = m_layout[liveProduction()];
    if (!state.userLayoutItems.contains(state.mixLayout))
        return;
    QUrlQuery query = KyCoreQuery::make(
        {{"mode", modeName(liveProduction())}, {"layout", KyCoreNames::word(KyCoreNames::Layouts, state.mixLayout)}});
    KyCoreQuery::add(query, QStringLiteral("show%1").arg(int(source)), KyCoreQuery::flag(show));
    post(QStringLiteral("/action/setlayoutchanattrs"), query, appId());
}

// A mode other than "cross" is taken as record, for the file name and for the tag alike.
void KyCoreHttp::getCustomLayoutImage(const QString &mode)
{
    const bool cross = mode == QLatin1String("cross");
    fetchPicture(Picture::LayoutBackground,
        cross ? QStringLiteral("userdefinelayoutbackgroundcross.jpg")
              : QStringLiteral("userdefinelayoutbackgroundrecord.jpg"),
        cross ? QStringLiteral("cross") : QStringLiteral("record"));
}

// Records the active layout of one production and, for fixed layouts, where its sources lie. A
// report with an unknown mode is dropped, so it can't overwrite either production.
void KyCoreHttp::parseLayoutInfo(const QJsonObject &obj)
{
    const QString mode = obj.value(QStringLiteral("mode")).toString();
    const QString name = obj.value(QStringLiteral("name")).toString();
    if (mode != QLatin1String("record") && mode != QLatin1String("cross")) {
        qDebug() << "error mode:" << mode;
        return;
    }
    LayoutState &state = m_layout[mode == QLatin1String("record") ? Record : Cross];
    // The core names its user layouts in capitals ("USER1"); the name table is in lower case.
    const MixLayout layout = MixLayout(KyCoreNames::value(KyCoreNames::Layouts, name.toLower()));
    state.mixLayout = layout;
    // For a user layout just the active layout is noted; its items arrive through
    // parseUserLayoutInfo. The rectangles below keep the values of the last fixed layout. The test
    // relies on Mix_User1 to Mix_User4 being consecutive in the enum.
    if (layout >= Mix_User1 && layout <= Mix_User4)
        return;
    state.layoutRects.clear();
    state.pipRects.clear();
    for (const QJsonValue &v : obj.value(QStringLiteral("layout")).toArray()) {
        const QJsonObject e = v.toObject();
        const SourceType source = sourceNamed(e.value(QStringLiteral("obj")).toString());
        const QRect rect = KyCoreJson::rectOf(e);
        // Hidden sources are left out of layoutRects, but they still count for the two special
        // cases below.
        if (e.value(QStringLiteral("show")).toBool())
            state.layoutRects.append(SourceRect{source, rect});
        // For "pip" the rectangles with prio 2 are also kept by source, whether or not the source
        // is shown.
        if (name == QLatin1String("pip") && e.value(QStringLiteral("prio")).toInt() == 2)
            state.pipRects.insert(source, rect);
        // Each entry overwrites the one before, so the last entry of a "mux" report decides
        // muxSource.
        if (name == QLatin1String("mux"))
            state.muxSource = source;
    }
}

void KyCoreHttp::parseLayoutChannelsInfo(const QJsonObject &obj)
{
    const QString mode = obj.value(QStringLiteral("mode")).toString();
    const QString name = obj.value(QStringLiteral("name")).toString();
    if (name.contains(QLatin1String("user")))
        return;
    if (mode != QLatin1String("record") && mode != QLatin1String("cross"))
        return;
    QList<SourceType> sources;
    for (const QJsonValue &v : obj.value(QStringLiteral("layout")).toArray())
        sources.append(sourceNamed(v.toObject().value(QStringLiteral("obj")).toString()));
    m_layout[mode == QLatin1String("record") ? Record : Cross].channels.insert(
        MixLayout(KyCoreNames::value(KyCoreNames::Layouts, name)), sources);
}

// Turns a user layout report into a list of exactly six items, ordered by prio. The name is
// lower-cased before the test, so "USER1" passes and matches the name table.
void KyCoreHttp::parseUserLayoutInfo(const QJsonObject &obj)
{
    const QString name = obj.value(QStringLiteral("name")).toString().toLower();
    if (!name.startsWith(QLatin1String("user")))
        return;
    // Gathering by prio first makes the order of entries in the report irrelevant. If two entries
    // share a prio, the later one wins.
    QHash<int, UserLayoutItem> byPriority;
    for (const QJsonValue &v : obj.value(QStringLiteral("layout")).toArray()) {
        const QJsonObject e = v.toObject();
        // Entries may name their source under "source" or under "obj"; "source" is preferred when
        // present.
        const QString source = e.contains(QStringLiteral("source")) ? e.value(QStringLiteral("source")).toString()
                                                                    : e.value(QStringLiteral("obj")).toString();
        byPriority.insert(e.value(QStringLiteral("prio")).toInt(),
            UserLayoutItem{sourceNamed(source), e.value(QStringLiteral("show")).toBool(), KyCoreJson::rectOf(e)});
    }
    // Gaps are filled with an empty, hidden Src_None item, so the place in the list always equals
    // prio minus 1. With prio 2 and 5 present, items 1 and 4 are real and the other four are
    // fillers. A prio outside 1 to 6, or a missing one, which reads as 0, is left out.
    UserLayout layout;
    for (int prio = 1; prio <= 6; ++prio)
        layout.items.append(byPriority.value(prio, UserLayoutItem{Src_None, false, QRect()}));
    const bool record = obj.value(QStringLiteral("mode")).toString() == QLatin1String("record");
    m_layout[record ? Record : Cross].userLayoutItems.insert(
        MixLayout(KyCoreNames::value(KyCoreNames::Layouts, name)), layout);
}

// Accepts two spellings of the same data: "show", "width" and "color", or the same names with
// "border" in front. The presence of "show" selects the first set for all three fields.
void KyCoreHttp::parseLayoutBorder(const QJsonObject &obj)
{
    const QString mode = obj.value(QStringLiteral("mode")).toString();
    const bool plain = obj.contains(QStringLiteral("show"));
    LayoutBorder border;
    border.visible = obj.value(plain ? QStringLiteral("show") : QStringLiteral("bordershow")).toBool();
    // Going through QVariant lets the width be a number or a numeric string; QJsonValue::toInt()
    // alone would turn the string "4" into 0.
    border.width = obj.value(plain ? QStringLiteral("width") : QStringLiteral("borderwidth")).toVariant().toInt();
    border.color = colorOf(obj.value(plain ? QStringLiteral("color") : QStringLiteral("bordercolor")).toString());
    // Makes the border opaque whatever alpha the text carried, in line with setLayoutBorder, which
    // sends none.
    border.color.setAlpha(255);
    if (mode == QLatin1String("record"))
        m_layout[Record].border = border;
    else if (mode == QLatin1String("cross"))
        m_layout[Cross].border = border;
    else
        return;
    qDebug() << "KyCoreHttp::parseLayoutBorder" << m_layout[Record].border << m_layout[Cross].border;
}
