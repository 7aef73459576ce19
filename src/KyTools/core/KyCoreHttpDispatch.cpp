/*
 * Applies the core's replies to the local state. parse looks up the request path in a table built
 * once, drops failed replies unless the route asks for them, and runs the handler. A handler
 * copies fields into the KyCoreHttp state structs or calls one of its parsers, and many then emit
 * a parameter change, so state has to be written before the signal goes out. Some handlers ignore
 * the reply's content and request the data anew instead.
 */
#include "core/KyCoreHttp.h"
#include "core/KyCoreIPC.h"
#include "core/KyCoreNames.h"

#include "KyLogMask.h"

#include <QHash>
#include <QImage>

using namespace KyCoreIPCDef;

// The reply routes: one table from path to handler, looked up once per reply.
struct KyCoreHttpRoutes
{
    using Handler = void (*)(KyCoreHttp &, const QJsonObject &);
    // Handlers are plain function pointers, so a lambda in the table cannot capture anything. The
    // object arrives as an argument, which lets one static table serve any instance.
    struct Route
    {
        const char *path;
        Handler handler;
        // Runs also for a reply whose "code" reports a failure (it carries no state).
        bool onError = false;
    };

    // A missing key or a value of another type reads as an empty string, and likewise as an empty
    // array below. Handlers rely on this and do not test for presence.
    static QString text(const QJsonObject &r, const char *key) { return r.value(QLatin1String(key)).toString(); }
    static QJsonArray array(const QJsonObject &r, const char *key) { return r.value(QLatin1String(key)).toArray(); }

    // Runs the three parsers on the same reply and emits nothing; the route decides which changes
    // to announce.
    static void layoutParsers(KyCoreHttp &m, const QJsonObject &r)
    {
        m.parseLayoutInfo(r);
        m.parseLayoutChannelsInfo(r);
        m.parseUserLayoutInfo(r);
    }

    // Handles the full list of layouts of one production. The mode stands once at the top of the
    // reply, so it is copied into each entry before the parsers see it.
    static void layoutAll(KyCoreHttp &m, const QJsonObject &r)
    {
        const QString current = text(r, "current");
        const QString mode = text(r, "mode");
        const QJsonArray list = array(r, "data");
        for (const QJsonValue &v : list) {
            QJsonObject e = v.toObject();
            // The entry's name is lowered but current is compared as it comes. Just the first
            // match reaches parseLayoutInfo, so the other layouts in the list are not taken for
            // the active one.
            if (e.value(QStringLiteral("name")).toString().toLower() == current) {
                e.insert(QStringLiteral("mode"), mode);
                m.parseLayoutInfo(e);
                break;
            }
        }
        if (mode == QLatin1String("record") || mode == QLatin1String("cross")) {
            KyCoreHttp::LayoutState &state
                = m.m_layout[mode == QLatin1String("record") ? KyCoreHttp::Record : KyCoreHttp::Cross];
            // The list is complete, so old entries are removed first; otherwise a layout absent
            // from the reply would live on. An unknown mode clears nothing.
            state.channels.clear();
            state.userLayoutItems.clear();
        }
        for (const QJsonValue &v : list) {
            QJsonObject e = v.toObject();
            e.insert(QStringLiteral("mode"), mode);
            m.parseLayoutChannelsInfo(e);
            m.parseUserLayoutInfo(e);
        }
        // Announced after the whole list is in, so listeners do not see it half filled. The border
        // is likewise read before Param_Layout goes out.
        m.emitParam(Param_Channels);
        m.parseLayoutBorder(r);
        m.emitParam(Param_Layout);
    }

    static void fixConfDefault(KyCoreHttp &m, const QJsonObject &r)
    {
        const QString mode = text(r, "mode");
        for (const QJsonValue &v : array(r, "fixconfs")) {
            QJsonObject e = v.toObject();
            // The defaults are stored under the names of the user layouts: "FixConf2" is lowered
            // to "fixconf2" and becomes "user2".
            e.insert(QStringLiteral("name"),
                e.value(QStringLiteral("name"))
                    .toString()
                    .toLower()
                    .replace(QLatin1String("fixconf"), QLatin1String("user")));
            e.insert(QStringLiteral("mode"), mode);
            m.parseUserLayoutInfo(e);
        }
        m.emitParam(Param_Channels);
    }

    static void backgroundShow(KyCoreHttp &m, const QJsonObject &r)
    {
        // Any mode other than record, a missing one included, is stored for the cross production.
        const bool record = text(r, "mode").toLower() == QLatin1String("record");
        m.m_layout[record ? KyCoreHttp::Record : KyCoreHttp::Cross].backgroundVisible
            = r.value(QStringLiteral("show")).toBool();
    }

    static void effect(KyCoreHttp &m, const QJsonObject &r)
    {
        const QString type = text(r, "type");
        // An unknown type leaves both type and speed unchanged, but the signal is still emitted.
        if (KyCoreNames::hasWord(KyCoreNames::Effects, type)) {
            m.m_headTail.effect.type = KyCoreNames::value(KyCoreNames::Effects, type);
            m.m_headTail.effect.speed = r.value(QStringLiteral("speed")).toInt();
        }
        m.emitParam(Param_Effect);
    }

    // Closes one round of the keying throttle. The reply itself is not read; its arrival is what
    // counts.
    static void mattingParamReply(KyCoreHttp &m, const QJsonObject &)
    {
        qDebug() << "KyCoreHttp::parse"
                 << "matting mqtt recv. updated:" << m.m_keyingThrottle.updated
                 << ",sending:" << m.m_keyingThrottle.sending;
        // Cleared before updateMatting runs, so that call finds the channel free. Changes made
        // while the request was under way are marked by updated and go out now.
        m.m_keyingThrottle.sending = false;
        if (m.m_keyingThrottle.updated)
            m.updateMatting();
    }

    static void mattingAlpha(KyCoreHttp &m, const QJsonObject &r)
    {
        // The handler takes the target from the current page, not from the reply. On a page
        // without keying nothing is stored.
        if (m.m_curPageType == Page_VK || m.m_curPageType == Page_VKActivityConf) {
            KyCoreHttp::KeyingState &k
                = m.m_keying[m.m_curPageType == Page_VK ? KyCoreHttp::Matting : KyCoreHttp::CrossMatting];
            // Going through QVariant accepts a number or a string as well as a bool, so 1 and "1"
            // both switch it on.
            k.alphaEnable = r.value(QStringLiteral("enable")).toVariant().toBool();
            k.alpha = r.value(QStringLiteral("alpha")).toVariant().toDouble();
        }
        m.emitParam(Param_MattingAlpha);
    }

    static void thumbnail(KyCoreHttp &, const QJsonObject &r)
    {
        const QImage image = QImage::fromData(QByteArray::fromBase64(text(r, "data").toLatin1()));
        // Data that does not decode to an image is dropped without a signal.
        if (!image.isNull())
            emit KyCoreIPC::instance()->sgnlThumbnail(SourceType(r.value(QStringLiteral("index")).toInt()), image);
    }

    static void autoSwitch(KyCoreHttp &m, const QJsonObject &r)
    {
        // One reply carries the modes of both productions. A word the table does not know leaves
        // that production's mode as it was.
        const std::pair<const char *, KyCoreHttp::Production> modes[]
            = {{"cross_mode", KyCoreHttp::Cross}, {"record_mode", KyCoreHttp::Record}};
        for (const auto &[key, production] : modes) {
            const QString word = text(r, key);
            if (KyCoreNames::hasWord(KyCoreNames::AutoModes, word))
                m.m_directing.switchMode[production] = AutoType(KyCoreNames::value(KyCoreNames::AutoModes, word));
        }
        // A key missing from the reply is removed from the stored object, since inserting an
        // undefined value in a QJsonObject deletes the key.
        m.m_directing.autoFull.insert(QStringLiteral("pptmaxsecs"), r.value(QStringLiteral("pptmaxsecs")));
        m.m_directing.autoFull.insert(QStringLiteral("pptmaxtoview"), r.value(QStringLiteral("pptmaxtoview")));
        m.emitParam(Param_AutoSwitch);
    }

    static void trace(KyCoreHttp &m, const QJsonObject &r)
    {
        for (const QJsonValue &v : array(r, "data")) {
            const QJsonObject e = v.toObject();
            SourceTraceInfo info;
            info.index = e.value(QStringLiteral("index")).toVariant().toInt();
            info.support = e.value(QStringLiteral("support")).toBool();
            info.enable = e.value(QStringLiteral("enable")).toBool();
            // Each entry replaces the stored one of its source; sources the reply does not mention
            // keep theirs.
            m.m_sources.trace.insert(SourceType(info.index), info);
        }
        m.emitParam(Param_Trace);
    }

    // Stores the percentage, not the core's own value: 10049 becomes 99. No signal is emitted
    // here.
    static void mdSensitivity(KyCoreHttp &m, const QJsonObject &r)
    {
        m.m_directing.mdSensitivity
            = KyCoreHttp::mdSensitivityFromCore(r.value(QStringLiteral("value")).toVariant().toInt());
        qDebug() << "md sensitivity:" << m.m_directing.mdSensitivity;
    }

    static SourceType viewOf(const QString &name)
    {
        return SourceType(KyCoreNames::value(KyCoreNames::Views, name.toLower()));
    }

    // The reply lists the settings of several modes, and the one matching curmode is used. If none
    // matches, aiSources stays as it is, though the signal still goes out.
    static void aiInfo(KyCoreHttp &m, const QJsonObject &r)
    {
        const int curmode = r.value(QStringLiteral("curmode")).toInt();
        for (const QJsonValue &v : array(r, "data")) {
            const QJsonObject mode = v.toObject();
            // The empty test is needed because a missing mode reads as 0 and would match a curmode
            // of 0.
            if (mode.isEmpty() || mode.value(QStringLiteral("mode")).toInt() != curmode)
                continue;
            // These defaults stand when the mode names no teacher or no student.
            SourceType teacher = Src_View1;
            SourceType student = Src_View3;
            for (const QJsonValue &ev : mode.value(QStringLiteral("data")).toArray()) {
                const QJsonObject e = ev.toObject();
                const QString name = e.value(QStringLiteral("name")).toString();
                if (name == QLatin1String("teacher"))
                    teacher = viewOf(e.value(QStringLiteral("source")).toString());
                else if (name == QLatin1String("student"))
                    student = viewOf(e.value(QStringLiteral("source")).toString());
            }
            // The order is fixed, teacher first and student second, whatever the order in the
            // reply.
            m.m_directing.aiSources = {teacher, student};
        }
        m.emitParam(Page_Live, Param_AILogo);
    }

    static void recordSources(KyCoreHttp &m, const QJsonObject &r)
    {
        // The position in this array is the index into recordSources, so the order must not
        // change.
        const char *const keys[]
            = {"sourcelist_record", "sourcelist_cross", "sourcelist_matting", "sourcelist_crossmatting"};
        for (int i = 0; i < 4; ++i) {
            QList<SourceType> list;
            // The sources come as one string: "view1|view2" becomes a list of two in that order.
            for (const QString &part : text(r, keys[i]).toLower().split(QLatin1Char('|')))
                list.append(viewOf(part));
            m.m_sources.recordSources[size_t(i)] = list;
        }
        m.emitParam(Param_RecordSource);
    }

    // Merges into target and does not clear it, so names absent from the reply keep their state.
    // Names are stored in upper case and must be looked up that way.
    static void audioList(QJsonObject &target, const QJsonObject &r)
    {
        for (const QJsonValue &v : array(r, "list")) {
            const QJsonObject e = v.toObject();
            target.insert(
                e.value(QStringLiteral("name")).toString().toUpper(), e.value(QStringLiteral("enable")).toBool());
        }
    }

    // The hash is filled on the first call and shared from then on; C++ makes this initialisation
    // thread-safe. A new reply needs one row here, and a path without a row is ignored by parse.
    static const QHash<QString, Route> &table()
    {
        static const QHash<QString, Route> routes = [] {
            const Route list[] = {
                // layouts
                {"/action/getrecordviewmainlayoutallinfo", layoutAll},
                {"/action/getcrossviewmainlayoutallinfo", layoutAll},
                {"/action/setlayout",
                    [](KyCoreHttp &m, const QJsonObject &r) {
                        // Choosing a layout changes the windows and the layout itself, so both are
                        // announced. The rows for a moved window or a swapped source below
                        // announce the channels alone.
                        layoutParsers(m, r);
                        m.emitParam(Param_Channels);
                        m.emitParam(Param_Layout);
                    }},
                {"/action/setlayoutchanrect",
                    [](KyCoreHttp &m, const QJsonObject &r) {
                        layoutParsers(m, r);
                        m.emitParam(Param_Channels);
                    }},
                {"/action/setlayoutchanobj",
                    [](KyCoreHttp &m, const QJsonObject &r) {
                        layoutParsers(m, r);
                        m.emitParam(Param_Channels);
                    }},
                {"/action/swchan",
                    [](KyCoreHttp &m, const QJsonObject &r) {
                        layoutParsers(m, r);
                        m.emitParam(Param_Channels);
                    }},
                {"/action/setlayoutchanattrs",
                    [](KyCoreHttp &m, const QJsonObject &r) {
                        // Leaves out parseLayoutInfo, unlike the rows above.
                        m.parseLayoutChannelsInfo(r);
                        m.parseUserLayoutInfo(r);
                        m.emitParam(Param_Channels);
                    }},
                {"/action/setfixconfdefault", fixConfDefault},
                {"/action/setlayoutborder", [](KyCoreHttp &m, const QJsonObject &r) { m.parseLayoutBorder(r); }},
                {"/action/getlayoutborder", [](KyCoreHttp &m, const QJsonObject &r) { m.parseLayoutBorder(r); }},
                {"/action/setlayoutbackgroundshow", backgroundShow},
                {"/action/getlayoutbackgroundshow", backgroundShow},
                // logos and captions
                {"/action/getlogoallinfo",
                    [](KyCoreHttp &m, const QJsonObject &r) {
                        for (const QJsonValue &v : array(r, "data"))
                            m.parseLogoInfo(v.toObject());
                        m.emitParam(Param_Logo);
                    }},
                {"/action/setlogo",
                    [](KyCoreHttp &m, const QJsonObject &r) {
                        m.parseLogoInfo(r);
                        m.emitParam(Param_Logo);
                    }},
                {"/action/uploadlogo",
                    [](KyCoreHttp &m, const QJsonObject &r) {
                        // The information is stored first, then the picture is requested for the
                        // logo named in the reply. No Param_Logo is emitted at this point.
                        m.parseLogoInfo(r);
                        m.getLogoImage(LogoIndex(KyCoreNames::value(KyCoreNames::Logos, text(r, "name"))));
                    }},
                {"/action/getmattinglogoallinfo", [](KyCoreHttp &m, const QJsonObject &r) { m.parseVKLogoInfo(r); }},
                {"/action/getcrossmattinglogoallinfo",
                    [](KyCoreHttp &m, const QJsonObject &r) { m.parseVKLogoInfo(r); }},
                {"/action/setmattinglogo",
                    [](KyCoreHttp &m, const QJsonObject &r) {
                        m.parseVKLogoInfo(r);
                        m.emitParam(Param_Logo);
                    }},
                {"/action/uploadmattinglogo",
                    [](KyCoreHttp &m, const QJsonObject &r) {
                        m.parseVKLogoInfo(r);
                        m.getLogoImage(LogoIndex(KyCoreNames::value(KyCoreNames::Logos, text(r, "name"))));
                    }},
                {"/action/getfontsallinfo",
                    [](KyCoreHttp &m, const QJsonObject &r) {
                        for (const QJsonValue &v : array(r, "data"))
                            m.parseSubtitleInfo(v.toObject());
                        m.emitParam(Param_Subtitle);
                    }},
                {"/action/setfonts",
                    [](KyCoreHttp &m, const QJsonObject &r) {
                        m.parseSubtitleInfo(r);
                        m.emitParam(Param_Subtitle);
                    }},
                {"/action/movefonts", [](KyCoreHttp &m, const QJsonObject &r) { m.parseSubtitleInfo(r); }},
                // opening and ending clips, effect
                {"/action/getOPEDallinfo", headTail},
                {"/action/setOPEDindex", headTail},
                {"/action/setOPEDdata", headTail},
                {"/action/uploadOPED",
                    [](KyCoreHttp &m, const QJsonObject &) {
                        // The reply is not examined for which clip was uploaded, so the pictures
                        // of the opening, the ending and the material are all fetched again at
                        // their current indexes.
                        m.getHTImage(QStringLiteral("OP"), m.m_headTail.openingIndex);
                        m.getHTImage(QStringLiteral("ED"), m.m_headTail.endingIndex);
                        m.getHTImage(QStringLiteral("Materia"), m.m_headTail.materiaIndex);
                    }},
                {"/action/geteffect", effect},
                {"/action/seteffect",
                    [](KyCoreHttp &m, const QJsonObject &) {
                        // The reply to the change is not used; the state is read back, and the
                        // effect handler stores it when that answer comes.
                        m.get(QStringLiteral("/action/geteffect"), QString(), QString());
                    }},
                // keying
                {"/action/getmattingallinfo", vkLayers},
                {"/action/setmattingshow", vkLayers},
                {"/action/setmattingsource", vkLayers},
                {"/action/setmattinglayout", vkLayers},
                {"/action/setmattingfixconfdefault", vkLayers},
                {"/action/setmattingrect", vkLayers},
                {"/action/setmattingtoppers", vkLayers},
                {"/action/setmattingparam", mattingParamReply, true},
                {"/action/uploadmattingpicture",
                    [](KyCoreHttp &m, const QJsonObject &r) {
                        // The name tells which picture to fetch: "background" in it sets the first
                        // argument, and "cross" turns the second one off.
                        const QString name = text(r, "name");
                        m.getVKImage(
                            name.contains(QLatin1String("background")), !name.contains(QLatin1String("cross")));
                    }},
                {"/action/getmattingbackgroundalpha", mattingAlpha},
                {"/action/setmattingbackgroundalpha",
                    [](KyCoreHttp &m, const QJsonObject &) {
                        // Reads the value back as for the effect, so mattingAlpha is the one place
                        // that stores it.
                        m.get(QStringLiteral("/action/getmattingbackgroundalpha"), QString(), QString());
                    }},
                {"/action/getuipixelvalue",
                    [](KyCoreHttp &, const QJsonObject &r) {
                        // The core sends the digits without the leading mark, so "1a2b3c" becomes
                        // "#1a2b3c" for QColor. Without a color nothing is emitted.
                        if (r.contains(QStringLiteral("color")))
                            emit KyCoreIPC::instance()->sgnlPixelColor(QColor(QLatin1Char('#') + text(r, "color")));
                    }},
                // sources, directing, AI
                {"/action/getviewstat",
                    [](KyCoreHttp &m, const QJsonObject &r) {
                        for (const QJsonValue &v : array(r, "data"))
                            m.updateViewStat(v.toObject());
                    }},
                {"/action/getuithumbnail", thumbnail},
                {"/action/getautosw", autoSwitch},
                {"/action/setautosw", autoSwitch},
                {"/action/getloopsw", [](KyCoreHttp &m, const QJsonObject &r) { m.m_directing.sourceLoop = r; }},
                {"/action/setloopsw", [](KyCoreHttp &m, const QJsonObject &r) { m.m_directing.sourceLoop = r; }},
                {"/action/getvoicesw",
                    [](KyCoreHttp &m, const QJsonObject &r) { m.m_directing.voiceSwitch = array(r, "data"); }},
                {"/action/setvoicesw",
                    [](KyCoreHttp &m, const QJsonObject &r) { m.m_directing.voiceSwitch = array(r, "data"); }},
                {"/action/gettraceenable", trace},
                {"/action/settraceenable", trace},
                {"/action/getmdsensitivity", mdSensitivity},
                {"/action/setmdsensitivity", mdSensitivity},
                {"/action/getaiallinfo_new", aiInfo},
                {"/action/setai_new", aiInfo},
                {"/action/getrecordsourcelistallinfo", recordSources},
                {"/action/setrecordsourcelist", recordSources},
                // playback and USB: passed on whatever they say
                {"/action/getplaybackinfo",
                    [](KyCoreHttp &, const QJsonObject &r) { emit KyCoreIPC::instance()->sgnlPlaybackInfo(r); }, true},
                {"/action/getusbdiskinfo",
                    [](KyCoreHttp &, const QJsonObject &r) { emit KyCoreIPC::instance()->sgnlUSBDiskInfo(r); }, true},
                // calls
                {"/action/getcrossglobal",
                    [](KyCoreHttp &m, const QJsonObject &r) {
                        // Compared with exact case. Any other text gives Ac_None, which the call
                        // methods then treat like SIP.
                        const QString mode = text(r, "crossmode");
                        m.m_call.protocol = mode == QLatin1String("H323") ? Ac_H323
                            : mode == QLatin1String("SIP")                ? Ac_SIP
                                                                          : Ac_None;
                        m.emitParam(Page_Home, Param_CallProtocol);
                    }},
                // audio
                {"/action/getaianc", anc},
                {"/action/setaianc", anc},
                {"/action/getaudioinputlist", inputList},
                {"/action/setaudioinputlist", inputList},
                {"/action/getaudiooutputlist", outputList},
                {"/action/setaudiooutputlist", outputList},
                {"/action/getaudioinputvolume", inputVolume},
                {"/action/setaudioinputvolume", inputVolume},
                {"/action/getaudiooutputvolume", outputVolume},
                {"/action/setaudiooutputvolume", outputVolume},
            };
            QHash<QString, Route> hash;
            // Inserting replaces an equal key, so if a path were listed twice the later row would
            // win.
            for (const Route &route : list)
                hash.insert(QLatin1String(route.path), route);
            return hash;
        }();
        return routes;
    }

    static void headTail(KyCoreHttp &m, const QJsonObject &r)
    {
        m.parseHTInfo(r);
        m.emitParam(Param_HeadTail);
    }

    // Shared by the query for the keying layers and by the changes to them, so after a change the
    // layers are taken from the reply.
    static void vkLayers(KyCoreHttp &m, const QJsonObject &r)
    {
        m.parseVKLayerInfo(r);
        m.emitParam(Param_VKLayer);
    }

    static void anc(KyCoreHttp &m, const QJsonObject &r)
    {
        // The mode is kept as text among the on/off entries of the input map. audioList stores
        // upper-case names, so it cannot overwrite this mixed-case key.
        m.m_audio.in.insert(QStringLiteral("35Anc"), text(r, "mode"));
    }

    static void inputList(KyCoreHttp &m, const QJsonObject &r)
    {
        audioList(m.m_audio.in, r);
        qDebug() << "KyCoreHttp::parse" << KyLogMask::safe(r) << "sound in:" << KyLogMask::safe(m.m_audio.in);
    }

    static void outputList(KyCoreHttp &m, const QJsonObject &r)
    {
        audioList(m.m_audio.out, r);
        qDebug() << "KyCoreHttp::parse" << KyLogMask::safe(r) << "sound out:" << KyLogMask::safe(m.m_audio.out);
    }

    static void inputVolume(KyCoreHttp &m, const QJsonObject &r)
    {
        m.m_audio.inMute = r.value(QStringLiteral("mute")).toVariant().toBool();
        // The converted volume is capped at maxIn, so the stored value does not exceed the upper
        // limit set for the input.
        m.m_audio.inVolume = qMin(KyCoreHttp::inputVolumeFromCore(r.value(QStringLiteral("volume"))), m.m_audio.maxIn);
        m.emitParam(Param_SoundIn);
    }

    // In contrast to the input, the volume is taken as it comes, with no conversion and no cap.
    static void outputVolume(KyCoreHttp &m, const QJsonObject &r)
    {
        m.m_audio.outVolume = r.value(QStringLiteral("volume")).toInt();
        m.emitParam(Param_SoundOut);
    }
};

// A reply without a code counts as success, because the missing value converts to 0. A code sent
// as a string works too: "5" is an error and "0" is not.
bool KyCoreHttp::isErrorReply(const QJsonObject &reply)
{
    return reply.value(QStringLiteral("code")).toVariant().toInt() != 0;
}

// Takes the path of the request as the key, so api must be spelled exactly as in the table.
void KyCoreHttp::parse(const QString &api, const QJsonObject &reply)
{
    // A thumbnail reply would put a whole base64 image into the log.
    if (api != QLatin1String("/action/getuithumbnail") && api != QLatin1String("/action/getplaybackinfo"))
        qDebug() << "KyCoreHttp::parse" << api << KyLogMask::safe(reply);
    const auto &routes = KyCoreHttpRoutes::table();
    const auto it = routes.constFind(api);
    if (it == routes.cend())
        return;
    // A failed request carries defaults, not state: applying it would zero the mirror.
    if (!it->onError && isErrorReply(reply))
        return;
    it->handler(*this, reply);
}

void KyCoreHttp::updateViewStat(const QJsonObject &view)
{
    const SourceType index = SourceType(view.value(QStringLiteral("index")).toInt());
    // Stored before the signals below, so a listener that looks up the view finds the new data.
    m_sources.viewStates.insert(index, view);
    // Indexed by the state's enum value, so the range from State_Enabled to State_ExtInfo must
    // stay within 0 to 3. A further state needs a larger array.
    bool flags[4];
    for (int s = State_Enabled; s <= State_ExtInfo; ++s) {
        flags[s] = parseSourceState(view, SourceState(s));
        emit KyCoreIPC::instance()->sgnlSourceStateChanged(index, SourceState(s), flags[s]);
    }
    // The AI video flags follow this one view. They are read after the loop has filled the array.
    if (index == Src_View3) {
        KyCoreIPC::instance()->updateAIVideoEnable(flags[State_Enabled]);
        KyCoreIPC::instance()->updateAIVideoAvailable(flags[State_Ok]);
    }
}
